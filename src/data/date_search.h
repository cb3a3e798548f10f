#pragma once
// Finding an entry by its date, and the dates of every entry, reading no more
// of the diary file than each record's first ten characters: the entry date
// stands at the front of every entry's content, and the key restarts with each
// record, so those ten characters unscramble on their own.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/diary_file.h"
#include "data/state.h"
#include "platform/date.h"
#include "platform/env.h"

namespace qb {

using err::kNotADate;

// The date of entry record n (2..EntryCount + 1).
using EntryDateSource = std::function<Status(int record, Date* date)>;

// The record to show for `wanted` in a diary of `entry_count` entries held in
// records 2..N+1 in ascending date order:
//   - the entry dated `wanted`, when there is one;
//   - the first entry (record 2) for a date before it;
//   - the last entry (record N+1) for a date after it;
//   - otherwise the latest entry dated before `wanted`.
// `last_entry_date` is what the state knows of record N+1; when it is not a
// date, record N+1 is read instead. Record 2 is read first, then the records
// between are bisected, so at most 1 + ceil(log2(N - 1)) records are read
// (one more without a last date). A diary without entries gives record 2, the
// new entry, and reads nothing.
Status FindEntryByDate(int entry_count, const std::optional<Date>& last_entry_date, const Date& wanted,
                       const EntryDateSource& date_of, int* record);

// Reads entry dates from the open diary's file through one open file, each
// from the record's first ten characters.
class EntryDateReader {
 public:
  // Opens the file of CurrentDiary read-only (a missing file fails with 53).
  static Status Open(const OpenDiaryState& s, Env& env, std::unique_ptr<EntryDateReader>* out);

  // Fails with 13 when the record's first ten characters are not a diary date.
  Status DateOf(int record, Date* date);
  int reads() const { return reads_; }  // records read so far

 private:
  EntryDateReader(std::unique_ptr<DiaryFile> file, const ScrambleKeyValues& key)
      : file_(std::move(file)), key_(key) {}
  std::unique_ptr<DiaryFile> file_;
  ScrambleKeyValues key_;
  int reads_ = 0;
};

// FindEntryByDate over the open diary (EntryCount, LastEntryDate); the file is
// open only during the call.
Status SearchDiaryForDate(const OpenDiaryState& s, Env& env, const Date& wanted, int* record);

// The dates of records 2..EntryCount + 1 of the open diary, in record order,
// from one front-to-back pass that reads ten characters of each record.
Status ReadEntryDates(const OpenDiaryState& s, Env& env, std::vector<Date>* dates);

}  // namespace qb
