// The wizard's writers when something goes wrong: a registry that was not
// read whole, a diary file or registry that cannot be written, an owner name
// emptied after its step. In every case nothing is registered, no file is
// left behind, and the wizard stays open with its fields as typed.
#include "data/entries.h"
#include "data/messages.h"
#include "platform/fault_env.h"
#include "support/fault_files.h"
#include "support/table_rows.h"
#include "ui/admin/new_file_fixture.h"
#include "ui/report.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;
using test::NewFileFixture;
namespace m = admin::msg::new_file;

class WizardFailure : public NewFileFixture {
 protected:
  void SetUp() override {
    fx.addDiary("Bob Brown", "BOBBROWN.QBJ", "PLUM", 100, {{"03-14-1996", "Bob's day."}});
    fx.saveRegistry();
    registry_before_ = test::ReadFile(fx.state.RegistryPath());
  }
  void expectNothingRegistered(const char* file) {
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(fx.state.DiaryCount, 1);
    EXPECT_EQ(fx.state.Row(2).DiaryFileName, "");
    EXPECT_EQ(test::ReadFile(fx.state.RegistryPath()), registry_before_);
    EXPECT_FALSE(Env::Default()->FileExists(fx.dir.file(file)));
  }
  std::string registry_before_;
};

// The registry is read back cut short, as start-up finds a damaged one:
// every row's values but the last few lines are in memory.
TEST_F(WizardFailure, ARegistryNotReadWholeIsNeverRewritten) {
  const std::string whole = registry_before_;
  size_t cut = 0;
  for (int line = 0; line < 29; ++line) cut = whole.find("\r\n", cut) + 2;
  test::WriteFile(fx.state.RegistryPath(), whole.substr(0, cut));
  registry_before_ = whole.substr(0, cut);
  const std::string dir = fx.state.AppPath;
  fx.state = OpenDiaryState{};
  fx.state.AppPath = dir;
  fx.messages.expect(data::msg::RegistryUnreadable(62));
  const RegistryRead read = ReadRegistry(fx.state, fx.services);
  Report(fx.ctx, read.status);
  ASSERT_EQ(read, RegistryLoad::kFailed);
  ASSERT_FALSE(fx.state.RegistryComplete);

  for (const char* button : {"cmdNewFileOK", "cmdReinstate"}) {
    openWizard();
    walkThrough("Ann Lee", "", "", "", "");
    fx.messages.expect(data::msg::RegistryIncomplete());
    click(button);
    expectNothingRegistered("ANNLEE.QBJ");
    EXPECT_EQ(text("txtEnterName"), "Ann Lee");
    dialog.reset();
  }
  // The data layer's own guard, for a writer that does not ask first.
  fx.messages.expect(data::msg::RegistryIncomplete());
  EXPECT_FALSE(Report(fx.ctx, WriteRegistry(fx.state, fx.services)));
  EXPECT_EQ(test::ReadFile(fx.state.RegistryPath()), registry_before_);
}

TEST_F(WizardFailure, ANameEmptiedAfterItsStepIsRefusedByBothButtons) {
  for (const char* button : {"cmdNewFileOK", "cmdReinstate"}) {
    openWizard();
    walkThrough("Ann Lee", "", "", "", "");
    focus("txtEnterName");
    type("");
    fx.messages.expect(m::EnterName());
    click(button);
    expectNothingRegistered("ANNLEE.QBJ");
    EXPECT_EQ(focusName(), "txtEnterName");
    dialog.reset();
  }
}

struct WriteFault {
  const char* name;
  void (*arm)(FaultEnv&);
  Message (*shown)();
};

class CreateNewWriteFault : public WizardFailure, public ::testing::WithParamInterface<WriteFault> {};

