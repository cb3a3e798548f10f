#pragma once
// Registry and diary files made byte by byte from docs/file-format.md alone,
// without the program's data layer, so that the tool is tested against the
// documented format rather than against our own codec. The key storage factor
// is read from the document itself.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qb::test::indep {

using Key = std::array<int, 20>;

// "Key storage factor: N" from docs/file-format.md.
int KeyStorageFactor();

// The documented shift; fails the test for a byte the key cannot shift.
std::string Scramble(const Key& key, std::string_view text);
// " 12", "-3": the signed form of numbers.
std::string Signed(long long n);

struct Row {
  std::string file_name;
  std::string owner_name;
  std::string password_code{};  // upper case, "" = none
  int words = 250;
};

struct Registry {
  Key key{};
  int backup_on_exit = 1;
  int current_diary = 0;
  int verify_date = 0;
  int gauge_threshold = 500;
  std::string reserved1 = "QB1";
  std::string reserved2{};
  std::vector<Row> rows{};
  std::optional<long long> diary_count{};  // written instead of rows.size() when set
};

// The whole file, rows and a final line of 711 - 71 * n spaces.
std::string RegistryBytes(const Registry& r);

struct Entry {
  std::string date;  // "mm-dd-yyyy"
  std::string text;  // Windows-1252, CR LF between lines
};

struct Bookmark {
  std::string name;
  int record = 2;
};

struct Diary {
  int words = 250;
  std::string password_code{};
  std::vector<Entry> entries{};
  std::vector<Bookmark> bookmarks{};
  std::optional<std::string> count_field{};  // positions 1-5 written instead of the count
  std::optional<int> header_words{};         // positions 21-24 written instead of `words`
  // Records written after the last entry, as an erased entry leaves them.
  std::vector<Entry> stale_records{};
  // The header stored with this length field (> content, < L - 1) and these
  // meaningless bytes after its string, as a shorter writer leaves it.
  bool short_header = false;
};

constexpr int RecordLength(int words) {
  return (words + 2) * 8;
}

// Header content before scrambling (99 bytes plus 25 per bookmark).
std::string HeaderContent(const Diary& d);
// The stored string of a content: scrambled, with the end guard when its last
// scrambled byte is a space, padded with spaces to L - 2.
std::string StoredString(const Key& key, std::string_view content, int record_length);
// One record: length field m = L - 2 and the stored string.
std::string Record(const Key& key, std::string_view content, int record_length);
std::string DiaryBytes(const Key& key, const Diary& d);

// Corruption helpers on file bytes.
void IncrementByte(std::string& bytes, size_t offset);
void ShrinkTo(std::string& bytes, size_t size);
void SetLengthField(std::string& bytes, int record_length, int record, unsigned value);

}  // namespace qb::test::indep
