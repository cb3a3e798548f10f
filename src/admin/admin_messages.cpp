/*
 * Builds the message boxes of the administration windows, and one label, as values for the windows
 * to show. Each function pairs a fixed text with a title and an icon, and Box turns them into a
 * Message. Where a text names an owner or a drive, Phrase::Fill takes the pattern and the value
 * apart, so the sentence stays whole and %1 may stand anywhere in it. Nothing here checks input or
 * acts on an answer: a limit or a consequence told in a text has to be kept by the calling code.
 */
#include "admin/admin_messages.h"

namespace qb::admin::msg {

namespace {
// OK alone is the default, so a call that names its buttons is one whose answer matters:
// AreYouSure and ContentsErased.
Message Box(const Phrase& text, const Phrase& title, Icon icon, ButtonSet buttons = ButtonSet::Ok) {
  return MakeMessage(text, title, icon, buttons);
}
}  // namespace

// ---- frmChangePassword ----

Message PasswordError() {
  return Box(QB_TR_NOOP("Quillbook", "Please re-enter your password."),
             QB_TR_NOOP("Quillbook", "Password Error"), Icon::Information);
}

Message NothingChanged() {
  return Box(QB_TR_NOOP("Quillbook", "You didn't change anything."),
             QB_TR_NOOP("Quillbook", "Nothing changed"), Icon::Information);
}

// The text tells the user to reopen the diary; closing it is up to the caller, as this only makes
// the box.
Message InvalidCurrentPassword() {
  return Box(QB_TR_NOOP("Quillbook",
                        "You did not enter your correct current password.  As a security precaution, you "
                        "will need to reopen "
                        "your diary and try again."),
             QB_TR_NOOP("Quillbook", "Invalid Current Password"), Icon::Exclamation);
}

Message NameAlreadyExists() {
  return Box(QB_TR_NOOP("Quillbook",
                        "That name already exists in Quillbook.  You must use enter your name differently."),
             QB_TR_NOOP("Quillbook", "Name Already Exists"), Icon::Exclamation);
}

// The minimum of three characters is written into the sentence, so it must be changed here when
// the rule for names changes.
Message NameInvalid() {
  return Box(QB_TR_NOOP("Quillbook",
                        "Your name must consist of at least three characters. Please re-enter, or press "
                        "'CANCEL' to exit and "
                        "change nothing."),
             QB_TR_NOOP("Quillbook", "Name Invalid"), Icon::Information);
}

// One text serves a new name, a new password or both, so the caller need not say which was
// changed.
Message PasswordNameChanged() {
  return Box(QB_TR_NOOP("Quillbook", "Your password and/or name has been changed."),
             QB_TR_NOOP("Quillbook", "Password/Name Changed"), Icon::Information);
}

// ---- frmRemoveDiary ----

Phrase RemoveNameLabel(const std::string& owner, bool has_password) {
  // Two whole sentences instead of one with an optional part, since the request for the password
  // stands in the middle. For "John Smith" without a password the label reads "To remove John
  // Smith's file, click the 'Remove' button on the right:".
  if (has_password)
    return Phrase::Fill(
        QB_TR_NOOP("Quillbook",
                   "To remove %1's diary file, please verify your password below, then click the "
                   "'Remove' button on the right:"),
        {owner});
  return Phrase::Fill(QB_TR_NOOP("Quillbook", "To remove %1's file, click the 'Remove' button on the right:"),
                      {owner});
}

// Asked with Yes and No before the removal; DiaryRemoved is the report for afterwards, so the
// owner's name must still be at hand once the diary is gone.
Message AreYouSure(const std::string& owner) {
  return Box(
      Phrase::Fill(QB_TR_NOOP("Quillbook", "Are you sure you want to remove %1's diary from Quillbook?"),
                   {owner}),
      QB_TR_NOOP("Quillbook", "Are You Sure?"), Icon::Exclamation, ButtonSet::YesNo);
}

Message DiaryRemoved(const std::string& owner) {
  return Box(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1's diary has been removed from Quillbook."), {owner}),
             QB_TR_NOOP("Quillbook", "Diary Removed"), Icon::Information);
}

// ---- frmKeyDisk ----

Message ContentsErased(char drive) {
  // Phrase::Fill is given strings, so the letter becomes a string of one character: 'A' gives
  // "Drive A:". OK and Cancel let the user still back out before the disk is formatted.
  return Box(
      Phrase::Fill(QB_TR_NOOP("Quillbook", "NOTICE: The disk in Drive %1: will now be quick-formated."),
                   {std::string(1, drive)}),
      QB_TR_NOOP("Quillbook", "Contents Erased"), Icon::Information, ButtonSet::OkCancel);
}

Message DiskNotReady() {
  return Box(QB_TR_NOOP("Quillbook",
                        "Your disk is not ready.  Please check to see that the disk is inserted correctly "
                        "into your drive and "
                        "that it is IBM formatted."),
             QB_TR_NOOP("Quillbook", "Disk Not Ready"), Icon::Exclamation);
}

// Announces that the program will shut down but does not end it; the caller has to do so after
// showing the box.
Message DiskError() {
  return Box(
      QB_TR_NOOP(
          "Quillbook",
          "A fatal disk read/write error has occured.  Quillbook will be shut down now.  You must then "
          "restart "
          "it, and attempt this procedure again.  Please make sure that the disk you are using to create "
          "your "
          "'KeyDisk' is BLANK.  The reason Quillbook will be shut down is because Quillbook can't close the "
          "file it just create on the disk in Drive A: because it's full."),
      QB_TR_NOOP("Quillbook", "Disk Error"), Icon::Exclamation);
}

// The text is the same for every failure; only the title, made by ErrorTitle, depends on the code.
Message KeyDiskFailed(int code) {
  return Box(QB_TR_NOOP("Quillbook", "An unexpected error has occured while trying to make a KeyDisk."),
             ErrorTitle(code), Icon::Stop);
}

Message KeyDiskCreated() {
  return Box(
      QB_TR_NOOP(
          "Quillbook",
          "Key Disk created. Please label disk clearly and store in a safe place when finished with it."),
      QB_TR_NOOP("Quillbook", "Key Disk Created"), Icon::Information);
}

// ---- frmOptions ----

Message BackupWarning() {
  return Box(
      QB_TR_NOOP("Quillbook",
                 "Warning: Disabling this setting may prevent diary recovery if your file is ever damaged."),
      QB_TR_NOOP("Quillbook", "WARNING"), Icon::Exclamation);
}

// The limit of 1875 is typed into the text twice and does not follow qb::kMaxWords; a change to
// that constant needs a change here too.
Message InvalidSetting() {
  return Box(
      QB_TR_NOOP(
          "Quillbook",
          "Quillbook only allows an entry length of 1875 words.  Please enter any setting up to 1875 words."),
      QB_TR_NOOP("Quillbook", "Invalid Setting"), Icon::Information);
}

}  // namespace qb::admin::msg
