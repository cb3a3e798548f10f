#pragma once
// The open-diary state: one set of values for the whole program. The
// application owns it and hands it by reference to every window and data-layer
// operation; nothing else keeps a copy. Text fields are Windows-1252 bytes;
// entry texts use CR LF between lines. The editor's and the start-up's flags
// are bools; the registry's settings (BackupOnExit, VerifyDateAtStartup) keep
// the numbers the file holds, so writing them back stores the same bytes.

#include <array>
#include <string>

#include "data/record_layout.h"

namespace qb {

inline constexpr int kMaxDiaries = 10;
inline constexpr int kMaxBookmarks = 25;
inline constexpr int kKeyLength = 20;
inline constexpr int kMaxEntries = 9999;  // what header positions 1-5 can hold
// The editor's limit: the longest entry text a diary of words setting W stores.
constexpr int EditorMaxLength(int words) {
  return RecordLength(words) - 12;
}

struct RegistryRow {
  std::string DiaryFileName;  // "JOHNSMIT.QBJ", no directory
  std::string OwnerName;
  std::string PasswordCode;  // upper case, empty = no password
  int WordsSetting = kDefaultWords;
};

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

struct OpenDiaryState {
  std::string AppPath;  // installation directory, ending in '/'

  // Registry (GenInfo.qbg)
  std::array<int, kKeyLength> ScrambleKey{};  // ScrambleKey[0] is key value 1
  int BackupOnExit = 1;
  int DiaryCount = 0;
  int CurrentDiary = 0;
  int VerifyDateAtStartup = 0;
  int GaugeThresholdWords = 500;
  std::string Reserved1, Reserved2;
  std::array<RegistryRow, kMaxDiaries> Rows{};  // Rows[0] is row 1
  // False when the registry could not be read whole: the values in memory are
  // then only a part of it, and writing them back would replace the file's
  // key, rows or passwords with that part. Every registry writer refuses then.
  bool RegistryComplete = true;
  // What Row() hands out for a number that names no row.
  RegistryRow NoRow;
  // Row r (1-based). A number outside 1..10 names no row: it reads as an
  // empty row, and what is written to it goes nowhere, so a CurrentDiary of
  // 0 (no diary open) never ends the program.
  static bool IsRow(int r) { return r >= 1 && r <= kMaxDiaries; }
  RegistryRow& Row(int r) {
    if (IsRow(r)) return Rows[static_cast<size_t>(r - 1)];
    NoRow = RegistryRow{};
    return NoRow;
  }
  const RegistryRow& Row(int r) const {
    static const RegistryRow none;
    if (IsRow(r)) return Rows[static_cast<size_t>(r - 1)];
    return none;
  }

  // The open diary
  int EntryCount = 0;
  int RecordNumber = 0;
  std::string EntryDate;  // "mm-dd-yyyy"
  std::string EntryText;
  std::string LastEntryDate;  // "mm-dd-yyyy"
  int BookmarkCount = 0;
  std::array<Bookmark, kMaxBookmarks> Bookmarks{};  // Bookmarks[0] is bookmark 1
  EditorFont Font;                                  // the open diary's editor font, from its header

  // Editor flags
  bool EntryModified = false;
  bool EntryEditable = false;
  bool SuppressChangeOnce = false;
  bool NewDiaryFile = false;

  // Start-up and the date dialog
  bool FirstRun = false;
  bool SystemDateUnchanged = true;

  std::string DiaryPath(int row) const { return AppPath + Row(row).DiaryFileName; }
  std::string RegistryPath() const { return AppPath + "GenInfo.qbg"; }
};

// Record length of the open diary; 0 (refused by the file layer with 59) when
// no diary is open or its row holds a words setting no diary can have.
inline int OpenRecordLength(const OpenDiaryState& s) {
  if (s.CurrentDiary < 1 || s.CurrentDiary > kMaxDiaries) return 0;
  const int words = s.Row(s.CurrentDiary).WordsSetting;
  return words >= kMinWords && words <= kMaxWords ? RecordLength(words) : 0;
}

}  // namespace qb
