#pragma once
// The walk through one diary that dump and export share: the registry row,
// its password, the header with its count, then every counted entry through
// one open file, each record's failure reported and the rest still read.

#include <string>

#include "installation.h"

namespace qb::tool {

class EntrySink {
 public:
  virtual ~EntrySink() = default;
  // Asked with the unscrambled date (first 10 characters) before the rest of
  // the record is unscrambled; false leaves the entry out unread.
  virtual bool WantsDate(const std::string& date) {
    (void)date;
    return true;
  }
  // The whole content (date + text); false when the output failed, which ends
  // the walk.
  virtual bool Entry(const std::string& content) = 0;
  // Reported at once on standard error by the walk; a sink may count it.
  virtual void RecordLeftOut() {}
  // The header's content, once its password code and count are checked.
  virtual void Header(const std::string& content) { (void)content; }
  // The record number of the entry that Entry is handed next.
  virtual void AtRecord(long long record) { (void)record; }
};

// The exit status: 0 when every entry was read, 2 when a record had to be
// left out or a file could not be read, 3 for a wrong password.
int WalkEntries(const InstallDir& dir, long long row, EntrySink& sink);

}  // namespace qb::tool
