/*
 * Builds the message values that depend on an owner's name or an error code, plus the refusal for
 * a wrong password. Nothing is shown here: the caller passes the returned Message on for display.
 * The owner's name is kept apart from its template and goes in at %1.
 */
#include "open/open_messages.h"

namespace qb::open::msg {

// Ends in mid-sentence because kPasswordNotice2 continues it on the next label, so reword both
// together.
Phrase PasswordNotice(const std::string& owner) {
  return Phrase::Fill(QB_TR_NOOP("Quillbook", "%1's diary is"), {owner});
}

Message AlreadyOpen(const std::string& owner) {
  return MakeMessage(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1's diary is already open."), {owner}),
                     QB_TR_NOOP("Quillbook", "Already Open"), Icon::Information);
}

Message DiaryFileNotFound(const std::string& owner) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "The diary file for %1 is not in the directory where Quillbook is "
                              "installed.  Please correct this problem, then try again."),
                   {owner}),
      QB_TR_NOOP("Quillbook", "File Not Found"), Icon::Exclamation);
}

// The code affects the title alone; the body is the same for every failure.
Message DriveFailure(int code) {
  return MakeMessage(
      QB_TR_NOOP("Quillbook", "An unexpected error has occured while trying to access your hard drive."),
      ErrorTitle(code), Icon::Exclamation);
}

Message IncorrectPassword() {
  return {QB_TR_NOOP("Quillbook", "Incorrect password.  Sorry."), QB_TR_NOOP("Quillbook", "Unauthorized"),
          Icon::Exclamation, ButtonSet::Ok};
}

}  // namespace qb::open::msg
