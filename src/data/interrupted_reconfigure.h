#pragma once
// Reconfiguring puts the rewritten diary in place, then records its new
// words setting in the registry. A crash, or a registry that cannot be
// written, between the two leaves a registry row whose record length is not
// the file's. The rewritten file names its own setting in its header, so the
// next opening can finish the change.

#include "data/diary_header.h"
#include "data/services.h"
#include "data/state.h"
#include "platform/status.h"

namespace qb {

// At opening, for a diary that does not read with its registry row's words
// setting: when its header names another setting that gives a whole file
// (the header fits its record, the file holds every counted entry), the row
// takes that setting, the registry is written (its failure passed over on
// the Ok returned, for the window to report; the row holds the setting in
// memory either way) and Ok is returned. Anything else
// is left as damage: kRefused or the failure that kept the header from being
// read, nothing written.
Status FinishInterruptedReconfigure(OpenDiaryState& s, Services& svc);

}  // namespace qb
