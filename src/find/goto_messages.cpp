/*
 * Builds the go-to and bookmark dialogs' texts that need more than a constant: two ready message
 * boxes, and two instructions that get the entry's date filled in.
 */
#include "find/goto_messages.h"

namespace qb::find::msg::go_to {

Message InvalidDate() {
  return {QB_TR_NOOP("Quillbook", "Please enter a valid date in the following format: 'mm-dd-yyyy'."),
          QB_TR_NOOP("Quillbook", "Invalid Date"), Icon::Information, ButtonSet::Ok};
}

// The date takes the place of %1 exactly as passed, so the caller must bring it to the long form
// first; a translation has to keep the %1.
Phrase ChangeInstruction(const std::string& long_date) {
  return Phrase::Fill(QB_TR_NOOP("Quillbook",
                                 "To change the current bookmark for %1, make your change below, then click "
                                 "'Change' to the right or click 'Remove' to erase this bookmark."),
                      {long_date});
}

Phrase CreateInstruction(const std::string& long_date) {
  return Phrase::Fill(
      QB_TR_NOOP(
          "Quillbook",
          "To create a bookmark for %1, enter a bookmark name below, then click the 'Create' button to "
          "the right."),
      {long_date});
}

Message DuplicateBookmark() {
  return {QB_TR_NOOP("Quillbook", "The bookmark name you entered already exists."),
          QB_TR_NOOP("Quillbook", "Duplicate Bookmark"), Icon::Information, ButtonSet::Ok};
}

}  // namespace qb::find::msg::go_to
