#pragma once
// What a failed access to the open diary's file does to the state: back-ups
// switched off for this run and the next, the diary closed. The window shows
// its message from the Status this returns.

#include "data/state.h"
#include "platform/status.h"

namespace qb {

// Closes the diary after `failure` of its file and returns the failure
// marked as one (Outcome::kDiaryFileFailed), for the window to report.
Status DiaryFileFailed(OpenDiaryState& s, Status failure);

// Closes the open diary in the state (CurrentDiary, EntryCount, EntryText,
// RecordNumber), as the failure path and the openers do.
void CloseDiaryState(OpenDiaryState& s);

}  // namespace qb
