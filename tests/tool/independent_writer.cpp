/*
 * Builds registry and diary files as byte strings from plain descriptions, so that a test can
 * place them and then damage them. Content is laid out first at its documented positions and then
 * put through Scramble, which makes Record and StoredString the last steps before a diary record
 * is complete. RegistryBytes joins lines ended by CR LF, while DiaryBytes joins records of equal
 * length, the header first. Test data that does not fit is reported through gtest expectations,
 * not return values. The corruption helpers work in place on finished bytes and do not scramble
 * what they write.
 */
#include "tool/independent_writer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

namespace qb::test::indep {
namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string DocPath() {
  // The build names the folder: __FILE__ is relative when a compiler cache
  // rewrites the source paths.
  return QB_DOCS_DIR "/file-format.md";
}

// Writes `value` left-aligned into positions from..to (1-based) of `s`.
void Put(std::string& s, int from, int to, std::string_view value) {
  // Growing comes first because replace() throws when its start lies past the end of the string.
  if (static_cast<int>(s.size()) < to) s.resize(static_cast<size_t>(to), ' ');
  const size_t width = static_cast<size_t>(to - from + 1);
  // A longer value is cut to the field; a shorter one overwrites just its own characters. " 3" put
  // into 1..5 changes positions 1 and 2 and leaves 3 to 5 as they were.
  s.replace(static_cast<size_t>(from - 1), std::min(width, value.size()), value.substr(0, width));
}

// A value wider than `width` comes back uncut, so a bookmark record of six digits would shift the
// bookmarks after it.
std::string RightAligned(std::string value, size_t width) {
  return value.size() >= width ? value : std::string(width - value.size(), ' ') + value;
}

}  // namespace

int KeyStorageFactor() {
  // The document is read once per process. Without a matching line the expectation fails and 1
  // stands in, so that the caller can still go on.
  static const int factor = [] {
    std::ifstream in(DocPath());
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string doc = text.str();
    const bool found = std::regex_search(doc, m, std::regex("\nKey storage factor: ([0-9]+)\n"));
    EXPECT_TRUE(found) << "no 'Key storage factor: N' line in " << DocPath();
    return found ? std::stoi(m[1]) : 1;
  }();
  return factor;
}

std::string Scramble(const Key& key, std::string_view text) {
  std::string out(text);
  for (size_t i = 0; i < out.size(); ++i) {
    // The cast keeps bytes above 0x7F positive. The key index starts at 0 in each call, so
    // scrambling two halves apart differs from scrambling the whole.
    const int shifted = static_cast<unsigned char>(out[i]) - key[i % 20];
    EXPECT_GE(shifted, 0) << "test data: byte " << i << " cannot be scrambled";
    out[i] = static_cast<char>(static_cast<unsigned char>(shifted));
  }
  return out;
}

std::string Signed(long long n) {
  return n < 0 ? std::to_string(n) : " " + std::to_string(n);
}

std::string RegistryBytes(const Registry& r) {
  std::string out;
  auto plain = [&](std::string_view line) {
    out += line;
    out += kCrLf;
  };
  auto scrambled = [&](std::string_view value) { plain(Scramble(r.key, value)); };
  // The key lines are the ones a reader needs before it can unscramble anything, so they are
  // written plain.
  for (int k : r.key) plain(Signed(static_cast<long long>(k) * KeyStorageFactor()));
  const long long count = r.diary_count.value_or(static_cast<long long>(r.rows.size()));
  scrambled(Signed(r.backup_on_exit));
  scrambled(Signed(count));
  scrambled(Signed(r.current_diary));
  scrambled(Signed(r.verify_date));
  scrambled(Signed(r.gauge_threshold));
  scrambled(r.reserved1);
  scrambled(r.reserved2);
  for (const Row& row : r.rows) {
    scrambled(row.file_name);
    scrambled(row.owner_name);
    scrambled(row.password_code);
    scrambled(Signed(row.words));
  }
  // Signed arithmetic lets the result go below zero before it is clamped: 1 row gives 640 spaces,
  // 10 give 1, and 11 give an empty line.
  plain(std::string(
      static_cast<size_t>(std::max<long long>(711 - 71 * static_cast<long long>(r.rows.size()), 0)), ' '));
  return out;
}

