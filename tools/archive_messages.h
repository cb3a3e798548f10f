#pragma once
// The texts of `archive` and `restore`, beside the tool's other messages and
// in their style.

#include <string>

#include "tool_messages.h"

namespace qb::tool::msg {

inline constexpr const char* kArchivePassphrasePrompt = "Passphrase for the archive: ";
inline constexpr const char* kArchivePassphraseAgainPrompt = "The same passphrase again: ";
inline constexpr const char* kRestorePassphrasePrompt = "Passphrase of the archive: ";

inline std::string ArchiveMissingFile() {
  return UsageError("archive needs the name of the archive file to write.");
}
inline std::string RestoreMissingFile() {
  return UsageError("restore needs the archive file and --into DIR.");
}
inline std::string RestoreMissingInto() {
  return UsageError("restore needs --into DIR, a new or empty folder.");
}
inline std::string ArchiveOptionRepeated(const std::string& option) {
  return UsageError(option + " is given twice.");
}
inline std::string ArchiveOptionNeedsValue(const std::string& option) {
  return UsageError(option + " needs a value.");
}
inline std::string EmptyPassphrase() {
  return std::string(kProgram) + ": the passphrase is empty; nothing was written.\n";
}
inline std::string PassphrasesDiffer() {
  return std::string(kProgram) + ": the two passphrases differ; nothing was written.\n";
}
inline std::string InstallationInUse(const std::string& dir, long holder) {
  const std::string who = holder > 0 ? "Quillbook (process " + std::to_string(holder) + ")" : "Quillbook";
  return std::string(kProgram) + ": " + who + " is using the installation in " + dir +
         "; close it and try again. Nothing was written.\n";
}
// `what` says what stands under the lock file's name ("is a folder").
inline std::string LockInTheWay(const std::string& dir, const std::string& what) {
  return std::string(kProgram) + ": the installation in " + dir +
         " cannot be locked because Quillbook.lock " + what + "; nothing was written.\n";
}
inline std::string ArchiveIsInstallationFile(const std::string& file) {
  return std::string(kProgram) + ": " + file +
         " is a file of the installation itself; name another file for the archive.\n";
}
inline std::string ArchiveNotWritten(const std::string& file, const std::string& reason) {
  return std::string(kProgram) + ": the archive " + file + " was not written: " + reason + ".\n";
}
inline std::string ArchiveWritten(const std::string& file, size_t files) {
  return file + ": " + std::to_string(files) + " files archived.\n";
}
// The same words as the program's window.
inline std::string ArchiveNotOpened() {
  return std::string(kProgram) +
         ": This archive can not be opened with this passphrase, or it has been changed.\n";
}
inline std::string ArchiveUnknownVersion() {
  return std::string(kProgram) +
         ": this archive was written in a newer format than this Quillbook can read; nothing was restored.\n";
}
inline std::string RestoreTargetNotEmpty(const std::string& dir) {
  return std::string(kProgram) + ": " + dir +
         " is not a new or empty folder; an archive is restored only into one. Nothing was restored.\n";
}
inline std::string RestoreFailed(const std::string& reason) {
  return std::string(kProgram) + ": nothing was restored: " + reason + ".\n";
}
inline std::string ArchiveUnreadable(const std::string& file, const std::string& reason) {
  return std::string(kProgram) + ": the archive " + file + " cannot be read: " + reason + ".\n";
}
inline std::string Restored(const std::string& dir) {
  return dir + ": the archive is restored.\n";
}
// Why a file could not be written, for a failure number of the data layer.
inline std::string WriteReason(int code) {
  switch (code) {
    case 61:
      return "the disk is full";
    case 70:
      return "permission to write there was denied";
    case 76:
      return "its folder does not exist";
    default:
      return "error " + std::to_string(code) + " occurred";
  }
}

}  // namespace qb::tool::msg
