#pragma once
// Every text the open-diary dialog and the password prompt show: their
// captions and labels, and their message boxes with title, icon and buttons.
// Owner names are Windows-1252 bytes, like the texts they are joined into.

#include <string>

#include "platform/message_service.h"

namespace qb::openmsg {

// frmOpenFile
inline constexpr char kOpenCaption[] = "Open a Diary";
// The prompt's one field, as a screen reader names it.
inline constexpr char kPasswordName[] = "Password";
inline constexpr char kChooseInstruction[] = "Please select your name from the following list then click OK.";
inline constexpr char kSingleDiaryInstruction[] = "Click 'OK' to open your diary.";
inline constexpr char kOpenOk[] = "&OK";
inline constexpr char kOpenCancel[] = "&Cancel";
inline constexpr char kListFont[] = "Times New Roman";

// frmPassword
inline constexpr char kPasswordCaption[] = "Password Protected Diary";
inline constexpr char kPasswordNoticeEnd[] = "'s diary is";
inline constexpr char kPasswordNotice2[] = "password protected.  Please enter password:";
inline constexpr char kPasswordOk[] = "&OK";
inline constexpr char kPasswordCancel[] = "&Cancel";
inline constexpr int kPasswordMaxLength = 15;

// The first half of the prompt, for the diary of `owner`.
std::string PasswordNotice(const std::string& owner);

Message AlreadyOpen(const std::string& owner);
Message DiaryFileNotFound(const std::string& owner);
Message DriveFailure(int code);
Message IncorrectPassword();

}  // namespace qb::openmsg
