#pragma once
// Closing the program, after the main window has recorded the pending edit:
// the registry is written back, then every diary file is backed up, then
// the encrypted back-up is written.

#include "ui/context.h"

namespace qb {

// The whole exit, in order. Nothing here shows the main window again.
void RunExitSteps(AppContext& ctx);

// A registry that could not be read whole is left as it is: rewriting it from
// the values read before the failure could replace the installation's key
// with a part of it, and every diary with it.
void SaveRegistryAtExit(AppContext& ctx);

// Copies every registered diary to its back-up, when BackupOnExit is on. One
// diary that cannot be copied does not keep the others from their back-up;
// "No Back-Up" comes once, at the end. A full disk stops at once with
// "Hard Drive Full": every copy after it would fail the same way.
void BackUpEveryDiary(AppContext& ctx);

// When Settings has it on, an archive of the installation sealed to the
// back-up key goes into the chosen folder (no passphrase is asked), and the
// oldest beyond the number kept are removed. A failure has its own message
// and changes nothing else.
void ArchiveBackUpAtExit(AppContext& ctx);

}  // namespace qb
