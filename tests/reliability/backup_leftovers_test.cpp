// What a back-up at exit leaves when the program is killed while writing it
// (its temporary file, named after a time no later back-up has) is cleared
// by a later back-up into the same folder, and only that: a file of a
// back-up stamped within the hour or later (another Quillbook may be writing
// it), one that is no archive, other names, and links stay as they are.
#include <gtest/gtest.h>
#include <unistd.h>

#include "data/archive.h"
#include "data/backup_archive.h"
#include "data/registry.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"
#include "sweep_support.h"

namespace qb::test {
using qb::test::PrintTo;
namespace {

enum class Shape { kArchiveBytes, kEmpty, kNoArchive, kLink };

struct StoppedRow {
  const char* name;
  std::string left;  // its name in the back-up folder
  Shape shape;
  bool cleared;
};

// The new back-up is made at 20:00 on March 3rd, 1996.
const StoppedRow kStopped[] = {
    {"StoppedOnAnEarlierDay", ".Quillbook-1996-03-02-200000.qba.tmp-0123456789abcdef", Shape::kArchiveBytes,
     true},
    {"StoppedBeforeItsFirstWrite", ".Quillbook-1996-03-01-080000.qba.tmp-00000000000000ff", Shape::kEmpty,
     true},
    {"StoppedTheSecondOfTheSameName", ".Quillbook-1996-03-03-080000-2.qba.tmp-0123456789abcdef",
     Shape::kArchiveBytes, true},
    {"StoppedJustAnHourBefore", ".Quillbook-1996-03-03-190000.qba.tmp-0123456789abcdef", Shape::kArchiveBytes,
     true},
    {"StampedWithinTheHour", ".Quillbook-1996-03-03-190001.qba.tmp-0123456789abcdef", Shape::kArchiveBytes,
     false},
    {"StampedLater", ".Quillbook-1996-03-04-080000.qba.tmp-0123456789abcdef", Shape::kArchiveBytes, false},
    {"NoArchive", ".Quillbook-1996-03-02-200000.qba.tmp-0123456789abcdef", Shape::kNoArchive, false},
    {"ALink", ".Quillbook-1996-03-02-200000.qba.tmp-0123456789abcdef", Shape::kLink, false},
    {"NoDateOfTheCalendar", ".Quillbook-1996-02-30-200000.qba.tmp-0123456789abcdef", Shape::kArchiveBytes,
     false},
    {"AnotherName", ".Backup-1996-03-02-200000.qba.tmp-0123456789abcdef", Shape::kArchiveBytes, false},
    {"FewerDigits", ".Quillbook-1996-03-02-200000.qba.tmp-0123456789abcde", Shape::kArchiveBytes, false},
    {"NotHidden", "Quillbook-1996-03-02-200000.qba.tmp-0123456789abcdef", Shape::kArchiveBytes, false},
};

class StoppedBackUps : public ::testing::TestWithParam<StoppedRow> {};

TEST_P(StoppedBackUps, ALaterBackUpClearsOnlyTheFileOfOneStoppedAnHourBeforeOrMore) {
  const StoppedRow& row = GetParam();
  TempDir install, top;
  // Given an installation of one diary, and in its back-up folder what a
  // stopped back-up (or something like it) left.
  OpenDiaryState s;
  s.AppPath = install.slash();
  s.DiaryCount = s.CurrentDiary = 1;
  s.Row(1) = RegistryRow{"ANN.QBJ", "Ann", "", kDefaultWords};
  std::string registry;
  const Result<std::string> encoded = EncodeRegistry(s, RewrittenFinalSpaces(1));
  ASSERT_TRUE(encoded.ok());
  registry = *encoded;
  WriteFile(install.file("GenInfo.qbg"), registry);
  WriteFile(install.file("ANN.QBJ"), std::string(3000, 'a'));
  BackUpKey key;
  ASSERT_TRUE(MakeBackUpKey("a back-up passphrase", QuickestArchiveKdfCost(), &key).ok());
  const std::string folder = top.subdir("backups");
  const std::string left = folder + "/" + row.left;
  switch (row.shape) {
    case Shape::kArchiveBytes:
      WriteFile(left, std::string(kArchiveMagic) + std::string(70000, 'x'));
      break;
    case Shape::kEmpty:
      WriteFile(left, "");
      break;
    case Shape::kNoArchive:
      WriteFile(left, "Dear Sam,\r\n");
      break;
    case Shape::kLink:
      WriteFile(top.file("elsewhere.qba"), std::string(kArchiveMagic) + "x");
      ASSERT_EQ(::symlink(top.file("elsewhere.qba").c_str(), left.c_str()), 0);
      break;
  }
  const auto before = FilesIn(folder);

  // When the exit of March 3rd, 20:00, backs up into the folder.
  std::string written;
  ASSERT_TRUE(WriteBackUpArchive(*Env::Default(), s, key, folder, 10, DateTime{Date{1996, 3, 3}, 20, 0, 0}, 0,
                                 &written)
                  .ok());

  // Then the new back-up is there, and the file left is gone or untouched.
  EXPECT_EQ(written, folder + "/Quillbook-1996-03-03-200000.qba");
  auto now = FilesIn(folder);
  EXPECT_EQ(now.erase("Quillbook-1996-03-03-200000.qba"), 1u);
  auto expected = before;
  if (row.cleared) expected.erase(row.left);
  EXPECT_EQ(now, expected);
  EXPECT_EQ(Env::Default()->IsSymbolicLink(left), row.shape == Shape::kLink);
  if (row.shape == Shape::kLink) {
    EXPECT_EQ(ReadFile(top.file("elsewhere.qba")), std::string(kArchiveMagic) + "x");
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, StoppedBackUps, ::testing::ValuesIn(kStopped), RowName());

}  // namespace
}  // namespace qb::test
