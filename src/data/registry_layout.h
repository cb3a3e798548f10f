#pragma once
// The registry file GenInfo.qbg line by line. Lines are 1-based, as
// docs/file-format.md writes them; the codec in registry.h and
// quillbook-tool's registry scan both name the lines through these constants.
//
//   1-20        the key values times 3, plain
//   21          back-up at exit          22  diary count
//   23          current diary            24  date check at start-up
//   25          gauge threshold, words   26  reserved, created "QB1"
//   27          reserved, created empty
//   4r+24 ..    row r (1..10): diary file name, owner name, password code,
//   4r+27       words setting
//   then        one line of spaces, never read

#include "data/state.h"

namespace qb::registry {

inline constexpr int kFirstKeyLine = 1;
inline constexpr int kLastKeyLine = kFirstKeyLine + kKeyLength - 1;

inline constexpr int kBackupOnExitLine = 21;
inline constexpr int kDiaryCountLine = 22;
inline constexpr int kCurrentDiaryLine = 23;
inline constexpr int kVerifyDateLine = 24;
inline constexpr int kGaugeThresholdLine = 25;
inline constexpr int kReserved1Line = 26;
inline constexpr int kReserved2Line = 27;
// The key, the settings and the reserved values: the lines before the rows.
inline constexpr int kSettingsLines = kReserved2Line;

// The four lines of a row, in file order.
enum RowLine : int { kRowFileName = 0, kRowOwnerName = 1, kRowPasswordCode = 2, kRowWordsSetting = 3 };
inline constexpr int kLinesPerRow = 4;

// Line number of one line of row r (1-based).
constexpr int RowLineNumber(int r, RowLine line) {
  return kSettingsLines + kLinesPerRow * (r - 1) + 1 + line;
}
// The line of spaces after the last of `rows` rows.
constexpr int ClosingLine(int rows) {
  return kSettingsLines + kLinesPerRow * rows + 1;
}
// The most lines a registry can use: ten rows and the closing line.
inline constexpr int kMostLines = ClosingLine(kMaxDiaries);

static_assert(kLastKeyLine == 20);
static_assert(kBackupOnExitLine == kLastKeyLine + 1 && kDiaryCountLine == kBackupOnExitLine + 1 &&
              kCurrentDiaryLine == kDiaryCountLine + 1 && kVerifyDateLine == kCurrentDiaryLine + 1 &&
              kGaugeThresholdLine == kVerifyDateLine + 1 && kReserved1Line == kGaugeThresholdLine + 1 &&
              kReserved2Line == kReserved1Line + 1);
static_assert(kRowWordsSetting == kLinesPerRow - 1);
static_assert(RowLineNumber(1, kRowFileName) == kSettingsLines + 1);
static_assert(RowLineNumber(2, kRowFileName) == RowLineNumber(1, kRowWordsSetting) + 1);
// The file-format page's "4r+24" for a row's first line, and its line counts:
// 28 lines without rows, 68 with ten.
static_assert(RowLineNumber(3, kRowFileName) == 4 * 3 + 24);
static_assert(ClosingLine(0) == 28 && kMostLines == 68);

}  // namespace qb::registry
