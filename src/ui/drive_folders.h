#pragma once
// The folders that stand for drives A: and B: when neither the command line
// nor the environment names one: picked with the standard folder chooser,
// refused when they would put the diaries at risk, and remembered in the
// user's configuration (QSettings), not in the registry: they belong to the
// person and the machine, not to the installation's files.

#include <string>

#include "ui/context.h"

class QWidget;

namespace qb {

// The window name of the folder chooser, as tests find it.
inline constexpr char kDriveFolderChooser[] = "frmDriveFolder";

// Start-up: the remembered folders stand for the drives not given otherwise.
void TakeRememberedDriveFolders(Drives& drives);
// The folder remembered for drive `letter`, "" when none.
std::string RememberedDriveFolder(char letter);
void ForgetRememberedDriveFolders();

// Shows the folder chooser for drive `letter` (again after a refused folder)
// until the user picks a folder that may stand for it, or cancels. A folder
// picked stands for the drive at once and is remembered. True when one was.
bool ChooseDriveFolder(AppContext& ctx, char letter, QWidget* parent);

// Before a key disk, an export or an import uses drive `letter`: when no
// folder stands for it, the chooser asks for one. False when the drive is
// still unset; the caller then says the disk is not ready, since a drive
// without a folder is a drive without a disk.
bool DriveFolderReady(AppContext& ctx, char letter, QWidget* parent);

}  // namespace qb
