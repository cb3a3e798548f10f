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

Status StoredDate(const ScrambleKeyValues& key, std::string_view trimmed, int record, Date* date) {
  std::string text(trimmed.substr(0, 10));
  Status s = ScrambleText(key, false, text);
  if (!s.ok()) return s;
  const std::optional<Date> d = ParseDiaryDate(text);
  if (!d) return Status::Error(kNotADate, "record " + std::to_string(record) + " has no date");
  *date = *d;
  return Status::Ok();
}

Status OpenEntryRange(Env& env, const DiarySource& diary, Date from, std::unique_ptr<DiaryFile>* file,
                      int* first) {
  const int R = diary.record_length;
  if (R < kMinRecordLength || R > kMaxRecordLength)
    return Status::Error(err::kBadRecordLength, "record length " + std::to_string(R) + " out of range");
  Status s = DiaryFile::Open(env, diary.path, R, OpenMode::kReadOnly, file);
  if (!s.ok()) return s;
  uint64_t size = 0;
  s = (*file)->Size(&size);
  if (!s.ok()) return s;
  if (diary.entry_count < 0 ||
      (diary.entry_count > 0 && size < static_cast<uint64_t>(diary.entry_count) * R + 2))
    return CountBeyondFile(diary.path, diary.entry_count);
  // The entries are in date order: the first one on or after `from` is found
  // by probing dates, and the records before it are never read, so the last
  // days of a long diary cost what they cost in a short one.
  *first = 2;
  EntryDateReader dates(**file, diary.key);
  return FindFirstEntryOnOrAfter(
      diary.entry_count, std::nullopt, from, [&dates](int n, Date* d) { return dates.DateOf(n, d); }, first);
}

Status ForEachEntryBetween(Env& env, const DiarySource& diary, Date from, Date to, const EntryVisitor& visit,
                           const RecordExamined& examined) {
  const int R = diary.record_length;
  std::unique_ptr<DiaryFile> file;
  int first = 2;
  Status s = OpenEntryRange(env, diary, from, &file, &first);
  if (!s.ok()) return s;
  const size_t span =
      static_cast<size_t>(std::max(diary.entry_count + 2 - first, 1)) * static_cast<size_t>(R);
  RecordReader reader(file->file(), R, std::min<size_t>(span, 1 << 20));
  s = reader.SkipTo(first);
  if (!s.ok()) return s;
  // The gauge stands where a pass over the skipped records would have left it.
  if (first > 2 && examined) examined(first - 1);
  std::string stored, content;
  for (int r = first; r <= diary.entry_count + 1; ++r) {
    bool end = false;
    s = reader.Next(&stored, &end);
    if (s.ok() && end) s = Status::Error(err::kInputPastEnd, "record " + std::to_string(r) + " is missing");
    if (!s.ok()) return s;
    const std::string_view trimmed = TrimmedView(stored);
    Date d;
    s = StoredDate(diary.key, trimmed, r, &d);
    if (!s.ok()) return s;
    if (d > to) break;
    if (d >= from) {
      content.assign(trimmed);
      s = ScrambleText(diary.key, false, content);
      if (s.ok()) s = visit(r, content);
      if (!s.ok()) return s;
    }
    if (examined) examined(r);
  }
  return Status::Ok();
}

}  // namespace qb
