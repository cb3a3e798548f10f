#pragma once
// The texts of `export`, beside the tool's other messages and in their style.

#include <string>

#include "tool_messages.h"

namespace qb::tool::msg {

inline std::string ExportMissingRow() {
  return UsageError("export needs the row number of a diary.");
}
inline std::string ExportMissingValue(const std::string& option) {
  return UsageError(option + " needs a value.");
}
inline std::string ExportBadDate(const std::string& option, const std::string& text) {
  return UsageError("'" + text + "' after " + option + " is not a date; write it as mm-dd-yyyy.");
}
inline std::string ExportBadFormat(const std::string& text) {
  return UsageError("'" + text + "' is not a format; use text, markdown or json.");
}
inline std::string ExportRepeatedOption(const std::string& option) {
  return UsageError(option + " is given twice.");
}
inline std::string ExportUndatedEntry(const std::string& date) {
  return std::string(kProgram) + ": an entry dated \"" + date +
         "\", which is not a valid date, is left out of the range.\n";
}

// Nothing written is said, so that an empty archive is never taken for a
// whole one; the exit status is 1, as for a search that finds nothing.
inline std::string ExportNothingInRange() {
  return std::string(kProgram) + ": no entry of this diary lies within the dates given; nothing exported.\n";
}
inline std::string ExportNoEntries() {
  return std::string(kProgram) + ": this diary has no entries; nothing exported.\n";
}

}  // namespace qb::tool::msg
