#include "installation.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "data/registry.h"
#include "registry_scan.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

// Whether `path` (following symbolic links) is a regular file; otherwise why not.
bool IsReadableRegularFile(const std::string& path, std::string* reason) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    *reason = msg::Reason(err::kFileNotFound);
    return false;
  }
  if (ec) {
    *reason = msg::Reason(ErrorNumberFromErrno(ec.value()));
    return false;
  }
  if (status.type() != std::filesystem::file_type::regular) {
    *reason = msg::ReasonNotRegular();
    return false;
  }
  return true;
}

}  // namespace

std::string InstallDir::Path(const std::string& name) const {
  if (dir_.empty()) return name;
  return dir_.back() == '/' ? dir_ + name : dir_ + "/" + name;
}

std::string InstallDir::RegistryPath() const {
  return Path(std::string(kRegistryName));
}

bool ReadRegistryBytes(const InstallDir& dir, std::string* bytes, std::string* reason, bool* oversized) {
  const std::string path = dir.RegistryPath();
  if (!IsReadableRegularFile(path, reason)) return false;
  std::unique_ptr<RandomFile> file;
  Status s = Env::Default()->OpenRandom(path, OpenMode::kReadOnly, &file);
  // One byte more than the limit tells a file at the limit from a larger one.
  if (s.ok()) s = file->ReadAt(0, kMaxRegistryBytes + 1, bytes);
  if (!s.ok()) {
    *reason = msg::Reason(s.code());
    return false;
  }
  const bool more = bytes->size() > kMaxRegistryBytes;
  if (more) bytes->resize(kMaxRegistryBytes);
  if (oversized != nullptr) *oversized = more;
  return true;
}

bool LoadRegistry(const InstallDir& dir, OpenDiaryState* state) {
  const std::string path = dir.RegistryPath();
  std::string bytes, reason;
  if (!ReadRegistryBytes(dir, &bytes, &reason)) {
    fputs(msg::RegistryUnreadable(path, reason).c_str(), stderr);
    return false;
  }
  // The decoder keeps at most ten rows; a count beyond them is refused here
  // so that no row past the tenth is ever asked for.
  const RegistryScan scan = ScanRegistry(bytes);
  if (scan.diary_count && (*scan.diary_count < 0 || *scan.diary_count > kMaxDiaries)) {
    fputs(msg::RegistryUnreadable(path, msg::ReasonBadDiaryCount(*scan.diary_count)).c_str(), stderr);
    return false;
  }
  Status s = DecodeRegistry(bytes, state);
  if (s.ok() && (state->DiaryCount < 0 || state->DiaryCount > kMaxDiaries)) {
    fputs(msg::RegistryUnreadable(path, msg::ReasonBadDiaryCount(state->DiaryCount)).c_str(), stderr);
    return false;
  }
  if (!s.ok()) {
    fputs(msg::RegistryUnreadable(path, msg::RegistryReason(s.code())).c_str(), stderr);
    return false;
  }
  return true;
}

bool OpenDiary(const InstallDir& dir, const std::string& file_name, long long words, OpenedDiary* out,
               std::string* reason) {
  if (words < kMinWords || words > kMaxWords) {
    *reason = msg::ReasonBadWords(words);
    return false;
  }
  if (!IsPlainFileName(file_name)) {
    *reason = msg::ReasonNotPlainName();
    return false;
  }
  const std::string path = dir.Path(file_name);
  if (!IsReadableRegularFile(path, reason)) return false;
  out->record_length = RecordLength(static_cast<int>(words));
  Status s = Env::Default()->OpenRandom(path, OpenMode::kReadOnly, &out->file);
  if (s.ok()) s = out->file->Size(&out->size);
  if (!s.ok()) {
    *reason = msg::Reason(s.code());
    return false;
  }
  return true;
}

bool ReadHeaderContent(const OpenedDiary& diary, RecordReader& reader, const ScrambleKeyValues& key,
                       std::string* content, std::string* reason) {
  if (diary.size == 0) {
    *reason = msg::ReasonNoHeader();
    return false;
  }
  std::string stored;
  bool end = false;
  Status s = reader.Next(&stored, &end);
  if (s.ok() && end) {
    *reason = msg::ReasonNoHeader();
    return false;
  }
  if (s.ok()) s = DecodeRecord(key, stored, content);
  if (!s.ok()) {
    *reason = msg::Reason(s.code());
    return false;
  }
  return true;
}

}  // namespace qb::tool
