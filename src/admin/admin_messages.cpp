/*
 * Builds the message boxes of the administration windows as values, pairing each text with its
 * title, icon and buttons. Nothing is shown here: a caller passes the result to the message
 * service and acts on the answer. Most functions return fixed text, while a few join in an owner's
 * name, a drive letter or an error code.
 */
#include "admin/admin_messages.h"

namespace qb::adminmsg {

namespace {
// The one place where a Message is put together. Without a fourth argument the box has only an OK
// button, so a question must name its button set.
Message Box(std::string text, std::string title, Icon icon, ButtonSet buttons = ButtonSet::Ok) {
  return Message{std::move(text), std::move(title), icon, buttons};
}
}  // namespace

// ---- frmChangePassword ----

Message PasswordError() {
  return Box("Please re-enter your password.", "Password Error", Icon::Information);
}

Message NothingChanged() {
  return Box("You didn't change anything.", "Nothing changed", Icon::Information);
}

// The text asks for the diary to be reopened because the password dialog closes the diary right
// after showing it.
Message InvalidCurrentPassword() {
  return Box(
      "You did not enter your correct current password.  As a security precaution, you will need to reopen "
      "your diary and try again.",
      "Invalid Current Password", Icon::Exclamation);
}

Message NameAlreadyExists() {
  return Box("That name already exists in Quillbook.  You must use enter your name differently.",
             "Name Already Exists", Icon::Exclamation);
}

// The minimum of three is written out here, while the dialog tests kMinOwnerNameLength. The two
// must change together.
Message NameInvalid() {
  return Box(
      "Your name must consist of at least three characters. Please re-enter, or press 'CANCEL' to exit and "
      "change nothing.",
      "Name Invalid", Icon::Information);
}

Message PasswordNameChanged() {
  return Box("Your password and/or name has been changed.", "Password/Name Changed", Icon::Information);
}

// ---- frmRemoveDiary ----

std::string RemoveNameLabel(const std::string& owner, bool has_password) {
  // With a password the sentence also asks for it, so has_password must match whether the window
  // shows its password field.
  if (has_password)
    return "To remove " + owner +
           "'s diary file, please verify your password below, then click the 'Remove' button on the right:";
  return "To remove " + owner + "'s file, click the 'Remove' button on the right:";
}

// Yes and No make this a real question: the caller has to read the answer before it removes
// anything.
Message AreYouSure(const std::string& owner) {
  return Box("Are you sure you want to remove " + owner + "'s diary from Quillbook?", "Are You Sure?",
             Icon::Exclamation, ButtonSet::YesNo);
}

Message DiaryRemoved(const std::string& owner) {
  return Box(owner + "'s diary has been removed from Quillbook.", "Diary Removed", Icon::Information);
}

// ---- frmKeyDisk ----

Message ContentsErased(char drive) {
  // `drive` is the bare letter, as the colon is added here: 'B' gives "Drive B:". The std::string
  // comes first because adding a char to a plain literal would move a pointer instead of joining
  // text.
  return Box(std::string("NOTICE: The disk in Drive ") + drive + ": will now be quick-formated.",
             "Contents Erased", Icon::Information, ButtonSet::OkCancel);
}

Message DiskNotReady() {
  return Box(
      "Your disk is not ready.  Please check to see that the disk is inserted correctly into your drive and "
      "that it is IBM formatted.",
      "Disk Not Ready", Icon::Exclamation);
}

Message DiskError() {
  return Box(
      "A fatal disk read/write error has occured.  Quillbook will be shut down now.  You must then restart "
      "it, and attempt this procedure again.  Please make sure that the disk you are using to create your "
      "'KeyDisk' is BLANK.  The reason Quillbook will be shut down is because Quillbook can't close the "
      "file it just create on the disk in Drive A: because it's full.",
      "Disk Error", Icon::Exclamation);
}

// The code affects only the title, through ErrorTitle; the text is the same for every failure.
Message KeyDiskFailed(int code) {
  return Box("An unexpected error has occured while trying to make a KeyDisk.", ErrorTitle(code), Icon::Stop);
}

Message KeyDiskCreated() {
  return Box("Key Disk created. Please label disk clearly and store in a safe place when finished with it.",
             "Key Disk Created", Icon::Information);
}

// ---- frmOptions ----

Message BackupWarning() {
  return Box("Warning: Disabling this setting may prevent diary recovery if your file is ever damaged.",
             "WARNING", Icon::Exclamation);
}

// The limit stands as a literal in both sentences, so a new maximum entry length has to be entered
// here too.
Message InvalidSetting() {
  return Box(
      "Quillbook only allows an entry length of 1875 words.  Please enter any setting up to 1875 words.",
      "Invalid Setting", Icon::Information);
}

}  // namespace qb::adminmsg
