#pragma once
// Diary files: fixed-length records (record_layout.h) of scrambled text.
// Record 1 is the header, records 2.. the entries in date order. Layouts are
// written down in docs/file-format.md.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/header_layout.h"
#include "data/record_codec.h"
#include "data/scramble.h"
#include "platform/env.h"

namespace qb {

inline constexpr int kHeaderFixedLength = header::kFixedLength;
inline constexpr int kBookmarkFieldLength = header::kBookmarkLength;

// One open diary (or transfer) file with a record length. Closed when destroyed.
class DiaryFile {
 public:
  static Status Open(Env& env, const std::string& path, int record_length, OpenMode mode,
                     std::unique_ptr<DiaryFile>* out);

  int record_length() const { return length_; }
  Status Size(uint64_t* size) { return file_->Size(size); }

  // The stored string of record n (1-based). A record that starts at or past
  // the end of the file reads as empty; a record cut short by the end of the
  // file fails with 62, a length field longer than the record with 59.
  Status ReadString(int n, std::string* out);
  // At most the first `max_chars` characters of record n's stored string,
  // without fetching the rest of the record: the passes that need only an
  // entry's date read 2 + 10 bytes instead of a whole record. Same failure
  // rules as ReadString for what it reads.
  Status ReadStringPrefix(int n, size_t max_chars, std::string* out);
  // Writes length + text as record n in one positioned write. The text must
  // fit the record (at most L - 2 bytes).
  Status WriteString(int n, std::string_view text);
  Status Sync() { return file_->Sync(); }
  // The open file itself, for a RecordReader pass over the same handle.
  RandomFile& file() { return *file_; }
  Status Truncate(uint64_t size) { return file_->Truncate(size); }

 private:
  DiaryFile(std::unique_ptr<RandomFile> f, int length) : file_(std::move(f)), length_(length) {}
  std::unique_ptr<RandomFile> file_;
  int length_;
};

std::string TrimSpaces(std::string_view s);       // leading and trailing spaces
std::string TrimRightSpaces(std::string_view s);  // trailing spaces only
// A fixed-width field: cut to WIDTH, then filled with spaces after (PadRight)
// or before (PadLeft) the text.
std::string PadRight(std::string_view s, size_t width);
std::string PadLeft(std::string_view s, size_t width);

// The content of a stored string: surrounding spaces removed, unscrambled.
Result<std::string> DecodeRecord(const ScrambleKeyValues& key, std::string_view stored);
// The stored string of a content: scrambled and padded with spaces to L - 2.
// When the scrambled text would end in a space (which readers trim away), one
// plain space is appended before scrambling; it scrambles to a code below 32,
// which survives the trim, and every reader drops it again with the text's
// trailing spaces. Fails with 5 for a character the key cannot shift, and
// with 59 when the content does not fit the record.
Status EncodeRecord(const ScrambleKeyValues& key, std::string_view content, int record_length,
                    std::string* stored);
// The last step of EncodeRecord for text that is already scrambled (the
// writers that scramble through the gauge): the guard character when needed,
// then the padding. Fails with 59 when the result does not fit the record.
Status PadStoredString(const ScrambleKeyValues& key, std::string& scrambled, int record_length);
// Whether the scrambled form of `content` ends in a space, so that storing it
// needs the guard character.
bool NeedsEndGuard(const ScrambleKeyValues& key, std::string_view content);
// Whether `content` can be stored in a record of this length, with its guard
// character when it needs one.
bool FitsRecord(const ScrambleKeyValues& key, std::string_view content, int record_length);

}  // namespace qb
