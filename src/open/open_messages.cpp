/*
 * Builds the message boxes and the notice as plain values for a caller to show, joining owner
 * names to fixed English text.
 */
#include "open/open_messages.h"

namespace qb::openmsg {

// "Ann" gives "Ann's diary is"; the prompt's second label finishes the sentence.
std::string PasswordNotice(const std::string& owner) {
  return owner + kPasswordNoticeEnd;
}

Message AlreadyOpen(const std::string& owner) {
  return {owner + "'s diary is already open.", "Already Open", Icon::Information, ButtonSet::Ok};
}

Message DiaryFileNotFound(const std::string& owner) {
  return {"The diary file for " + owner +
              " is not in the directory where Quillbook is installed.  Please correct this problem, then "
              "try again.",
          "File Not Found", Icon::Exclamation, ButtonSet::Ok};
}

// The code reaches only the title, through ErrorTitle; the text stays the same.
Message DriveFailure(int code) {
  return {"An unexpected error has occured while trying to access your hard drive.", ErrorTitle(code),
          Icon::Exclamation, ButtonSet::Ok};
}

Message IncorrectPassword() {
  return {"Incorrect password.  Sorry.", "Unauthorized", Icon::Exclamation, ButtonSet::Ok};
}

}  // namespace qb::openmsg
