#pragma once
// A diary's entries in jrnl's JSON form, which jrnl and other journal
// programs import and any JSON reader takes:
//   {"tags": {}, "entries": [{"title", "body", "date": "YYYY-MM-DD",
//    "time": "00:00", "tags": [], "starred": bool}, ...]}
// The title is the entry's first line and the body the lines after it; an
// entry whose first line or rest is empty keeps its whole text in the body,
// so that reading it back gives the text byte for byte. A bookmarked entry
// is starred, with its bookmark's name beside it ("bookmark"), which other
// programs pass by and our own reader takes as the name.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/state.h"
#include "data/text_export.h"

namespace qb {

// Record number -> bookmark name (Windows-1252, trimmed); the first bookmark
// of a record names it.
using BookmarkedRecords = std::map<int, std::string>;
BookmarkedRecords BookmarksByRecord(const std::vector<Bookmark>& bookmarks);
BookmarkedRecords BookmarksByRecord(const OpenDiaryState& s);

std::string JrnlJsonStart();
// One entry from a record's content ("mm-dd-yyyy" + text); `bookmark` is
// null for an entry without one. `first` leaves out the comma before it.
std::string JrnlJsonEntry(std::string_view content, const std::string* bookmark, bool first);
std::string JrnlJsonEnd();

// SaveEntriesAsText's pass, writing the jrnl JSON document.
Status SaveEntriesAsJrnlJson(Env& env, const DiarySource& diary, Date from, Date to,
                             const BookmarkedRecords& bookmarks, const std::string& path, int* saved,
                             const SaveProgress& progress = {});

}  // namespace qb
