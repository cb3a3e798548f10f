#include "data/interrupted_reconfigure.h"

#include "data/diary_file.h"
#include "data/header_check.h"
#include "data/registry.h"

namespace qb {

Status FinishInterruptedReconfigure(OpenDiaryState& s, Services& svc) {
  if (s.CurrentDiary < 1 || s.CurrentDiary > kMaxDiaries || svc.env == nullptr)
    return Status::Error(err::kRefused, "no diary is open");
  RegistryRow& row = s.Row(s.CurrentDiary);
  // A reconfigure leaves the row the setting it had, one a diary can have; a
  // row whose setting is out of range is damage of the registry's own.
  if (row.WordsSetting < kMinWords || row.WordsSetting > kMaxWords)
    return Status::Error(err::kRefused, "the row's words setting is no diary's");
  const Result<HeaderStart> start = ReadHeaderStart(*svc.env, s.DiaryPath(s.CurrentDiary), s.ScrambleKey);
  if (!start.ok()) return start.status();
  const Result<ReinstatableHeader> header = CheckReinstatableHeader(*start);
  if (!header.ok()) return header.status();
  if (header->words == row.WordsSetting)
    return Status::Error(err::kRefused, "the header names the row's own words setting");
  // The password is still the prompt's to check, as the diary is read again.
  row.WordsSetting = header->words;
  // Written again at exit; the row holds the setting in memory either way,
  // so a registry that cannot be rewritten now is reported and passed over.
  return Status::Ok().After(WriteRegistry(s, svc));
}

}  // namespace qb
