#pragma once
// The one reader of numbers in stored and typed text, in its two forms.

#include <optional>
#include <string_view>

namespace qb {

// The number at the start of `text`, read so that every file and field
// written by any version reads the same: spaces and tabs skipped, an optional sign, digits, an optional
// decimal part; whatever follows is ignored, and no number at all is 0.
// The registry's values, the header's fields, the words and date fields.
double LeadingNumber(std::string_view text);

// LeadingNumber as a whole number, truncated and held within int.
int LeadingWholeNumber(std::string_view text);

// The whole number that `text` is and nothing else (spaces around it and a
// sign allowed, at most 12 digits), or nothing: for checking what a writer
// put in a field rather than reading it the lenient way.
std::optional<long long> WholeNumber(std::string_view text);

}  // namespace qb
