#pragma once
// Record 1 of a diary file, the header, field by field. Positions are 1-based
// and inclusive, as docs/file-format.md writes them; every reader and writer
// of the header (the program, quillbook-tool, the tests) goes through the one
// DiaryHeader value (diary_header.h), which names the fields by these
// constants.
//
//   1-5    entry count, decimal with a leading sign blank (" 12")
//   6-20   password code, upper case, empty = no password
//   21-24  words setting 100..1875; the record length is (words + 2) * 8
//   25-64  font name            65-69  font size, decimal text
//   70-74  bold "True"/"False"  75-79  italic
//   80-84  underline            85-89  strikethrough
//   90-99  colour, red + 256 * green + 65536 * blue
//   100-   bookmarks, 25 positions each: 20 of name, 5 of record number

namespace qb {

struct HeaderFieldSpan {
  int from;
  int to;
  constexpr int width() const { return to - from + 1; }
};

namespace header {

inline constexpr HeaderFieldSpan kEntryCount{1, 5};
inline constexpr HeaderFieldSpan kPasswordCode{6, 20};
inline constexpr HeaderFieldSpan kWords{21, 24};
inline constexpr HeaderFieldSpan kCounts{1, 24};  // the three above, rewritten together

inline constexpr HeaderFieldSpan kFont{25, 99};  // every font field
inline constexpr HeaderFieldSpan kFontName{25, 64};
inline constexpr HeaderFieldSpan kFontSize{65, 69};
inline constexpr HeaderFieldSpan kBold{70, 74};
inline constexpr HeaderFieldSpan kItalic{75, 79};
inline constexpr HeaderFieldSpan kUnderline{80, 84};
inline constexpr HeaderFieldSpan kStrikethrough{85, 89};
inline constexpr HeaderFieldSpan kColour{90, 99};

inline constexpr int kFixedLength = 99;  // positions 1-99, before the bookmarks
inline constexpr int kBookmarkLength = 25;
inline constexpr int kBookmarkNameLength = 20;

// Bookmark i (1-based): its name and record-number fields.
constexpr HeaderFieldSpan BookmarkName(int i) {
  const int from = kFixedLength + 1 + kBookmarkLength * (i - 1);
  return {from, from + kBookmarkNameLength - 1};
}
constexpr HeaderFieldSpan BookmarkRecord(int i) {
  const int from = kFixedLength + 1 + kBookmarkLength * (i - 1) + kBookmarkNameLength;
  return {from, from + kBookmarkLength - kBookmarkNameLength - 1};
}

static_assert(kCounts.from == kEntryCount.from && kCounts.to == kWords.to);
static_assert(kFont.from == kWords.to + 1 && kFont.to == kColour.to && kColour.to == kFixedLength);

}  // namespace header
}  // namespace qb
