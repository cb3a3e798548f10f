#include "data/search_kernels.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/cp1252.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define QB_SEARCH_SSE2 1
#endif

namespace qb::search {

namespace {

const std::array<unsigned char, 256>& FoldTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c) t[static_cast<size_t>(c)] = cp1252::ToUpper(static_cast<unsigned char>(c));
    return t;
  }();
  return table;
}

// 1 for a letter or a digit, for counting words.
const std::array<unsigned char, 256>& LetterOrDigitTable() {
  static const std::array<unsigned char, 256> table = [] {
    std::array<unsigned char, 256> t{};
    for (int c = 0; c < 256; ++c)
      t[static_cast<size_t>(c)] = cp1252::IsLetterOrDigit(static_cast<unsigned char>(c)) ? 1 : 0;
    return t;
  }();
  return table;
}

// The plain loop: also the tail of the vector one.
bool UnscrambleUpperPlain(const unsigned char* in, size_t n, const unsigned char* key, unsigned char* out) {
  const auto& fold = FoldTable();
  unsigned overflow = 0;
  for (size_t j = 0; j < n; ++j) {
    const unsigned sum = static_cast<unsigned>(in[j]) + key[j];
    overflow |= sum;
    out[j] = fold[sum & 0xFF];
  }
  return overflow <= 0xFF;
}

#if QB_SEARCH_SSE2
inline __m128i Load(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

// cp1252 upper case of 16 bytes at once: a-z and à-þ (not ÷) move down by
// 0x20, š œ ž by 0x10, ÿ by 0x60 to Ÿ; everything else stays.
inline __m128i FoldVector(__m128i s) {
  const __m128i t = _mm_sub_epi8(s, _mm_set1_epi8('a'));
  const __m128i ascii = _mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(25)), t);
  const __m128i t2 = _mm_sub_epi8(s, _mm_set1_epi8(static_cast<char>(0xE0)));
  const __m128i latin = _mm_andnot_si128(_mm_cmpeq_epi8(s, _mm_set1_epi8(static_cast<char>(0xF7))),
                                         _mm_cmpeq_epi8(_mm_min_epu8(t2, _mm_set1_epi8(0x1E)), t2));
  const __m128i caron = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(s, _mm_set1_epi8(static_cast<char>(0x9A))),
                                                  _mm_cmpeq_epi8(s, _mm_set1_epi8(static_cast<char>(0x9C)))),
                                     _mm_cmpeq_epi8(s, _mm_set1_epi8(static_cast<char>(0x9E))));
  const __m128i ydia = _mm_cmpeq_epi8(s, _mm_set1_epi8(static_cast<char>(0xFF)));
  const __m128i delta =
      _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_or_si128(ascii, latin), _mm_set1_epi8(0x20)),
                                _mm_and_si128(caron, _mm_set1_epi8(0x10))),
                   _mm_and_si128(ydia, _mm_set1_epi8(0x60)));
  return _mm_sub_epi8(s, delta);
}

// LetterOrDigitMask's answer for a step that holds a byte of 0x80..0xBF.
constexpr unsigned kMixedStep = 1u << 16;

// One bit per byte of s that is a letter or a digit: 0-9, A-Z, a-z, and 0xC0
// on but for the signs x (0xD7) and / (0xF7). Bytes of 0x80..0xBF, rare in
// text, mix letters with signs; for a step holding one the answer is
// kMixedStep and the caller looks the bytes up.
inline unsigned LetterOrDigitMask(__m128i s) {
  const __m128i mixed = _mm_sub_epi8(s, _mm_set1_epi8(static_cast<char>(0x80)));
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(mixed, _mm_set1_epi8(0x3F)), mixed)) != 0)
    return kMixedStep;
  const __m128i d = _mm_sub_epi8(s, _mm_set1_epi8('0'));
  const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(d, _mm_set1_epi8(9)), d);
  const __m128i folded = _mm_or_si128(s, _mm_set1_epi8(0x20));
  const __m128i a = _mm_sub_epi8(folded, _mm_set1_epi8('a'));
  const __m128i ascii = _mm_cmpeq_epi8(_mm_min_epu8(a, _mm_set1_epi8(25)), a);
  const __m128i high =
      _mm_andnot_si128(_mm_cmpeq_epi8(folded, _mm_set1_epi8(static_cast<char>(0xF7))),
                       _mm_cmpeq_epi8(_mm_max_epu8(s, _mm_set1_epi8(static_cast<char>(0xC0))), s));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(digit, ascii), high)));
}

