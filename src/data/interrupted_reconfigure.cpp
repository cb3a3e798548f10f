#include "data/interrupted_reconfigure.h"

#include "data/diary_file.h"
#include "data/header_check.h"
#include "data/registry.h"

namespace qb {

bool HeaderNamesOtherWords(const OpenDiaryState& s, const std::string& header) {
  const Result<int> words = HeaderWordsSetting(header);
  return words.ok() && *words != s.Row(s.CurrentDiary).WordsSetting;
}

bool FinishInterruptedReconfigure(OpenDiaryState& s, Services& svc) {
  if (s.CurrentDiary < 1 || s.CurrentDiary > kMaxDiaries || svc.env == nullptr) return false;
  RegistryRow& row = s.Row(s.CurrentDiary);
  // A reconfigure leaves the row the setting it had, one a diary can have; a
  // row whose setting is out of range is damage of the registry's own.
  if (row.WordsSetting < kMinWords || row.WordsSetting > kMaxWords) return false;
  const Result<HeaderStart> start = ReadHeaderStart(*svc.env, s.DiaryPath(s.CurrentDiary), s.ScrambleKey);
  if (!start.ok()) return false;
  const Result<ReinstatableHeader> header = CheckReinstatableHeader(*start);
  if (!header.ok() || header->words == row.WordsSetting) return false;
  // The password is still the prompt's to check, as the diary is read again.
  row.WordsSetting = header->words;
  (void)WriteRegistry(s, svc);
  return true;
}

}  // namespace qb
