/*
 * Brings the days of a journal into a diary by way of a transfer file, so that the merge used for
 * transfers does the work. The days become records of one common length behind a header; the
 * header is read back from the file and handed to the merge, and the file is removed afterwards.
 * Bookmarks are a step apart, done on the open diary once it holds the merged days, because each
 * is tied to a record number found by date. A bookmark that finds no place is listed with its
 * reason and does not stop the others.
 */
#include "data/journal_transfer.h"

#include <algorithm>
#include <map>

#include "data/bookmarks.h"
#include "data/date_search.h"
#include "data/record_codec.h"
#include "data/replacement.h"
#include "platform/cp1252.h"

namespace qb {

// Each record holds the 10 characters of the date, the text and 2 more, rounded up to a multiple
// of 8: a longest text of 101 needs 113 and gives 120. The clamp can make the result shorter than
// the longest day, so the writer checks again; no days at all give the minimum.
int JournalRecordLength(const JournalDays& days) {
  size_t longest = 0;
  for (const JournalDay& d : days.days) longest = std::max(longest, d.text.size() + 10 + 2);
  const size_t rounded = (longest + 7) / 8 * 8;
  return static_cast<int>(
      std::clamp(rounded, static_cast<size_t>(kMinRecordLength), static_cast<size_t>(kMaxRecordLength)));
}

Status WriteJournalTransfer(Env& env, const JournalDays& days, const std::string& path) {
  if (days.days.size() > static_cast<size_t>(kMaxEntries))
    return Status::Error(err::kRefused,
                         Phrase::Fill(QB_TR_NOOP("Quillbook", "%1 days, more than a diary can hold (%2)"),
                                      {std::to_string(days.days.size()), std::to_string(kMaxEntries)}));
  const int R = JournalRecordLength(days);
  // This can fail only where the clamp cut the length down to kMaxRecordLength. It is checked
  // before the file is opened, so a refusal leaves nothing written.
  for (const JournalDay& d : days.days)
    if (d.text.size() + 12 > static_cast<size_t>(R))
      return Status::Error(err::kRefused,
                           Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: longer than a transfer record"),
                                        {FormatDiaryDate(d.date)}));
  AtomicFileWriter out(env, path);
  Status s = out.Open();
  std::string records;
  record::AppendFull(records, TransferHeaderText(static_cast<int>(days.days.size()), R), R);
  for (const JournalDay& d : days.days) {
    // Catches a failed Open as well as a failed Append from the pass before.
    if (!s.ok()) break;
    record::AppendFull(records, FormatDiaryDate(d.date) + d.text, R);
    // Records are gathered and written about a mebibyte at a time; the rest, or the header alone
    // when there are no days, goes out after the loop.
    if (records.size() >= (1u << 20)) {
      s = out.Append(records);
      records.clear();
    }
  }
  if (s.ok()) s = out.Append(records);
  if (s.ok()) s = out.Commit();
  return s;
}

Status MergeJournalDays(Env& env, const DiarySource& diary, const std::string& app_path,
                        const JournalDays& days, TransferHeader* header, MergeOutcome* out,
                        const MergeProgress& progress) {
  *out = MergeOutcome{};
  const std::string transfer = JoinPath(app_path, std::string(kJournalTransferName));
  Status s = WriteJournalTransfer(env, days, transfer);
  if (s.ok()) {
    Result<TransferHeader> read = ReadTransferHeader(env, transfer);
    if (read.ok()) *header = *read;
    s = read.status();
  }
  if (s.ok())
    s = MergeTransfer(env, diary, transfer, *header, JoinPath(app_path, std::string(kMergeFileName)), out,
                      progress);
  // Reached on success and failure alike. The file may not exist if writing failed, and a failed
  // removal does not change the status returned.
  if (env.FileExists(transfer)) LeftoverMayStay(env.RemoveFile(transfer));
  return s;
}

int JournalBookmarksWanted(const JournalDays& days) {
  return static_cast<int>(std::count_if(days.days.begin(), days.days.end(),
                                        [](const JournalDay& d) { return !d.bookmark.empty(); }));
}

namespace journal_marks {

// A name in use gets the lowest free number from 2 up: "Trip" becomes "Trip 2", then "Trip 3".
std::string FreeName(const OpenDiaryState& s, const std::string& name) {
  if (BookmarkNamed(s, name) == 0) return name;
  for (int k = 2;; ++k) {
    const std::string suffix = " " + std::to_string(k);
    // The name is shortened to make room for the suffix within kJournalBookmarkLength, and spaces
    // left at the cut are dropped so that two never stand before the number.
    std::string base = name.substr(0, kJournalBookmarkLength - suffix.size());
    while (!base.empty() && base.back() == ' ') base.pop_back();
    if (BookmarkNamed(s, base + suffix) == 0) return base + suffix;
  }
}

}  // namespace journal_marks

Status AddJournalBookmarks(OpenDiaryState& s, Services& svc, const JournalDays& days, int* added,
                           std::vector<JournalLeftOut>* not_made) {
  *added = 0;
  not_made->clear();
  // Leaves before the diary's dates are read when no day has a bookmark.
  if (JournalBookmarksWanted(days) == 0) return Status::Ok();
  const Result<std::vector<Date>> read = ReadEntryDates(s, *svc.env);
  if (!read.ok()) return read.status();
  const std::vector<Date>& dates = *read;
  std::map<Date, int> records;
  // The date at index 0 belongs to record 2. emplace keeps the first record if a date occurs
  // twice.
  for (size_t i = 0; i < dates.size(); ++i) records.emplace(dates[i], static_cast<int>(i) + 2);
  for (const JournalDay& d : days.days) {
    if (d.bookmark.empty()) continue;
    const std::string shown = "\"" + cp1252::ToUtf8(d.bookmark) + "\"";
    const auto found = records.find(d.date);
    if (found == records.end()) {
      not_made->push_back({d.date, LeftOutKind::kBookmark,
                           Phrase::Fill(QB_TR_NOOP("Quillbook", "%1, the day was not imported"), {shown})});
      continue;
    }
    // A bookmark already on the record stays, and the journal's is reported with its name.
    if (const int slot = BookmarkOfRecord(s, found->second); slot > 0) {
      not_made->push_back({d.date, LeftOutKind::kBookmark,
                           Phrase::Fill(QB_TR_NOOP("Quillbook", "%1, the entry has the bookmark \"%2\""),
                                        {shown, cp1252::ToUtf8(TrimSpaces(BookmarkSlot(s, slot).Name))})});
      continue;
    }
    // Counted anew for each day, since those added in this loop take up places too.
    if (BookmarksInUse(s) >= kMaxBookmarks) {
      not_made->push_back({d.date, LeftOutKind::kBookmark,
                           Phrase::Fill(QB_TR_NOOP("Quillbook", "%1, the diary has %2 bookmarks"),
                                        {shown, std::to_string(kMaxBookmarks)})});
      continue;
    }
    Status st = AddBookmark(s, journal_marks::FreeName(s, d.bookmark), found->second);
    if (!st.ok()) return st;
    ++*added;
  }
  // The bookmarks are written once, after the loop, and not at all when none was added.
  return *added > 0 ? WriteBookmarks(s, svc) : Status::Ok();
}

}  // namespace qb
