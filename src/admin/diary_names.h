#pragma once
// The rules the new-diary wizard applies to what the user types: tidying the
// owner's name, proposing a diary file name from it, the diary file-name rule
// and the words setting. No toolkit here; texts are Windows-1252 bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/state.h"

namespace qb {

inline constexpr int kOwnerNameMaxLength = 40;
inline constexpr int kDiaryFileNameMaxLength = 12;  // 8 + ".QBJ"
inline constexpr int kBaseNameMaxLength = 8;
inline constexpr int kWordsFieldMaxLength = 4;
inline constexpr int kPasswordMaxLength = 15;
inline constexpr int kMinOwnerNameLength = 3;
inline constexpr std::string_view kDiaryExtension = ".QBJ";

// Capitalises each word of a (trimmed) name, drops doubled spaces, puts a
// space after an initial's period, and restores the suffixes II, III, IV and
// the capital after a leading "Mc" or "Van": "j.r. ewing" -> "J. R. Ewing".
std::string AdjustOwnerName(std::string_view name);

// The diary file base name (no extension) offered for `name`: its letters and
// digits in upper case, starting with a letter, at most 8 characters, and
// different from every name in `registered_bases` (the registry's file names
// without their extension, in row order). Empty when the name has no usable
// characters.
std::string ProposeFileName(std::string_view name, const std::vector<std::string>& registered_bases);

// A capital letter, then up to seven capitals or digits, then ".QBJ".
bool IsValidDiaryFileName(std::string_view text);

// The file name without its last four characters (the ".QBJ").
std::string BaseOfFileName(std::string_view file_name);

// The rows of the registry there are, 0..10 whatever the count says.
int RegisteredRows(const OpenDiaryState& s);
// The registered row whose owner name (any letter case) or whose diary file
// name is this one; null when there is none. Two diaries never share either.
const RegistryRow* RowWithOwner(const OpenDiaryState& s, std::string_view owner);
const RegistryRow* RowWithFile(const OpenDiaryState& s, std::string_view file_name);
// An owner name long enough once its surrounding spaces are gone.
bool IsOwnerNameLongEnough(std::string_view name);

// The words setting typed into the wizard: the number at the start of the
// text when it lies in 100..1875, rounded to the nearest whole number (halves
// to even); nothing when it lies outside.
std::optional<int> ParseWordsSetting(std::string_view text);

}  // namespace qb
