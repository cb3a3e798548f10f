#pragma once
// One damaged entry in a diary file with every other byte as it was.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "data/diary_file.h"
#include "data/replacement.h"
#include "support/temp_dir.h"

namespace qb::test {

// Record `n` of the diary file at `path` (records of `record_length` bytes)
// replaced by a whole record holding `content` scrambled with `key`: a text
// that is no date, say, where a reader expects one.
inline void ReplaceRecordContent(const std::string& path, const ScrambleKeyValues& key, int record_length,
                                 int n, std::string_view content) {
  std::string stored;
  ASSERT_TRUE(EncodeRecord(key, content, record_length, &stored).ok());
  std::string record;
  record::AppendFull(record, stored, record_length);
  std::string bytes = ReadFile(path);
  ASSERT_GE(bytes.size(), static_cast<size_t>(n) * static_cast<size_t>(record_length));
  bytes.replace(static_cast<size_t>(n - 1) * static_cast<size_t>(record_length),
                static_cast<size_t>(record_length), record);
  WriteFile(path, bytes);
}

}  // namespace qb::test
