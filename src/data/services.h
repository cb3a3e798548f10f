#pragma once
// What the data layer needs from its surroundings, handed in by the caller:
// files, clock, message boxes and progress. Each one is always there: a
// caller without a screen keeps the defaults, which show nothing.

#include "data/progress.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "platform/message_service.h"

namespace qb {

// The clock of a caller that sets none: the system's.
Clock& SystemClock();
// The message boxes of a caller without a screen: none shown, each one
// answered with its first button.
MessageService& NoMessages();

struct Services {
  Env* env = Env::Default();
  Clock* clock = &SystemClock();
  MessageService* messages = &NoMessages();
  Progress* progress = &NoProgress();
};

}  // namespace qb
