#pragma once
// The one report of a failed diary-file access: message, back-up switched
// off for this run and the next, the diary closed.

#include "data/services.h"
#include "data/state.h"

namespace qb {

void ReportDataFileFailure(OpenDiaryState& s, Services& svc, int code);

// Closes the open diary in the state (CurrentDiary, EntryCount, EntryText,
// RecordNumber), as the failure path and the openers do.
void CloseDiaryState(OpenDiaryState& s);

}  // namespace qb
