#pragma once
// The open diary's bookmark table and its block in the header record. The
// block follows the header's first 99 characters: per bookmark, in table
// order, the name in 20 characters (left-aligned, spaces after it) and the
// record number of the marked entry in 5 (right-aligned, spaces before it).
// The open diary's table holds slots 1..BookmarkCount; once written, its
// fields carry that padding, so every reader trims them first.

#include <string>
#include <string_view>

#include "data/services.h"
#include "data/state.h"
#include "platform/status.h"

namespace qb {

inline constexpr int kBookmarkNameLength = 20;
inline constexpr int kBookmarkNumberLength = 5;

// BookmarkCount as far as the table can hold it (0..25).
int BookmarksInUse(const OpenDiary& diary);
const Bookmark& BookmarkSlot(const OpenDiary& diary, int slot);  // 1-based
Bookmark& BookmarkSlot(OpenDiary& diary, int slot);

// The record number a slot holds: the numeric value of its text, rounded to
// a whole number (a half to the even neighbour); 0 for a text without one.
int BookmarkRecordNumber(const Bookmark& b);

// The first slot (1-based) whose record number is `record`; 0 when none.
int BookmarkOfRecord(const OpenDiary& diary, int record);
// The first slot whose name contains `text` without its outer spaces,
// ignoring letter case; 0 when none. An empty text is in every name.
int BookmarkContaining(const OpenDiary& diary, std::string_view text);
// The first slot whose name equals `name`, both without outer spaces and
// ignoring letter case; 0 when none.
int BookmarkNamed(const OpenDiary& diary, std::string_view name);

// A new last slot for `record` named `name` (trimmed). kRefused, nothing
// changed, when the table is full.
Status AddBookmark(OpenDiary& diary, std::string_view name, int record);
// Takes slot `position` out; the slots after it move up one in their order.
void RemoveBookmark(OpenDiary& diary, int position);

// Pads slots 1..BookmarkCount in place (a name to 20 characters, a record
// number below 10000 to 5) and returns the block they make. A field too long
// for its place is cut to it, so one damaged slot cannot shift the others.
std::string MakeBookmarkBlock(OpenDiary& diary);

// Writes the table as the bookmark block of the open diary's header record,
// keeping the header's first 99 characters, in one positioned write followed
// by a sync. The file must exist (53 otherwise: a vanished diary is not made
// again as a lone header), and a file without a header record is refused
// with 62, so nothing is written over a diary whose header is gone.
Status WriteBookmarks(OpenDiaryState& s, Services& svc);

}  // namespace qb
