#pragma once
// What a crash leaves behind: the temporary files of a whole-file
// replacement (".NAME.tmp-" + 16 hexadecimal digits, ".NAME.QBJ.tmp-new"),
// and the work files of an import or a reconfigure ("Merge.mrg",
// "YouSeeMe.Not") or of an export ("TempFile.part"). Nothing removes them
// once their process is gone, so a start removes them, and only them:
// regular files under the names the program makes, in the installation
// folder and the drive folders, and never one that could be the only copy
// of something.

#include <cstdint>
#include <string>
#include <vector>

#include "data/state.h"
#include "platform/env.h"

namespace qb {

// A diary file that ends in part of a record.
struct TornRecord {
  std::string path;
  uint64_t bytes = 0;  // the part's length
  bool cut = false;    // cut off; else left as it is, for the opening to judge
  bool operator==(const TornRecord&) const = default;
};

struct LeftoverSweep {
  std::vector<std::string> removed, kept;  // paths
  std::vector<TornRecord> torn;
};

// Whether `name` is a temporary name of a whole-file replacement; `target`
// gets the name of the file it was to replace.
bool IsReplacementTempName(const std::string& name, std::string* target);

// Every registered diary is there and whole: its header reads with the
// installation's key and its file holds every entry the header counts, at
// the words setting the header names (a reconfigure cut short after its
// rename is still whole). Only then can a work file not be the only copy.
// False for a diary that is missing or damaged; a diary that could not be
// read (a failing device, no permission) is that read's failure.
Result<bool> EveryDiaryIsWhole(Env& env, const OpenDiaryState& s);

// Removes the leftovers of the installation `s.AppPath` (whose registry has
// been read whole) and of the drive folders `drive_roots`:
// - a replacement temporary file whose target stands; one beside a missing
//   registry or draft is kept, as it may hold the only copy of the key or of
//   typed text; a back-up's, a change note's and a new diary's always go,
//   since the diary itself is their original;
// - Merge.mrg and YouSeeMe.Not only when EveryDiaryIsWhole;
// - a diary's change note once its header holds the registry's code (the
//   change never reached the header, or was finished);
// - on a drive, TempFile.part and the key-disk file's temporary files;
// - the part of a record after a whole diary's counted records, the trace of
//   a stop inside a new day's append (a failed write is cut back at once, a
//   killed process cannot be), and only when that is proven: the record
//   length is the registry's words setting and the header's, the part is
//   shorter than one record and lies just after the counted records, and
//   every counted record reads as an entry. The file is cut back to whole
//   records, every entry untouched, and the next new day's record goes where
//   the part stood. A diary that ends in part of a record without that proof
//   (a damaged header would give a wrong record length, and a cut by it would
//   take real entries) is left as it is, for the opening to report; either
//   way it is in `torn`.
// Failures to remove are kept, not reported: the next start tries again.
LeftoverSweep RemoveLeftovers(Env& env, const OpenDiaryState& s, const std::vector<std::string>& drive_roots);

}  // namespace qb