inline unsigned SpaceMask(const unsigned char* p) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Load(p), _mm_set1_epi8(' '))));
}
#endif

}  // namespace

KeyPattern::KeyPattern(const ScrambleKeyValues& key) {
  for (size_t j = 0; j < kLength; ++j) bytes_[j] = static_cast<unsigned char>(key[j % kKeyLength]);
}

bool CountWordsUnscrambled(std::string_view in, const KeyPattern& key, size_t from, int* words) {
  const auto* p = reinterpret_cast<const unsigned char*>(in.data());
  const unsigned char* k = key.data();
  const size_t n = in.size();
  const auto& letter = LetterOrDigitTable();
  unsigned overflow = 0;
  for (size_t j = 0; j < std::min(from, n); ++j) overflow |= static_cast<unsigned>(p[j]) + k[j];
  int count = 0;
  // 1 while the word running into the next byte already holds a letter or a
  // digit: the word is counted where it ends.
  unsigned holds = 0;
  size_t j = from;
#if QB_SEARCH_SSE2
  __m128i wrapped = _mm_setzero_si128();
  const __m128i above_space = _mm_set1_epi8(33);
  for (; j + 16 <= n; j += 16) {
    const __m128i v = Load(p + j);
    const __m128i sum = _mm_add_epi8(v, Load(k + j));
    // A byte wrapped past 255 when its sum is below it.
    wrapped =
        _mm_or_si128(wrapped, _mm_xor_si128(_mm_cmpeq_epi8(_mm_max_epu8(sum, v), sum), _mm_set1_epi8(-1)));
    const auto in_word =
        static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_max_epu8(sum, above_space), sum)));
    unsigned letters = LetterOrDigitMask(sum);
    if (letters == kMixedStep) {
      // A byte of 0x80..0xBF, where letters and signs alternate: by table.
      alignas(16) unsigned char bytes[16];
      _mm_store_si128(reinterpret_cast<__m128i*>(bytes), sum);
      letters = 0;
      for (unsigned b = 0; b < 16; ++b) letters |= static_cast<unsigned>(letter[bytes[b]]) << b;
    }
    // The word carried in from the step before either goes on here, taking
    // its letter along, or ended with that step.
    const unsigned goes_on = in_word & 1;
    count += static_cast<int>(holds & ~goes_on);
    // Adding a word's letters to its run of bits carries one bit just past
    // the run's end; a word without one carries none.
    const unsigned ends = (in_word + ((letters & in_word) | (holds & goes_on))) & ~in_word;
    count += __builtin_popcount(ends & 0xFFFF);
    holds = ends >> 16;
  }
  if (_mm_movemask_epi8(wrapped) != 0) return false;
#endif
  for (; j < n; ++j) {
    const unsigned sum = static_cast<unsigned>(p[j]) + k[j];
    overflow |= sum;
    const unsigned c = sum & 0xFF;
    const unsigned in_word = c > ' ' ? 1 : 0;
    count += static_cast<int>(holds & ~in_word);
    holds = in_word & (holds | letter[c]);
  }
  *words = count + static_cast<int>(holds);
  return overflow <= 0xFF;
}

unsigned char FoldByte(unsigned char c) {
  return FoldTable()[c];
}

size_t FirstNonSpace(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  const size_t n = s.size();
  size_t i = 0;
  // A record's first byte is almost never a space; the loop is for damaged ones.
#if QB_SEARCH_SSE2
  if (n > 0 && p[0] != ' ') return 0;
  for (; i + 16 <= n; i += 16) {
    const unsigned m = SpaceMask(p + i);
    if (m != 0xFFFF) return i + static_cast<size_t>(__builtin_ctz(~m));
  }
#endif
  while (i < n && p[i] == ' ') ++i;
  return i;
}

size_t EndOfNonSpace(std::string_view s) {
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t end = s.size();
#if QB_SEARCH_SSE2
  const __m128i space = _mm_set1_epi8(' ');
  while (end >= 64) {
    const unsigned char* q = p + end - 64;
    const __m128i all = _mm_and_si128(
        _mm_and_si128(_mm_cmpeq_epi8(Load(q), space), _mm_cmpeq_epi8(Load(q + 16), space)),
        _mm_and_si128(_mm_cmpeq_epi8(Load(q + 32), space), _mm_cmpeq_epi8(Load(q + 48), space)));
    if (_mm_movemask_epi8(all) != 0xFFFF) break;
    end -= 64;
  }
  while (end >= 16) {
    const unsigned m = SpaceMask(p + end - 16);
    if (m != 0xFFFF) return end - 16 + static_cast<size_t>(31 - __builtin_clz(~m & 0xFFFFu)) + 1;
    end -= 16;
  }
#endif
  while (end > 0 && p[end - 1] == ' ') --end;
  return end;
}

