#pragma once
// Every text of the "Import from Another Journal" window: its captions, the
// names of the forms it reads and its message boxes, shared with its tests.

#include <array>
#include <string>
#include <vector>

#include "platform/message_service.h"
#include "platform/phrase.h"

namespace qb::transfer::msg::journal {

inline constexpr char kCaption[] = QB_TR_NOOP("Quillbook", "Import from Another Journal");
inline constexpr char kFormat[] = QB_TR_NOOP("Quillbook", "Journal &format:");
// The list's items, in the order of kSources in the window.
inline constexpr std::array<const char*, 7> kFormats = {
    QB_TR_NOOP("Quillbook", "jrnl file"),
    QB_TR_NOOP("Quillbook", "jrnl folder (YYYY/MM/DD.txt)"),
    QB_TR_NOOP("Quillbook", "jrnl JSON"),
    QB_TR_NOOP("Quillbook", "Day One folder (.dayone)"),
    QB_TR_NOOP("Quillbook", "Day One JSON"),
    QB_TR_NOOP("Quillbook", "RedNotebook data folder"),
    QB_TR_NOOP("Quillbook", "Dated files folder (YYYY-MM-DD.md or .txt)")};
inline constexpr char kSource[] = QB_TR_NOOP("Quillbook", "Journal:");
inline constexpr char kChoose[] = QB_TR_NOOP("Quillbook", "C&hoose...");
inline constexpr char kNoSource[] = QB_TR_NOOP("Quillbook", "Choose the journal's file or folder.");
inline constexpr char kLeftOut[] = QB_TR_NOOP("Quillbook", "&What will not fit:");
inline constexpr char kImport[] = QB_TR_NOOP("Quillbook", "&Import");
inline constexpr char kCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");
inline constexpr char kChooseFile[] = QB_TR_NOOP("Quillbook", "Choose the Journal's File");
inline constexpr char kChooseFolder[] = QB_TR_NOOP("Quillbook", "Choose the Journal's Folder");

// The preview of what was read: entries found, the dates, the days joined
// and the bookmarks to add, one line each.
Phrase Preview(size_t entries, const std::string& first, const std::string& last, int joined, int bookmarks);
// A day the open diary's entries cannot hold, for the list.
Phrase TooLongForDiary(const std::string& date, size_t length, int room);

// `detail` is the reader's sentence (the file and line), shown as it is.
Message JournalUnreadable(const Phrase& detail);
Message NothingToImport();
Message TooManyDays(size_t days);
Message JournalNotWritten(int code);
// After the merge: the bookmarks added, and each one that was not with why.
Message Bookmarks(int added, const std::vector<Phrase>& not_made);

}  // namespace qb::transfer::msg::journal
