#pragma once
// Every text of the "Save Entries as Text" window: its captions and its
// message boxes, shared by the window and its tests.

#include <string>

#include "platform/message_service.h"

namespace qb::save_text_messages {

inline constexpr char kCaption[] = "Save Entries as Text";
inline constexpr char kPrompt[] = "Please enter the range of entry dates to save:";
inline constexpr char kFrom[] = "&From:";
inline constexpr char kTo[] = "&To:";
inline constexpr char kFirstOrLast[] = "FIRST and LAST stand for the first and the last entry.";
inline constexpr char kFormat[] = "Format:";
inline constexpr char kPlainText[] = "&Plain text";
inline constexpr char kMarkdown[] = "&Markdown";
inline constexpr char kJrnlJson[] = "jrnl &JSON";
inline constexpr char kNotScrambled[] =
    "The file is not scrambled: anyone who can open it can read these entries.";
inline constexpr char kSave[] = "&Save...";
inline constexpr char kCancel[] = "&Cancel";
inline constexpr char kWait[] = "Please wait while Quillbook saves your selected entries...";
inline constexpr char kEntriesSaved[] = "entries saved";
inline constexpr char kFirst[] = "FIRST";
inline constexpr char kLast[] = "LAST";

// The standard save dialog's caption and file types.
inline constexpr char kChooseFile[] = "Choose a File for the Entries";
inline constexpr char kTextFiles[] = "Text files (*.txt)";
inline constexpr char kMarkdownFiles[] = "Markdown files (*.md)";
inline constexpr char kJsonFiles[] = "JSON files (*.json)";

Message InvalidDate();
Message NothingToSave();
Message IntoInstallation(const std::string& folder);
Message Saved(int count, const std::string& path);
Message SaveFailed(int code, const std::string& path);

}  // namespace qb::save_text_messages
