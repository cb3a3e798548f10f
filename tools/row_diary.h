#pragma once
// The first steps of every command that reads one diary's entries: the
// registry, the row asked for, its password, the diary file, then the header
// with its password code and entry count. Each step that fails has already
// said why on standard error when these return.

#include <optional>
#include <string>

#include "data/diary_file.h"
#include "data/state.h"
#include "installation.h"

namespace qb::tool {

struct RowDiary {
  OpenDiaryState state;
  int row_number = 0;
  OpenedDiary diary;
  std::string name;  // the diary file's name, ready for the terminal

  const RegistryRow& row() const { return state.Row(row_number); }
};

// Opens the diary of registry row `row_number` after its password was given.
// Returns kExitOk with `*out` filled, or the exit status to end with.
int OpenRowDiary(const InstallDir& dir, long long row_number, RowDiary* out);

// Reads the header as the first record of `reader`, checks that it belongs to
// the row (the same password code) and returns its entry count, which must be
// a whole number from 0 to `most`. Nothing after reporting a failure.
// `*header`, when given, takes the header's content.
std::optional<long long> ReadEntryCount(const RowDiary& d, RecordReader& reader, long long most,
                                        std::string* header = nullptr);

}  // namespace qb::tool
