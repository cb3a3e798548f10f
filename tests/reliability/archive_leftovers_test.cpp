// What an archive killed while it was written leaves beside its file (the
// temporary file, as large as what it had written) is cleared by the next
// archive under the same name, and only that: a file under that name that
// is no archive, a link, a folder, and the temporary names of other files
// stay as they are.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "data/archive.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"
#include "sweep_support.h"

namespace qb::test {
using qb::test::PrintTo;
namespace {

enum class Shape { kArchiveBytes, kEmpty, kNoArchive, kLink, kFolder };

struct TempRow {
  const char* name;
  std::string left;  // its name beside "diaries.qba"
  Shape shape;
  bool cleared;
};

const TempRow kTemps[] = {
    {"StoppedWhileWriting", ".diaries.qba.tmp-0123456789abcdef", Shape::kArchiveBytes, true},
    {"StoppedBeforeItsFirstWrite", ".diaries.qba.tmp-00000000000000ff", Shape::kEmpty, true},
    {"NoArchive", ".diaries.qba.tmp-0123456789abcdef", Shape::kNoArchive, false},
    {"ALink", ".diaries.qba.tmp-0123456789abcdef", Shape::kLink, false},
    {"AFolder", ".diaries.qba.tmp-0123456789abcdef", Shape::kFolder, false},
    {"AnotherFilesTemporary", ".other.qba.tmp-0123456789abcdef", Shape::kArchiveBytes, false},
    {"CapitalDigits", ".diaries.qba.tmp-0123456789ABCDEF", Shape::kArchiveBytes, false},
    {"ANewDiarysMark", ".diaries.qba.tmp-new", Shape::kArchiveBytes, false},
};

class ArchiveTemps : public ::testing::TestWithParam<TempRow> {};

TEST_P(ArchiveTemps, TheNextArchiveUnderTheNameClearsOnlyAStoppedOnesFile) {
  const TempRow& row = GetParam();
  TempDir top;
  const std::string left = top.file(row.left);
  const std::string archive_bytes = std::string(kArchiveMagic) + std::string(70000, 'x');
  switch (row.shape) {
    case Shape::kArchiveBytes:
      WriteFile(left, archive_bytes);
      break;
    case Shape::kEmpty:
      WriteFile(left, "");
      break;
    case Shape::kNoArchive:
      WriteFile(left, "Dear Sam,\r\n");
      break;
    case Shape::kLink:
      WriteFile(top.file("elsewhere.qba"), archive_bytes);
      ASSERT_EQ(::symlink(top.file("elsewhere.qba").c_str(), left.c_str()), 0);
      break;
    case Shape::kFolder:
      ASSERT_EQ(::mkdir(left.c_str(), 0700), 0);
      WriteFile(left + "/inside", archive_bytes);
      break;
  }
  const auto before = FilesIn(top.path());

  // When an archive is written as "diaries.qba" beside it.
  ArchiveOpening opening;
  ASSERT_TRUE(PassphraseOpening("a passphrase", QuickestArchiveKdfCost(), &opening).ok());
  const std::vector<ArchiveMember> members = {{"GenInfo.qbg", "", std::string("the registry\r\n")}};
  ASSERT_TRUE(WriteArchive(*Env::Default(), top.file("diaries.qba"), opening, members, 0).ok());

  // Then the file left is gone or untouched, and nothing else changed.
  auto now = FilesIn(top.path());
  EXPECT_EQ(now.erase("diaries.qba"), 1u);
  auto expected = before;
  if (row.cleared) expected.erase(row.left);
  EXPECT_EQ(now, expected);
  EXPECT_EQ(Env::Default()->IsSymbolicLink(left), row.shape == Shape::kLink);
}

INSTANTIATE_TEST_SUITE_P(Rows, ArchiveTemps, ::testing::ValuesIn(kTemps), RowName());

}  // namespace
}  // namespace qb::test
