#pragma once
// Building the new content of a file under a fixed temporary name beside it
// ("Merge.mrg", "YouSeeMe.Not", the transfer file's part name) and putting it
// in place only once it is complete: write whole, fsync, rename over the old
// file, fsync the directory. Until the rename the old file is never touched,
// so any failure before it leaves the old file byte for byte as it was.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/diary_file.h"
#include "data/scramble.h"
#include "platform/env.h"

namespace qb {

class FileReplacement {
 public:
  FileReplacement(Env& env, std::string target, std::string temp);
  // An uncommitted temporary file is removed: the target still holds the
  // complete old content, so the temporary one is never the only copy.
  ~FileReplacement();
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  // Creates the temporary file (0600). One left by an earlier failure is
  // removed first, so none of its records can reach the new file.
  Status Open();
  // Appends through a large buffer.
  Status Append(std::string_view data);
  // One positioned write (the header, once its count is known); flushes the
  // buffer first.
  Status WriteAt(uint64_t offset, std::string_view data);
  // Flush, fsync, owner and permissions of the old file, rename, directory
  // fsync. A failed directory fsync is reported, since the rename may not
  // outlast a power cut; the new file is in use by then (committed()), the
  // only complete copy of the new content, so it is left in place.
  Status Commit();
  bool committed() const { return committed_; }
  uint64_t size() const { return written_ + buffer_.size(); }
  const std::string& temp_path() const { return temp_; }

 private:
  Status Flush();
  Env& env_;
  std::string target_, temp_;
  std::unique_ptr<RandomFile> file_;
  std::string buffer_;
  uint64_t written_ = 0;
  bool committed_ = false;
};

// `s` without its leading and trailing spaces, without a copy.
std::string_view TrimmedView(std::string_view s);

// Whether a stored (scrambled) text would unscramble, without unscrambling
// it: every code plus its key value stays within 0..255. Passes that copy
// stored bytes untouched still stop at a damaged record with its number
// (5, as unscrambling it would).
Status CheckStoredText(const ScrambleKeyValues& key, std::string_view stored, int record_number);

// A header record shorter than this has lost its password code and words
// setting; a pass that rebuilds a diary refuses it rather than write a
// header that would not open.
inline constexpr size_t kHeaderWordsFieldStart = 21;

}  // namespace qb
