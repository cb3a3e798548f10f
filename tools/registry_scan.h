#pragma once
// A line-by-line examination of registry bytes that says where and what is
// wrong, for `check`, and that tells the other commands whether the diary count
// is one the decoder can be given at all.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/scramble.h"
#include "platform/numbers.h"
#include "tool_text.h"

namespace qb::tool {

struct ScannedRow {
  std::string file_name;
  std::string owner_name;
  std::string password_code;
  std::optional<long long> words;  // empty when the line is damaged
};

struct RegistryScan {
  std::vector<Text> problems;  // finished lines, "GenInfo.qbg: line 3: ..."
  bool key_sound = false;
  ScrambleKeyValues key{};
  std::optional<long long> diary_count;  // as read from line 22
  std::vector<ScannedRow> rows;          // the rows present, at most 10
};

RegistryScan ScanRegistry(std::string_view bytes);

// True for a name that stays inside the installation directory.
bool IsPlainFileName(std::string_view name);

}  // namespace qb::tool
