#pragma once
// Every text of the administration windows frmChangePassword, frmRemoveDiary,
// frmInfo, frmKeyDisk and frmOptions: captions, labels, buttons and their
// message boxes with title, icon and buttons. Names are Windows-1252 bytes,
// like the texts they are joined into.

#include <string>

#include "platform/message_service.h"

namespace qb::admin::msg {

// ---- frmChangePassword ----
inline constexpr char kChangeCaption[] = QB_TR_NOOP("Quillbook", "Change Name/Password");
inline constexpr char kChangeInstr[] = QB_TR_NOOP(
    "Quillbook",
    "Please change your name and/or your password below.  Click 'CHANGE' to save your changes, or click "
    "'CANCEL' to exit and change nothing.");
inline constexpr char kChangeNameLabel[] = QB_TR_NOOP("Quillbook", "Change your name here:");
inline constexpr char kChangePassLabel[] = QB_TR_NOOP("Quillbook", "Enter your new password here:");
inline constexpr char kChangePassAgainLabel[] = QB_TR_NOOP("Quillbook", "Enter new password again:");
// What a screen reader calls the field under that long label.
inline constexpr char kVerifyPassName[] = QB_TR_NOOP("Quillbook", "Current password");
inline constexpr char kVerifyPassLabel[] = QB_TR_NOOP(
    "Quillbook",
    "To change your password to the new one you've entered above, please verify your current password "
    "here then click 'Change':");
inline constexpr char kNoPassword[] =
    QB_TR_NOOP("Quillbook", "Click 'Change' to create a password, or change your name.");
inline constexpr char kChangeButton[] = QB_TR_NOOP("Quillbook", "Ch&ange");
inline constexpr char kCancelButton[] = QB_TR_NOOP("Quillbook", "&Cancel");
inline constexpr char kChangeCancelLabel[] = QB_TR_NOOP("Quillbook", "Click 'Cancel' to change nothing -->");

Message PasswordError();
Message NothingChanged();
// Also the removal's answer to a wrong password.
Message InvalidCurrentPassword();
Message NameAlreadyExists();
Message NameInvalid();
Message PasswordNameChanged();

// ---- frmRemoveDiary ----
inline constexpr char kRemoveCaption[] = QB_TR_NOOP("Quillbook", "Remove a Diary");
inline constexpr char kRemoveInstr[] = QB_TR_NOOP(
    "Quillbook", "This procedure is designed to allow you to remove your diary file from Quillbook.");
inline constexpr char kRemoveWarning[] = QB_TR_NOOP(
    "Quillbook",
    "Please read 'Removing a diary from Quillbook' in 'Help' on the menu bar of Quillbook's main entry "
    "screen before attempting this procedure.");
inline constexpr char kRemoveVerifyLabel[] = QB_TR_NOOP("Quillbook", "Verify password:");
inline constexpr char kRemoveButton[] = QB_TR_NOOP("Quillbook", "&Remove");
inline constexpr char kRemoveCancelLabel[] = QB_TR_NOOP(
    "Quillbook", "If you would like to exit this procedure, click 'Cancel' and nothing will be changed.");

// The line naming the owner, with or without the password request.
Phrase RemoveNameLabel(const std::string& owner, bool has_password);
Message AreYouSure(const std::string& owner);
Message DiaryRemoved(const std::string& owner);

// ---- frmInfo ----
inline constexpr char kInfoCaption[] = QB_TR_NOOP("Quillbook", "Quillbook User Information");
inline constexpr char kInfoListFont[] = "MS Serif";
inline constexpr char kInfoTitle2[] = QB_TR_NOOP("Quillbook", "Total            Average            Total");
// Headings of the five columns, left to right.
inline constexpr const char* kInfoColumnHeadings[] = {
    QB_TR_NOOP("Quillbook", "User's Name"), QB_TR_NOOP("Quillbook", "Diary File"),
    QB_TR_NOOP("Quillbook", "# Entries"), QB_TR_NOOP("Quillbook", "Max Words"),
    QB_TR_NOOP("Quillbook", "Bytes")};
inline constexpr char kInfoInst[] = QB_TR_NOOP(
    "Quillbook",
    "The information detailed below is for informational purposes only.  This information will assist "
    "you in transfering diary(s) to another computer, backing-up your diary file, copying your file to "
    "another directory or reinstating a diary file.");
inline constexpr char kInfoInst2[] =
    QB_TR_NOOP("Quillbook",
               "Please see 'HELP' on the main menu bar for instructions on completing the above described "
               "procedures.");
inline constexpr char kInfoAsterisk[] = QB_TR_NOOP("Quillbook", "* This diary file is password protected.");
inline constexpr char kInfoInstalled[] =
    QB_TR_NOOP("Quillbook", "Quillbook is installed in the following directory:");
inline constexpr char kInfoClickOK[] = QB_TR_NOOP("Quillbook", "Click 'OK' when finished --->");
inline constexpr char kOkButton[] = QB_TR_NOOP("Quillbook", "&OK");
// The language of the windows, from the next start.
inline constexpr char kLanguage[] = QB_TR_NOOP("Quillbook", "&Language:");
inline constexpr char kLanguageAutomatic[] = QB_TR_NOOP("Quillbook", "Automatic");
inline constexpr char kLanguageNextStart[] =
    QB_TR_NOOP("Quillbook",
               "The language of Quillbook's windows. A new choice takes effect when Quillbook next starts.");
inline constexpr char kSpellingLanguage[] = QB_TR_NOOP("Quillbook", "Spelling lan&guage:");

// ---- frmKeyDisk ----
inline constexpr char kKeyCaption[] = QB_TR_NOOP("Quillbook", "Create a Key Disk");
inline constexpr char kKeyFrame[] = QB_TR_NOOP("Quillbook", "Create Key Disk");
inline constexpr char kKeyInstr2[] = QB_TR_NOOP(
    "Quillbook",
    "Please insert a blank, formatted disk into drive A: or B: then click 'Make Disk' or click 'Cancel' "
    "below to exit this procedure.");
inline constexpr char kKeyDriveLabel[] = QB_TR_NOOP("Quillbook", "&Drive:");  // Alt+D chooses the drive
inline constexpr char kMakeDiskButton[] = QB_TR_NOOP("Quillbook", "&Make Disk");
inline constexpr char kKeyCancelLabel[] =
    QB_TR_NOOP("Quillbook", "Click 'Cancel' to exit this procedure -->");

Message ContentsErased(char drive);
Message DiskNotReady();
// The key-disk file could not be made because it is still open; the program ends.
Message DiskError();
Message KeyDiskFailed(int code);
Message KeyDiskCreated();

// ---- frmOptions ----
inline constexpr char kOptionsCaption[] = QB_TR_NOOP("Quillbook", "Optional Settings");
inline constexpr char kAutoDate[] = QB_TR_NOOP("Quillbook", "&Verify system date at every startup");
inline constexpr char kBackUpOnExit[] = QB_TR_NOOP("Quillbook", "&Back-Up on exit");
inline constexpr char kEncryption[] = QB_TR_NOOP("Quillbook", "'&Ecryption Process' gauge visible at");
inline constexpr char kContOfEncryption[] = QB_TR_NOOP("Quillbook", "entry length of");
// The words field between "entry length of" and "words.", as a screen reader names it.
inline constexpr char kEncryptionName[] = QB_TR_NOOP("Quillbook", "Gauge from an entry length of, in words");
inline constexpr char kContOfEncryption2[] = QB_TR_NOOP("Quillbook", "words.");

Message BackupWarning();
Message InvalidSetting();

}  // namespace qb::admin::msg