TEST_P(CreateNewWriteFault, RegistersNothingAndKeepsTheFields) {
  FaultEnv env;
  fx.services.env = &env;
  openWizard();
  walkThrough("Ann Lee", "", "", "rose", "rose");
  GetParam().arm(env);
  fx.messages.expect(GetParam().shown());
  click("cmdNewFileOK");
  expectNothingRegistered("ANNLEE.QBJ");
  EXPECT_EQ(text("txtEnterName"), "Ann Lee");
  EXPECT_EQ(text("txtUserFileName"), "ANNLEE.QBJ");
  // Once the disk is well again the same fields make the diary.
  env.Reset();
  click("cmdNewFileOK");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(registryOnDisk().Row(2).DiaryFileName, "ANNLEE.QBJ");
  EXPECT_TRUE(Env::Default()->FileExists(fx.dir.file("ANNLEE.QBJ")));
}

using Op = FaultEnv::Operation;

const WriteFault kCreateFaults[] = {
    {"TheDiaryFileCannotBeWritten", [](FaultEnv& e) { test::FailOn(e, Op::kWrite, "ANNLEE.QBJ"); },
     [] { return data::msg::DataFileFailure(err::kDeviceIO); }},
    {"TheDiaryFileCannotBeSynced", [](FaultEnv& e) { test::FailOn(e, Op::kSync, "ANNLEE.QBJ"); },
     [] { return data::msg::DataFileFailure(err::kDeviceIO); }},
    // The new file is written under a temporary name and takes its own
    // before the registry names it.
    {"TheDiaryFileCannotTakeItsName", [](FaultEnv& e) { test::FailOn(e, Op::kRename, "ANNLEE.QBJ"); },
     [] { return data::msg::DataFileFailure(err::kDeviceIO); }},
    {"TheRegistryCannotBeReplaced", [](FaultEnv& e) { test::FailOn(e, Op::kRename, "GenInfo.qbg"); },
     [] { return data::msg::RegistryNotWritable(err::kDeviceIO); }},
};

INSTANTIATE_TEST_SUITE_P(Wizard, CreateNewWriteFault, ::testing::ValuesIn(kCreateFaults), test::RowName());

class ReinstateFault : public WizardFailure, public ::testing::WithParamInterface<WriteFault> {};

// Ann's diary file is there but not registered; reinstating it fails on the
// way, so the success message must not come.
TEST_P(ReinstateFault, ShowsTheFailureAndNoSuccess) {
  fx.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250, {{"03-14-1996", "Ann's day."}});
  fx.state.Row(2) = RegistryRow{};
  fx.state.DiaryCount = 1;
  const std::string file_before = test::ReadFile(fx.dir.file("ANNLEE.QBJ"));
  FaultEnv env;
  fx.services.env = &env;
  openWizard();
  walkThrough("Ann Lee", "ANNLEE.QBJ", "", "", "");
  GetParam().arm(env);
  fx.messages.expect(GetParam().shown());
  click("cmdReinstate");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(fx.state.DiaryCount, 1);
  EXPECT_EQ(fx.state.CurrentDiary, 0);
  EXPECT_EQ(test::ReadFile(fx.state.RegistryPath()), registry_before_);
  EXPECT_EQ(test::ReadFile(fx.dir.file("ANNLEE.QBJ")), file_before);
}

const WriteFault kReinstateFaults[] = {
    // Record 2, past the header record of 2016 bytes (250 words), holds the entry.
    {"TheEntryCannotBeRead",
     [](FaultEnv& e) { test::FailOn(e, Op::kRead, "ANNLEE.QBJ", err::kDeviceIO, RecordLength(250)); },
     [] { return data::msg::DataFileFailure(err::kDeviceIO); }},
    {"TheRegistryCannotBeReplaced", [](FaultEnv& e) { test::FailOn(e, Op::kRename, "GenInfo.qbg"); },
     [] { return data::msg::RegistryNotWritable(err::kDeviceIO); }},
};

INSTANTIATE_TEST_SUITE_P(Wizard, ReinstateFault, ::testing::ValuesIn(kReinstateFaults), test::RowName());

}  // namespace
}  // namespace qb
