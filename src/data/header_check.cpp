/*
 * Takes the counts from the front of a diary's record 1 and measures them against the file.
 * ReadHeaderStart does the file access and leaves a HeaderStart; CheckReinstatableHeader works on
 * that value alone. The words setting is settled before the entry count, because it gives the
 * record length by which the count is measured.
 */
#include "data/header_check.h"

#include <memory>
#include <optional>

#include "data/diary_file.h"
#include "platform/numbers.h"

namespace qb {

namespace {

// The whole number a header field holds, within 0..largest, or nothing when
// it holds anything else.
std::optional<int> FieldNumber(std::string_view field, int largest) {
  // The range is tested on the long long, so the cast below cannot change the number.
  const std::optional<long long> n = WholeNumber(field);
  if (!n || *n < 0 || *n > largest) return std::nullopt;
  return static_cast<int>(*n);
}

}  // namespace

Result<int> HeaderWordsSetting(const DiaryHeader& header) {
  const std::optional<int> words = FieldNumber(header.Text(header::kWords), kMaxWords);
  if (!words || *words < kMinWords)
    return Status::Error(err::kBadRecordLength, "the header's words setting is not 100..1875");
  return *words;
}

bool HeaderNamesOtherWords(const DiaryHeader& header, int row_words) {
  const Result<int> words = HeaderWordsSetting(header);
  return words.ok() && *words != row_words;
}

bool FileHoldsEntries(uint64_t file_size, long long entry_count, int record_length) {
  if (entry_count < 0 || record_length <= 0) return false;
  // The 1 added is the header's own record: 3 entries at 100 words need 4 * 816 = 3264 bytes. Both
  // factors are widened first, so the product is not formed in int.
  return file_size >= (static_cast<uint64_t>(entry_count) + 1) * static_cast<uint64_t>(record_length);
}

Result<HeaderStart> ReadHeaderStart(Env& env, const std::string& path, const ScrambleKeyValues& key) {
  HeaderStart h;
  std::string stored;
  {
    std::unique_ptr<DiaryFile> file;
    Status st = DiaryFile::Open(env, path, kMaxRecordLength, OpenMode::kReadOnly, &file);
    if (st.ok()) st = file->ReadString(1, &stored);
    if (st.ok()) st = file->Size(&h.file_size);
    if (!st.ok()) return st;
  }
  // Taken before trimming, since trailing spaces also take up room in the record.
  h.stored_length = stored.size();
  std::string content = TrimSpaces(stored);
  if (content.empty()) return Status::Error(err::kEmptyHeader, "the header has no content");
  const auto counts = static_cast<size_t>(header::kCounts.to);
  // Cut to 24 positions before unscrambling, so that a character the key cannot shift among the
  // fonts or bookmarks does not fail the counts.
  if (content.size() > counts) content.resize(counts);
  Status st = ScrambleText(key, false, content);
  if (!st.ok()) return st;
  h.header = DiaryHeader::Decode(content);
  return h;
}

Result<ReinstatableHeader> CheckReinstatableHeader(const HeaderStart& h) {
  const Result<int> words = HeaderWordsSetting(h.header);
  if (!words.ok()) return words.status();
  // At 100 words the record is 816 bytes and its string may have 814.
  if (h.stored_length > static_cast<size_t>(RecordLength(*words) - 2))
    return Status::Error(err::kBadRecordLength, "record 1 is longer than the words setting's record");
  const std::optional<int> counted = FieldNumber(h.header.Text(header::kEntryCount), kMaxEntries);
  if (!counted) return Status::Error(err::kInputPastEnd, "the header's entry count is not 0..9999");
  const int count = *counted;
  if (!FileHoldsEntries(h.file_size, count, RecordLength(*words)))
    return Status::Error(err::kInputPastEnd, "the file holds fewer entries than the header counts");
  ReinstatableHeader r;
  r.password_code = h.header.PasswordCode();
  r.entry_count = count;
  r.words = *words;
  return r;
}

}  // namespace qb
