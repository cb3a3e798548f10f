#include "data/failure.h"

#include "data/messages.h"

namespace qb {

void CloseDiaryState(OpenDiaryState& s) {
  s.CurrentDiary = 0;
  s.Close();
}

void ReportDataFileFailure(OpenDiaryState& s, Services& svc, int code) {
  svc.messages->show(data::msg::DataFileFailure(code));
  // The registry is rewritten at exit, so this also keeps later exits from
  // copying a diary that may be damaged over its last good back-up.
  s.BackupOnExit = 0;
  CloseDiaryState(s);
}

}  // namespace qb
