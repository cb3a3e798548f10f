/*
 * Builds the message boxes of the print dialogs, each with an exclamation icon and a lone OK
 * button. The first three turn down what was asked for; the last two tell that the diary has been
 * closed after a failure.
 */
#include "find/print_messages.h"

namespace qb::printmsg {

Message InvalidDate() {
  return {"Please enter a valid date.", "Invalid Date", Icon::Exclamation, ButtonSet::Ok};
}

// last_entry_date is put in unchanged, so the sentence shows it in whatever form the caller holds.
Message InvalidDateRange(const std::string& last_entry_date) {
  return {"The date range you've entered is invalid.  The last entry in your diary is dated " +
              last_entry_date + ".",
          "Invalid Date Range", Icon::Exclamation, ButtonSet::Ok};
}

Message EntryBlank() {
  return {
      "Your current entry is blank.  If you wish to print a range of entries other than your current one, "
      "choose the 'Print from/to entry dates' option above.",
      "Can not print", Icon::Exclamation, ButtonSet::Ok};
}

Message CantPrint() {
  return {
      "An unexpected error has occured while trying to print.  As a precaution, your diary has been closed.  "
      "You will need to reopen it now.",
      "Can't print", Icon::Exclamation, ButtonSet::Ok};
}

// The code reaches the user only through the title that ErrorTitle makes of it.
Message PrintFailed(int code) {
  return {
      "An unexpected error has occured while trying to print.  As a precaution, you diary has been closed.  "
      "You "
      "will need to reopen it now.",
      ErrorTitle(code), Icon::Exclamation, ButtonSet::Ok};
}

}  // namespace qb::printmsg
