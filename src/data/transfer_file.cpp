#include "data/transfer_file.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "data/date_search.h"
#include "data/diary_file.h"
#include "data/entry_range.h"
#include "data/replacement.h"
#include "data/state.h"

namespace qb {

namespace {

// What an export keeps in memory before it writes as it goes.
constexpr size_t kKeptBytes = 2 << 20;

std::string PaddedCount(int count) {
  std::string t = std::to_string(count);
  if (t.size() < 5) t.resize(5, ' ');
  return t;
}

bool IsWhole(double v) {
  return std::isfinite(v) && v == std::trunc(v);
}

}  // namespace

DiarySource OpenDiarySource(const OpenDiaryState& s) {
  DiarySource d;
  if (s.CurrentDiary < 1 || s.CurrentDiary > kMaxDiaries) return d;
  d.path = s.DiaryPath(s.CurrentDiary);
  d.record_length = OpenDiaryPlace(s).record_length;
  d.entry_count = s.EntryCount;
  d.key = s.ScrambleKey;
  return d;
}

std::string TransferHeaderText(int count, int record_length) {
  return PaddedCount(count) + std::to_string(record_length);
}

Status ExportEntries(Env& env, const DiarySource& diary, Date from, Date to, const std::string& transfer_path,
                     ExportOutcome* out, const ExportProgress& progress) {
  *out = ExportOutcome{};
  const int R = diary.record_length;

  // The records are kept until the count is known, then the file is written
  // front to back in one pass: a header written over a first block whose
  // write-back has begun would wait for it and go to the disk twice. The
  // byte limit keeps an export to about 1.4 MB; one of records holding short
  // strings could pass that, and from kKeptBytes on it is written as it goes,
  // the header last.
  FileReplacement target(env, transfer_path,
                         JoinPath(DirName(transfer_path), std::string(kTransferPartName)));
  std::string records, record;
  bool streaming = false;
  auto write_out = [&]() -> Status {
    Status st = Status::Ok();
    if (!streaming) {
      st = target.Open();
      record.clear();
      record::AppendFull(record, "", R);  // the header's place, until the count is known
      if (st.ok()) st = target.Append(record);
      streaming = true;
    }
    if (st.ok()) st = target.Append(records);
    records.clear();
    return st;
  };
  long byte_total = 0;
  int k = 1;
  std::string content;
  Status s = WalkDatedEntries(
      env, diary, from, to,
      [&](int first) {
        const size_t span =
            static_cast<size_t>(std::max(diary.entry_count + 2 - first, 1)) * static_cast<size_t>(R);
        records.reserve(std::min(span, kKeptBytes + static_cast<size_t>(R)));
        // The gauge stands where a pass over the skipped records would have left it.
        if (first > 2 && progress) progress(first - 1, 0);
      },
      [&](const WalkedEntry& e) -> Result<Walk> {
        if (e.date < from) {
          if (progress) progress(e.record, k - 1);
          return Walk::kOn;
        }
        content.assign(e.trimmed);
        Status st = ScrambleText(diary.key, false, content);
        if (!st.ok()) return st;
        ++k;
        record::AppendFull(records, content, R);
        if (records.size() >= kKeptBytes) {
          st = write_out();
          if (!st.ok()) return st;
        }
        out->exported = k - 1;
        out->last_date = content.substr(0, 10);
        byte_total += static_cast<long>(e.stored.size());
        if (byte_total > kExportByteLimit) {
          out->disk_full = true;
          return Walk::kStop;
        }
        if (progress) progress(e.record, k - 1);
        return Walk::kOn;
      });
  if (!s.ok()) return s;
  record.clear();
  record::AppendFull(record, TransferHeaderText(k - 1, R), R);
  if (streaming) {
    s = write_out();
    if (s.ok()) s = target.WriteAt(0, record);
  } else {
    s = target.Open();
    if (s.ok()) s = target.Append(record);
    if (s.ok()) s = target.Append(records);
  }
  if (s.ok()) s = target.Commit();
  return s;
}

Result<ExportOutcome> ExportToDrive(Env& env, const Drives& drives, char letter, const DiarySource& diary,
                                    Date from, Date to, const ExportProgress& progress) {
  // An older transfer file stays until the new one replaces it whole: a
  // failed export must not leave the disk without the entries it held.
  Status s = drives.EmptyRoot(env, letter, nullptr, std::string(kTransferFileName));
  if (!s.ok()) return Status::Error(err::kDiskNotReady, "the drive could not be emptied: " + s.detail());
  std::string transfer;
  s = drives.PathOf(letter, std::string(kTransferFileName), &transfer);
  if (!s.ok()) return s;
  ExportOutcome out;
  s = ExportEntries(env, diary, from, to, transfer, &out, progress);
  if (!s.ok()) return s;
  return out;
}

Result<TransferHeader> ReadTransferHeader(Env& env, const std::string& path) {
  TransferHeader out;
  std::unique_ptr<DiaryFile> file;
  Status s = DiaryFile::Open(env, path, kTransferHeaderReadLength, OpenMode::kReadOnly, &file);
  if (!s.ok()) return s;
  s = file->Size(&out.file_size);
  if (!s.ok()) return s;
  std::string stored;
  s = file->ReadString(1, &stored);
  if (!s.ok()) return s;
  const std::string header = TrimSpaces(stored);
  const double count = LeadingNumber(header.substr(0, std::min<size_t>(5, header.size())));
  const double length = header.size() > 5 ? LeadingNumber(std::string_view(header).substr(5)) : 0;
  if (!IsWhole(length) || length < kMinRecordLength || length > kMaxRecordLength ||
      static_cast<int>(length) % 8 != 0)
    return Status::Error(err::kBadRecordLength, path + ": record length field is not one a diary can have");
  const int rt = static_cast<int>(length);
  if (stored.size() > static_cast<size_t>(rt - 2))
    return Status::Error(err::kBadRecordLength, path + ": header longer than its record");
  if (!IsWhole(count) || count < 0 || count > kMaxEntries) return CountBeyondFile(path, -1);
  const int nt = static_cast<int>(count);
  if (nt > 0 && out.file_size < static_cast<uint64_t>(nt) * rt + 2) return CountBeyondFile(path, nt);
  out.count = nt;
  out.record_length = rt;
  return out;
}

}  // namespace qb
