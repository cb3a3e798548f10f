#include "data/entry_range.h"

#include <algorithm>
#include <memory>

#include "data/date_search.h"
#include "data/diary_file.h"
#include "data/replacement.h"

namespace qb {

Status CountBeyondFile(const std::string& what, int count) {
  return Status::Error(err::kInputPastEnd, what + ": count " + std::to_string(count) + " exceeds the file");
}

namespace {

// The date at the front of a trimmed stored record, unscrambled on its own.
Result<Date> StoredDate(const ScrambleKeyValues& key, std::string_view trimmed, int record) {
  std::string text(trimmed.substr(0, 10));
  Status s = ScrambleText(key, false, text);
  if (!s.ok()) return s;
  const std::optional<Date> d = ParseDiaryDate(text);
  if (!d) return Status::Error(err::kTypeMismatch, "record " + std::to_string(record) + " has no date");
  return *d;
}

}  // namespace

Status WalkDatedEntries(Env& env, const DiarySource& diary, Date from, Date to,
                        const std::function<void(int first)>& started, const WalkedEntryVisitor& visit) {
  const int R = diary.record_length;
  if (!record::ValidLength(R)) return record::BadRecordLength(R);
  std::unique_ptr<DiaryFile> file;
  Status s = DiaryFile::Open(env, diary.path, R, OpenMode::kReadOnly, &file);
  if (!s.ok()) return s;
  uint64_t size = 0;
  s = file->Size(&size);
  if (!s.ok()) return s;
  if (diary.entry_count < 0 ||
      (diary.entry_count > 0 && size < static_cast<uint64_t>(diary.entry_count) * R + 2))
    return CountBeyondFile(diary.path, diary.entry_count);
  // The entries are in date order: the first one on or after `from` is found
  // by probing dates, and the records before it are never read, so the last
  // days of a long diary cost what they cost in a short one.
  int first = 2;
  EntryDateReader dates(*file, diary.key);
  s = FindFirstEntryOnOrAfter(
      diary.entry_count, std::nullopt, from, [&dates](int n, Date* d) { return dates.DateOf(n, d); }, &first);
  if (!s.ok()) return s;
  if (started) started(first);
  // The buffer is sized for the records from `first` on, so that the last
  // days of a diary are not read through a megabyte of fresh pages.
  const size_t span =
      static_cast<size_t>(std::max(diary.entry_count + 2 - first, 1)) * static_cast<size_t>(R);
  RecordReader reader(file->file(), R, std::min<size_t>(span, 1 << 20));
  s = reader.SkipTo(first);
  std::string_view stored;
  for (int r = first; s.ok() && r <= diary.entry_count + 1; ++r) {
    bool end = false;
    s = reader.NextView(&stored, &end);
    if (s.ok() && end) s = record::Missing(r);
    if (!s.ok()) break;
    const std::string_view trimmed = TrimmedView(stored);
    const Result<Date> d = StoredDate(diary.key, trimmed, r);
    if (!d.ok()) return d.status();
    if (*d > to) break;
    const Result<Walk> next = visit(WalkedEntry{r, stored, trimmed, *d});
    if (!next.ok()) return next.status();
    if (*next == Walk::kStop) break;
  }
  return s;
}

Status ForEachEntryBetween(Env& env, const DiarySource& diary, Date from, Date to, const EntryVisitor& visit,
                           const RecordExamined& examined) {
  std::string content;
  return WalkDatedEntries(
      env, diary, from, to,
      [&](int first) {
        // The gauge stands where a pass over the skipped records would have left it.
        if (first > 2 && examined) examined(first - 1);
      },
      [&](const WalkedEntry& e) -> Result<Walk> {
        if (e.date >= from) {
          content.assign(e.trimmed);
          Status s = ScrambleText(diary.key, false, content);
          if (s.ok()) s = visit(e.record, content);
          if (!s.ok()) return s;
        }
        if (examined) examined(e.record);
        return Walk::kOn;
      });
}

}  // namespace qb
