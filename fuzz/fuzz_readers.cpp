// Feeds arbitrary bytes to every reader of registry and diary bytes: the
// registry decoder and line scan, the record reader over a file of those
// bytes, record decoding and the header fields, and the output conversion.
// None may crash, read out of bounds or allocate without bound.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/diary_file.h"
#include "data/registry.h"
#include "output_text.h"
#include "registry_scan.h"

namespace {

// The fuzz input as a read-only file.
class MemoryFile : public qb::RandomFile {
 public:
  explicit MemoryFile(std::string_view bytes) : bytes_(bytes) {}
  qb::Status ReadAt(uint64_t offset, size_t n, std::string* out) override {
    out->clear();
    if (offset < bytes_.size()) out->assign(bytes_.substr(static_cast<size_t>(offset), n));
    return qb::Status::Ok();
  }
  qb::Status WriteAt(uint64_t, std::string_view) override {
    return qb::Status::Error(qb::err::kPermissionDenied);
  }
  qb::Status Sync() override { return qb::Status::Ok(); }
  qb::Status Size(uint64_t* size) override {
    *size = bytes_.size();
    return qb::Status::Ok();
  }

 private:
  std::string_view bytes_;
};

void ReadAsRegistry(std::string_view bytes) {
  const qb::tool::RegistryScan scan = qb::tool::ScanRegistry(bytes);
  qb::OpenDiaryState s;
  (void)qb::DecodeRegistry(bytes, &s);
  for (const auto& row : scan.rows) (void)qb::tool::ForOutput(row.owner_name);
}

void ReadAsDiary(std::string_view bytes, int words) {
  qb::ScrambleKeyValues key;
  for (size_t i = 0; i < key.size(); ++i) key[i] = static_cast<int>(i % 10) + 1;
  MemoryFile file(bytes);
  qb::RecordReader reader(file, qb::RecordLength(words), 4096);
  std::string stored, content;
  for (int n = 1; n < 64; ++n) {
    bool end = false;
    qb::Status s = reader.Next(&stored, &end);
    if (end) break;
    if (!s.ok()) {
      if (!reader.SkipTo(n + 1).ok()) break;
      continue;
    }
    if (!qb::DecodeRecord(key, stored, &content).ok()) continue;
    (void)qb::HeaderEntryCount(content);
    (void)qb::HeaderPassword(content);
    (void)qb::HeaderWords(content);
    (void)qb::HeaderFont(content);
    for (int b = 1; b <= qb::HeaderBookmarkCount(content); ++b) (void)qb::HeaderBookmark(content, b);
    (void)qb::WholeNumber(qb::HeaderField(content, qb::header::kEntryCount));
    (void)qb::tool::ForOutput(content);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the reader and, for diaries, the words setting.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (data[0] & 1) {
    ReadAsRegistry(bytes);
  } else {
    ReadAsDiary(bytes, 100 + (data[0] >> 1) * 13);
  }
  return 0;
}
