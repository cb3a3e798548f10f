#include "data/reconfigure.h"

#include <algorithm>
#include <memory>

#include "data/diary_file.h"
#include "data/replacement.h"

namespace qb {

namespace {

constexpr size_t kReadBuffer = 4 << 20;

// Opens the diary and checks that its size holds the counted entries.
Status OpenCounted(Env& env, const DiarySource& diary, std::unique_ptr<RandomFile>* file) {
  if (diary.record_length < kMinRecordLength || diary.record_length > kMaxRecordLength)
    return Status::Error(err::kBadRecordLength, "record length out of range");
  Status s = env.OpenRandom(diary.path, OpenMode::kReadOnly, file);
  if (!s.ok()) return s;
  uint64_t size = 0;
  s = (*file)->Size(&size);
  if (!s.ok()) return s;
  if (diary.entry_count < 0 ||
      (diary.entry_count > 0 && size < static_cast<uint64_t>(diary.entry_count) * diary.record_length + 2))
    return Status::Error(err::kInputPastEnd, "entry count exceeds the diary file");
  return Status::Ok();
}

Status NextRecord(RecordReader& reader, int r, std::string* stored) {
  bool end = false;
  Status s = reader.Next(stored, &end);
  if (s.ok() && end && r > 1)
    s = Status::Error(err::kInputPastEnd, "record " + std::to_string(r) + " is missing");
  return s;
}

}  // namespace

Status MeasureLongestRecord(Env& env, const DiarySource& diary, int* longest,
                            const RecordProgress& progress) {
  *longest = 0;
  std::unique_ptr<RandomFile> file;
  Status s = OpenCounted(env, diary, &file);
  if (!s.ok()) return s;
  RecordReader reader(*file, diary.record_length, kReadBuffer);
  std::string stored;
  int best = 0;
  for (int r = 1; r <= diary.entry_count + 1; ++r) {
    s = NextRecord(reader, r, &stored);
    if (!s.ok()) return s;
    best = std::max(best, static_cast<int>(TrimmedView(stored).size()));
    if (progress) progress(r);
  }
  *longest = best;
  return Status::Ok();
}

int MinimumWordsFor(int longest) {
  return std::max(kMinWords, longest / 8 + 1);
}

Status RewriteWithWords(Env& env, const DiarySource& diary, int new_words, const std::string& temp_path,
                        const RecordProgress& progress) {
  if (new_words < kMinWords || new_words > kMaxWords)
    return Status::Error(err::kBadRecordLength,
                         "words setting " + std::to_string(new_words) + " out of range");
  const int new_length = RecordLength(new_words);
  std::unique_ptr<RandomFile> file;
  Status s = OpenCounted(env, diary, &file);
  if (!s.ok()) return s;
  RecordReader reader(*file, diary.record_length, kReadBuffer);
  FileReplacement target(env, diary.path, temp_path);
  s = target.Open();
  if (!s.ok()) return s;

  std::string stored, record;
  record.reserve(static_cast<size_t>(new_length));
  for (int r = 1; r <= diary.entry_count + 1; ++r) {
    s = NextRecord(reader, r, &stored);
    if (!s.ok()) return s;
    record.clear();
    if (r == 1) {
      // The header names the words setting; the new file must name its own.
      std::string content, header;
      s = DecodeRecord(diary.key, stored, &content);
      if (!s.ok()) return s;
      PutField(content, 21, 24, "    ");
      PutField(content, 21, 24, std::to_string(new_words));
      s = EncodeRecord(diary.key, content, new_length, &header);
      if (!s.ok()) return s;
      AppendFullRecord(record, header, new_length);
    } else {
      const std::string_view text = TrimmedView(stored);
      s = CheckStoredText(diary.key, text, r);
      if (!s.ok()) return s;
      if (text.size() > static_cast<size_t>(new_length - 2))
        return Status::Error(err::kBadRecordLength,
                             "record " + std::to_string(r) + " does not fit the new record length");
      AppendFullRecord(record, text, new_length);
    }
    s = target.Append(record);
    if (!s.ok()) return s;
    if (progress) progress(r);
  }
  return target.Commit();
}

}  // namespace qb
