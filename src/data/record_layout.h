#pragma once
// One record of a diary file or a transfer file, byte by byte. Every record
// of a file has the same length L; record n (1-based) starts at (n - 1) * L.
//
//   bytes 0-1      m, the stored string's length, 16-bit little-endian;
//                  at most L - 2
//   bytes 2..m+1   the stored string (scrambled in a diary, in the clear in
//                  a transfer file)
//   the rest       spaces, up to L
//
// A diary of words setting W has L = (W + 2) * 8, so 816..15016. The record
// codec (record_codec.h) is the only code that reads or writes the length
// field; docs/file-format.md writes the same layout down for people.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qb {

inline constexpr int kMinWords = 100;
inline constexpr int kMaxWords = 1875;
inline constexpr int kDefaultWords = 250;

// Record length of a diary (and of its transfer file) with words setting W.
constexpr int RecordLength(int words) {
  return (words + 2) * 8;
}
inline constexpr int kMinRecordLength = RecordLength(kMinWords);  // 816
inline constexpr int kMaxRecordLength = RecordLength(kMaxWords);  // 15016

namespace record {

inline constexpr size_t kLengthFieldBytes = 2;
// An entry's content begins with its date, "mm-dd-yyyy".
inline constexpr size_t kDateLength = 10;

constexpr bool ValidLength(int record_length) {
  return record_length >= kMinRecordLength && record_length <= kMaxRecordLength;
}

// Where record n (1-based) starts.
constexpr uint64_t Offset(int n, int record_length) {
  return static_cast<uint64_t>(n - 1) * static_cast<uint64_t>(record_length);
}

// The room for the stored string in a record of this length.
constexpr size_t Room(int record_length) {
  return record_length > static_cast<int>(kLengthFieldBytes)
             ? static_cast<size_t>(record_length) - kLengthFieldBytes
             : 0;
}

// The length field at the start of `bytes` (at least two of them).
constexpr unsigned DecodeLength(std::string_view bytes) {
  return static_cast<unsigned char>(bytes[0]) |
         (static_cast<unsigned>(static_cast<unsigned char>(bytes[1])) << 8);
}

static_assert(kMinRecordLength == 816 && kMaxRecordLength == 15016);
static_assert(Room(kMaxRecordLength) <= 0xFFFF, "the length field holds every stored string");

}  // namespace record
}  // namespace qb
