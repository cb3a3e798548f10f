#pragma once
// What the registry file GenInfo.qbg holds, as one value: the installation's
// key, its settings and its diary rows. Reading and writing the file is
// registry.h's; this is only what it reads into and writes from. The
// settings (BackupOnExit, VerifyDateAtStartup) keep the numbers the file
// holds, so writing them back stores the same bytes.

#include <array>
#include <cstddef>
#include <string>

#include "data/record_layout.h"

namespace qb {

inline constexpr int kMaxDiaries = 10;
inline constexpr int kKeyLength = 20;
using ScrambleKeyValues = std::array<int, kKeyLength>;

struct RegistryRow {
  std::string DiaryFileName;  // "JOHNSMIT.QBJ", no directory
  std::string OwnerName;
  std::string PasswordCode;  // upper case, empty = no password
  int WordsSetting = kDefaultWords;
};

struct Registry {
  ScrambleKeyValues ScrambleKey{};  // ScrambleKey[0] is key value 1
  int BackupOnExit = 1;
  int DiaryCount = 0;
  // The row of the open diary, 0 = none. The registry stores it at exit so
  // that the next start opens the same diary.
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
};

}  // namespace qb
