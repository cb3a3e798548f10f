#pragma once
// The checks a diary file's header must pass before the file can be
// registered again (reinstating), shared with `quillbook-tool check`:
// a words setting that gives the file's own record length, and an entry
// count that the file can hold.

#include <cstdint>
#include <string>

#include "data/diary_header.h"
#include "data/scramble.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

// The start of a diary file's header, as far as the checks need it.
struct HeaderStart {
  DiaryHeader header;        // the count, password and words fields only
  size_t stored_length = 0;  // length of record 1's stored string
  uint64_t file_size = 0;
};

// What a header that passes says.
struct ReinstatableHeader {
  std::string password_code;
  int entry_count = 0;
  int words = 0;
};

// Words 100..1875 from the header's words field, or 59 (bad record length).
Result<int> HeaderWordsSetting(const DiaryHeader& header);
// Whether a header names a words setting other than `row_words`; a field
// that is no words setting at all says nothing. A file rewritten with a
// smaller record length reads its header with the old one too; its entries
// would not.
bool HeaderNamesOtherWords(const DiaryHeader& header, int row_words);

// Whether a file of `file_size` bytes holds the header and `entry_count`
// entries, each a whole record of `record_length` bytes.
bool FileHoldsEntries(uint64_t file_size, long long entry_count, int record_length);

// Reads record 1 (as the longest record any diary can have, since its words
// setting is not known yet) and unscrambles its counts. The file is closed
// before anything is made of its content. kEmptyHeader for a header of
// spaces or an empty file.
Result<HeaderStart> ReadHeaderStart(Env& env, const std::string& path, const ScrambleKeyValues& key);

// Whether the header can be registered as it stands. A words setting outside
// 100..1875 would give the diary a record length its file was not written
// with, and a record 1 longer than that length could never be read again:
// both fail with 59, the bad-record-length number. An entry count that is not
// a whole number up to 9999, or that names more records than the file holds
// whole, fails with 62, input past the end of the file.
Result<ReinstatableHeader> CheckReinstatableHeader(const HeaderStart& h);

}  // namespace qb
