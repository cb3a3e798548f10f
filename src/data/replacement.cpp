#include "data/replacement.h"

#include <algorithm>
#include <cstring>

#include "data/search_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace qb {

namespace {
// Large enough that a 150 MB diary is written in some 600 calls, small enough
// to stay in a core's cache between filling and writing (a 1 MiB buffer
// measured slower: its pages are faulted in fresh and leave the cache).
constexpr size_t kBufferBytes = 256 << 10;
}  // namespace

FileReplacement::FileReplacement(Env& env, std::string target, std::string temp)
    : env_(env), target_(std::move(target)), temp_(std::move(temp)) {}

FileReplacement::~FileReplacement() {
  file_.reset();
  if (!committed_ && !temp_.empty() && env_.FileExists(temp_)) LeftoverMayStay(env_.RemoveFile(temp_));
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
    // What is buffered goes first, or the large write would land before it.
    Status s = Flush();
    if (s.ok()) s = file_->WriteAt(written_, data);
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
  return PutInPlace(env_, temp_, target_, &committed_);
}

std::string_view TrimmedView(std::string_view s) {
  // Records are mostly padding: the search's vector scans walk it 64 bytes a
  // step, without a call per step.
  const size_t begin = search::FirstNonSpace(s);
  if (begin == s.size()) return {};
  return s.substr(begin, search::EndOfNonSpace(s) - begin);
}

namespace {

// Whether every byte of `bytes` shifts up by its key value without passing
// 255, for key values 0..255 (`key` holds kKeyLength of them). A sum and
// its saturated form differ exactly where a code would pass 255; 16 bytes a
// step, with the key laid out so that a row of 16 starting at any place of
// its cycle is one load.
bool EveryByteShifts(const unsigned char* bytes, size_t n, const unsigned char* key) {
  size_t i = 0, k = 0;
#if defined(__SSE2__)
  unsigned char row[kKeyLength + 16];
  for (size_t j = 0; j < sizeof row; ++j) row[j] = key[j % kKeyLength];
  __m128i bad = _mm_setzero_si128();
  for (; i + 16 <= n; i += 16) {
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + i));
    const __m128i kv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + k));
    bad = _mm_or_si128(bad, _mm_xor_si128(_mm_add_epi8(d, kv), _mm_adds_epu8(d, kv)));
    k += 16;
    if (k >= kKeyLength) k -= kKeyLength;
  }
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(bad, _mm_setzero_si128())) != 0xFFFF) return false;
#endif
  unsigned overflow = 0;
  for (; i < n; ++i, k = k + 1 == kKeyLength ? 0 : k + 1)
    overflow |= static_cast<unsigned>(bytes[i]) + key[k];
  return overflow <= 0xFF;
}

}  // namespace

Status CheckStoredText(const ScrambleKeyValues& key, std::string_view stored, int record_number) {
  const auto damaged = [record_number] {
    return Status::Error(err::kIllegalShift, "record " + std::to_string(record_number) +
                                                 " holds a character the key cannot shift back");
  };
  // Key values are 1..10 where the registry is whole; then the check runs
  // through vectors, else byte by byte with the values as they are.
  bool key_sound = true;
  for (const int v : key) key_sound &= v >= 0 && v <= 10;
  if (key_sound) {
    unsigned char values[kKeyLength];
    for (size_t j = 0; j < kKeyLength; ++j) values[j] = static_cast<unsigned char>(key[j]);
    if (EveryByteShifts(reinterpret_cast<const unsigned char*>(stored.data()), stored.size(), values))
      return Status::Ok();
    return damaged();
  }
  size_t k = 0;
  for (size_t i = 0; i < stored.size(); ++i, k = k + 1 == kKeyLength ? 0 : k + 1) {
    const int c = static_cast<unsigned char>(stored[i]);
    if (c + key[k] > 255 || c + key[k] < 0) return damaged();
  }
  return Status::Ok();
}

}  // namespace qb
