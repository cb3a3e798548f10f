// The encrypted back-up at exit: sealed to the back-up key, named by its
// time, restored with the passphrase alone; the oldest removed only once the
// new one is whole, and never a file that is not one of ours.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "data/archive.h"
#include "data/backup_archive.h"
#include "data/registry.h"
#include "platform/fault_env.h"
#include "support/temp_dir.h"

namespace qb {
namespace {

using test::ReadFile;
using test::WriteFile;

// Sorting makes the listing comparable with a literal list, since a directory gives its names in
// no fixed order.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  EXPECT_TRUE(Env::Default()->ListDirectory(dir, &names).ok());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BackUpArchiveName, IsTheTimeAndOnlyOursAreRecognised) {
  const DateTime t{{1996, 3, 15}, 14, 5, 9};
  EXPECT_EQ(BackUpArchiveName(t), "Quillbook-1996-03-15-140509.qba");
  EXPECT_EQ(BackUpArchiveName(t, 2), "Quillbook-1996-03-15-140509-2.qba");
  for (const char* ours : {"Quillbook-1996-03-15-140509.qba", "Quillbook-2027-12-31-235959-12.qba"})
    EXPECT_TRUE(IsBackUpArchiveName(ours)) << ours;
  // Near misses, in order: no time of day, a small q, a further extension, a letter among the
  // seconds, a dash with no number after it, the registry's name and a foreign name.
  for (const char* other :
       {"Quillbook-1996-03-15.qba", "quillbook-1996-03-15-140509.qba", "Quillbook-1996-03-15-140509.qba.txt",
        "Quillbook-1996-03-15-14050x.qba", "Quillbook-1996-03-15-140509-.qba", "GenInfo.qbg", "notes.qba"})
    EXPECT_FALSE(IsBackUpArchiveName(other)) << other;
}

class BackUpArchiveTest : public ::testing::Test {
 protected:
  // The state and the directory must agree: row 1 names ANN.QBJ, which is written beside a
  // registry encoded from the same state. The key is made from "pear tree", the passphrase the
  // restoring test has to give.
  void SetUp() override {
    s.AppPath = install.slash();
    s.ScrambleKey = {3, 7, 1, 10, 5, 2, 9, 4, 6, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    s.DiaryCount = 1;
    s.Row(1) = {"ANN.QBJ", "Ann Lee", "", 100};
    WriteFile(install.file("ANN.QBJ"), std::string(1632, 'a'));
    std::string registry;
    const Result<std::string> encoded = EncodeRegistry(s, RewrittenFinalSpaces(1));
    ASSERT_TRUE(encoded.ok());
    registry = *encoded;
    WriteFile(install.file("GenInfo.qbg"), registry);
    ASSERT_TRUE(MakeBackUpKey("pear tree", QuickestArchiveKdfCost(), &key).ok());
  }
  // The second is the one part of the time that varies, so a higher second means a newer back-up.
  Status BackUp(Env& env, int keep, int second) {
    std::string written;
    return WriteBackUpArchive(env, s, key, folder.path(), keep, DateTime{{1996, 3, 15}, 14, 5, second}, 0,
                              &written);
  }
  test::TempDir install, folder, restored;
  OpenDiaryState s;
  BackUpKey key;
};

TEST_F(BackUpArchiveTest, OpensWithThePassphraseAloneAndGivesTheInstallationBack) {
  ASSERT_TRUE(BackUp(*Env::Default(), 10, 0).ok());
  ASSERT_EQ(Names(folder.path()), (std::vector<std::string>{"Quillbook-1996-03-15-140500.qba"}));
  ArchiveReader reader(*Env::Default());
  ASSERT_TRUE(reader.Open(folder.file("Quillbook-1996-03-15-140500.qba")).ok());
  EXPECT_EQ(reader.header().kind, kArchiveKindSealed);
  // The reader is handed the passphrase and no BackUpKey, so whatever else it needs must come from
  // the archive.
  ASSERT_TRUE(reader.Unlock("pear tree").ok());
  ASSERT_TRUE(RestoreArchive(*Env::Default(), reader, restored.file("back")).ok());
  EXPECT_EQ(ReadFile(restored.file("back/ANN.QBJ")), ReadFile(install.file("ANN.QBJ")));
  EXPECT_EQ(ReadFile(restored.file("back/GenInfo.qbg")), ReadFile(install.file("GenInfo.qbg")));
}

TEST_F(BackUpArchiveTest, KeepsTheNewestAndRemovesNothingThatIsNotOurs) {
  // Files the program did not write, some with our name pattern.
  WriteFile(folder.file("Quillbook-1990-01-01-000000.qba"), "not an archive");  // our name, no magic
  WriteFile(folder.file("holiday.qba"), "QBARCHIV but not named by us");
  WriteFile(folder.file("notes.txt"), "mine");
  // A link with our name pattern and an old date would be among the first to go if the name alone
  // decided.
  std::filesystem::create_symlink(install.file("ANN.QBJ"), folder.file("Quillbook-1990-01-02-000000.qba"));
  // With three kept, second 3 pushes out second 0 and second 4 pushes out second 1. The four
  // foreign files do not count towards the three.
  for (int second = 0; second < 5; ++second) ASSERT_TRUE(BackUp(*Env::Default(), 3, second).ok());
  ASSERT_TRUE(BackUp(*Env::Default(), 3, 4).ok());  // the same second again
  // The name for second 4 was taken, so the sixth back-up got -2 and 140502 made room for it. The
  // sort goes by character code: a dash comes before a dot, and capitals before small letters.
  EXPECT_EQ(Names(folder.path()),
            (std::vector<std::string>{"Quillbook-1990-01-01-000000.qba", "Quillbook-1990-01-02-000000.qba",
                                      "Quillbook-1996-03-15-140503.qba", "Quillbook-1996-03-15-140504-2.qba",
                                      "Quillbook-1996-03-15-140504.qba", "holiday.qba", "notes.txt"}));
  EXPECT_EQ(ReadFile(install.file("ANN.QBJ")), std::string(1632, 'a')) << "a link's target is never touched";
}

TEST_F(BackUpArchiveTest, AFailedBackUpRemovesNoOlderOne) {
  for (int second = 0; second < 2; ++second) ASSERT_TRUE(BackUp(*Env::Default(), 2, second).ok());
  // Two back-ups stand at a limit of two, so one more that succeeded would push out the oldest.
  // The unchanged listing shows that removal waits for the new archive, and that no part-written
  // file stays behind.
  const std::vector<std::string> before = Names(folder.path());
  FaultEnv full;
  full.DiskFullAfter(100);
  EXPECT_EQ(BackUp(full, 2, 9).code(), err::kDiskFull);
  EXPECT_EQ(Names(folder.path()), before);
  std::string written;
  // The folder does not exist, and the writer reports that instead of making it.
  EXPECT_EQ(
      WriteBackUpArchive(*Env::Default(), s, key, folder.file("gone"), 2, DateTime{}, 0, &written).code(),
      err::kPathNotFound);
  EXPECT_EQ(Names(folder.path()), before);
}

}  // namespace
}  // namespace qb
