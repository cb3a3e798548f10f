/*
 * Reads entry counts and sizes straight from the diary files, opened read-only. ReadDiaryFacts
 * checks one file, running each step only while the status is still Ok, so the first failure is
 * the one returned. ReadAllDiaryFacts applies it to the registry rows in turn, with each row's own
 * words setting, and stops at the first file that fails.
 */
#include "data/diary_info.h"

#include <memory>

#include "data/diary_file.h"
#include "data/diary_header.h"

namespace qb {

std::string InfoOwnerLine(const RegistryRow& row) {
  if (row.PasswordCode.empty()) return row.OwnerName.substr(0, kInfoOwnerWidth);
  return row.OwnerName.substr(0, kInfoOwnerWidth - 1) + "*";
}

Result<DiaryFileFacts> ReadDiaryFacts(Env& env, const std::string& path, int words,
                                      const ScrambleKeyValues& key) {
  // The record length comes from this setting, so a value out of range is refused before any file
  // is opened.
  if (words < kMinWords || words > kMaxWords)
    return Status::Error(err::kBadRecordLength, "words setting " + std::to_string(words) + " out of range");
  const int L = RecordLength(words);
  std::unique_ptr<DiaryFile> file;
  Status st = DiaryFile::Open(env, path, L, OpenMode::kReadOnly, &file);
  uint64_t size = 0;
  std::string stored, content;
  if (st.ok()) st = file->Size(&size);
  if (st.ok()) st = file->ReadString(1, &stored);
  // ReadString returns Ok and an empty string for a file with no bytes, so only this test tells
  // such a file from a diary.
  if (st.ok() && TrimSpaces(stored).empty())
    st = Status::Error(err::kInputPastEnd, path + " has no header record");
  if (st.ok()) {
    Result<std::string> decoded = DecodeRecord(key, stored);
    if (decoded.ok()) content = *decoded;
    st = decoded.status();
  }
  if (!st.ok()) return st;
  // Entries fill records 2 to count + 1, and the last of them starts at byte count * L. With L =
  // 1000 and 3 entries the file needs at least 3002 bytes. Negative counts are ruled out before
  // the cast to unsigned.
  const int count = DiaryHeader::Decode(content).EntryCount();
  // Entry n + 1 needs at least its length field inside the file.
  if (count < 0 || count > kMaxEntries ||
      (count > 0 && size < static_cast<uint64_t>(count) * static_cast<uint64_t>(L) + 2))
    return Status::Error(err::kInputPastEnd,
                         path + " counts " + std::to_string(count) + " entries its size cannot hold");
  DiaryFileFacts facts;
  facts.entries = count;
  facts.bytes = size;
  return facts;
}

Status ReadAllDiaryFacts(Env& env, const OpenDiaryState& s, std::vector<DiaryFileFacts>* facts,
                         int* failed_row) {
  facts->clear();
  *failed_row = 0;
  // The second bound keeps a DiaryCount above kMaxDiaries from asking for rows past the table.
  // Element i of `facts` belongs to row i + 1.
  for (int r = 1; r <= s.DiaryCount && r <= kMaxDiaries; ++r) {
    const Result<DiaryFileFacts> f =
        ReadDiaryFacts(env, s.DiaryPath(r), s.Row(r).WordsSetting, s.ScrambleKey);
    if (!f.ok()) {
      *failed_row = r;
      return f.status();
    }
    facts->push_back(*f);
  }
  return Status::Ok();
}

}  // namespace qb
