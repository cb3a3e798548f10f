#pragma once
// Importing a transfer file: the diary and the transfer file walked together
// in date order into "Merge.mrg", which then replaces the diary file. Days the
// diary lacks are inserted; a day it has gets the imported text after an
// empty line, unless the day's text already contains it (case-blind); what
// the diary's records cannot hold is left out and listed.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/transfer_file.h"

namespace qb {

inline constexpr std::string_view kMergeFileName = "Merge.mrg";

struct MergeOutcome {
  int entries = 0;                      // entry count of the rebuilt diary
  int duplicates = 0;                   // transfer entries the diary already held
  std::vector<std::string> lost_dates;  // "mm-dd-yyyy", in the order found
  int needed_words = 0;                 // largest words setting a lost entry asks for
};

// Called with the gauge value after each record written or left out.
using MergeProgress = std::function<void(long value)>;

// Gauge maximum of a merge: EntryCount + Nt + 2.
long MergeGaugeMax(int entry_count, int transfer_count);

// A merge whose result would hold more entries than a header can count: the
// program's own refusal, which the window names.
inline constexpr int kTooManyEntries = err::kRefused;

// Builds the merged diary as `merge_path` and, only when it is complete,
// puts it in place of `diary.path`. On any failure the diary file is as it
// was. A transfer entry whose date is not a date, or is not later than the
// entry before it, fails with 13, a transfer file with fewer entries than
// its header counts with 62, a result of more than 9999 entries with
// kTooManyEntries.
Status MergeTransfer(Env& env, const DiarySource& diary, const std::string& transfer_path,
                     const TransferHeader& header, const std::string& merge_path, MergeOutcome* out,
                     const MergeProgress& progress = {});

}  // namespace qb
