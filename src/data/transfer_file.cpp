#include "data/transfer_file.h"
#include "platform/numbers.h"

#include <cmath>
#include <memory>

#include "data/diary_file.h"
#include "data/entry_range.h"
#include "data/replacement.h"
#include "data/state.h"

namespace qb {

namespace {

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
  const int words = s.Row(s.CurrentDiary).WordsSetting;
  d.path = s.DiaryPath(s.CurrentDiary);
  d.record_length = words >= kMinWords && words <= kMaxWords ? RecordLength(words) : 0;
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
  if (R < kMinRecordLength || R > kMaxRecordLength)
    return Status::Error(err::kBadRecordLength, "record length " + std::to_string(R) + " out of range");
  std::unique_ptr<RandomFile> in;
  Status s = env.OpenRandom(diary.path, OpenMode::kReadOnly, &in);
  if (!s.ok()) return s;
  uint64_t size = 0;
  s = in->Size(&size);
  if (!s.ok()) return s;
  if (diary.entry_count < 0 ||
      (diary.entry_count > 0 && size < static_cast<uint64_t>(diary.entry_count) * R + 2))
    return CountBeyondFile(diary.path, diary.entry_count);

  FileReplacement target(env, transfer_path,
                         JoinPath(DirName(transfer_path), std::string(kTransferPartName)));
  s = target.Open();
  if (!s.ok()) return s;
  // Record 1 is reserved; its count is known at the end.
  std::string record;
  AppendFullRecord(record, "", R);
  s = target.Append(record);
  if (!s.ok()) return s;

  RecordReader reader(*in, R, 1 << 20);
  s = reader.SkipTo(2);
  if (!s.ok()) return s;
  long byte_total = 0;
  int k = 1;
  std::string stored, content;
  for (int r = 2; r <= diary.entry_count + 1; ++r) {
    bool end = false;
    s = reader.Next(&stored, &end);
    if (s.ok() && end) s = Status::Error(err::kInputPastEnd, "record " + std::to_string(r) + " is missing");
    if (!s.ok()) return s;
    const std::string_view trimmed = TrimmedView(stored);
    Date d;
    s = StoredDate(diary.key, trimmed, r, &d);
    if (!s.ok()) return s;
    if (d < from) {
      if (progress) progress(r, k - 1);
      continue;
    }
    if (d > to) break;
    content.assign(trimmed);
    s = ScrambleText(diary.key, false, content);
    if (!s.ok()) return s;
    ++k;
    record.clear();
    AppendFullRecord(record, content, R);
    s = target.Append(record);
    if (!s.ok()) return s;
    out->exported = k - 1;
    out->last_date = content.substr(0, 10);
    byte_total += static_cast<long>(stored.size());
    if (byte_total > kExportByteLimit) {
      out->disk_full = true;
      break;
    }
    if (progress) progress(r, k - 1);
  }
  record.clear();
  AppendFullRecord(record, TransferHeaderText(k - 1, R), R);
  s = target.WriteAt(0, record);
  if (s.ok()) s = target.Commit();
  return s;
}

Status ExportToDrive(Env& env, const Drives& drives, char letter, const DiarySource& diary, Date from,
                     Date to, ExportOutcome* out, bool* drive_ready, const ExportProgress& progress) {
  *out = ExportOutcome{};
  *drive_ready = false;
  // An older transfer file stays until the new one replaces it whole: a
  // failed export must not leave the disk without the entries it held.
  Status s = drives.EmptyRoot(env, letter, nullptr, std::string(kTransferFileName));
  if (!s.ok()) return s;
  *drive_ready = true;
  std::string transfer;
  s = drives.PathOf(letter, std::string(kTransferFileName), &transfer);
  if (!s.ok()) return s;
  return ExportEntries(env, diary, from, to, transfer, out, progress);
}

Status ReadTransferHeader(Env& env, const std::string& path, TransferHeader* out) {
  *out = TransferHeader{};
  std::unique_ptr<DiaryFile> file;
  Status s = DiaryFile::Open(env, path, kTransferHeaderReadLength, OpenMode::kReadOnly, &file);
  if (!s.ok()) return s;
  s = file->Size(&out->file_size);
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
  if (nt > 0 && out->file_size < static_cast<uint64_t>(nt) * rt + 2) return CountBeyondFile(path, nt);
  out->count = nt;
  out->record_length = rt;
  return Status::Ok();
}

}  // namespace qb
