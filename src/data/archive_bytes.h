#pragma once
// Little-endian integers and fixed byte runs in an archive's header and
// content. The reader never reads past its bytes: a short input reads as
// zeros and marks the reader short, and the caller asks short() once.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qb {

inline void PutArchiveUint(uint64_t v, int bytes, std::string* out) {
  for (int i = 0; i < bytes; ++i) out->push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
inline void PutArchiveU64(uint64_t v, std::string* out) {
  PutArchiveUint(v, 8, out);
}
template <size_t N>
void PutArchiveBytes(const std::array<uint8_t, N>& a, std::string* out) {
  out->append(reinterpret_cast<const char*>(a.data()), N);
}

class ArchiveByteReader {
 public:
  explicit ArchiveByteReader(std::string_view bytes) : bytes_(bytes) {}

  uint64_t Uint(int n) {
    if (bytes_.size() - pos_ < static_cast<size_t>(n)) {
      short_ = true;
      pos_ = bytes_.size();
      return 0;
    }
    uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= uint64_t{static_cast<uint8_t>(bytes_[pos_ + i])} << (8 * i);
    pos_ += static_cast<size_t>(n);
    return v;
  }
  uint8_t U8() { return static_cast<uint8_t>(Uint(1)); }
  uint64_t U64() { return Uint(8); }
  template <size_t N>
  void Bytes(std::array<uint8_t, N>* a) {
    for (auto& b : *a) b = U8();
  }
  bool short_read() const { return short_; }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
  bool short_ = false;
};

}  // namespace qb
