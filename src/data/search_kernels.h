#pragma once
// The byte loops of the memory search, each a single pass written for 16-byte
// vectors (SSE2, which every x86-64 machine has) with a plain loop for other
// machines and for the tails. They work on views of the read buffer; nothing
// here allocates.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "data/scramble.h"

namespace qb::search {

// The key values laid out along a record, so that byte j of a string is
// shifted by pattern[j]: the key repeats every 20 bytes, and a row of 16
// starting anywhere is one unaligned load.
class KeyPattern {
 public:
  explicit KeyPattern(const ScrambleKeyValues& key);
  const unsigned char* data() const { return bytes_; }
  static constexpr size_t kLength = 15016 + 64;  // the longest record, and a vector's overrun

 private:
  unsigned char bytes_[kLength];
};

// Index of the first byte that is not a space, or s.size() when there is none.
size_t FirstNonSpace(std::string_view s);
// One past the last byte that is not a space, or 0 when there is none. The
// padding of a record is mostly spaces, so this looks at 64 bytes per step.
size_t EndOfNonSpace(std::string_view s);

// Unscrambles `in` (whose first byte is byte 0 of its string) and writes its
// upper case into `out` (room for in.size() bytes). Returns false when some
// byte cannot be shifted up by its key value; `out` is then unspecified and
// FirstUnshiftable tells which byte it was.
bool UnscrambleUpper(std::string_view in, const KeyPattern& key, unsigned char* out);
// Index of the first byte of `in` whose unscrambled code would pass 255, or
// in.size() when every byte shifts.
size_t FirstUnshiftable(std::string_view in, const KeyPattern& key);

// Searching the scrambled text directly, without an unscrambled copy: a
// candidate is a place where the first and the last byte of the needle match
// once unscrambled and with bit 0x20 set (which joins every letter to its
// other case, and never two bytes of one upper case apart, except for the
// four whose cases differ otherwise), and only candidates are compared in
// full. The whole of `in` is checked for bytes the key cannot shift.
enum class ScrambledFind { kNotFound, kFound, kUnshiftable };
// Whether FindScrambled serves this upper-case needle: not empty, and its
// first and last bytes not one of Š Œ Ž Ÿ.
bool FindScrambledServes(std::string_view upper_needle);
// Looks for `upper_needle` in the first `size` bytes of the unscrambled,
// upper-cased `in`.
ScrambledFind FindScrambled(std::string_view in, size_t size, const KeyPattern& key,
                            std::string_view upper_needle);

// Unscrambles `in` on the fly, without a copy, and counts from byte `from` on
// the words as a reader counts them: runs of bytes above the space that hold
// a letter or a digit (a dash or an ellipsis standing alone is no word). Returns
// false when some byte of the whole of `in` cannot be shifted; `*words` is
// then unspecified.
bool CountWordsUnscrambled(std::string_view in, const KeyPattern& key, size_t from, int* words);

// Upper case of one byte, the same as cp1252::ToUpper, as a table.
unsigned char FoldByte(unsigned char c);

// Whether `needle` (not empty) occurs in the first `size` bytes of `hay`. The
// caller guarantees that 16 bytes past hay[size - 1] can be read.
bool Contains(const unsigned char* hay, size_t size, std::string_view needle);

}  // namespace qb::search
