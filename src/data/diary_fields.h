#pragma once
// What a diary's header carries, as the open diary holds it: the most
// entries its count can name, the bookmarks and the editor font. Text
// fields are Windows-1252 bytes.

#include <string>

namespace qb {

inline constexpr int kMaxEntries = 9999;  // what header positions 1-5 can hold
inline constexpr int kMaxBookmarks = 25;

struct Bookmark {
  std::string Name = std::string(20, ' ');
  std::string RecordNumber = "00000";
};

// The editor font as the diary header stores it.
struct EditorFont {
  std::string Name = "MS Sans Serif";
  std::string Size = "10";  // decimal text, fractional sizes keep their decimals
  bool Bold = false, Italic = false, Underline = false, Strikethrough = false;
  long Colour = 1;  // red + 256 * green + 65536 * blue
  bool operator==(const EditorFont&) const = default;
};

}  // namespace qb
