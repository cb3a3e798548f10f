#pragma once
// Every text of the "Import from Another Journal" window: its captions, the
// names of the forms it reads and its message boxes, shared with its tests.

#include <array>
#include <string>
#include <vector>

#include "platform/message_service.h"

namespace qb::journal_messages {

inline constexpr char kCaption[] = "Import from Another Journal";
inline constexpr char kFormat[] = "Journal &format:";
// The list's items, in the order of JournalSources() in the window.
inline constexpr std::array<const char*, 7> kFormats = {"jrnl file",
                                                        "jrnl folder (YYYY/MM/DD.txt)",
                                                        "jrnl JSON",
                                                        "Day One folder (.dayone)",
                                                        "Day One JSON",
                                                        "RedNotebook data folder",
                                                        "Dated files folder (YYYY-MM-DD.md or .txt)"};
inline constexpr char kSource[] = "Journal:";
inline constexpr char kChoose[] = "C&hoose...";
inline constexpr char kNoSource[] = "Choose the journal's file or folder.";
inline constexpr char kLeftOut[] = "&What will not fit:";
inline constexpr char kImport[] = "&Import";
inline constexpr char kCancel[] = "&Cancel";
inline constexpr char kChooseFile[] = "Choose the Journal's File";
inline constexpr char kChooseFolder[] = "Choose the Journal's Folder";

// The preview of what was read: entries found, the dates, the days joined
// and the bookmarks to add, one line each.
std::string Preview(size_t entries, const std::string& first, const std::string& last, int joined,
                    int bookmarks);
// A day the open diary's entries cannot hold, for the list.
std::string TooLongForDiary(const std::string& date, size_t length, int room);

Message JournalUnreadable(const std::string& detail);
Message NothingToImport();
Message TooManyDays(size_t days);
Message JournalNotWritten(int code);
// After the merge: the bookmarks added, and each one that was not with why.
Message Bookmarks(int added, const std::vector<std::string>& not_made);

}  // namespace qb::journal_messages
