/*
 * Keeps the header as one string of unscrambled characters and derives each decoded value from it.
 * Fresh starts from a blank fixed part and Decode from a given content. A setter edits its span of
 * that string, then DecodeFields reads all the fields back, so the getters show what is really
 * stored: cut to the field and trimmed. Scrambling and file access are left to the callers, which
 * take the string through Encode.
 */
#include "data/diary_header.h"

#include <algorithm>
#include <cmath>

#include "data/diary_file.h"
#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/numbers.h"

namespace qb {

namespace {

// Spans are 1-based and include both ends, while substr counts from 0: positions 6-20 become start
// 5 and length 15. A content that ends inside the field gives the part that is there.
std::string FieldText(std::string_view content, HeaderFieldSpan field) {
  if (field.from < 1 || field.to < field.from || static_cast<size_t>(field.from) > content.size()) return {};
  const size_t start = static_cast<size_t>(field.from - 1);
  return TrimSpaces(content.substr(start, static_cast<size_t>(field.to) - start));
}

// As many characters of `value` as the field has room for, from its first
// position; the content grows with spaces to reach the field's end.
void PutText(std::string& content, HeaderFieldSpan field, std::string_view value) {
  if (field.from < 1 || field.to < field.from) return;
  if (content.size() < static_cast<size_t>(field.to)) content.resize(static_cast<size_t>(field.to), ' ');
  const size_t n = std::min(value.size(), static_cast<size_t>(field.width()));
  content.replace(static_cast<size_t>(field.from - 1), n, value.substr(0, n));
}

// PutText overwrites only as many characters as the value has, so "7" put over "123" would leave
// "723". Blanking the whole field first removes such leftovers.
void ClearAndPut(std::string& content, HeaderFieldSpan field, std::string_view value) {
  PutText(content, field, std::string(static_cast<size_t>(std::max(field.width(), 0)), ' '));
  PutText(content, field, value);
}

// Converting a double outside the range of int is undefined in C++, and damaged fields can hold
// huge numbers, so NaN and the range are dealt with before the cast.
int ClampedInt(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -2147483647.0, 2147483647.0));
}

int FieldNumber(std::string_view content, HeaderFieldSpan field) {
  return ClampedInt(LeadingNumber(FieldText(content, field)));
}

bool IsTrue(std::string_view field) {
  // The stored form is "True"/"False"; a number counts as true unless zero.
  return cp1252::EqualsIgnoreCase(field, "True") || LeadingNumber(field) != 0;
}

const char* Flag(bool b) {
  return b ? "True" : "False";
}

// Rounds to the nearest block, so a last bookmark that lost some of its characters still counts.
// With 25-character blocks after position 99, a content of 145 gives 46 / 25 = 1.84, so 2
// bookmarks; one of 110 gives 0.44, so none.
int BookmarksRoomFor(std::string_view content) {
  if (content.size() <= static_cast<size_t>(header::kFixedLength)) return 0;
  const double blocks = static_cast<double>(content.size() - header::kFixedLength) / header::kBookmarkLength;
  // A damaged header could claim hundreds; the table has room for 25.
  return std::min(static_cast<int>(std::lround(blocks)), kMaxBookmarks);
}

}  // namespace

DiaryHeader DiaryHeader::Fresh(int entry_count, std::string_view password_code, int words) {
  DiaryHeader h;
  h.content_.assign(static_cast<size_t>(header::kFixedLength), ' ');
  h.SetEntryCount(entry_count).SetPasswordCode(password_code).SetWords(words).SetFont(EditorFont{});
  return h;
}

DiaryHeader DiaryHeader::Decode(std::string_view content) {
  DiaryHeader h;
  h.content_.assign(content);
  h.DecodeFields();
  return h;
}

