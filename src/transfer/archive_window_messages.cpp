/*
 * Builds the message boxes of the two archive windows, putting paths and reasons into translatable
 * sentences. What the user can put right, such as a missing passphrase or a folder in use, gets an
 * exclamation icon; a file operation that failed gets a stop icon, a title made from its failure
 * number and a reason in words from Why. The functions only build a Message; showing it is left to
 * the caller.
 */
#include "transfer/archive_window_messages.h"

#include "platform/status.h"

namespace qb::transfer::msg::archive {

namespace {

// Why a file could not be written or read, in a few words.
Phrase Why(int code) {
  // Each reason stands in brackets inside a longer sentence, so it has a small first letter and no
  // full stop.
  switch (code) {
    case err::kDiskFull:
      return QB_TR_NOOP("Quillbook", "the disk is full");
    case err::kPermissionDenied:
      return QB_TR_NOOP("Quillbook", "permission was denied");
    case err::kPathNotFound:
      return QB_TR_NOOP("Quillbook", "the folder was not found");
    case err::kFileNotFound:
      return QB_TR_NOOP("Quillbook", "a file was not found");
    default:
      // Failures without words of their own keep their number: kDeviceIO reads "error 57".
      return Phrase::Fill(QB_TR_NOOP("Quillbook", "error %1"), {std::to_string(code)});
  }
}

}  // namespace

Message NoPassphrase() {
  return MakeMessage(QB_TR_NOOP("Quillbook", "Please type a passphrase for the archive."), kArchiveCaption,
                     Icon::Exclamation);
}

Message PassphrasesDiffer() {
  return MakeMessage(
      QB_TR_NOOP("Quillbook",
                 "The two passphrases are not the same.  Please type the passphrase in both boxes again."),
      kArchiveCaption, Icon::Exclamation);
}

Message IntoInstallation(const std::string& folder) {
  // An archive of the same name as a diary or the registry would replace it.
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "An archive cannot be saved in the folder that holds your diaries "
                              "(%1).  Please choose another folder."),
                   {folder}),
      QB_TR_NOOP("Quillbook", "Choose Another Folder"), Icon::Exclamation);
}

Message Archived(const std::string& path) {
  return MakeMessage(Phrase::Fill(QB_TR_NOOP("Quillbook",
                                             "Your diaries were saved in the encrypted archive %1.  Keep the "
                                             "passphrase safe: without it the archive cannot be opened."),
                                  {path}),
                     QB_TR_NOOP("Quillbook", "Archive Saved"), Icon::Information);
}

// Used when nothing usable was left at `path`. The reason is a phrase with its own translation,
// while the path goes in verbatim, which is why this uses FillWith and not Fill with plain
// strings. Code 61 gives "The archive could not be written (the disk is full)."
Message ArchiveFailed(int code, const std::string& path) {
  return MakeMessage(
      Phrase::FillWith(
          QB_TR_NOOP("Quillbook", "The archive could not be written (%1).  Nothing was saved as %2."),
          {Why(code), Phrase::Verbatim(path)}),
      ErrorTitle(code), Icon::Stop);
}

Message NoArchiveChosen() {
  return MakeMessage(QB_TR_NOOP("Quillbook", "Please choose the archive to restore."), kRestoreCaption,
                     Icon::Exclamation);
}

Message NoFolderChosen() {
  return MakeMessage(
      QB_TR_NOOP("Quillbook", "Please choose a new or empty folder to restore the archive into."),
      kRestoreCaption, Icon::Exclamation);
}

Message FolderNotEmpty(const std::string& folder) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "The folder %1 is not empty.  An archive is restored only into a "
                              "new or empty folder, so that no diary is replaced."),
                   {folder}),
      kRestoreCaption, Icon::Exclamation);
}

// One text names both causes, a wrong passphrase and a changed archive, and does not say which it
// was. The command-line tool uses the same words, so a change here belongs there too.
Message ArchiveNotOpened() {
  return MakeMessage(
      QB_TR_NOOP("Quillbook", "This archive can not be opened with this passphrase, or it has been changed."),
      kRestoreCaption, Icon::Exclamation);
}

Message ArchiveUnknownVersion() {
  return MakeMessage(
      QB_TR_NOOP("Quillbook",
                 "This archive was written by a newer version of Quillbook, which this version "
                 "cannot read.  Nothing was restored."),
      kRestoreCaption, Icon::Exclamation);
}

// The arguments follow this sentence's own order, path first and reason second, the reverse of
// ArchiveFailed; swapping them would still compile.
Message ArchiveUnreadable(int code, const std::string& path) {
  return MakeMessage(Phrase::FillWith(QB_TR_NOOP("Quillbook", "The archive %1 cannot be read (%2)."),
                                      {Phrase::Verbatim(path), Why(code)}),
                     ErrorTitle(code), Icon::Stop);
}

// The folder is passed once but %1 stands twice, in the sentence and in the command the user is to
// type.
Message Restored(const std::string& folder) {
  return MakeMessage(Phrase::Fill(QB_TR_NOOP("Quillbook",
                                             "The archive was restored in %1.  To use those diaries, start "
                                             "Quillbook with --dir %1."),
                                  {folder}),
                     QB_TR_NOOP("Quillbook", "Archive Restored"), Icon::Information);
}

// Tells the user that nothing was written, so it fits only a restore that left no files behind.
Message RestoreFailed(int code) {
  return MakeMessage(
      Phrase::FillWith(
          QB_TR_NOOP("Quillbook", "The archive could not be restored (%1).  Nothing was written."),
          {Why(code)}),
      ErrorTitle(code), Icon::Stop);
}

}  // namespace qb::transfer::msg::archive
