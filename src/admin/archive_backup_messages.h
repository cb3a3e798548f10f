/*
 * Holds the wording in two forms: constants that the windows translate while they build their
 * controls, and functions that return a complete Message ready for the message service.
 */
#pragma once
// Every text of the encrypted back-up in Settings and of its passphrase
// window, shared by the windows and their tests.

#include "platform/message_service.h"

namespace qb::admin::msg::archive_backup {

inline constexpr char kFrame[] = QB_TR_NOOP("Quillbook", "Encrypted back-up");
// The letter after & is the control's Alt key. The box uses F, W, K and U, so another text in it
// needs a different letter.
inline constexpr char kOnExit[] = QB_TR_NOOP("Quillbook", "Back up to a &folder on exit");
inline constexpr char kBrowse[] = QB_TR_NOOP("Quillbook", "Bro&wse...");
inline constexpr char kFolderName[] = QB_TR_NOOP("Quillbook", "Back-up folder");
inline constexpr char kKeep[] = QB_TR_NOOP("Quillbook", "&Keep:");
inline constexpr char kKeepName[] = QB_TR_NOOP("Quillbook", "Back-ups to keep");
// Starts with a space because the spin box puts the suffix straight after the number, as in "5
// archives".
inline constexpr char kKeepSuffix[] = QB_TR_NOOP("Quillbook", " archives");
inline constexpr char kChangePassphrase[] = QB_TR_NOOP("Quillbook", "Change Back-&up Passphrase...");
inline constexpr char kChooseFolder[] = QB_TR_NOOP("Quillbook", "Choose a Folder for the Encrypted Back-ups");

// Serves both as the window's title and as the caption of the messages below.
inline constexpr char kPassphraseCaption[] = QB_TR_NOOP("Quillbook", "Back-up Passphrase");
inline constexpr char kPassphrasePrompt[] = QB_TR_NOOP(
    "Quillbook",
    "The back-ups Quillbook writes on exit are encrypted.  Choose the passphrase that will open them; it is "
    "not asked at exit, and Quillbook keeps no copy of it.");
// The passphrase window has Alt keys of its own: P, T and C.
inline constexpr char kPassphrase[] = QB_TR_NOOP("Quillbook", "&Passphrase:");
inline constexpr char kPassphraseAgain[] = QB_TR_NOOP("Quillbook", "&Type it again:");
inline constexpr char kOk[] = QB_TR_NOOP("Quillbook", "OK");
inline constexpr char kCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");

Message NoPassphrase();
Message PassphrasesDiffer();
Message KeyNotMade();
// After "Change Back-up Passphrase...": the archives written before keep theirs.
Message PassphraseChanged();

}  // namespace qb::admin::msg::archive_backup
