#pragma once
// Every text of the administration windows frmChangePassword, frmRemoveDiary,
// frmInfo, frmKeyDisk and frmOptions: captions, labels, buttons and their
// message boxes with title, icon and buttons. Names are Windows-1252 bytes,
// like the texts they are joined into.

#include <string>

#include "platform/message_service.h"

namespace qb::adminmsg {

// ---- frmChangePassword ----
inline constexpr char kChangeCaption[] = "Change Name/Password";
inline constexpr char kChangeInstr[] =
    "Please change your name and/or your password below.  Click 'CHANGE' to save your changes, or click "
    "'CANCEL' to exit and change nothing.";
inline constexpr char kChangeNameLabel[] = "Change your name here:";
inline constexpr char kChangePassLabel[] = "Enter your new password here:";
inline constexpr char kChangePassAgainLabel[] = "Enter new password again:";
// What a screen reader calls the field under that long label.
inline constexpr char kVerifyPassName[] = "Current password";
inline constexpr char kVerifyPassLabel[] =
    "To change your password to the new one you've entered above, please verify your current password "
    "here then click 'Change':";
inline constexpr char kNoPassword[] = "Click 'Change' to create a password, or change your name.";
inline constexpr char kChangeButton[] = "Ch&ange";
inline constexpr char kCancelButton[] = "&Cancel";
inline constexpr char kChangeCancelLabel[] = "Click 'Cancel' to change nothing -->";

Message PasswordError();
Message NothingChanged();
// Also the removal's answer to a wrong password.
Message InvalidCurrentPassword();
Message NameAlreadyExists();
Message NameInvalid();
Message PasswordNameChanged();

// ---- frmRemoveDiary ----
inline constexpr char kRemoveCaption[] = "Remove a Diary";
inline constexpr char kRemoveInstr[] =
    "This procedure is designed to allow you to remove your diary file from Quillbook.";
inline constexpr char kRemoveWarning[] =
    "Please read 'Removing a diary from Quillbook' in 'Help' on the menu bar of Quillbook's main entry "
    "screen before attempting this procedure.";
inline constexpr char kRemoveVerifyLabel[] = "Verify password:";
inline constexpr char kRemoveButton[] = "&Remove";
inline constexpr char kRemoveCancelLabel[] =
    "If you would like to exit this procedure, click 'Cancel' and nothing will be changed.";

// The line naming the owner, with or without the password request.
std::string RemoveNameLabel(const std::string& owner, bool has_password);
Message AreYouSure(const std::string& owner);
Message DiaryRemoved(const std::string& owner);

// ---- frmInfo ----
inline constexpr char kInfoCaption[] = "Quillbook User Information";
inline constexpr char kInfoListFont[] = "MS Serif";
inline constexpr char kInfoTitle2[] = "Total            Average            Total";
// Headings of the five columns, left to right.
inline constexpr const char* kInfoColumnHeadings[] = {"User's Name", "Diary File", "# Entries", "Max Words",
                                                      "Bytes"};
inline constexpr char kInfoInst[] =
    "The information detailed below is for informational purposes only.  This information will assist "
    "you in transfering diary(s) to another computer, backing-up your diary file, copying your file to "
    "another directory or reinstating a diary file.";
inline constexpr char kInfoInst2[] =
    "Please see 'HELP' on the main menu bar for instructions on completing the above described "
    "procedures.";
inline constexpr char kInfoAsterisk[] = "* This diary file is password protected.";
inline constexpr char kInfoInstalled[] = "Quillbook is installed in the following directory:";
inline constexpr char kInfoClickOK[] = "Click 'OK' when finished --->";
inline constexpr char kOkButton[] = "&OK";
inline constexpr char kSpellingLanguage[] = "Spelling lan&guage:";

// ---- frmKeyDisk ----
inline constexpr char kKeyCaption[] = "Create a Key Disk";
inline constexpr char kKeyFrame[] = "Create Key Disk";
inline constexpr char kKeyInstr2[] =
    "Please insert a blank, formatted disk into drive A: or B: then click 'Make Disk' or click 'Cancel' "
    "below to exit this procedure.";
inline constexpr char kKeyDriveLabel[] = "&Drive:";  // Alt+D chooses the drive
inline constexpr char kMakeDiskButton[] = "&Make Disk";
inline constexpr char kKeyCancelLabel[] = "Click 'Cancel' to exit this procedure -->";

Message ContentsErased(char drive);
Message DiskNotReady();
// The key-disk file could not be made because it is still open; the program ends.
Message DiskError();
Message KeyDiskFailed(int code);
Message KeyDiskCreated();

// ---- frmOptions ----
inline constexpr char kOptionsCaption[] = "Optional Settings";
inline constexpr char kAutoDate[] = "&Verify system date at every startup";
inline constexpr char kBackUpOnExit[] = "&Back-Up on exit";
inline constexpr char kEncryption[] = "'&Ecryption Process' gauge visible at";
inline constexpr char kContOfEncryption[] = "entry length of";
// The words field between "entry length of" and "words.", as a screen reader names it.
inline constexpr char kEncryptionName[] = "Gauge from an entry length of, in words";
inline constexpr char kContOfEncryption2[] = "words.";

Message BackupWarning();
Message InvalidSetting();

}  // namespace qb::adminmsg
