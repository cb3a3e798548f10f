#pragma once
// One pass over the entries of a diary between two dates, through one open
// file and a large buffer, every record read unscrambled and checked, its
// date on its own before the rest of it.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/diary_file.h"
#include "data/scramble.h"
#include "data/transfer_file.h"
#include "platform/date.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

// Called with each entry dated from..to, in file order: its record number and
// its content (date and text, unscrambled). A failure ends the pass with it.
using EntryVisitor = std::function<Status(int record, std::string_view content)>;
// Called after each record examined, in or out of the range.
using RecordExamined = std::function<void(int record)>;

// A diary date that is not a date fails with 13, a character the key cannot
// shift with 5, a count the file cannot hold with 62, a record length no
// diary can have with 59. The first entry on or after `from` is found by
// probing dates, so the records before it are read only where a probe lands;
// entries after `to` are not read.
Status ForEachEntryBetween(Env& env, const DiarySource& diary, Date from, Date to, const EntryVisitor& visit,
                           const RecordExamined& examined = {});

// Opens the diary of a pass over a date range: its record length and its
// count checked against the file, and `*first` the first entry record dated
// on or after `from` (N + 2 when none is).
Status OpenEntryRange(Env& env, const DiarySource& diary, Date from, std::unique_ptr<DiaryFile>* file,
                      int* first);

// The date at the front of a trimmed stored record, unscrambled on its own.
Status StoredDate(const ScrambleKeyValues& key, std::string_view trimmed, int record, Date* date);
// 62 for a count that the file (or the header) cannot hold.
Status CountBeyondFile(const std::string& what, int count);

}  // namespace qb
