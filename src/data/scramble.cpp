#include "data/scramble.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#define QB_SCRAMBLE_SSE2 1
#endif

namespace qb {

namespace {

// Shift of character i (0-based): key values cycle from the first one.
inline long long KeyAt(const ScrambleKeyValues& key, size_t i) {
  return key[i % kKeyLength];
}

inline bool Shift(const ScrambleKeyValues& key, bool scramble, size_t i, unsigned char c, char* out) {
  const long long k = KeyAt(key, i);
  const long long shifted = scramble ? c - k : c + k;
  if (shifted < 0 || shifted > 255) return false;
  *out = static_cast<char>(static_cast<unsigned char>(shifted));
  return true;
}

Status IllegalShift(size_t i) {
  return Status::Error(err::kIllegalShift,
                       "character " + std::to_string(i + 1) + " cannot be shifted by the key");
}

// Shifts characters from..to-1 of `in` into `out` (both whole strings) and
// returns the index of the first one that cannot be shifted, or `to`.
// Sixteen at a time where the machine has the vectors: the key laid out
// along 20 + 16 bytes gives the values of any 16 positions in a row as one
// load, and a shift whose wrapping and saturating results differ is one
// that leaves 0..255. Opening a long entry spent a third of its time here
// when it went a character at a time.
size_t ShiftRange(const ScrambleKeyValues& key, bool scramble, const std::string& in, size_t from, size_t to,
                  std::string& out) {
  size_t i = from;
#if QB_SCRAMBLE_SSE2
  bool bytes = true;
  for (int k : key) bytes = bytes && k >= 0 && k <= 255;
  if (bytes && to - from >= 16) {
    unsigned char pattern[kKeyLength + 16];
    for (size_t j = 0; j < sizeof pattern; ++j) pattern[j] = static_cast<unsigned char>(key[j % kKeyLength]);
    const auto* src = reinterpret_cast<const unsigned char*>(in.data());
    auto* dst = reinterpret_cast<unsigned char*>(out.data());
    for (; i + 16 <= to; i += 16) {
      const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pattern + i % kKeyLength));
      const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      const __m128i wrapped = scramble ? _mm_sub_epi8(d, k) : _mm_add_epi8(d, k);
      const __m128i saturated = scramble ? _mm_subs_epu8(d, k) : _mm_adds_epu8(d, k);
      if (_mm_movemask_epi8(_mm_cmpeq_epi8(wrapped, saturated)) != 0xFFFF) break;  // the plain loop finds it
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), wrapped);
    }
  }
#endif
  for (; i < to; ++i)
    if (!Shift(key, scramble, i, static_cast<unsigned char>(in[i]), &out[i])) return i;
  return to;
}

}  // namespace

Status ScrambleText(const ScrambleKeyValues& key, bool scramble, std::string& text) {
  std::string result(text.size(), '\0');
  const size_t failed = ShiftRange(key, scramble, text, 0, text.size(), result);
  if (failed < text.size()) return IllegalShift(failed);
  text.swap(result);
  return Status::Ok();
}

Status Scramble(const ScrambleKeyValues& key, ScrambleDirection direction, std::string& text,
                Progress& progress, EntryGauge entry) {
  Gauge& main = progress.entryGauge();
  Gauge& search = progress.searchGauge();
  const bool main_visible = main.visible();
  const bool search_visible = search.visible();

  long base = 0;
  if (main_visible && main.value() > 0) {
    base = main.value();
    main.setMax(base + static_cast<long>(text.size()));
  }
  if (text.empty()) return Status::Ok();

  const bool scramble = direction == ScrambleDirection::kScramble;
  if (!main_visible && !search_visible) return ScrambleText(key, scramble, text);

  const bool move_main = main_visible && entry == EntryGauge::kMoves;
  std::string result(text.size(), '\0');
  // The text goes through in blocks: each block is shifted in one tight
  // loop, then each gauge gets the block's values as one run. A gauge sees
  // every value it would see character by character (character i sets
  // i + Base, a repaint after every turn of the key, i.e. at positions 21,
  // 41, ...), but a gauge that shows only its last value pays one call and
  // one repaint check per block, not a call per character and a clock read
  // per turn.
  constexpr size_t kBlock = 64 * kKeyLength;
  const long every = kKeyLength;
  for (size_t start = 0; start < text.size(); start += kBlock) {
    const size_t end = std::min(text.size(), start + kBlock);
    const size_t i = ShiftRange(key, scramble, text, start, end, result);
    // A character that cannot be shifted has had its value set, as the
    // per-character pass set it before shifting.
    const size_t reached = i < end ? i + 1 : end;
    const long first = static_cast<long>(start) + 1, last = static_cast<long>(reached);
    if (move_main) main.setValueRun(first + base, last + base, 1 + base, every);
    if (search_visible) search.setValueRun(first, last, 1, every);
    if (i < end) return IllegalShift(i);
  }
  text.swap(result);
  return Status::Ok();
}

}  // namespace qb
