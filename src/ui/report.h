#pragma once
// The one way a window turns a data operation's Status into what the person
// sees: every window folder reports through here, so one failure reads the
// same whichever window met it, and at the moment the operation returns.

#include "platform/status.h"
#include "ui/context.h"

namespace qb {

// Shows the message of each failure `st` carries (those the operation went
// past first, then its own outcome's); a plain failure shows nothing, its
// message being the window's own. Returns st.ok().
bool Report(AppContext& ctx, const Status& st);

// A failure of the open diary's file met by a window (`code`): the diary is
// closed, back-ups are off, and "Error  N" is shown.
void ReportDataFileFailure(AppContext& ctx, int code);

// For a caller whose next step is the same whatever the outcome, because the
// failure has been reported and the state left to match (a closed diary,
// back-ups switched off). Says so where the reader of the call sees it.
inline void AlreadyReported(const Status&) {}

// The open diary's current entry read for a window (the data layer's
// ReadCurrentEntry), its failure reported; a header read for the current day
// puts its editor font on the main window.
Status ReadCurrentEntry(AppContext& ctx);
// The pending entry stored (WriteCurrentEntry) and the current day read
// back, its failure reported and the header's font applied.
Status WriteCurrentEntry(AppContext& ctx);

}  // namespace qb
