#include "data/reconfigure.h"

#include <algorithm>
#include <memory>

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/registry.h"
#include "data/replacement.h"

namespace qb {

namespace {

// Small enough that the chunk and the records built from it stay in a core's
// cache and that a short pass is not spent faulting in fresh buffer pages;
// a 150 MB diary still takes only some 600 reads.
constexpr size_t kChunkBytes = 256 << 10;

// Opens the diary and checks that its size holds the counted entries.
Status OpenCounted(Env& env, const DiarySource& diary, std::unique_ptr<RandomFile>* file) {
  if (!record::ValidLength(diary.record_length)) return record::BadRecordLength(diary.record_length);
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

}  // namespace

Result<int> MeasureLongestRecord(Env& env, const DiarySource& diary, const RecordProgress& progress) {
  std::unique_ptr<RandomFile> file;
  Status s = OpenCounted(env, diary, &file);
  if (!s.ok()) return s;
  int best = 0;
  RecordReader reader(*file, diary.record_length, kChunkBytes);
  s = ForEachRecord(reader, 1, diary.entry_count + 1, [&](int r, std::string_view stored) {
    best = std::max(best, static_cast<int>(TrimmedView(stored).size()));
    if (progress) progress(r);
    return Status::Ok();
  });
  if (!s.ok()) return s;
  return best;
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
  FileReplacement target(env, diary.path, temp_path);
  s = target.Open();
  if (!s.ok()) return s;

  std::string out;
  out.reserve(kChunkBytes + static_cast<size_t>(new_length));
  RecordReader reader(*file, diary.record_length, kChunkBytes);
  s = ForEachRecord(reader, 1, diary.entry_count + 1, [&](int r, std::string_view stored) {
    Status st;
    if (r == 1) {
      // The header names the words setting; the new file must name its own.
      std::string header;
      const Result<std::string> decoded = DecodeRecord(diary.key, stored);
      if (!decoded.ok()) return decoded.status();
      const std::string& content = *decoded;
      if (content.size() < kHeaderWordsFieldStart)
        return Status::Error(err::kInputPastEnd, "record 1, the header, is missing");
      st = EncodeRecord(diary.key, DiaryHeader::Decode(content).SetWords(new_words).Encode(), new_length,
                        &header);
      if (!st.ok()) return st;
      record::AppendFull(out, header, new_length);
    } else {
      const std::string_view text = TrimmedView(stored);
      st = CheckStoredText(diary.key, text, r);
      if (!st.ok()) return st;
      if (text.size() > static_cast<size_t>(new_length - 2))
        return Status::Error(err::kBadRecordLength,
                             "record " + std::to_string(r) + " does not fit the new record length");
      record::AppendFull(out, text, new_length);
    }
    if (out.size() >= kChunkBytes) {
      st = target.Append(out);
      out.clear();
      if (!st.ok()) return st;
    }
    if (progress) progress(r);
    return Status::Ok();
  });
  if (s.ok()) s = target.Append(out);
  if (s.ok()) s = target.Commit();
  return s;
}

Status ReconfigureOpenDiary(OpenDiaryState& s, Services& svc, int new_words, const RecordProgress& progress) {
  if (Status writable = RegistryWritable(s); !writable.ok()) return writable;
  Status st = RewriteWithWords(*svc.env, OpenDiarySource(s), new_words,
                               s.AppPath + std::string(kReconfigureTempName), progress);
  if (!st.ok()) return st;
  s.Row(s.CurrentDiary).WordsSetting = new_words;
  // The file in place already names its setting in its header, and the
  // registry is written again at exit: a registry that cannot be rewritten
  // now is reported and passed over.
  const Status registry = WriteRegistry(s, svc);
  if (s.RecordNumber >= 2 && s.RecordNumber <= s.EntryCount + 1) {
    return Status::Ok().After(WriteCurrentEntry(s, svc).After(registry));
  } else {
    // The shown entry is today's, not stored yet: writing it would leave an
    // empty record past the count, so only the header is rewritten.
    const DiaryPlace place = OpenDiaryPlace(s);  // the row has the new setting now
    std::unique_ptr<DiaryFile> file;
    st = DiaryFile::Open(*svc.env, place.path, place.record_length, OpenMode::kReadWrite, &file);
    if (st.ok()) st = s.WriteHeader(*file, place, s.ScrambleKey, *svc.progress, HeaderWrite::kKeepStored);
    file.reset();
    if (!st.ok()) {
      st = st.is(err::kDiskFull) ? std::move(st).As(Outcome::kEntryDiskFull)
                                 : DiaryFileFailed(s, std::move(st));
      return Status::Ok().After(std::move(st).After(registry));
    }
    s.RecordNumber = 0;
    return Status::Ok().After(ReadCurrentEntry(s, svc).After(registry));
  }
}

}  // namespace qb
