// The power-cut model the crash sweep judges by: what survives of writes,
// syncs, renames and directory syncs.
#include <gtest/gtest.h>

#include "disk_image.h"
#include "support/table_rows.h"

namespace qb::test {
using qb::test::PrintTo;
namespace {

using K = FaultEnv::Operation;

// The number ties later writes and syncs to this file; create matters only when the name is not
// there yet.
LoggedOperation Open(int file, const std::string& name, bool create = false) {
  return {K::kOpen, file, name, "", create, 0, ""};
}
// Carries no name, as Apply finds the file by its number; without an earlier Open of that number
// the write changes nothing.
LoggedOperation Write(int file, uint64_t offset, const std::string& data) {
  return {K::kWrite, file, "", "", false, offset, data};
}
LoggedOperation Sync(int file) {
  return {K::kSync, file, "", "", false, 0, ""};
}
// Goes by names alone, so the file number is an unused 0.
LoggedOperation Rename(const std::string& from, const std::string& to) {
  return {K::kRename, 0, from, to, false, 0, ""};
}
LoggedOperation SyncFolder(const std::string& folder) {
  return {K::kSyncDirectory, 0, folder, "", false, 0, ""};
}

using Files = std::map<std::string, std::string>;

// Both maps are the complete directory expected after ops, so a file too many fails a row just as
// a missing one does.
struct ImageRow {
  const char* name;
  std::vector<LoggedOperation> ops;
  Files written, synced;
};

class DiskImageModel : public ::testing::TestWithParam<ImageRow> {};

TEST_P(DiskImageModel, KeepsWhatWasWrittenAndWhatWasSynced) {
  // Each row starts from this one durable file, whose digits show their own offsets: "ab" written
  // at 2 gives "01ab456789".
  DiskImage disk(Files{{"old", "0123456789"}});
  for (const LoggedOperation& op : GetParam().ops) disk.Apply(op);
  EXPECT_EQ(disk.Written(), GetParam().written);
  EXPECT_EQ(disk.Synced(), GetParam().synced);
}

// Rows differ mostly in which sync is left out or comes too early. In the second, "ab" is synced
// before "z" is written at 0, so the synced state keeps "01ab456789" while the written one has
// "z1ab456789". A new file needs both its own sync and its folder's: without the first it is
// empty, without the second it is gone. In the last, writing at 12 in a ten-byte file leaves two
// zero bytes, and the length 14 is given because a plain literal would stop at the first of them.
const ImageRow kImages[] = {
    {"UnsyncedWriteInPlaceIsLost",
     {Open(1, "old"), Write(1, 2, "ab")},
     {{"old", "01ab456789"}},
     {{"old", "0123456789"}}},
    {"SyncedWriteInPlaceStays",
     {Open(1, "old"), Write(1, 2, "ab"), Sync(1), Write(1, 0, "z")},
     {{"old", "z1ab456789"}},
     {{"old", "01ab456789"}}},
    {"NewFileWithoutFolderSyncIsGone",
     {Open(1, "new", true), Write(1, 0, "x"), Sync(1)},
     {{"old", "0123456789"}, {"new", "x"}},
     {{"old", "0123456789"}}},
    {"NewFileNamedBeforeItsDataIsEmpty",
     {Open(1, "new", true), Write(1, 0, "x"), SyncFolder("")},
     {{"old", "0123456789"}, {"new", "x"}},
     {{"old", "0123456789"}, {"new", ""}}},
    {"RenameOverIsDurableAfterTheFolderSync",
     {Open(1, ".old.tmp-1", true), Write(1, 0, "new"), Sync(1), Rename(".old.tmp-1", "old"), SyncFolder("")},
     {{"old", "new"}},
     {{"old", "new"}}},
    {"RenameOverWithoutFolderSyncKeepsTheOldFile",
     {Open(1, ".old.tmp-1", true), Write(1, 0, "new"), Sync(1), Rename(".old.tmp-1", "old")},
     {{"old", "new"}},
     {{"old", "0123456789"}}},
    {"AnotherFoldersSyncKeepsNothingHere",
     {Open(1, "A/new", true), Write(1, 0, "x"), Sync(1), SyncFolder("")},
     {{"old", "0123456789"}, {"A/new", "x"}},
     {{"old", "0123456789"}}},
    {"WriteBeyondTheEndGrowsTheFile",
     {Open(1, "old"), Write(1, 12, "ab"), Sync(1)},
     {{"old", std::string("0123456789\0\0ab", 14)}},
     {{"old", std::string("0123456789\0\0ab", 14)}}},
};

INSTANTIATE_TEST_SUITE_P(Rows, DiskImageModel, ::testing::ValuesIn(kImages), RowName());

}  // namespace
}  // namespace qb::test
