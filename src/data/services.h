#pragma once
// What the data layer needs from its surroundings, handed in by the caller:
// files, clock and progress. Each one is always there: a caller without a
// screen keeps the defaults. The data layer shows no message; its Status
// says what happened, and the window reports it.

#include "data/progress.h"
#include "platform/clock.h"
#include "platform/env.h"

namespace qb {

// The clock of a caller that sets none: the system's.
Clock& SystemClock();

struct Services {
  Env* env = Env::Default();
  Clock* clock = &SystemClock();
  Progress* progress = &NoProgress();
};

}  // namespace qb
