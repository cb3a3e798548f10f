#pragma once
// Every text of the "Save Entries as Text" window: its captions and its
// message boxes, shared by the window and its tests.

#include <string>

#include "platform/message_service.h"

namespace qb::transfer::msg::save_text {

inline constexpr char kCaption[] = QB_TR_NOOP("Quillbook", "Save Entries as Text");
inline constexpr char kPrompt[] = QB_TR_NOOP("Quillbook", "Please enter the range of entry dates to save:");
inline constexpr char kFrom[] = QB_TR_NOOP("Quillbook", "&From:");
inline constexpr char kTo[] = QB_TR_NOOP("Quillbook", "&To:");
inline constexpr char kFirstOrLast[] =
    QB_TR_NOOP("Quillbook", "FIRST and LAST stand for the first and the last entry.");
inline constexpr char kFormat[] = QB_TR_NOOP("Quillbook", "Format:");
inline constexpr char kPlainText[] = QB_TR_NOOP("Quillbook", "&Plain text");
inline constexpr char kMarkdown[] = QB_TR_NOOP("Quillbook", "&Markdown");
inline constexpr char kJrnlJson[] = QB_TR_NOOP("Quillbook", "jrnl &JSON");
inline constexpr char kNotScrambled[] =
    QB_TR_NOOP("Quillbook", "The file is not scrambled: anyone who can open it can read these entries.");
inline constexpr char kSave[] = QB_TR_NOOP("Quillbook", "&Save...");
inline constexpr char kCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");
inline constexpr char kWait[] =
    QB_TR_NOOP("Quillbook", "Please wait while Quillbook saves your selected entries...");
inline constexpr char kEntriesSaved[] = QB_TR_NOOP("Quillbook", "entries saved");
// What the date boxes take for the first and the last entry, in every
// language, so the words stay as they are.
inline constexpr char kFirst[] = "FIRST";
inline constexpr char kLast[] = "LAST";

// The standard save dialog's caption and file types.
inline constexpr char kChooseFile[] = QB_TR_NOOP("Quillbook", "Choose a File for the Entries");
inline constexpr char kTextFiles[] = QB_TR_NOOP("Quillbook", "Text files (*.txt)");
inline constexpr char kMarkdownFiles[] = QB_TR_NOOP("Quillbook", "Markdown files (*.md)");
inline constexpr char kJsonFiles[] = QB_TR_NOOP("Quillbook", "JSON files (*.json)");

Message InvalidDate();
Message NothingToSave();
Message IntoInstallation(const std::string& folder);
Message Saved(int count, const std::string& path);
Message SaveFailed(int code, const std::string& path);

}  // namespace qb::transfer::msg::save_text
