#pragma once
// Finding and opening the files of one installation, read-only, for every
// command. Nothing here writes, creates or locks a file.

#include <cstdint>
#include <memory>
#include <string>

#include "data/diary_file.h"
#include "data/state.h"
#include "platform/env.h"
#include "tool_text.h"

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

// How one of the helpers below went: on failure its number, and the reason
// the tool gives the user ("it does not exist"), a text of its own so that it
// is told in the user's language inside the sentence that names the file.
struct [[nodiscard]] Outcome {
  Status status;
  Text reason;

  static Outcome Ok() { return {}; }
  bool ok() const { return status.ok(); }
  int code() const { return status.code(); }
};

// The registry's bytes, at most its first megabyte as the program reads it
// (`*oversized` tells whether there was more). Fails when the file is
// missing, not a regular file, or unreadable.
Outcome ReadRegistryBytes(const InstallDir& dir, std::string* bytes, bool* oversized = nullptr);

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
Outcome OpenDiary(const InstallDir& dir, const std::string& file_name, long long words, OpenedDiary* out);

// Record 1 of an opened diary, unscrambled, read as the first record of
// `reader` (which then goes on with the entries), into `*content`.
Outcome ReadHeaderContent(const OpenedDiary& diary, RecordReader& reader, const ScrambleKeyValues& key,
                          std::string* content);

}  // namespace qb::tool
