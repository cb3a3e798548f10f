/*
 * Keeps the wording of both archive windows in one place. Fixed captions are constants marked with
 * QB_TR_NOOP, which are translated where a control is made; texts that depend on a path or a
 * failure number come from functions returning a Message.
 */
#pragma once
// Every text of the "Back Up to Archive" and "Restore from Archive" windows:
// their captions and their message boxes, shared by the windows and their
// tests.

#include <string>

#include "platform/message_service.h"

namespace qb::transfer::msg::archive {

// Back Up to Archive
inline constexpr char kArchiveCaption[] = QB_TR_NOOP("Quillbook", "Back Up to Archive");
inline constexpr char kArchivePrompt[] = QB_TR_NOOP(
    "Quillbook",
    "Quillbook writes every diary of this installation into one encrypted archive, to keep on a USB "
    "stick, a back-up disk or a cloud folder.  Only this passphrase opens it again.");
// The letter after & is the control's Alt key, so the letters of one window must differ: P, T, S
// and C here. Translations need the same care.
inline constexpr char kPassphrase[] = QB_TR_NOOP("Quillbook", "&Passphrase:");
inline constexpr char kPassphraseAgain[] = QB_TR_NOOP("Quillbook", "&Type it again:");
inline constexpr char kSaveArchive[] = QB_TR_NOOP("Quillbook", "&Save Archive...");
inline constexpr char kCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");
inline constexpr char kArchiveWait[] =
    QB_TR_NOOP("Quillbook", "Please wait while Quillbook writes the encrypted archive...");
inline constexpr char kChooseArchive[] = QB_TR_NOOP("Quillbook", "Choose a File for the Archive");
// Qt's file dialog takes the pattern from the brackets, so a translation must keep "(*.qba)" as it
// is.
inline constexpr char kArchiveFiles[] = QB_TR_NOOP("Quillbook", "Quillbook archives (*.qba)");
// Written without a dot and not translated. The pattern in kArchiveFiles repeats it, so the two
// must change together.
inline constexpr char kArchiveSuffix[] = "qba";

// Restore from Archive
inline constexpr char kRestoreCaption[] = QB_TR_NOOP("Quillbook", "Restore from Archive");
inline constexpr char kRestorePrompt[] = QB_TR_NOOP(
    "Quillbook",
    "Quillbook restores the diaries of an archive into a new or empty folder.  The diaries you are "
    "using now are not changed.");
// V, F, W, E and R are the Alt keys of this group, which is why the two Browse buttons underline
// different letters.
inline constexpr char kRestoreFile[] = QB_TR_NOOP("Quillbook", "Archi&ve:");
inline constexpr char kRestoreInto[] = QB_TR_NOOP("Quillbook", "&Folder:");
inline constexpr char kBrowseFile[] = QB_TR_NOOP("Quillbook", "Bro&wse...");
inline constexpr char kBrowseFolder[] = QB_TR_NOOP("Quillbook", "Brows&e...");
inline constexpr char kRestore[] = QB_TR_NOOP("Quillbook", "&Restore");
inline constexpr char kRestoreWait[] =
    QB_TR_NOOP("Quillbook", "Please wait while Quillbook reads and checks the archive...");
inline constexpr char kChooseRestoreFile[] = QB_TR_NOOP("Quillbook", "Choose the Archive to Restore");
inline constexpr char kChooseRestoreFolder[] = QB_TR_NOOP("Quillbook", "Choose a New or Empty Folder");

Message NoPassphrase();
Message PassphrasesDiffer();
Message IntoInstallation(const std::string& folder);
Message Archived(const std::string& path);
// `code` is the number of a failed Status; a few numbers are put in words, the others appear as
// "error N".
Message ArchiveFailed(int code, const std::string& path);

Message NoArchiveChosen();
Message NoFolderChosen();
Message FolderNotEmpty(const std::string& folder);
// The same words as quillbook-tool's.
Message ArchiveNotOpened();
Message ArchiveUnknownVersion();
Message ArchiveUnreadable(int code, const std::string& path);
Message Restored(const std::string& folder);
Message RestoreFailed(int code);

}  // namespace qb::transfer::msg::archive