std::string HeaderContent(const Diary& d) {
  std::string h(99, ' ');
  Put(h, 1, 5, d.count_field.value_or(Signed(static_cast<long long>(d.entries.size()))));
  Put(h, 6, 20, d.password_code);
  Put(h, 21, 24, std::to_string(d.header_words.value_or(d.words)));
  Put(h, 25, 64, "MS Sans Serif");
  Put(h, 65, 69, "10");
  for (int p : {70, 75, 80, 85}) Put(h, p, p + 4, "False");
  Put(h, 90, 99, "1");
  for (const Bookmark& b : d.bookmarks) {
    std::string field(b.name);
    field.resize(20, ' ');
    h += field + RightAligned(std::to_string(b.record), 5);
  }
  return h;
}

std::string StoredString(const Key& key, std::string_view content, int record_length) {
  std::string s = Scramble(key, content);
  // A final scrambled space could not be told from the padding. With key value 2, a closing '"'
  // (34) is stored as 32, so a guard byte of 32 minus the next key value follows it.
  if (!s.empty() && s.back() == ' ') {
    // The end guard: one more content space, scrambled at its own position.
    s += static_cast<char>(' ' - key[s.size() % 20]);
  }
  EXPECT_LE(s.size(), static_cast<size_t>(record_length - 2)) << "test data: content does not fit";
  s.resize(static_cast<size_t>(record_length - 2), ' ');
  return s;
}

std::string Record(const Key& key, std::string_view content, int record_length) {
  const unsigned m = static_cast<unsigned>(record_length - 2);
  std::string r;
  // The low byte goes first: for a record of 816 bytes m is 814, stored as 0x2E 0x03.
  r += static_cast<char>(m & 0xFF);
  r += static_cast<char>(m >> 8);
  return r + StoredString(key, content, record_length);
}

std::string DiaryBytes(const Key& key, const Diary& d) {
  const int length = RecordLength(d.words);
  std::string out;
  if (d.short_header) {
    // A string just long enough for the header, then bytes nobody may read.
    const std::string scrambled = Scramble(key, HeaderContent(d));
    // The length field covers the header and seven spaces of padding; what follows up to the
    // record length is filler from 0xF0 to 0xFF, which shows up if a reader ignores the field.
    const size_t m = scrambled.size() + 7;
    std::string r;
    r += static_cast<char>(m & 0xFF);
    r += static_cast<char>(m >> 8);
    r += scrambled + std::string(7, ' ');
    for (size_t i = r.size(); i < static_cast<size_t>(length); ++i) r += static_cast<char>(0xF0 + i % 16);
    out += r;
  } else {
    out += Record(key, HeaderContent(d), length);
  }
  // Entry n lands in record n + 1. Stale records follow in the same form, but the header's count
  // leaves them out.
  for (const Entry& e : d.entries) out += Record(key, e.date + e.text, length);
  for (const Entry& e : d.stale_records) out += Record(key, e.date + e.text, length);
  return out;
}

void IncrementByte(std::string& bytes, size_t offset) {
  ASSERT_LT(offset, bytes.size());
  // The scrambling is a plain shift, so adding 1 to a stored byte also adds 1 to the character
  // read back. 0xFF wraps to 0.
  bytes[offset] = static_cast<char>(static_cast<unsigned char>(bytes[offset]) + 1);
}

void ShrinkTo(std::string& bytes, size_t size) {
  ASSERT_LE(size, bytes.size());
  bytes.resize(size);
}

void SetLengthField(std::string& bytes, int record_length, int record, unsigned value) {
  // Records count from 1: record 3 of 816 bytes starts at offset 1632. The check below covers both
  // bytes of the field.
  const size_t at = static_cast<size_t>(record - 1) * static_cast<size_t>(record_length);
  ASSERT_LT(at + 1, bytes.size());
  bytes[at] = static_cast<char>(value & 0xFF);
  bytes[at + 1] = static_cast<char>((value >> 8) & 0xFF);
}

}  // namespace qb::test::indep
