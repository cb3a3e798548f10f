#pragma once
// Finding and opening the files of one installation, read-only, for every
// command. Nothing here writes, creates or locks a file.

#include <cstdint>
#include <memory>
#include <string>

#include "data/diary_file.h"
#include "data/state.h"
#include "platform/env.h"

namespace qb::tool {

// The installation directory as the user named it ("" = the current one).
class InstallDir {
 public:
  explicit InstallDir(std::string dir) : dir_(std::move(dir)) {}
  // `name` inside the directory, as a path to open and to show.
  std::string Path(const std::string& name) const;
  std::string RegistryPath() const;

 private:
  std::string dir_;
};

// The registry's bytes, at most its first megabyte as the program reads it
// (`*oversized` tells whether there was more). Fails when the file is
// missing, not a regular file, or unreadable; every failure of these helpers
// carries the reason for the user as its detail().
Status ReadRegistryBytes(const InstallDir& dir, std::string* bytes, bool* oversized = nullptr);

// The registry decoded by the data layer, for list and dump. Prints the error
// on standard error and returns the failure when it cannot be read.
Status LoadRegistry(const InstallDir& dir, OpenDiaryState* state);

struct OpenedDiary {
  std::unique_ptr<RandomFile> file;
  uint64_t size = 0;
  int record_length = 0;
  uint64_t records() const { return size / static_cast<uint64_t>(record_length); }
};

// Opens a diary file of a registry row for reading. Refuses a words setting
// without a record length, a name that leaves the directory, and anything that
// is not a regular file (a FIFO would block the tool forever).
Status OpenDiary(const InstallDir& dir, const std::string& file_name, long long words, OpenedDiary* out);

// Record 1 of an opened diary, unscrambled, read as the first record of
// `reader` (which then goes on with the entries).
Result<std::string> ReadHeaderContent(const OpenedDiary& diary, RecordReader& reader,
                                      const ScrambleKeyValues& key);

}  // namespace qb::tool
