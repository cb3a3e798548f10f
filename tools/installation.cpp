/*
 * Turns names into paths, opens files read-only and hands back either data or a Status whose
 * detail can be printed as it is. Opening keeps one order: the path is checked to be a regular
 * file, then opened, then read or sized. LoadRegistry prints its failures itself, while the other
 * functions only return theirs, so their callers have to print them.
 */
#include "installation.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "data/registry.h"
#include "registry_scan.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

// A failure whose detail is the reason the tool prints.
Status Because(int code, std::string reason) {
  return Status::Error(code, std::move(reason));
}

// Keeps the code of a lower layer's failure but replaces its detail with the tool's own wording.
Status BecauseOf(const Status& s) {
  return Because(s.code(), msg::Reason(s.code()));
}

// Whether `path` (following symbolic links) is a regular file; otherwise why not.
Status IsReadableRegularFile(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  // Tested before ec, because status() may set ec for a missing path too, and a missing file has
  // its own reason.
  if (status.type() == std::filesystem::file_type::not_found)
    return Because(err::kFileNotFound, msg::Reason(err::kFileNotFound));
  if (ec) {
    const int code = ErrorNumberFromErrno(ec.value());
    return Because(code, msg::Reason(code));
  }
  if (status.type() != std::filesystem::file_type::regular)
    return Because(err::kPathFileAccess, msg::ReasonNotRegular());
  return Status::Ok();
}

}  // namespace

// Both "/data" and "/data/" give "/data/x" for the name x. The name itself is not checked here,
// which is why OpenDiary tests it first.
std::string InstallDir::Path(const std::string& name) const {
  if (dir_.empty()) return name;
  return dir_.back() == '/' ? dir_ + name : dir_ + "/" + name;
}

std::string InstallDir::RegistryPath() const {
  return Path(std::string(kRegistryName));
}

Status ReadRegistryBytes(const InstallDir& dir, std::string* bytes, bool* oversized) {
  const std::string path = dir.RegistryPath();
  Status s = IsReadableRegularFile(path);
  if (!s.ok()) return s;
  std::unique_ptr<RandomFile> file;
  s = Env::Default()->OpenRandom(path, OpenMode::kReadOnly, &file);
  // One byte more than the limit tells a file at the limit from a larger one.
  if (s.ok()) s = file->ReadAt(0, kMaxRegistryBytes + 1, bytes);
  if (!s.ok()) return BecauseOf(s);
  const bool more = bytes->size() > kMaxRegistryBytes;
  // A file over the limit is still a success; only a caller that passes `oversized` learns that
  // the bytes were cut.
  if (more) bytes->resize(kMaxRegistryBytes);
  if (oversized != nullptr) *oversized = more;
  return Status::Ok();
}

Status LoadRegistry(const InstallDir& dir, OpenDiaryState* state) {
  const std::string path = dir.RegistryPath();
  std::string bytes;
  Status read = ReadRegistryBytes(dir, &bytes);
  if (!read.ok()) {
    fputs(msg::RegistryUnreadable(path, read.detail()).c_str(), stderr);
    return read;
  }
  // The decoder keeps at most ten rows; a count beyond them is refused here
  // so that no row past the tenth is ever asked for.
  const RegistryScan scan = ScanRegistry(bytes);
  // The scan leaves diary_count empty when it stops before that line or finds no number there.
  // Such a registry goes on to the decoder, whose own count is tested below.
  if (scan.diary_count && (*scan.diary_count < 0 || *scan.diary_count > kMaxDiaries)) {
    fputs(msg::RegistryUnreadable(path, msg::ReasonBadDiaryCount(*scan.diary_count)).c_str(), stderr);
    return Because(err::kInputPastEnd, msg::ReasonBadDiaryCount(*scan.diary_count));
  }
  Status s = DecodeRegistry(bytes, state);
  if (s.ok() && (state->DiaryCount < 0 || state->DiaryCount > kMaxDiaries)) {
    fputs(msg::RegistryUnreadable(path, msg::ReasonBadDiaryCount(state->DiaryCount)).c_str(), stderr);
    return Because(err::kInputPastEnd, msg::ReasonBadDiaryCount(state->DiaryCount));
  }
  if (!s.ok()) {
    fputs(msg::RegistryUnreadable(path, msg::RegistryReason(s.code())).c_str(), stderr);
    return Because(s.code(), msg::RegistryReason(s.code()));
  }
  return Status::Ok();
}

// On failure `out` may be partly filled, so use it only after Ok.
Status OpenDiary(const InstallDir& dir, const std::string& file_name, long long words, OpenedDiary* out) {
  if (words < kMinWords || words > kMaxWords)
    return Because(err::kBadRecordLength, msg::ReasonBadWords(words));
  if (!IsPlainFileName(file_name)) return Because(err::kBadFileName, msg::ReasonNotPlainName());
  const std::string path = dir.Path(file_name);
  Status s = IsReadableRegularFile(path);
  if (!s.ok()) return s;
  // The cast cannot lose digits, since the range was checked on the long long above.
  out->record_length = RecordLength(static_cast<int>(words));
  s = Env::Default()->OpenRandom(path, OpenMode::kReadOnly, &out->file);
  if (s.ok()) s = out->file->Size(&out->size);
  if (!s.ok()) return BecauseOf(s);
  return Status::Ok();
}

Result<std::string> ReadHeaderContent(const OpenedDiary& diary, RecordReader& reader,
                                      const ScrambleKeyValues& key) {
  if (diary.size == 0) return Because(err::kInputPastEnd, msg::ReasonNoHeader());
  std::string stored, content;
  bool end = false;
  Status s = reader.Next(&stored, &end);
  if (s.ok() && end) return Because(err::kInputPastEnd, msg::ReasonNoHeader());
  // Each step runs only if the one before succeeded, so a single BecauseOf below words the failure
  // of either.
  if (s.ok()) s = DecodeRecord(key, stored, &content);
  if (!s.ok()) return BecauseOf(s);
  return content;
}

}  // namespace qb::tool
