#pragma once
// A journal's days as a transfer file, the form Import Entries reads, and
// the journal import of the windows: the days written as that file beside
// the diary, merged by the same merge as Import Entries, then the bookmarks
// of the starred days added by their dates.

#include <string>
#include <string_view>
#include <vector>

#include "data/journal_days.h"
#include "data/merge.h"
#include "data/services.h"
#include "data/state.h"

namespace qb {

// Where the windows' journal import keeps its transfer file while it merges:
// in the installation folder, 0600, removed when the merge is done.
inline constexpr std::string_view kJournalTransferName = "Journal.mrg";

// The record length the days need: the longest record ("mm-dd-yyyy" + text)
// with its 2-byte length, rounded up to a multiple of 8, from 816 to 15016.
int JournalRecordLength(const JournalDays& days);

// Writes the days as a transfer file at `path` (header, then one record a
// day), replacing a file of that name only once the new one is whole. More
// days than a diary can count (9999) are refused with kRefused.
Status WriteJournalTransfer(Env& env, const JournalDays& days, const std::string& path);

// The merge of the windows' journal import: the days as kJournalTransferName
// in `app_path`, merged into `diary` through Merge.mrg exactly as a transfer
// disk is, the transfer file removed afterwards whatever the outcome.
// `*header` is the transfer file's, for the gauge and the reports.
Status MergeJournalDays(Env& env, const DiarySource& diary, const std::string& app_path,
                        const JournalDays& days, TransferHeader* header, MergeOutcome* out,
                        const MergeProgress& progress = {});

// After the merged diary has been read again: a bookmark for each starred
// day, on the entry of its date, in date order, up to the diary's 25. A day
// the diary does not hold, an entry with a bookmark already, or no free
// slot leaves the bookmark out, listed in `*not_made`; a name the diary has
// already gets " 2", " 3", ... The table is written once, when one was added.
Status AddJournalBookmarks(OpenDiaryState& s, Services& svc, const JournalDays& days, int* added,
                           std::vector<JournalLeftOut>* not_made);

// The bookmarks the days ask for.
int JournalBookmarksWanted(const JournalDays& days);

}  // namespace qb