// Must run after every edit that changes a field's value, or the getters go on returning the old
// ones. Blank font fields replace the EditorFont defaults with empty text.
void DiaryHeader::DecodeFields() {
  entry_count_ = FieldNumber(content_, header::kEntryCount);
  password_code_ = FieldText(content_, header::kPasswordCode);
  words_ = FieldNumber(content_, header::kWords);
  font_.Name = FieldText(content_, header::kFontName);
  font_.Size = FieldText(content_, header::kFontSize);
  font_.Bold = IsTrue(FieldText(content_, header::kBold));
  font_.Italic = IsTrue(FieldText(content_, header::kItalic));
  font_.Underline = IsTrue(FieldText(content_, header::kUnderline));
  font_.Strikethrough = IsTrue(FieldText(content_, header::kStrikethrough));
  font_.Colour = FieldNumber(content_, header::kColour);
  bookmarks_.resize(static_cast<size_t>(BookmarksRoomFor(content_)));
  for (size_t i = 0; i < bookmarks_.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    bookmarks_[i].Name = FieldText(content_, header::BookmarkName(n));
    bookmarks_[i].RecordNumber = FieldText(content_, header::BookmarkRecord(n));
  }
}

std::string DiaryHeader::Text(HeaderFieldSpan field) const {
  return FieldText(content_, field);
}

// Five positions hold the sign's place and four digits. A count above kMaxEntries would lose its
// last digit without an error: 12345 would be stored as 1234.
DiaryHeader& DiaryHeader::SetEntryCount(int entry_count) {
  return SetText(header::kEntryCount, SignedNumber(entry_count));
}

DiaryHeader& DiaryHeader::SetPasswordCode(std::string_view code) {
  return SetText(header::kPasswordCode, code);
}

DiaryHeader& DiaryHeader::SetWords(int words) {
  return SetText(header::kWords, std::to_string(words));
}

DiaryHeader& DiaryHeader::SetFont(const EditorFont& font) {
  // Blanks the whole font span once, so the plain PutText calls below can't leave old characters
  // behind, and the fields are decoded once at the end rather than after each part.
  ClearAndPut(content_, header::kFont, "");
  PutText(content_, header::kFontName, font.Name);
  PutText(content_, header::kFontSize, font.Size);
  PutText(content_, header::kBold, Flag(font.Bold));
  PutText(content_, header::kItalic, Flag(font.Italic));
  PutText(content_, header::kUnderline, Flag(font.Underline));
  PutText(content_, header::kStrikethrough, Flag(font.Strikethrough));
  PutText(content_, header::kColour, std::to_string(font.Colour));
  DecodeFields();
  return *this;
}

DiaryHeader& DiaryHeader::SetBookmarks(const std::vector<Bookmark>& bookmarks) {
  // Works both ways: it drops the old bookmark blocks from a longer content and pads a shorter
  // one, so the first new block starts right after the fixed part.
  content_.resize(static_cast<size_t>(header::kFixedLength), ' ');
  const auto name = static_cast<size_t>(header::kBookmarkNameLength);
  const auto record = static_cast<size_t>(header::kBookmarkLength - header::kBookmarkNameLength);
  for (const Bookmark& b : bookmarks) {
    content_ += PadRight(b.Name, name);
    // Trimming first matters for a number with spaces after it: "12   " becomes "   12" instead of
    // staying left-aligned.
    content_ += PadLeft(TrimSpaces(b.RecordNumber), record);
  }
  DecodeFields();
  return *this;
}

DiaryHeader& DiaryHeader::SetText(HeaderFieldSpan field, std::string_view text) {
  ClearAndPut(content_, field, text);
  DecodeFields();
  return *this;
}

// Needs no DecodeFields: the added spaces are trimmed away on reading, and a content of exactly
// the fixed length still has no bookmarks.
DiaryHeader& DiaryHeader::FillFixedFields() {
  if (content_.size() < static_cast<size_t>(header::kFixedLength))
    content_.resize(static_cast<size_t>(header::kFixedLength), ' ');
  return *this;
}

}  // namespace qb
