#pragma once
// Record 1 of a diary file as one value: decoded once from its unscrambled
// content, its fields read and changed by name, encoded once. The layout is
// in header_layout.h.
//
// A field keeps its stored bytes until it is set: a header written by
// another program, or damaged in a field nobody changes, is written back as
// it was read, and a field that is set is written in the one form every
// reader of the file expects (a count with its sign blank, "True"/"False", a
// bookmark's record number right-aligned).

#include <string>
#include <string_view>
#include <vector>

#include "data/diary_fields.h"
#include "data/header_layout.h"

namespace qb {

class DiaryHeader {
 public:
  // The header a new diary starts with: its counts, the default font and no
  // bookmarks.
  static DiaryHeader Fresh(int entry_count, std::string_view password_code, int words);
  // The header whose unscrambled content is `content` (an empty one for a
  // file without a header).
  static DiaryHeader Decode(std::string_view content);
  // The content to scramble and store.
  const std::string& Encode() const { return content_; }

  int EntryCount() const { return entry_count_; }
  const std::string& PasswordCode() const { return password_code_; }
  int Words() const { return words_; }
  const EditorFont& Font() const { return font_; }
  // The bookmarks the content has room for, to the nearest whole one and at
  // most 25, their fields trimmed.
  const std::vector<Bookmark>& Bookmarks() const { return bookmarks_; }

  // The stored text of a field, without surrounding spaces; "" past the end
  // of the content. For the checks, which judge a field's form as well as
  // the value read from it.
  std::string Text(HeaderFieldSpan field) const;
  size_t Length() const { return content_.size(); }
  bool Empty() const { return content_.empty(); }

  // Each setter clears its field and writes the value there; the content
  // grows with spaces to reach the field.
  DiaryHeader& SetEntryCount(int entry_count);
  DiaryHeader& SetPasswordCode(std::string_view code);
  DiaryHeader& SetWords(int words);
  // Positions 25-99, every font field.
  DiaryHeader& SetFont(const EditorFont& font);
  // Everything after position 99: one block per bookmark, its name padded
  // (or cut) to 20 characters and its record number right-aligned in 5.
  DiaryHeader& SetBookmarks(const std::vector<Bookmark>& bookmarks);
  // Raw text into a field, as damage or another program may have left it.
  DiaryHeader& SetText(HeaderFieldSpan field, std::string_view text);
  // A content cut short before position 99 gets spaces up to it, so every
  // fixed field has its place.
  DiaryHeader& FillFixedFields();

 private:
  void DecodeFields();
  std::string content_;
  int entry_count_ = 0;
  std::string password_code_;
  int words_ = 0;
  EditorFont font_;
  std::vector<Bookmark> bookmarks_;
};

}  // namespace qb
