/*
 * Turns a directory, a registry row's file name and its words setting into bytes and open files,
 * with a printable reason for each failure. A path is first checked to be a regular file and only
 * then opened read-only. LoadRegistry builds on ReadRegistryBytes and reports its failures itself,
 * while the functions returning an Outcome print nothing and leave the telling to their caller.
 * For a diary, OpenDiary comes first, because ReadHeaderContent needs the size it fills in and a
 * reader still standing at record 1.
 */
#include "installation.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "data/registry.h"
#include "registry_scan.h"
#include "tell.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

// A failure and the reason the tool prints for it.
Outcome Because(int code, Text reason) {
  // Braced initialisers run left to right, so the status gets its text before the move may empty
  // `reason`.
  return {Status::Error(code, reason), std::move(reason)};
}

Outcome BecauseOf(const Status& s) {
  return Because(s.code(), msg::Reason(s.code()));
}

// Whether `path` (following symbolic links) is a regular file; otherwise why not.
Outcome IsReadableRegularFile(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // Tested before `ec`, which the library may also set for a missing path; a missing file thus
  // always gets the same code.
  if (status.type() == std::filesystem::file_type::not_found)
    return Because(err::kFileNotFound, msg::Reason(err::kFileNotFound));
  if (ec) {
    const int code = ErrorNumberFromErrno(ec.value());
    return Because(code, msg::Reason(code));
  }
  if (status.type() != std::filesystem::file_type::regular)
    return Because(err::kPathFileAccess, msg::ReasonNotRegular());
  return Outcome::Ok();
}

}  // namespace

std::string InstallDir::Path(const std::string& name) const {
  // With "" the bare name stays relative to the current directory; adding "/" would point at the
  // root. "/d" and "/d/" both give "/d/name".
  if (dir_.empty()) return name;
  return dir_.back() == '/' ? dir_ + name : dir_ + "/" + name;
}

std::string InstallDir::RegistryPath() const {
  return Path(std::string(kRegistryName));
}

Outcome ReadRegistryBytes(const InstallDir& dir, std::string* bytes, bool* oversized) {
  const std::string path = dir.RegistryPath();
  Outcome regular = IsReadableRegularFile(path);
  if (!regular.ok()) return regular;
  std::unique_ptr<RandomFile> file;
  Status s = Env::Default()->OpenRandom(path, OpenMode::kReadOnly, &file);
  // One byte more than the limit tells a file at the limit from a larger one.
  if (s.ok()) s = file->ReadAt(0, kMaxRegistryBytes + 1, bytes);
  if (!s.ok()) return BecauseOf(s);
  // Only the extra byte can push the size past the limit; it is cut off again, so callers never
  // get more than kMaxRegistryBytes.
  const bool more = bytes->size() > kMaxRegistryBytes;
  if (more) bytes->resize(kMaxRegistryBytes);
  if (oversized != nullptr) *oversized = more;
  return Outcome::Ok();
}

Status LoadRegistry(const InstallDir& dir, OpenDiaryState* state) {
  const std::string path = dir.RegistryPath();
  std::string bytes;
  const Outcome read = ReadRegistryBytes(dir, &bytes);
  if (!read.ok()) {
    Tell(msg::RegistryUnreadable(path, read.reason));
    return read.status;
  }
  // The decoder keeps at most ten rows; a count beyond them is refused here
  // so that no row past the tenth is ever asked for.
  const RegistryScan scan = ScanRegistry(bytes);
  if (scan.diary_count && (*scan.diary_count < 0 || *scan.diary_count > kMaxDiaries)) {
    Tell(msg::RegistryUnreadable(path, msg::ReasonBadDiaryCount(*scan.diary_count)));
    return Status::Error(err::kInputPastEnd);
  }
  Status s = DecodeRegistry(bytes, state);
  // The scan may have found no count, so the decoded one is held to the same range. `*state` is
  // already filled when this fails.
  if (s.ok() && (state->DiaryCount < 0 || state->DiaryCount > kMaxDiaries)) {
    Tell(msg::RegistryUnreadable(path, msg::ReasonBadDiaryCount(state->DiaryCount)));
    return Status::Error(err::kInputPastEnd);
  }
  if (!s.ok()) {
    Tell(msg::RegistryUnreadable(path, msg::RegistryReason(s.code())));
    return s;
  }
  return Status::Ok();
}

Outcome OpenDiary(const InstallDir& dir, const std::string& file_name, long long words, OpenedDiary* out) {
  // Checked as long long, before the cast to int below: 4294967297 would narrow to 1 where int has
  // 32 bits.
  if (words < kMinWords || words > kMaxWords)
    return Because(err::kBadRecordLength, msg::ReasonBadWords(words));
  if (!IsPlainFileName(file_name)) return Because(err::kBadFileName, msg::ReasonNotPlainName());
  const std::string path = dir.Path(file_name);
  Outcome regular = IsReadableRegularFile(path);
  if (!regular.ok()) return regular;
  out->record_length = RecordLength(static_cast<int>(words));
  Status s = Env::Default()->OpenRandom(path, OpenMode::kReadOnly, &out->file);
  if (s.ok()) s = out->file->Size(&out->size);
  if (!s.ok()) return BecauseOf(s);
  return Outcome::Ok();
}

Outcome ReadHeaderContent(const OpenedDiary& diary, RecordReader& reader, const ScrambleKeyValues& key,
                          std::string* content) {
  if (diary.size == 0) return Because(err::kInputPastEnd, msg::ReasonNoHeader());
  std::string stored;
  bool end = false;
  Status s = reader.Next(&stored, &end);
  if (s.ok() && end) return Because(err::kInputPastEnd, msg::ReasonNoHeader());
  if (!s.ok()) return BecauseOf(s);
  Result<std::string> decoded = DecodeRecord(key, stored);
  // `*content` is assigned only after decoding succeeds, so a failure leaves the caller's string
  // as it was.
  if (!decoded.ok()) return BecauseOf(decoded.status());
  *content = std::move(decoded).value();
  return Outcome::Ok();
}

}  // namespace qb::tool
