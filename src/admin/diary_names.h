#pragma once
// The rules the new-diary wizard applies to what the user types: tidying the
// owner's name, proposing a diary file name from it, the diary file-name rule
// and the words setting. No toolkit here; texts are Windows-1252 bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

inline constexpr int kOwnerNameMaxLength = 40;
inline constexpr int kDiaryFileNameMaxLength = 12;  // 8 + ".QBJ"
inline constexpr int kBaseNameMaxLength = 8;
inline constexpr int kWordsFieldMaxLength = 4;
inline constexpr int kPasswordMaxLength = 15;
inline constexpr int kMinOwnerNameLength = 3;
inline constexpr std::string_view kDiaryExtension = ".QBJ";

// The text with its leading and trailing spaces (only spaces) removed.
std::string TrimNameSpaces(std::string_view s);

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

// The number at the start of a text: optional spaces, an optional sign,
// digits with an optional decimal part. A text without one reads as 0.
double LeadingNumber(std::string_view text);

// The words setting typed into the wizard: the number at the start of the
// text when it lies in 100..1875, rounded to the nearest whole number (halves
// to even); nothing when it lies outside.
std::optional<int> ParseWordsSetting(std::string_view text);

}  // namespace qb
