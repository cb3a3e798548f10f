#include "data/replacement.h"

#include <algorithm>
#include <cstring>

namespace qb {

namespace {
// Large enough that a 150 MB diary is written in a few hundred calls, small
// enough to stay in the processor's cache between filling and writing.
constexpr size_t kBufferBytes = 1 << 20;
}  // namespace

FileReplacement::FileReplacement(Env& env, std::string target, std::string temp)
    : env_(env), target_(std::move(target)), temp_(std::move(temp)) {}

FileReplacement::~FileReplacement() {
  file_.reset();
  if (!committed_ && !temp_.empty() && env_.FileExists(temp_)) (void)env_.RemoveFile(temp_);
}

Status FileReplacement::Open() {
  if (env_.FileExists(temp_) || env_.IsSymbolicLink(temp_)) {
    Status s = env_.RemoveFile(temp_);
    if (!s.ok()) return s;
  }
  Status s = env_.OpenRandom(temp_, OpenMode::kReadWriteCreate, &file_);
  if (!s.ok()) return s;
  uint64_t size = 0;
  s = file_->Size(&size);
  if (s.ok() && size != 0) s = Status::Error(err::kPathFileAccess, temp_ + " could not be emptied");
  if (!s.ok()) return s;
  buffer_.reserve(kBufferBytes);
  return Status::Ok();
}

Status FileReplacement::Flush() {
  if (!file_) return Status::Error(err::kDeviceIO, "temporary file not open");
  if (buffer_.empty()) return Status::Ok();
  Status s = file_->WriteAt(written_, buffer_);
  if (!s.ok()) return s;
  file_->StartWriteBack(written_, buffer_.size());
  written_ += buffer_.size();
  buffer_.clear();
  return Status::Ok();
}

Status FileReplacement::Append(std::string_view data) {
  if (!file_) return Status::Error(err::kDeviceIO, "temporary file not open");
  if (buffer_.size() + data.size() > kBufferBytes) {
    Status s = Flush();
    if (!s.ok()) return s;
  }
  if (data.size() >= kBufferBytes / 2) {
    Status s = file_->WriteAt(written_, data);
    if (!s.ok()) return s;
    file_->StartWriteBack(written_, data.size());
    written_ += data.size();
    return Status::Ok();
  }
  buffer_.append(data);
  return Status::Ok();
}

Status FileReplacement::WriteAt(uint64_t offset, std::string_view data) {
  Status s = Flush();
  if (s.ok()) s = file_->WriteAt(offset, data);
  return s;
}

Status FileReplacement::Commit() {
  Status s = Flush();
  if (s.ok()) s = file_->Sync();
  file_.reset();
  if (!s.ok()) return s;
  if (env_.FileExists(target_)) {
    s = env_.CopyOwnership(target_, temp_);
    if (!s.ok()) return s;
  }
  s = env_.RenameFile(temp_, target_);
  if (!s.ok()) return s;
  committed_ = true;
  return env_.SyncDirectory(DirName(target_));
}

std::string_view TrimmedView(std::string_view s) {
  // Records are mostly padding: the trailing spaces are skipped a block at a
  // time (memcmp is vectorised), then byte by byte.
  static constexpr size_t kBlock = 64;
  static const std::string kSpaces(kBlock, ' ');
  size_t end = s.size();
  while (end >= kBlock && std::memcmp(s.data() + end - kBlock, kSpaces.data(), kBlock) == 0) end -= kBlock;
  while (end > 0 && s[end - 1] == ' ') --end;
  size_t begin = 0;
  while (begin < end && s[begin] == ' ') ++begin;
  return s.substr(begin, end - begin);
}

Status CheckStoredText(const ScrambleKeyValues& key, std::string_view stored, int record_number) {
  // Only codes above 245 can overflow (key values are 1..10 where the
  // registry is whole). A first scan for the highest code, in blocks of a
  // fixed size so that the compiler vectorises it; the exact check runs only
  // where such a code is present or the key is not what it should be.
  const auto* bytes = reinterpret_cast<const unsigned char*>(stored.data());
  const size_t n = stored.size();
  unsigned char highest = 0;
  size_t i = 0;
  for (; i + 64 <= n; i += 64) {
    unsigned char block = 0;
    for (size_t j = 0; j < 64; ++j) block = std::max(block, bytes[i + j]);
    highest = std::max(highest, block);
  }
  for (; i < n; ++i) highest = std::max(highest, bytes[i]);
  bool key_sound = true;
  for (const int v : key) key_sound &= v >= 0 && v <= 10;
  if (highest <= 245 && key_sound) return Status::Ok();
  size_t k = 0;
  for (i = 0; i < n; ++i, k = k + 1 == kKeyLength ? 0 : k + 1) {
    const int c = static_cast<unsigned char>(stored[i]);
    if (c + key[k] > 255 || c + key[k] < 0)
      return Status::Error(err::kIllegalShift, "record " + std::to_string(record_number) +
                                                   " holds a character the key cannot shift back");
  }
  return Status::Ok();
}

void AppendFullRecord(std::string& out, std::string_view text, int record_length) {
  const size_t m = static_cast<size_t>(record_length - 2);
  out.push_back(static_cast<char>(m & 0xFF));
  out.push_back(static_cast<char>((m >> 8) & 0xFF));
  out.append(text.substr(0, m));
  if (text.size() < m) out.append(m - text.size(), ' ');
}

}  // namespace qb
