/*
 * Builds the message boxes of the two printing windows, each with a warning icon; the fixed ones
 * are plain braces, while those with a value in text or title go through MakeMessage.
 */
#include "find/print_messages.h"

namespace qb::find::msg::print {

Message InvalidDate() {
  return {QB_TR_NOOP("Quillbook", "Please enter a valid date."), QB_TR_NOOP("Quillbook", "Invalid Date"),
          Icon::Exclamation, ButtonSet::Ok};
}

// The date is put in for %1 as passed. The function itself is handed to ReadDateRange, so its
// signature must stay as that form expects it.
Message InvalidDateRange(const std::string& last_entry_date) {
  return MakeMessage(
      Phrase::Fill(
          QB_TR_NOOP("Quillbook",
                     "The date range you've entered is invalid.  The last entry in your diary is dated %1."),
          {last_entry_date}),
      QB_TR_NOOP("Quillbook", "Invalid Date Range"), Icon::Exclamation);
}

Message EntryBlank() {
  return {QB_TR_NOOP("Quillbook",
                     "Your current entry is blank.  If you wish to print a range of entries other than your "
                     "current one, "
                     "choose the 'Print from/to entry dates' option above."),
          QB_TR_NOOP("Quillbook", "Can not print"), Icon::Exclamation, ButtonSet::Ok};
}

// Carries no error code, as the failure arose in the layout routine; PrintFailed is the one for a
// Status with a code.
Message CantPrint() {
  return {QB_TR_NOOP("Quillbook",
                     "An unexpected error has occured while trying to print.  As a precaution, your diary "
                     "has been closed.  "
                     "You will need to reopen it now."),
          QB_TR_NOOP("Quillbook", "Can't print"), Icon::Exclamation, ButtonSet::Ok};
}

// The code shows only in the title, through ErrorTitle; the text is the same for every code.
Message PrintFailed(int code) {
  return MakeMessage(QB_TR_NOOP("Quillbook",
                                "An unexpected error has occured while trying to print.  As a precaution, "
                                "you diary has been closed.  "
                                "You "
                                "will need to reopen it now."),
                     ErrorTitle(code), Icon::Exclamation);
}

}  // namespace qb::find::msg::print
