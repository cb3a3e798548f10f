#include "transfer/date_messages.h"

namespace qb::date_messages {

Message InvalidDate() {
  return {"The date you've entered is invalid, please re-enter.", "Invalid Date", Icon::Information,
          ButtonSet::Ok};
}

// The clock's refusals share the title of the invalid date: to the user both
// mean "choose another value", and the dialog stays open for it.
Message ClockRefusedDate() {
  return {"Quillbook could not set its clock to that date.  Please choose another date.", "Invalid Date",
          Icon::Exclamation, ButtonSet::Ok};
}

Message ClockRefusedTime() {
  return {"Quillbook could not set its clock to that time.  Please choose another time.", "Invalid Date",
          Icon::Exclamation, ButtonSet::Ok};
}

}  // namespace qb::date_messages
