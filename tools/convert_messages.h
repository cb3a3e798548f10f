#pragma once
// The texts of `convert`, beside the tool's other messages and in their style.

#include <string>

#include "tool_messages.h"

namespace qb::tool::msg {

inline std::string ConvertUsage() {
  return UsageError(
      "convert needs --from FORMAT SOURCE --to FOLDER; FORMAT is jrnl, jrnl-json, dayone, dayone-json, "
      "rednotebook or dated-files.");
}
inline std::string ConvertBadFormat(const std::string& text) {
  return UsageError("'" + text +
                    "' is not a journal format; use jrnl, jrnl-json, dayone, dayone-json, rednotebook or "
                    "dated-files.");
}
inline std::string ConvertRepeatedOption(const std::string& option) {
  return UsageError(option + " is given twice.");
}
inline std::string ConvertNoFolder(const std::string& folder) {
  return std::string(kProgram) + ": " + folder + " is not a folder.\n";
}
inline std::string ConvertUnreadable(const std::string& detail) {
  return std::string(kProgram) + ": the journal cannot be read: " + detail + "\n";
}
inline std::string ConvertNothing(const std::string& source) {
  return std::string(kProgram) + ": " + source + " holds no entry that a diary can take.\n";
}
inline std::string ConvertNotWritten(const std::string& path, const std::string& detail) {
  return std::string(kProgram) + ": " + path + " was not written: " + detail + "\n";
}
inline std::string ConvertLeftOut(const std::string& line) {
  return std::string(kProgram) + ": " + line + "\n";
}
inline std::string ConvertBookmarkNotCarried(const std::string& date, const std::string& name) {
  return std::string(kProgram) + ": " + date + ": starred; the transfer file carries no bookmark, so \"" +
         name + "\" is not made (Import from Another Journal makes it)\n";
}
inline std::string ConvertDone(size_t entries, size_t days, int joined, const std::string& path) {
  return std::to_string(entries) + (entries == 1 ? " entry" : " entries") + " read, " + std::to_string(days) +
         (days == 1 ? " day" : " days") + " (" + std::to_string(joined) + " joined) written to " + path +
         "\n";
}

}  // namespace qb::tool::msg