bool UnscrambleUpper(std::string_view in, const KeyPattern& key, unsigned char* out) {
  const auto* p = reinterpret_cast<const unsigned char*>(in.data());
  const unsigned char* k = key.data();
  const size_t n = in.size();
  size_t j = 0;
#if QB_SEARCH_SSE2
  // The sum and the saturated sum differ exactly where a code would pass 255;
  // the differences are gathered for the whole string and looked at once.
  __m128i bad = _mm_setzero_si128();
  for (; j + 16 <= n; j += 16) {
    const __m128i d = Load(p + j);
    const __m128i kv = Load(k + j);
    const __m128i sum = _mm_add_epi8(d, kv);
    bad = _mm_or_si128(bad, _mm_xor_si128(sum, _mm_adds_epu8(d, kv)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + j), FoldVector(sum));
  }
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(bad, _mm_setzero_si128())) != 0xFFFF) return false;
#endif
  return UnscrambleUpperPlain(p + j, n - j, k + j, out + j);
}

size_t FirstUnshiftable(std::string_view in, const KeyPattern& key) {
  for (size_t j = 0; j < in.size(); ++j)
    if (static_cast<unsigned>(static_cast<unsigned char>(in[j])) + key.data()[j] > 0xFF) return j;
  return in.size();
}

bool FindScrambledServes(std::string_view upper_needle) {
  if (upper_needle.empty()) return false;
  for (unsigned char c :
       {static_cast<unsigned char>(upper_needle.front()), static_cast<unsigned char>(upper_needle.back())})
    if (c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F) return false;
  return true;
}

namespace {

// The needle in full at `pos`, byte by byte.
bool MatchesAt(const unsigned char* in, const unsigned char* key, size_t pos, std::string_view needle) {
  const auto& fold = FoldTable();
  for (size_t j = 0; j < needle.size(); ++j) {
    const unsigned sum = static_cast<unsigned>(in[pos + j]) + key[pos + j];
    if (sum > 0xFF || fold[sum] != static_cast<unsigned char>(needle[j])) return false;
  }
  return true;
}

// Whether every byte of in[from..n) shifts up by its key value.
bool ShiftsFrom(const unsigned char* in, const unsigned char* key, size_t from, size_t n) {
  size_t j = from;
#if QB_SEARCH_SSE2
  __m128i bad = _mm_setzero_si128();
  for (; j + 16 <= n; j += 16) {
    const __m128i d = Load(in + j);
    const __m128i kv = Load(key + j);
    bad = _mm_or_si128(bad, _mm_xor_si128(_mm_add_epi8(d, kv), _mm_adds_epu8(d, kv)));
  }
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(bad, _mm_setzero_si128())) != 0xFFFF) return false;
#endif
  unsigned overflow = 0;
  for (; j < n; ++j) overflow |= static_cast<unsigned>(in[j]) + key[j];
  return overflow <= 0xFF;
}

}  // namespace

#if QB_SEARCH_SSE2
namespace {

// From group i on (16 candidate positions each, below `limit`), the first
// group holding a place where the first and the last byte of the needle
// match once unscrambled and with bit 0x20 set; its mask of places in *mask,
// or `limit` when none is left. The bytes of the groups it passes, the one
// returned included, are checked on the way for codes the key cannot shift:
// *bad gathers where a sum and its saturated form differ. A loop of its own
// with nothing called inside, so its vectors stay in registers.
[[gnu::noinline]] size_t NextCandidates(const unsigned char* in, const unsigned char* key, size_t i,
                                        size_t limit, size_t n, unsigned char first_byte,
                                        unsigned char last_byte, unsigned* mask, __m128i* bad) {
  __m128i overflow = *bad;
  const __m128i bit = _mm_set1_epi8(0x20);
  const __m128i first = _mm_set1_epi8(static_cast<char>(first_byte | 0x20));
  const __m128i last = _mm_set1_epi8(static_cast<char>(last_byte | 0x20));
  for (; i < limit; i += 16) {
    const __m128i d = Load(in + i);
    const __m128i kv = Load(key + i);
    const __m128i head = _mm_add_epi8(d, kv);
    overflow = _mm_or_si128(overflow, _mm_xor_si128(head, _mm_adds_epu8(d, kv)));
    const __m128i tail = _mm_add_epi8(Load(in + i + n - 1), Load(key + i + n - 1));
    const unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(
        _mm_cmpeq_epi8(_mm_or_si128(head, bit), first), _mm_cmpeq_epi8(_mm_or_si128(tail, bit), last))));
    if (m != 0) {
      *mask = m;
      *bad = overflow;
      return i;
    }
  }
  *mask = 0;
  *bad = overflow;
  return limit;
}

}  // namespace
#endif

