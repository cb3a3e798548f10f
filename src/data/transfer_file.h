#pragma once
// The transfer file "TempFile.mrg" that export writes to a drive's root and
// import reads: fixed records of the source diary's length R, each a full
// length-prefixed text in the clear. Record 1 is the header: the entry count
// left-aligned in 5 characters, then R in decimal, then spaces; records 2..
// the entries ("mm-dd-yyyy" + text) in date order.

#include <functional>
#include <string>
#include <string_view>

#include "data/scramble.h"
#include "data/state.h"
#include "platform/date.h"
#include "platform/drives.h"
#include "platform/env.h"

namespace qb {

inline constexpr std::string_view kTransferFileName = "TempFile.mrg";
// Export writes under this name beside the transfer file and renames at the
// end, so a failed export never leaves a half file that looks whole.
inline constexpr std::string_view kTransferPartName = "TempFile.part";
// The one guard against filling a 1.44 MB floppy: stored bytes exported.
inline constexpr long kExportByteLimit = 1400000;
// Import reads the transfer header with the longest record there can be.
inline constexpr int kTransferHeaderReadLength = 15016;

// What one export pass works on: the open diary's file and its shape.
struct DiarySource {
  std::string path;
  int record_length = 0;
  int entry_count = 0;
  ScrambleKeyValues key{};
};

// The open diary (CurrentDiary) as a pass sees it; a words setting no diary
// can have gives record length 0, which every pass refuses with 59.
DiarySource OpenDiarySource(const OpenDiaryState& s);

struct ExportOutcome {
  int exported = 0;        // entries written to the transfer file
  bool disk_full = false;  // stopped at the byte limit
  std::string last_date;   // "mm-dd-yyyy" of the last entry written
};

// Called after each diary record examined: its number and the entries
// exported so far.
using ExportProgress = std::function<void(int record, int exported)>;

// The transfer file's header text (before padding).
std::string TransferHeaderText(int count, int record_length);

// Writes the diary's entries dated from..to (inclusive) as the transfer file
// `transfer_path`, through kTransferPartName in the same folder. The diary is
// only read. A diary date that is not a date fails with 13; a count the diary
// file cannot hold with 62. The file is in place only when this succeeds.
Status ExportEntries(Env& env, const DiarySource& diary, Date from, Date to, const std::string& transfer_path,
                     ExportOutcome* out, const ExportProgress& progress = {});

// The export window's whole pass once the user has agreed to erase the disk:
// every file in the drive's root deleted, then the entries written as its
// transfer file. An older transfer file is kept through the emptying and is
// replaced only by a complete new one. A drive that cannot be emptied fails
// with 71 (the window asks for another disk); any later failure with its
// own number.
Result<ExportOutcome> ExportToDrive(Env& env, const Drives& drives, char letter, const DiarySource& diary,
                                    Date from, Date to, const ExportProgress& progress = {});

struct TransferHeader {
  int count = 0;          // Nt
  int record_length = 0;  // Rt
  uint64_t file_size = 0;
};

// Reads and checks the header of a transfer file, which is outside input:
// a record length outside 816..15016 or not a multiple of 8 fails with 59, a
// length field beyond its record with 59, a count below 0, above 9999 or more
// than the file's size can hold with 62.
Result<TransferHeader> ReadTransferHeader(Env& env, const std::string& path);

}  // namespace qb
