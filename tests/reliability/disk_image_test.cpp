// The power-cut model the crash sweep judges by: what survives of writes,
// syncs, renames and directory syncs.
#include <gtest/gtest.h>

#include "disk_image.h"
#include "support/table_rows.h"

namespace qb::test {
using qb::test::PrintTo;
namespace {

using K = FaultEnv::Operation;

// The number given here is how later Write and Sync steps of a row refer to the file, since they
// carry no name; a row therefore opens a file before it writes to it. "old" is opened without
// `create`, being there from the start. The braces fill LoggedOperation by position, so these
// helpers depend on the order of its fields.
LoggedOperation Open(int file, const std::string& name, bool create = false) {
  return {K::kOpen, file, name, "", create, 0, ""};
}
// The offset counts from the start of the file: "ab" at 2 turns "0123456789" into "01ab456789",
// and at 12 it leaves two zero bytes after the old ten, 14 bytes in all.
LoggedOperation Write(int file, uint64_t offset, const std::string& data) {
  return {K::kWrite, file, "", "", false, offset, data};
}
// This covers the file's bytes and not its name: a new file that was synced is still expected to
// be gone until the folder holding it is synced too.
LoggedOperation Sync(int file) {
  return {K::kSync, file, "", "", false, 0, ""};
}
// Neither name is tied to an open file, so the file number stays 0; a file opened before its
// folder is renamed goes on being written under its old number.
LoggedOperation Rename(const std::string& from, const std::string& to) {
  return {K::kRename, 0, from, to, false, 0, ""};
}
// An empty name means the installation folder itself. Its sync keeps the names directly in it, not
// those inside its folders: "A/new" needs SyncFolder("A").
LoggedOperation SyncFolder(const std::string& folder) {
  return {K::kSyncDirectory, 0, folder, "", false, 0, ""};
}
// The new folder's own name lasts only once its parent is synced; SyncFolder("h") keeps what is in
// "h", not "h" itself.
LoggedOperation MakeFolder(const std::string& folder) {
  return {K::kCreateDirectory, 0, folder, "", false, 0, ""};
}
// A row may log this for a folder that still holds a file; the folder is then expected to stay.
LoggedOperation RemoveFolder(const std::string& folder) {
  return {K::kRemoveDirectory, 0, folder, "", false, 0, ""};
}
LoggedOperation Remove(const std::string& name) {
  return {K::kRemove, 0, name, "", false, 0, ""};
}

// Rows are filled by position, and one that stops after `synced` expects no folders in either
// state. A folder given in `start` is durable from the beginning, so it has to be listed again
// wherever it should survive.
struct ImageRow {
  const char* name;
  std::vector<LoggedOperation> ops;
  Files written, synced;
  // Folders there before (besides none), and after in either state.
  Folders start = {}, written_folders = {}, synced_folders = {};
};

class DiskImageModel : public ::testing::TestWithParam<ImageRow> {};

// Each row gets a fresh image whose "old" is already durable, so both expected maps must account
// for it even when the row never touches it.
TEST_P(DiskImageModel, KeepsWhatWasWrittenAndWhatWasSynced) {
  DiskImage disk(Files{{"old", "0123456789"}}, GetParam().start);
  for (const LoggedOperation& op : GetParam().ops) disk.Apply(op);
  // Whole maps are compared, so a file left over fails the row just as a missing one does.
  EXPECT_EQ(disk.Written(), GetParam().written);
  EXPECT_EQ(disk.Synced(), GetParam().synced);
  // Folders are checked separately because an empty one would not show among the files.
  EXPECT_EQ(disk.WrittenFolders(), GetParam().written_folders);
  EXPECT_EQ(disk.SyncedFolders(), GetParam().synced_folders);
}

// The operations run in the order listed, and that order decides the outcome. In
// NewFileNamedBeforeItsDataIsEmpty the folder sync keeps the name "new", but without Sync(1) its
// "x" is lost, leaving an empty file. Strings with zero bytes are given their length, 14, as they
// would otherwise end at the first zero.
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
     {{"old", "0123456789"}},
     {"A"},
     {"A"},
     {"A"}},
    {"WriteBeyondTheEndGrowsTheFile",
     {Open(1, "old"), Write(1, 12, "ab"), Sync(1)},
     {{"old", std::string("0123456789\0\0ab", 14)}},
     {{"old", std::string("0123456789\0\0ab", 14)}}},
    // A folder filled, synced and renamed, step by step, as a restore does.
    {"FolderWhoseParentWasNotSyncedIsGoneWithItsFiles",
     {MakeFolder("h"), Open(1, "h/f", true), Write(1, 0, "x"), Sync(1), SyncFolder("h")},
     {{"old", "0123456789"}, {"h/f", "x"}},
     {{"old", "0123456789"}},
     {},
     {"h"},
     {}},
    {"FolderSyncedInItsParentKeepsOnlyItsOwnSyncedNames",
     {MakeFolder("h"), SyncFolder(""), Open(1, "h/f", true), Write(1, 0, "x"), Sync(1)},
     {{"old", "0123456789"}, {"h/f", "x"}},
     {{"old", "0123456789"}},
     {},
     {"h"},
     {"h"}},
    {"RenamedFolderTakesItsDurableFilesAlong",
     {MakeFolder("h"), Open(1, "h/f", true), Write(1, 0, "x"), Sync(1), SyncFolder("h"), Rename("h", "r"),
      SyncFolder("")},
     {{"old", "0123456789"}, {"r/f", "x"}},
     {{"old", "0123456789"}, {"r/f", "x"}},
     {},
     {"r"},
     {"r"}},
    {"RenameOfAFolderWithoutItsParentsSyncLeavesItUnderItsOldName",
     {MakeFolder("h"), SyncFolder(""), Open(1, "h/f", true), Write(1, 0, "x"), Sync(1), SyncFolder("h"),
      Rename("h", "r")},
     {{"old", "0123456789"}, {"r/f", "x"}},
     {{"old", "0123456789"}, {"h/f", "x"}},
     {},
     {"r"},
     {"h"}},
    {"FolderRenamedOntoAnEmptyOneReplacesIt",
     {MakeFolder("h"), Open(1, "h/f", true), Write(1, 0, "x"), Sync(1), SyncFolder("h"), Rename("h", "r"),
      SyncFolder("")},
     {{"old", "0123456789"}, {"r/f", "x"}},
     {{"old", "0123456789"}, {"r/f", "x"}},
     {"r"},
     {"r"},
     {"r"}},
    {"FolderIsNotRenamedOntoOneThatHoldsFiles",
     {MakeFolder("h"), Open(1, "h/f", true), Write(1, 0, "x"), Rename("h", "old")},
     {{"old", "0123456789"}, {"h/f", "x"}},
     {{"old", "0123456789"}},
     {},
     {"h"},
     {}},
    {"WriteThroughAnOpenFileFollowsItsFolderToItsNewName",
     {MakeFolder("h"), Open(1, "h/f", true), Rename("h", "r"), Write(1, 0, "late"), Sync(1), SyncFolder("r"),
      SyncFolder("")},
     {{"old", "0123456789"}, {"r/f", "late"}},
     {{"old", "0123456789"}, {"r/f", "late"}},
     {},
     {"r"},
     {"r"}},
    {"EmptiedFolderRemovedStaysUntilItsParentIsSynced",
     {Open(1, "e/f", true), Write(1, 0, "x"), Sync(1), SyncFolder("e"), Remove("e/f"), SyncFolder("e"),
      RemoveFolder("e")},
     {{"old", "0123456789"}},
     {{"old", "0123456789"}},
     {"e"},
     {},
     {"e"}},
    {"FolderHoldingAFileIsNotRemoved",
     {Open(1, "e/f", true), Write(1, 0, "x"), RemoveFolder("e")},
     {{"old", "0123456789"}, {"e/f", "x"}},
     {{"old", "0123456789"}},
     {"e"},
     {"e"},
     {"e"}},
};

// ValuesIn copies the rows while the program's statics are being set up, so kImages has to be
// defined above this line. A new row becomes a test of its own without further code.
INSTANTIATE_TEST_SUITE_P(Rows, DiskImageModel, ::testing::ValuesIn(kImages), RowName());

}  // namespace
}  // namespace qb::test
