// Create New when the diary file or the registry cannot be written: the
// failure's own message, the wizard stays open, nothing is registered and
// no file is left, and clicking Create New again once the fault is gone
// makes the diary.
#include <algorithm>

#include "data/messages.h"
#include "platform/fault_env.h"
#include "support/fault_files.h"
#include "support/table_rows.h"
#include "ui/admin/new_file_fixture.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;

// One fault and the message it must raise. `arm` is a plain function pointer, so the lambdas in
// the table cannot capture anything and get the environment as their argument.
struct CreateFailureRow {
  const char* name;
  void (*arm)(FaultEnv&);
  Message message;
};

class WizardCreateFailure : public test::NewFileFixture,
                            public ::testing::WithParamInterface<CreateFailureRow> {};

TEST_P(WizardCreateFailure, KeepsTheWizardOpenWithNothingRegisteredAndNoFileLeft) {
  // One diary is registered and saved first, so a wrongly added second one would raise the count
  // from 1 to 2, and there are registry bytes to compare.
  fx.addDiary("Bob Brown", "BOBBROWN.QBJ");
  fx.saveRegistry();
  const std::string registry_before = test::ReadFile(fx.state.RegistryPath());
  FaultEnv env;
  fx.services.env = &env;
  openWizard();
  walkThrough("Ann Lee", "", "", "", "");

  // Armed only after the wizard is filled in, so the fault meets the work of the OK click and not
  // the set-up.
  GetParam().arm(env);
  fx.messages.expect(GetParam().message);
  click("cmdNewFileOK");
  fx.messages.verify();
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(fx.state.DiaryCount, 1);
  EXPECT_EQ(fx.state.CurrentDiary, 0);
  EXPECT_EQ(test::ReadFile(fx.state.RegistryPath()), registry_before);
  std::vector<std::string> names;
  // Listed through the default environment, which the armed fault does not touch.
  ASSERT_TRUE(Env::Default()->ListDirectory(fx.dir.path(), &names).ok());
  // Directory order is not fixed; sorting allows an exact match, which a leftover ANNLEE.QBJ or
  // temporary file would break.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"BOBBROWN.QBJ", "GenInfo.qbg"}));

  // The same dialog is clicked again with nothing retyped, so the entries must survive the
  // failure.
  env.Reset();
  click("cmdNewFileOK");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(registryOnDisk().DiaryCount, 2);
  EXPECT_EQ(registryOnDisk().Row(2).DiaryFileName, "ANNLEE.QBJ");
  EXPECT_EQ(fx.state.CurrentDiary, 2);
  EXPECT_TRUE(test::Exists(fx.dir.file("ANNLEE.QBJ")));
}

using Op = FaultEnv::Operation;

// The first row names no file: with zero bytes allowed, the first write fails. The others pick the
// diary file or the registry by name.
const CreateFailureRow kCreateFailures[] = {
    {"FullDiskOnTheHeader", [](FaultEnv& e) { e.DiskFullAfter(0); }, data::msg::EntryDiskFull()},
    {"IOErrorOnTheHeader", [](FaultEnv& e) { test::FailOn(e, Op::kWrite, "ANNLEE.QBJ", err::kDeviceIO); },
     data::msg::DataFileFailure(err::kDeviceIO)},
    {"FailedSyncOfTheHeader", [](FaultEnv& e) { test::FailOn(e, Op::kSync, "ANNLEE.QBJ", err::kDeviceIO); },
     data::msg::DataFileFailure(err::kDeviceIO)},
    {"FullDiskOnTheRegistry", [](FaultEnv& e) { test::FailOn(e, Op::kWrite, "GenInfo.qbg", err::kDiskFull); },
     data::msg::RegistryNotWritable(err::kDiskFull)},
    {"FailedRenameOfTheRegistry",
     [](FaultEnv& e) { test::FailOn(e, Op::kRename, "GenInfo.qbg", err::kDeviceIO); },
     data::msg::RegistryNotWritable(err::kDeviceIO)},
};

INSTANTIATE_TEST_SUITE_P(Rows, WizardCreateFailure, ::testing::ValuesIn(kCreateFailures), test::RowName());

}  // namespace
}  // namespace qb
