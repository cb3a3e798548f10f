#pragma once
// Every text the open-diary dialog and the password prompt show: their
// captions and labels, and their message boxes with title, icon and buttons.
// Owner names are Windows-1252 bytes, like the texts they are joined into.

#include <string>

#include "platform/message_service.h"

namespace qb::open::msg {

// frmOpenFile
inline constexpr char kOpenCaption[] = QB_TR_NOOP("Quillbook", "Open a Diary");
// The prompt's one field, as a screen reader names it.
inline constexpr char kPasswordName[] = QB_TR_NOOP("Quillbook", "Password");
inline constexpr char kChooseInstruction[] =
    QB_TR_NOOP("Quillbook", "Please select your name from the following list then click OK.");
inline constexpr char kSingleDiaryInstruction[] = QB_TR_NOOP("Quillbook", "Click 'OK' to open your diary.");
inline constexpr char kOpenOk[] = QB_TR_NOOP("Quillbook", "&OK");
inline constexpr char kOpenCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");
inline constexpr char kListFont[] = "Times New Roman";

// frmPassword
inline constexpr char kPasswordCaption[] = QB_TR_NOOP("Quillbook", "Password Protected Diary");
inline constexpr char kPasswordNotice2[] =
    QB_TR_NOOP("Quillbook", "password protected.  Please enter password:");
inline constexpr char kPasswordOk[] = QB_TR_NOOP("Quillbook", "&OK");
inline constexpr char kPasswordCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");
inline constexpr int kPasswordMaxLength = 15;

// The first half of the prompt, for the diary of `owner`.
Phrase PasswordNotice(const std::string& owner);

Message AlreadyOpen(const std::string& owner);
Message DiaryFileNotFound(const std::string& owner);
Message DriveFailure(int code);
Message IncorrectPassword();

}  // namespace qb::open::msg
