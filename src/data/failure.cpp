#include "data/failure.h"

namespace qb {

void CloseDiaryState(OpenDiaryState& s) {
  s.CurrentDiary = 0;
  s.Close();
}

Status DiaryFileFailed(OpenDiaryState& s, Status failure) {
  // The registry is rewritten at exit, so this also keeps later exits from
  // copying a diary that may be damaged over its last good back-up.
  s.BackupOnExit = 0;
  CloseDiaryState(s);
  return std::move(failure).As(Outcome::kDiaryFileFailed);
}

}  // namespace qb
