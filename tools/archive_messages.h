/*
 * Builds the sentences that the archive and restore commands show, each function filling the
 * numbered places of one marked literal through Say. Wrong command lines go through UsageError and
 * other refusals or failures through ToolLine, while the two success texts use neither and carry
 * their own line end. Several texts promise that nothing was written or restored, so they fit only
 * before the first byte goes out. A reason handed in as Text lands in the middle of a sentence
 * that adds its own full stop.
 */
#pragma once
// The texts of `archive` and `restore`, beside the tool's other messages and
// in their style.

#include <string>

#include "tool_messages.h"

namespace qb::tool::msg {

// Asked on the terminal; printed in the user's language as the other texts.
inline constexpr const char* kArchivePassphrasePrompt =
    QB_TR_NOOP("Quillbook", "Passphrase for the archive: ");
inline constexpr const char* kArchivePassphraseAgainPrompt =
    QB_TR_NOOP("Quillbook", "The same passphrase again: ");
inline constexpr const char* kRestorePassphrasePrompt =
    QB_TR_NOOP("Quillbook", "Passphrase of the archive: ");

inline Text ArchiveMissingFile() {
  return UsageError(QB_TR_NOOP("Quillbook", "archive needs the name of the archive file to write."));
}
inline Text RestoreMissingFile() {
  return UsageError(QB_TR_NOOP("Quillbook", "restore needs the archive file and --into DIR."));
}
inline Text RestoreMissingInto() {
  return UsageError(QB_TR_NOOP("Quillbook", "restore needs --into DIR, a new or empty folder."));
}
inline Text ArchiveOptionRepeated(const std::string& option) {
  return UsageError(Say(QB_TR_NOOP("Quillbook", "%1 is given twice."), option));
}
inline Text ArchiveOptionNeedsValue(const std::string& option) {
  return UsageError(Say(QB_TR_NOOP("Quillbook", "%1 needs a value."), option));
}
inline Text EmptyPassphrase() {
  return ToolLine(QB_TR_NOOP("Quillbook", "the passphrase is empty; nothing was written."));
}
inline Text PassphrasesDiffer() {
  return ToolLine(QB_TR_NOOP("Quillbook", "the two passphrases differ; nothing was written."));
}
inline Text InstallationInUse(const std::string& dir, long holder) {
  // A holder of 0 or less means the process is not known, and the wording without a number is
  // used. With 4120 the text reads "Quillbook (process 4120) is using the installation in" and
  // then the folder, which is %2 here but %1 in the other wording.
  if (holder > 0)
    return ToolLine(Say(QB_TR_NOOP("Quillbook",
                                   "Quillbook (process %1) is using the installation in %2; close it and try "
                                   "again. Nothing was written."),
                        std::to_string(holder), dir));
  return ToolLine(Say(
      QB_TR_NOOP("Quillbook",
                 "Quillbook is using the installation in %1; close it and try again. Nothing was written."),
      dir));
}
// `what` says what stands under the lock file's name ("is a folder").
inline Text LockInTheWay(const std::string& dir, const Text& what) {
  // `what` follows the lock file's name directly, so it has to begin with a verb: "is a folder"
  // gives "because Quillbook.lock is a folder; nothing was written."
  return ToolLine(Say(
      QB_TR_NOOP("Quillbook",
                 "the installation in %1 cannot be locked because Quillbook.lock %2; nothing was written."),
      dir, what));
}
inline Text ArchiveIsInstallationFile(const std::string& file) {
  return ToolLine(Say(
      QB_TR_NOOP("Quillbook", "%1 is a file of the installation itself; name another file for the archive."),
      file));
}
inline Text ArchiveNotWritten(const std::string& file, const Text& reason) {
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "the archive %1 was not written: %2."), file, reason));
}
inline Text ArchiveWritten(const std::string& file, size_t files) {
  return Say(QB_TR_NOOP("Quillbook", "%1: %2 files archived.\n"), file, std::to_string(files));
}
// The same words as the program's window.
inline Text ArchiveNotOpened() {
  // One text covers both causes, and with no parameter the caller cannot say which of them it was.
  return ToolLine(QB_TR_NOOP("Quillbook",
                             "This archive can not be opened with this passphrase, or it has been changed."));
}
inline Text ArchiveUnknownVersion() {
  return ToolLine(QB_TR_NOOP(
      "Quillbook",
      "this archive was written in a newer format than this Quillbook can read; nothing was restored."));
}
inline Text RestoreTargetNotEmpty(const std::string& dir) {
  return ToolLine(
      Say(QB_TR_NOOP(
              "Quillbook",
              "%1 is not a new or empty folder; an archive is restored only into one. Nothing was restored."),
          dir));
}
inline Text RestoreFailed(const Text& reason) {
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "nothing was restored: %1."), reason));
}
inline Text ArchiveUnreadable(const std::string& file, const Text& reason) {
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "the archive %1 cannot be read: %2."), file, reason));
}
inline Text Restored(const std::string& dir) {
  return Say(QB_TR_NOOP("Quillbook", "%1: the archive is restored.\n"), dir);
}
// Why a file could not be written, for a failure number of the data layer.
inline Text WriteReason(int code) {
  // Each result is a clause without capital or full stop, to stand inside another sentence. Code
  // 61 passed on to ArchiveNotWritten for a.bak gives "the archive a.bak was not written: the disk
  // is full." A code without a case keeps its number, so 57 becomes "error 57 occurred".
  switch (code) {
    case 61:
      return QB_TR_NOOP("Quillbook", "the disk is full");
    case 70:
      return QB_TR_NOOP("Quillbook", "permission to write there was denied");
    case 76:
      return QB_TR_NOOP("Quillbook", "its folder does not exist");
    default:
      return Say(QB_TR_NOOP("Quillbook", "error %1 occurred"), std::to_string(code));
  }
}

}  // namespace qb::tool::msg
