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

// One record of a walk over dated entries: its stored string as read, the
// same trimmed (still scrambled), and its date.
struct WalkedEntry {
  int record = 0;
  std::string_view stored;
  std::string_view trimmed;
  Date date;
};
// Whether a walk goes on after a record.
enum class Walk { kOn, kStop };
using WalkedEntryVisitor = std::function<Result<Walk>(const WalkedEntry&)>;

// The one walk under ForEachEntryBetween and the export: the diary opened,
// its record length and its count checked against the file, then every
// entry record from the first one dated on or after `from` up to the last
// entry or the first one dated after `to` (which is not visited).
// `started(first)` is told where the walk begins (N + 2 when no entry is
// that late) before the first visit. Failures as ForEachEntryBetween's.
Status WalkDatedEntries(Env& env, const DiarySource& diary, Date from, Date to,
                        const std::function<void(int first)>& started, const WalkedEntryVisitor& visit);

// 62 for a count that the file (or the header) cannot hold.
Status CountBeyondFile(const std::string& what, int count);

}  // namespace qb
