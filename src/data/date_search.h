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
// between are probed where the wanted date lies between the dates known
// around it, falling back to halving when a probe does not halve them: a few
// reads for a diary's evenly spread days whatever its size, and at most
// 1 + 2 * ceil(log2(N - 1)) (one more without a last date). A diary without
// entries gives record 2, the new entry, and reads nothing.
Status FindEntryByDate(int entry_count, const std::optional<Date>& last_entry_date, const Date& wanted,
                       const EntryDateSource& date_of, int* record);

// The first entry record (2..N+1) dated on or after `from`, or N + 2 when
// every entry is earlier (2 for a diary without entries, reading nothing).
// Reads the first entry's date and the last one's (unless `last_entry_date`
// gives it), then probes between them as FindEntryByDate does: at most
// 2 + 2 * ceil(log2(N)) dates read, a few for evenly spread days.
Status FindFirstEntryOnOrAfter(int entry_count, const std::optional<Date>& last_entry_date, const Date& from,
                               const EntryDateSource& date_of, int* record);

struct DatedRecord {
  int record = 0;
  Date date{};
  bool operator==(const DatedRecord&) const = default;
};

// Reads entry dates from the open diary's file through one open file, each
// from the record's first ten characters.
class EntryDateReader {
 public:
  // Opens the file of CurrentDiary read-only (a missing file fails with 53).
  static Status Open(const OpenDiaryState& s, Env& env, std::unique_ptr<EntryDateReader>* out);

  // Fails with 13 when the record's first ten characters are not a diary date.
  Status DateOf(int record, Date* date);
  int reads() const { return reads_; }  // records read so far

  // Reads over a file already open (which must outlive the reader).
  EntryDateReader(DiaryFile& file, const ScrambleKeyValues& key) : file_(&file), key_(key) {}

 private:
  EntryDateReader(std::unique_ptr<DiaryFile> file, const ScrambleKeyValues& key)
      : owned_(std::move(file)), file_(owned_.get()), key_(key) {}
  std::unique_ptr<DiaryFile> owned_;
  DiaryFile* file_;
  ScrambleKeyValues key_;
  int reads_ = 0;
};

// FindEntryByDate over the open diary (EntryCount, LastEntryDate); the file is
// open only during the call.
Result<int> SearchDiaryForDate(const OpenDiaryState& s, Env& env, const Date& wanted);

// The dates of records 2..EntryCount + 1 of the open diary, in record order,
// from one front-to-back pass that reads ten characters of each record.
Result<std::vector<Date>> ReadEntryDates(const OpenDiaryState& s, Env& env);

// The entries of the open diary dated from..to (both included), in record
// order: the first one found by FindFirstEntryOnOrAfter (with LastEntryDate),
// then the records
// after it until one is dated after `to`. Only those records, the probes of
// the bisection and the one that ends the run are read, so what this costs
// follows the span asked for, not the diary's size.
Result<std::vector<DatedRecord>> ReadEntryDatesBetween(const OpenDiaryState& s, Env& env, const Date& from,
                                                       const Date& to);

}  // namespace qb
