#pragma once
// The program's state: what the registry holds, the open diary, and the
// editor's and start-up's flags, one set for the whole program. The
// application owns it and hands it by reference to every window; nothing
// else keeps a copy, and a test can build one, open a window on it and look
// at it afterwards. The parts keep the documented names, so a window reads
// `s.EntryCount` or `s.CurrentDiary` by the names other windows use, while each data operation
// takes only the part it works on: a `Registry`, an `OpenDiary`, or the
// place and key they give.

#include <string>

#include "data/open_diary.h"
#include "data/registry_values.h"

namespace qb {

struct EditorFlags {
  bool EntryModified = false;
  bool EntryEditable = false;
  bool SuppressChangeOnce = false;
  // The next header that WriteCurrentEntry or UpdateHeader writes starts
  // fresh. Creating a diary writes its fresh header itself.
  bool NewDiaryFile = false;
};

// Start-up and the date dialog.
struct StartFlags {
  bool FirstRun = false;
  bool SystemDateUnchanged = true;
};

struct OpenDiaryState : Registry, OpenDiary, EditorFlags, StartFlags {
  std::string AppPath;  // installation directory, ending in '/'

  std::string DiaryPath(int row) const { return AppPath + Row(row).DiaryFileName; }
  std::string RegistryPath() const { return AppPath + "GenInfo.qbg"; }
};

// Where the open diary is and how its records are cut, from its row; a
// record length of 0 (refused by the file layer with 59) when no diary is
// open or its row holds a words setting no diary can have.
inline DiaryPlace OpenDiaryPlace(const OpenDiaryState& s) {
  DiaryPlace place = PlaceOfRow(s.AppPath, s.Row(s.CurrentDiary));
  if (!Registry::IsRow(s.CurrentDiary)) place.record_length = 0;
  return place;
}

}  // namespace qb
