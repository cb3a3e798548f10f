#pragma once
// The texts of `export`, beside the tool's other messages and in their style.

#include <string>

#include "tool_messages.h"

namespace qb::tool::msg {

inline Text ExportMissingRow() {
  return UsageError(QB_TR_NOOP("Quillbook", "export needs the row number of a diary."));
}
inline Text ExportMissingValue(const std::string& option) {
  return UsageError(Say(QB_TR_NOOP("Quillbook", "%1 needs a value."), option));
}
inline Text ExportBadDate(const std::string& option, const std::string& text) {
  return UsageError(
      Say(QB_TR_NOOP("Quillbook", "'%1' after %2 is not a date; write it as mm-dd-yyyy."), text, option));
}
inline Text ExportBadFormat(const std::string& text) {
  return UsageError(Say(QB_TR_NOOP("Quillbook", "'%1' is not a format; use text, markdown or json."), text));
}
inline Text ExportRepeatedOption(const std::string& option) {
  return UsageError(Say(QB_TR_NOOP("Quillbook", "%1 is given twice."), option));
}
inline Text ExportUndatedEntry(const std::string& date) {
  return ToolLine(Say(
      QB_TR_NOOP("Quillbook", "an entry dated \"%1\", which is not a valid date, is left out of the range."),
      date));
}

// Nothing written is said, so that an empty archive is never taken for a
// whole one; the exit status is 1, as for a search that finds nothing.
inline Text ExportNothingInRange() {
  return ToolLine(
      QB_TR_NOOP("Quillbook", "no entry of this diary lies within the dates given; nothing exported."));
}
inline Text ExportNoEntries() {
  return ToolLine(QB_TR_NOOP("Quillbook", "this diary has no entries; nothing exported."));
}

}  // namespace qb::tool::msg
