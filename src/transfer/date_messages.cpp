#include "transfer/date_messages.h"

namespace qb::transfer::msg::date {

Message InvalidDate() {
  return {QB_TR_NOOP("Quillbook", "The date you've entered is invalid, please re-enter."),
          QB_TR_NOOP("Quillbook", "Invalid Date"), Icon::Information, ButtonSet::Ok};
}

// The clock's refusals share the title of the invalid date: to the user both
// mean "choose another value", and the dialog stays open for it.
Message ClockRefusedDate() {
  return {
      QB_TR_NOOP("Quillbook", "Quillbook could not set its clock to that date.  Please choose another date."),
      QB_TR_NOOP("Quillbook", "Invalid Date"), Icon::Exclamation, ButtonSet::Ok};
}

Message ClockRefusedTime() {
  return {
      QB_TR_NOOP("Quillbook", "Quillbook could not set its clock to that time.  Please choose another time."),
      QB_TR_NOOP("Quillbook", "Invalid Date"), Icon::Exclamation, ButtonSet::Ok};
}

}  // namespace qb::transfer::msg::date
