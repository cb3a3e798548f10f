/*
 * Keeps the open diary's bookmarks in a 1-based table in memory and copies them into the stored
 * header. The lookups scan the slots in use from the first and return a slot number, with 0 for no
 * match. Adding and removing change only memory, so a change reaches the file only through a later
 * WriteBookmarks, which first pads the fields in place.
 */
#include "data/bookmarks.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/entries.h"
#include "platform/cp1252.h"

namespace qb {

namespace {

int RoundHalfEven(double v) {
  // NaN and infinity have no int value, and casting them would be undefined, so they count as 0.
  if (!std::isfinite(v)) return 0;
  v = std::clamp(v, -2147483647.0, 2147483647.0);
  const double floor = std::floor(v);
  const double diff = v - floor;
  double r = floor;
  // Exactly half goes up only from an odd floor: 2.5 stays 2, 3.5 becomes 4, and -2.5 (floor -3)
  // becomes -2.
  if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0.0)) r = floor + 1;
  return static_cast<int>(r);
}

std::string UpperTrimmed(std::string_view s) {
  return cp1252::ToUpper(TrimSpaces(s));
}

}  // namespace

int BookmarksInUse(const OpenDiary& diary) {
  return std::clamp(diary.BookmarkCount, 0, kMaxBookmarks);
}

const Bookmark& BookmarkSlot(const OpenDiary& diary, int slot) {
  // Slot 0 wraps to a huge index, which at() rejects by throwing.
  return diary.Bookmarks.at(static_cast<size_t>(slot - 1));
}

Bookmark& BookmarkSlot(OpenDiary& diary, int slot) {
  return diary.Bookmarks.at(static_cast<size_t>(slot - 1));
}

int BookmarkRecordNumber(const Bookmark& b) {
  return RoundHalfEven(LeadingNumber(b.RecordNumber));
}

int BookmarkOfRecord(const OpenDiary& diary, int record) {
  for (int i = 1; i <= BookmarksInUse(diary); ++i) {
    const Bookmark& b = BookmarkSlot(diary, i);
    // A slot with no number at all marks nothing, not the current day.
    if (!TrimSpaces(b.RecordNumber).empty() && BookmarkRecordNumber(b) == record) return i;
  }
  return 0;
}

int BookmarkContaining(const OpenDiary& diary, std::string_view text) {
  const std::string wanted = UpperTrimmed(text);
  for (int i = 1; i <= BookmarksInUse(diary); ++i)
    if (UpperTrimmed(BookmarkSlot(diary, i).Name).find(wanted) != std::string::npos) return i;
  return 0;
}

int BookmarkNamed(const OpenDiary& diary, std::string_view name) {
  const std::string wanted = UpperTrimmed(name);
  for (int i = 1; i <= BookmarksInUse(diary); ++i)
    if (UpperTrimmed(BookmarkSlot(diary, i).Name) == wanted) return i;
  return 0;
}

Status AddBookmark(OpenDiary& diary, std::string_view name, int record) {
  if (BookmarksInUse(diary) >= kMaxBookmarks)
    return Status::Error(err::kRefused, "every bookmark slot is in use");
  // Counting on from the clamped value turns a stored count of -3 into 1, not -2.
  diary.BookmarkCount = BookmarksInUse(diary) + 1;
  Bookmark& b = BookmarkSlot(diary, diary.BookmarkCount);
  b.Name = TrimSpaces(name);
  b.RecordNumber = std::to_string(record);
  return Status::Ok();
}

void RemoveBookmark(OpenDiary& diary, int position) {
  const int count = BookmarksInUse(diary);
  if (position < 1 || position > count) return;
  // Copies run front to back so no slot is overwritten before it has moved: removing 2 of 4 copies
  // 3 to 2, then 4 to 3. Slot 4 keeps its old content, but the lower count hides it.
  for (int i = position; i < count; ++i) BookmarkSlot(diary, i) = BookmarkSlot(diary, i + 1);
  diary.BookmarkCount = count - 1;
}

std::string MakeBookmarkBlock(OpenDiary& diary) {
  std::string block;
  for (int i = 1; i <= BookmarksInUse(diary); ++i) {
    Bookmark& b = BookmarkSlot(diary, i);
    b.Name = PadRight(b.Name, kBookmarkNameLength);
    // The field is right-aligned: a number of five digits fills it, a
    // shorter one gets spaces before it.
    b.RecordNumber = PadLeft(TrimSpaces(b.RecordNumber), kBookmarkNumberLength);
    block += b.Name;
    block += b.RecordNumber;
  }
  return block;
}

Status WriteBookmarks(OpenDiaryState& s, Services& svc) {
  if (s.CurrentDiary < 1 || s.CurrentDiary > kMaxDiaries)
    return Status::Error(err::kBadFileName, "no diary is open");
  // Called for its padding of the slots copied next; the returned block is not needed here.
  MakeBookmarkBlock(s);
  const std::vector<Bookmark> slots(s.Bookmarks.begin(), s.Bookmarks.begin() + BookmarksInUse(s));
  return OpenDiary::EditStoredHeader(OpenDiaryPlace(s), s.ScrambleKey, *svc.env, [&](DiaryHeader& header) {
    if (header.Empty()) return Status::Error(err::kInputPastEnd, "the diary file has no header record");
    header.SetBookmarks(slots);
    return Status::Ok();
  });
}

}  // namespace qb
