// A reconfigure cut short after the rewritten diary was put in place, before
// the registry took the new words setting: the next opening finds the
// setting in the header, reads every entry with it, and records it.
#include "data/interrupted_reconfigure.h"
#include "data/diary_header.h"
#include "data/header_check.h"

#include "data/data_fixture.h"
#include "data/messages.h"
#include "data/reconfigure.h"
#include "data/registry.h"
#include "data/transfer_file.h"
#include "support/fault_files.h"

namespace qb::test {
namespace {

struct Cut {
  const char* name;
  int words;
};

class InterruptedReconfigure : public ::testing::TestWithParam<Cut> {};

TEST_P(InterruptedReconfigure, TheNextOpeningReadsWithTheHeadersSettingAndRecordsIt) {
  DiaryFixture fx;
  fx.DiaryWithEntries({"first day", "second day", "third day"});
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  // The rewrite alone: the registry still names the old setting.
  ASSERT_TRUE(RewriteWithWords(fx.env, OpenDiarySource(fx.s), GetParam().words,
                               fx.s.AppPath + std::string(kReconfigureTempName))
                  .ok());

  OpenDiaryState s;
  s.AppPath = fx.s.AppPath;
  ASSERT_EQ(fx.Report(ReadRegistry(s, fx.svc)), RegistryLoad::kRead);
  ASSERT_EQ(s.Row(1).WordsSetting, kDefaultWords);
  s.CurrentDiary = 1;
  s.RecordNumber = 0;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(s, fx.svc)).ok());
  EXPECT_TRUE(fx.messages.shown().empty());
  EXPECT_EQ(s.Row(1).WordsSetting, GetParam().words);
  EXPECT_EQ(s.EntryCount, 3);
  EXPECT_EQ(s.EntryText, "third day");
  s.RecordNumber = 2;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(s, fx.svc)).ok());
  EXPECT_EQ(s.EntryText, "first day");

  OpenDiaryState again;
  again.AppPath = fx.s.AppPath;
  ASSERT_EQ(fx.Report(ReadRegistry(again, fx.svc)), RegistryLoad::kRead);
  EXPECT_EQ(again.Row(1).WordsSetting, GetParam().words) << "the registry took the new setting";
}

INSTANTIATE_TEST_SUITE_P(Settings, InterruptedReconfigure,
                         ::testing::Values(Cut{"LargerRecords", 300}, Cut{"SmallerRecords", 200},
                                           Cut{"Smallest", kMinWords}),
                         [](const auto& info) { return std::string(info.param.name); });

// The opening that finishes the change cannot record it: the diary still
// reads with the header's setting, held in memory, and the registry's failure
// is told before anything the read says.
TEST(InterruptedReconfigure, ARegistryThatCannotTakeTheSettingIsToldAndTheDiaryStillReads) {
  DiaryFixture fx;
  fx.DiaryWithEntries({"first day", "second day"});
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  ASSERT_TRUE(
      RewriteWithWords(fx.env, OpenDiarySource(fx.s), 300, fx.s.AppPath + std::string(kReconfigureTempName))
          .ok());
  FailOn(fx.env, FaultEnv::Operation::kRename, std::string(kRegistryName), err::kDeviceIO);
  fx.s.BackupOnExit = 1;
  fx.s.RecordNumber = 0;
  fx.messages.expect(data::msg::RegistryNotWritable(err::kDeviceIO));
  const Status read = fx.Report(ReadCurrentEntry(fx.s, fx.svc));
  fx.messages.verify();
  ASSERT_TRUE(read.ok());
  ASSERT_EQ(read.earlier().size(), 1u);
  EXPECT_EQ(fx.s.Row(1).WordsSetting, 300);
  EXPECT_EQ(fx.s.EntryText, "second day");
  EXPECT_EQ(fx.s.BackupOnExit, 0);
}

// A diary that reads with its registry's setting is never touched, whatever
// its header's words field says.
TEST(InterruptedReconfigure, AHeaderWordsFieldOfNoSettingChangesNothing) {
  DiaryFixture fx;
  fx.DiaryWithEntries({"first day"});
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  EXPECT_FALSE(fx.Report(FinishInterruptedReconfigure(fx.s, fx.svc)).ok());
  EXPECT_FALSE(HeaderNamesOtherWords(DiaryHeader::Fresh(1, "", 0), fx.s.Row(1).WordsSetting));
  EXPECT_TRUE(HeaderNamesOtherWords(DiaryHeader::Fresh(1, "", 300), fx.s.Row(1).WordsSetting));
  EXPECT_EQ(fx.s.Row(1).WordsSetting, kDefaultWords);
}

}  // namespace
}  // namespace qb::test
