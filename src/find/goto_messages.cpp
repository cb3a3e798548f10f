/*
 * Builds by value the texts that need more than a constant: two message boxes with a lone OK
 * button, and two sentences with a date put in.
 */
#include "find/goto_messages.h"

namespace qb::gotomsg {

Message InvalidDate() {
  return {"Please enter a valid date in the following format: 'mm-dd-yyyy'.", "Invalid Date",
          Icon::Information, ButtonSet::Ok};
}

// long_date goes in as it comes, so the caller formats it first: "May 3, 2004" gives "the current
// bookmark for May 3, 2004, make your change below".
std::string ChangeInstruction(const std::string& long_date) {
  return "To change the current bookmark for " + long_date +
         ", make your change below, then click 'Change' to the right or click 'Remove' to erase this "
         "bookmark.";
}

std::string CreateInstruction(const std::string& long_date) {
  return "To create a bookmark for " + long_date +
         ", enter a bookmark name below, then click the 'Create' button to the right.";
}

Message DuplicateBookmark() {
  return {"The bookmark name you entered already exists.", "Duplicate Bookmark", Icon::Information,
          ButtonSet::Ok};
}

}  // namespace qb::gotomsg
