#pragma once
// What the information view lists for each registered diary: the owner as
// its column shows it, and the entry count and size read from the diary file
// itself (never from the registry), so a reinstated file shows its own.

#include <cstdint>
#include <string>
#include <vector>

#include "data/scramble.h"
#include "data/state.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

inline constexpr int kInfoOwnerWidth = 26;

// The owner column's line: the first 26 characters of the name, or for a
// diary with a password the first 25 and "*".
std::string InfoOwnerLine(const RegistryRow& row);

struct DiaryFileFacts {
  int entries = 0;
  uint64_t bytes = 0;  // diaries grow far past what 16 bits can count
};

// Opens the diary file once, takes its size and its header's entry count.
// Fails with the file's own number when it is missing or unreadable, and
// with 59/62 when it is no diary file: no header, a header its record
// cannot hold, or an entry count outside 0..9999 or beyond the file's end.
Result<DiaryFileFacts> ReadDiaryFacts(Env& env, const std::string& path, int words,
                                      const ScrambleKeyValues& key);

// The facts of rows 1..DiaryCount in row order. On a failure `failed_row`
// names the row whose file failed, and `facts` holds the rows before it.
Status ReadAllDiaryFacts(Env& env, const OpenDiaryState& s, std::vector<DiaryFileFacts>* facts,
                         int* failed_row);

}  // namespace qb
