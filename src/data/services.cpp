/*
 * Supplies the default progress and clock, each one shared instance built on first call.
 */
#include "data/services.h"

namespace qb {

Progress& NoProgress() {
  static Progress none;
  return none;
}

Clock& SystemClock() {
  static ProgramClock clock;
  return clock;
}

}  // namespace qb
