#pragma once
// Creating a diary: its file with a fresh header, then its registry row.

#include "data/services.h"
#include "data/state.h"
#include "platform/status.h"

namespace qb {

// The new-diary wizard's Create New once its checks have passed: `row` is
// added as the next registry row and opened as the current diary. The file
// appears whole or not at all (written under a temporary name, synced,
// renamed into place), and before the registry names it. When the file or
// the registry cannot be written the failure is returned (a full disk as
// Outcome::kEntryDiskFull, others as a data-file or registry failure), no row
// is added, no file of the new diary is left and no diary is open, so the
// same diary can be created again once the fault is gone.
// Ten registered diaries are refused with kRefused, nothing changed.
Status CreateNewDiary(OpenDiaryState& s, Services& svc, const RegistryRow& row);

}  // namespace qb
