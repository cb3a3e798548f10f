// The exit's back-up copy, without windows.
#include <gtest/gtest.h>

#include "data/backup.h"
#include "platform/fault_env.h"
#include "support/temp_dir.h"

namespace qb {
namespace {

// The name before the extension keeps its letters and case, and the new extension is lower case.
TEST(BackupFileName, DropsTheExtensionAndAddsBak) {
  EXPECT_EQ(BackupFileName("ANN.QBJ"), "ANN.bak");
  EXPECT_EQ(BackupFileName("JOHNSMIT.QBJ"), "JOHNSMIT.bak");
  EXPECT_EQ(BackupFileName("A.QBJ"), "A.bak");
  EXPECT_EQ(BackupFileName("QBJ"), "QBJ.bak");  // too short to have an extension
}

// The diary and its back-up start with different texts, so each test can tell from the contents
// whether the copy happened. Row 1 is the row the tests pass to BackUpDiary.
struct BackupFixture : ::testing::Test {
  BackupFixture() {
    s.AppPath = dir.slash();
    s.DiaryCount = 1;
    s.Row(1).DiaryFileName = "ANN.QBJ";
    test::WriteFile(dir.file("ANN.QBJ"), "today's diary");
    test::WriteFile(dir.file("ANN.bak"), "yesterday's back-up");
  }
  test::TempDir dir;
  OpenDiaryState s;
};

TEST_F(BackupFixture, CopiesTheDiaryOverItsBackUp) {
  ASSERT_TRUE(BackUpDiary(*Env::Default(), s, 1).ok());
  EXPECT_EQ(test::ReadFile(dir.file("ANN.bak")), "today's diary");
  EXPECT_EQ(test::ReadFile(dir.file("ANN.QBJ")), "today's diary");
}

TEST_F(BackupFixture, AFailedCopyKeepsTheLastGoodBackUp) {
  for (int code : {err::kDiskFull, err::kDeviceIO}) {
    // A new environment for each code, so that the first write is counted afresh. The second pass
    // still expects yesterday's text, which holds because the first failure left the file alone.
    FaultEnv env;
    env.FailNthWrite(1, code);
    EXPECT_EQ(BackUpDiary(env, s, 1).code(), code);
    EXPECT_EQ(test::ReadFile(dir.file("ANN.bak")), "yesterday's back-up");
  }
}

TEST_F(BackupFixture, AMissingDiaryFileFailsAndLeavesTheBackUp) {
  s.Row(1).DiaryFileName = "GONE.QBJ";
  // The old back-up must survive a source that cannot be opened.
  test::WriteFile(dir.file("GONE.bak"), "old");
  EXPECT_EQ(BackUpDiary(*Env::Default(), s, 1).code(), err::kFileNotFound);
  EXPECT_EQ(test::ReadFile(dir.file("GONE.bak")), "old");
}

}  // namespace
}  // namespace qb
