// The search range of a From/To pair: found from the last entry back,
// reading only each record's date.
#include <algorithm>
#include <memory>

#include "data/diary_file.h"
#include "data/record_codec.h"
#include "data/search_engine.h"
#include "data/search_kernels.h"

namespace qb {

namespace {

// The stored string's first ten characters after its leading spaces, as a
// reader that trims the whole string would see them. Only the record's start
// is read, unless spaces there make the whole string matter.
Status StoredDatePrefix(RandomFile& file, int record_length, int n, std::string* out) {
  constexpr size_t kPrefix = 64;
  out->clear();
  std::string bytes;
  Status s = file.ReadAt(record::Offset(n, record_length),
                         std::min<size_t>(kPrefix, static_cast<size_t>(record_length)), &bytes);
  if (!s.ok() || bytes.empty()) return s;
  for (int pass = 0; pass < 2; ++pass) {
    if (bytes.size() < record::kLengthFieldBytes) return record::CutShort(n);
    const unsigned m = record::DecodeLength(bytes);
    if (m > record::Room(record_length)) return record::LengthBeyondRecord(n, m, record_length);
    const std::string_view have = std::string_view(bytes).substr(record::kLengthFieldBytes);
    const std::string_view stored = have.substr(0, std::min<size_t>(have.size(), m));
    const size_t begin = search::FirstNonSpace(stored);
    const std::string_view piece = stored.substr(begin, std::min(record::kDateLength, stored.size() - begin));
    const bool whole_string_read = have.size() >= m;
    // A piece cut by the prefix, or ending in a space that may be the start
    // of the padding, is decided on the whole string.
    if (whole_string_read || (piece.size() == record::kDateLength && piece.back() != ' ')) {
      *out = TrimSpaces(whole_string_read ? stored.substr(begin) : piece);
      out->resize(std::min(out->size(), record::kDateLength));
      return Status::Ok();
    }
    if (pass == 0) {
      s = file.ReadAt(record::Offset(n, record_length), static_cast<size_t>(record_length), &bytes);
      if (!s.ok()) return s;
    }
  }
  return record::CutShort(n);
}

}  // namespace

Result<SearchRange> FindSearchRange(RandomFile& file, int record_length, const ScrambleKeyValues& key,
                                    int entry_count, const Date& from, const Date& to) {
  SearchRange range;
  if (!record::ValidLength(record_length)) return record::BadRecordLength(record_length);
  std::string date;
  int remembered = entry_count + 1;
  for (int n = entry_count + 1; n >= 2; --n) {
    Status s = StoredDatePrefix(file, record_length, n, &date);
    if (!s.ok()) return s;
    s = ScrambleText(key, false, date);
    if (!s.ok()) return s;
    const auto d = ParseDiaryDate(date);
    if (!d)
      return Status::Error(err::kTypeMismatch, "record " + std::to_string(n) + " does not start with a date");
    if (range.last == 0 && *d <= to) range.last = n;
    if (*d < from) {
      if (range.first == 0) range.first = remembered;
      break;
    }
    if (range.first == 0 && *d == from) {
      range.first = n;
      break;
    }
    remembered = n;
  }
  return range;
}

Result<SearchRange> FindSearchRange(Env& env, const OpenDiaryState& s, const Date& from, const Date& to) {
  std::unique_ptr<RandomFile> file;
  Status st = env.OpenRandom(s.DiaryPath(s.CurrentDiary), OpenMode::kReadOnly, &file);
  if (!st.ok()) return st;
  return FindSearchRange(*file, OpenDiaryPlace(s).record_length, s.ScrambleKey, s.EntryCount, from, to);
}

Status SearchOpenDiary(Env& env, const OpenDiaryState& s, const SearchRequest& request,
                       const SearchProgress& progress, SearchResult* out) {
  out->matches.clear();
  out->limit_reached = false;
  std::unique_ptr<RandomFile> file;
  Status st = env.OpenRandom(s.DiaryPath(s.CurrentDiary), OpenMode::kReadOnly, &file);
  if (!st.ok()) return st;
  return SearchRecords(*file, OpenDiaryPlace(s).record_length, s.ScrambleKey, request, progress, out);
}

}  // namespace qb
