// What a stopped restore leaves beside its target (its hidden folder, with a
// readable copy of some diaries in it) is cleared by the next restore into
// the same folder, and only that: a folder of another target, a name that
// is not quite ours, a folder holding more than files, a link or a file
// under our name all stay as they are.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "data/archive.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"
#include "sweep_support.h"

namespace qb::test {
using qb::test::PrintTo;
namespace {

constexpr char kPassphrase[] = "leftover passphrase";

enum class Shape { kFolderWithFiles, kEmptyFolder, kFolderWithAFolder, kLinkToAFolder, kFile };

struct LeftoverRow {
  const char* name;
  std::string leftover;  // its name beside the target "back"
  Shape shape;
  bool cleared;
};

const LeftoverRow kLeftovers[] = {
    {"StoppedRestoreWithSomeFiles", ".back.restore-0123456789abcdef", Shape::kFolderWithFiles, true},
    {"StoppedBeforeItsFirstFile", ".back.restore-00000000000000ff", Shape::kEmptyFolder, true},
    {"AnotherTargetsRestore", ".other.restore-0123456789abcdef", Shape::kFolderWithFiles, false},
    {"FewerDigits", ".back.restore-0123456789abcde", Shape::kFolderWithFiles, false},
    {"CapitalDigits", ".back.restore-0123456789ABCDEF", Shape::kFolderWithFiles, false},
    {"NotHidden", "back.restore-0123456789abcdef", Shape::kFolderWithFiles, false},
    {"HoldingAFolder", ".back.restore-0123456789abcdee", Shape::kFolderWithAFolder, false},
    {"ALinkToAFolder", ".back.restore-0123456789abcded", Shape::kLinkToAFolder, false},
    {"AFile", ".back.restore-0123456789abcdec", Shape::kFile, false},
};

class RestoreLeftovers : public ::testing::TestWithParam<LeftoverRow> {};

TEST_P(RestoreLeftovers, TheNextRestoreClearsOnlyAStoppedRestoresFolder) {
  const LeftoverRow& row = GetParam();
  TempDir top;
  const std::string archive = top.file("diaries.qba");
  const std::vector<ArchiveMember> members = {{"GenInfo.qbg", "", std::string("the registry\r\n")},
                                              {"ANN.QBJ", "", std::string(5000, 'a')}};
  ArchiveOpening opening;
  ASSERT_TRUE(PassphraseOpening(kPassphrase, QuickestArchiveKdfCost(), &opening).ok());
  ASSERT_TRUE(WriteArchive(*Env::Default(), archive, opening, members, 0).ok());

  // Given what a stopped restore (or something like it) left beside "back".
  const std::string leftover = top.file(row.leftover);
  const std::string elsewhere = top.subdir("elsewhere");
  WriteFile(elsewhere + "/ANN.QBJ", "not ours");
  switch (row.shape) {
    case Shape::kFolderWithFiles:
      ASSERT_EQ(::mkdir(leftover.c_str(), 0700), 0);
      WriteFile(leftover + "/GenInfo.qbg", "the registry\r\n");
      WriteFile(leftover + "/ANN.QBJ", std::string(3000, 'a'));
      break;
    case Shape::kEmptyFolder:
      ASSERT_EQ(::mkdir(leftover.c_str(), 0700), 0);
      break;
    case Shape::kFolderWithAFolder:
      ASSERT_EQ(::mkdir(leftover.c_str(), 0700), 0);
      WriteFile(leftover + "/ANN.QBJ", std::string(3000, 'a'));
      ASSERT_EQ(::mkdir((leftover + "/sub").c_str(), 0700), 0);
      break;
    case Shape::kLinkToAFolder:
      ASSERT_EQ(::symlink(elsewhere.c_str(), leftover.c_str()), 0);
      break;
    case Shape::kFile:
      WriteFile(leftover, "a file of the user's");
      break;
  }
  const auto files_before = FilesIn(top.path());
  const auto folders_before = FoldersIn(top.path());

  // When the archive is restored into "back".
  ArchiveReader reader(*Env::Default());
  ASSERT_TRUE(reader.Open(archive).ok());
  ASSERT_TRUE(reader.Unlock(kPassphrase).ok());
  ASSERT_TRUE(RestoreArchive(*Env::Default(), reader, top.file("back")).ok());

  // Then the copy is whole, and the leftover is gone or untouched.
  const auto files = FilesIn(top.path());
  EXPECT_EQ(Get(files, "back/GenInfo.qbg"), "the registry\r\n");
  EXPECT_EQ(Get(files, "back/ANN.QBJ"), std::string(5000, 'a'));
  auto expected_files = files_before;
  auto expected_folders = folders_before;
  if (row.cleared) {
    std::erase_if(expected_files, [&](const auto& f) { return f.first.starts_with(row.leftover + "/"); });
    expected_folders.erase(row.leftover);
  }
  auto left_files = files;
  std::erase_if(left_files, [](const auto& f) { return f.first.starts_with("back/"); });
  auto left_folders = FoldersIn(top.path());
  left_folders.erase("back");
  EXPECT_EQ(left_files, expected_files);
  EXPECT_EQ(left_folders, expected_folders);
  EXPECT_EQ(Env::Default()->IsSymbolicLink(leftover), row.shape == Shape::kLinkToAFolder);
}

INSTANTIATE_TEST_SUITE_P(Rows, RestoreLeftovers, ::testing::ValuesIn(kLeftovers), RowName());

}  // namespace
}  // namespace qb::test
