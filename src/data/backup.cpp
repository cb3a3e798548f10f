/*
 * Takes the diary's name from its registry row and copies the file to the derived name, both under
 * AppPath.
 */
#include "data/backup.h"

namespace qb {

std::string BackupFileName(std::string_view diary_file) {
  // A name of four characters or fewer stays whole: "ABC" gives "ABC.bak".
  const std::string_view stem =
      diary_file.size() > 4 ? diary_file.substr(0, diary_file.size() - 4) : diary_file;
  return std::string(stem) + ".bak";
}

Status BackUpDiary(Env& env, const OpenDiaryState& s, int row) {
  const std::string& name = s.Row(row).DiaryFileName;
  return CopyFileAtomically(env, s.AppPath + name, s.AppPath + BackupFileName(name));
}

}  // namespace qb
