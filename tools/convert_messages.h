#pragma once
// The texts of `convert`, beside the tool's other messages and in their style.

#include <string>

#include "tool_messages.h"

namespace qb::tool::msg {

inline Text ConvertUsage() {
  return UsageError(
      QB_TR_NOOP("Quillbook",
                 "convert needs --from FORMAT SOURCE --to FOLDER; FORMAT is jrnl, jrnl-json, dayone, "
                 "dayone-json, rednotebook or dated-files."));
}
inline Text ConvertBadFormat(const std::string& text) {
  return UsageError(Say(QB_TR_NOOP("Quillbook",
                                   "'%1' is not a journal format; use jrnl, jrnl-json, dayone, dayone-json, "
                                   "rednotebook or dated-files."),
                        text));
}
inline Text ConvertRepeatedOption(const std::string& option) {
  return UsageError(Say(QB_TR_NOOP("Quillbook", "%1 is given twice."), option));
}
inline Text ConvertNoFolder(const std::string& folder) {
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "%1 is not a folder."), folder));
}
// `detail` is the reader's own account (a file and line, what is wrong).
inline Text ConvertUnreadable(const Text& detail) {
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "the journal cannot be read: %1"), detail));
}
inline Text ConvertNothing(const std::string& source) {
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "%1 holds no entry that a diary can take."), source));
}
inline Text ConvertNotWritten(const std::string& path, const Text& detail) {
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "%1 was not written: %2"), path, detail));
}
// `line` is the data layer's own sentence about a day, translated too.
inline Text ConvertLeftOut(const Phrase& line) {
  return ToolLine(Text(line));
}
inline Text ConvertBookmarkNotCarried(const std::string& date, const std::string& name) {
  return ToolLine(
      Say(QB_TR_NOOP("Quillbook",
                     "%1: starred; the transfer file carries no bookmark, so \"%2\" is not made (Import "
                     "from Another Journal makes it)"),
          date, name));
}
// The counts by their own words, so each language can say one and many.
inline Text EntriesRead(size_t entries) {
  return entries == 1 ? Text(QB_TR_NOOP("Quillbook", "1 entry read"))
                      : Say(QB_TR_NOOP("Quillbook", "%1 entries read"), std::to_string(entries));
}
inline Text DaysWritten(size_t days, int joined) {
  return days == 1 ? Say(QB_TR_NOOP("Quillbook", "1 day (%1 joined)"), std::to_string(joined))
                   : Say(QB_TR_NOOP("Quillbook", "%1 days (%2 joined)"), std::to_string(days),
                         std::to_string(joined));
}
inline Text ConvertDone(size_t entries, size_t days, int joined, const std::string& path) {
  return Say("%1\n", Say(QB_TR_NOOP("Quillbook", "%1, %2 written to %3"), EntriesRead(entries),
                         DaysWritten(days, joined), path));
}

}  // namespace qb::tool::msg