ScrambledFind FindScrambled(std::string_view in_view, size_t size, const KeyPattern& key_pattern,
                            std::string_view needle) {
  const auto* in = reinterpret_cast<const unsigned char*>(in_view.data());
  const unsigned char* key = key_pattern.data();
  const size_t n_in = in_view.size();
  const size_t n = needle.size();
  const size_t starts = size >= n ? size - n + 1 : 0;  // candidate positions 0 .. starts - 1
  size_t i = 0;                                        // candidates before i are done
  size_t checked = 0;                                  // bytes before this one are known to shift
  bool found = false;
#if QB_SEARCH_SSE2
  __m128i bad = _mm_setzero_si128();
  // The groups whose loads both stay inside `in`: the second one starts
  // n - 1 bytes after the first.
  size_t groups_end = 0;
  if (starts > 0 && n_in >= n + 15) groups_end = std::min(starts, n_in - n - 15 + 1);
  groups_end = (groups_end + 15) / 16 * 16;
  while (!found && i < groups_end) {
    unsigned m = 0;
    i = NextCandidates(in, key, i, groups_end, n, static_cast<unsigned char>(needle.front()),
                       static_cast<unsigned char>(needle.back()), &m, &bad);
    checked = std::min(i + 16, groups_end);
    if (i >= groups_end) break;
    if (starts - i < 16) m &= (1u << (starts - i)) - 1;
    for (; m != 0 && !found; m &= m - 1)
      found = MatchesAt(in, key, i + static_cast<size_t>(__builtin_ctz(m)), needle);
    i += 16;
  }
  if (_mm_movemask_epi8(_mm_cmpeq_epi8(bad, _mm_setzero_si128())) != 0xFFFF)
    return ScrambledFind::kUnshiftable;
#endif
  for (; !found && i < starts; ++i) found = MatchesAt(in, key, i, needle);
  // Found or not, the rest of the record must still unscramble.
  if (!ShiftsFrom(in, key, checked, n_in)) return ScrambledFind::kUnshiftable;
  return found ? ScrambledFind::kFound : ScrambledFind::kNotFound;
}

bool Contains(const unsigned char* hay, size_t size, std::string_view needle) {
  const size_t n = needle.size();
  if (n == 0) return true;
  if (n > size) return false;
  const auto* nd = reinterpret_cast<const unsigned char*>(needle.data());
  if (n == 1) return std::memchr(hay, nd[0], size) != nullptr;
  const size_t starts = size - n + 1;  // candidate positions 0 .. starts - 1
#if QB_SEARCH_SSE2
  // Candidates are the positions where both the first and the last byte of
  // the needle match; only those are compared in full.
  const __m128i first = _mm_set1_epi8(static_cast<char>(nd[0]));
  const __m128i last = _mm_set1_epi8(static_cast<char>(nd[n - 1]));
  for (size_t i = 0; i < starts; i += 16) {
    const __m128i a = _mm_cmpeq_epi8(Load(hay + i), first);
    const __m128i b = _mm_cmpeq_epi8(Load(hay + i + n - 1), last);
    unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(a, b)));
    if (starts - i < 16) m &= (1u << (starts - i)) - 1;
    while (m != 0) {
      const size_t pos = i + static_cast<size_t>(__builtin_ctz(m));
      if (std::memcmp(hay + pos + 1, nd + 1, n - 2) == 0) return true;
      m &= m - 1;
    }
  }
  return false;
#else
  std::string_view h(reinterpret_cast<const char*>(hay), size);
  return h.find(needle) != std::string_view::npos;
#endif
}

}  // namespace qb::search
