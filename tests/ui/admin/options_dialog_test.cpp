// frmOptions on the offscreen platform: the three settings shown and
// stored, the back-up warning, the threshold field's checks and its link to
// the gauge box, and the registry file after OK, including a failed write.

#include "admin/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <filesystem>
#include <functional>

#include "admin/admin_messages.h"
#include "data/messages.h"
#include "platform/fault_env.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/admin/admin_fixture.h"
#include "ui/language_setting.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Sets fields of fx.state, opens the dialog on them, drives it with clicks, keys and focus moves,
// and then compares the controls, fx.state and the registry file. openDialog copies the file's
// bytes just before the dialog is made, so a later comparison with registry_before_ tells whether
// OK changed the file. A message box has to be expected before the act that brings it up, and
// fx.messages.verify() follows the act. The members are public because the table rows further down
// hold functions that take an OptionsTest& and call them from outside the class.
class OptionsTest : public AdminFixture {
 public:
  void SetUp() override {
    fx.addDiary("Ann Lee", "ANNLEE.QBJ");
    fx.saveRegistry();
  }
  void openDialog() {
    // The copy comes from the file, not from fx.state: a setting that a test changes in memory
    // before opening is not in it. With GaugeThresholdWords put to 5000 in memory, the copy still
    // holds what SetUp saved.
    registry_before_ = ReadFile(fx.state.RegistryPath());
    show(std::make_unique<OptionsDialog>(fx.ctx));
  }
  QCheckBox* box(const char* name) { return find<QCheckBox>(name); }
  void clickBox(const char* name) {
    // A check box answers only to clicks on its square and its text, so the click goes 8 pixels
    // from the left edge at half height; the middle of a wide box could lie beyond the text and do
    // nothing.
    QTest::mouseClick(box(name), Qt::LeftButton, Qt::NoModifier, QPoint(8, box(name)->height() / 2));
    QApplication::processEvents();
  }
  std::string registry_before_;
  FaultEnv faults;
};

TEST_F(OptionsTest, ShowsTheSettingsWithTheirTexts) {
  fx.state.VerifyDateAtStartup = 0;
  fx.state.BackupOnExit = 1;
  fx.state.GaugeThresholdWords = 500;
  openDialog();
  EXPECT_EQ(window->objectName(), "frmOptions");
  EXPECT_EQ(window->windowTitle(), "Optional Settings");
  EXPECT_EQ(box("chkAutoDate")->text(), "&Verify system date at every startup");
  EXPECT_EQ(box("chkBackUpOnExit")->text(), "&Back-Up on exit");
  EXPECT_EQ(box("chkEncryption")->text(), "'&Ecryption Process' gauge visible at");
  EXPECT_EQ(find<QLabel>("lblContOfEncryption")->text(), "entry length of");
  EXPECT_EQ(find<QLabel>("lblContOfEncryption2")->text(), "words.");
  EXPECT_EQ(button("cmdOptionOK")->text(), "&OK");
  EXPECT_TRUE(find<QLabel>("lblContOfEncryption")->isVisible());

  EXPECT_FALSE(box("chkAutoDate")->isChecked());
  EXPECT_TRUE(box("chkBackUpOnExit")->isChecked());
  EXPECT_TRUE(box("chkEncryption")->isChecked());
  EXPECT_TRUE(field("txtEncryption")->isEnabled());
  EXPECT_EQ(text("txtEncryption"), "500");
  EXPECT_EQ(focusName(), "chkAutoDate");
  SaveScreenshot(*window, QStringLiteral("frmOptions"));
  window->reject();
}

// The language is the person's: kept in their settings when chosen (not in
// the registry), shown again the next time, used from the next start.
TEST_F(OptionsTest, TheLanguageChosenIsKeptForTheNextStart) {
  // The choice is kept outside fx and could outlast a test, so it is emptied first; one left over
  // would open the list on another row than 0.
  KeepLanguageChoice(QString());
  openDialog();
  auto* languages = find<QComboBox>("cboLanguage");
  EXPECT_EQ(find<QLabel>("lblLanguage")->text(), "&Language:");
  EXPECT_EQ(find<QLabel>("lblLanguage")->buddy(), languages);
  ASSERT_EQ(languages->count(), 4);
  EXPECT_EQ(languages->itemText(0), "Automatic");
  EXPECT_EQ(languages->itemText(1), "English");
  EXPECT_EQ(languages->itemText(2), "Deutsch");
  // The bytes C3 A7 are the letter c with cedilla in UTF-8. The literal is split after them
  // because a hex escape takes in all hex digits that follow, and the next letter, a, is one.
  EXPECT_EQ(languages->itemText(3).toStdString(),
            "Fran\xC3\xA7"
            "ais");
  EXPECT_EQ(languages->currentIndex(), 0) << "nothing chosen yet: the desktop's language";
  mnemonic(Qt::Key_L);
  EXPECT_EQ(focusName(), "cboLanguage") << "Alt+L reaches the list";
  QTest::keyClick(languages, Qt::Key_Down);
  QTest::keyClick(languages, Qt::Key_Down);
  QApplication::processEvents();
  // Two steps down lead from row 0, Automatic, over English to row 2, Deutsch. The choice is
  // already kept here, before OK is pressed.
  EXPECT_EQ(LanguageChoice(), "de");
  click("cmdOptionOK");
  EXPECT_EQ(ReadFile(fx.state.RegistryPath()).find("Deutsch"), std::string::npos);

  openDialog();
  EXPECT_EQ(find<QComboBox>("cboLanguage")->currentText(), "Deutsch") << "the choice is shown again";
  find<QComboBox>("cboLanguage")->setCurrentIndex(0);
  // Setting the index from code does not send activated, which Qt keeps for a choice made by the
  // user, so the signal is sent by hand.
  Q_EMIT find<QComboBox>("cboLanguage")->activated(0);
  EXPECT_EQ(LanguageChoice(), "") << "Automatic follows the desktop again";
  window->reject();
}

TEST_F(OptionsTest, NoGaugeOpensWithTheBoxClearAndTheFieldOff) {
  fx.state.VerifyDateAtStartup = 1;
  fx.state.BackupOnExit = 0;
  // A threshold of 0 stands for no gauge: the box's tick and the field's enabled state both follow
  // from it.
  fx.state.GaugeThresholdWords = 0;
  openDialog();
  EXPECT_TRUE(box("chkAutoDate")->isChecked());
  EXPECT_FALSE(box("chkBackUpOnExit")->isChecked());
  EXPECT_FALSE(box("chkEncryption")->isChecked());
  EXPECT_FALSE(field("txtEncryption")->isEnabled());
  EXPECT_EQ(text("txtEncryption"), "0");
  EXPECT_EQ(focusName(), "chkAutoDate") << "opening moves no focus into the field";
  SaveScreenshot(*window, QStringLiteral("frmOptions-no-gauge"));

  clickBox("chkEncryption");
  EXPECT_TRUE(field("txtEncryption")->isEnabled());
  EXPECT_EQ(focusName(), "txtEncryption") << "ticking the box goes to its field";
  window->reject();
}

// One text typed into the threshold field before the focus leaves it. A refused text stays as
// typed, with the focus back in the field; an accepted one may be rewritten, as "abc" becomes 0.
struct LeaveCase {
  const char* label;
  const char* typed;
  bool refused;
  const char* text_after;
  bool gauge_after;
};

class LeavingTheThreshold : public OptionsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingTheThreshold, ChecksItAndClearsTheBoxForNone) {
  const LeaveCase& c = GetParam();
  openDialog();
  typeInto("txtEncryption", c.typed);
  if (c.refused) fx.messages.expect(admin::msg::InvalidSetting());
  // Moving the focus sets off the check, without OK and without a click that could change a box by
  // itself. The expected message must be queued by then.
  box("chkAutoDate")->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  fx.messages.verify();
  EXPECT_EQ(focusName(), c.refused ? "txtEncryption" : "chkAutoDate");
  EXPECT_EQ(text("txtEncryption"), c.text_after);
  EXPECT_EQ(box("chkEncryption")->isChecked(), c.gauge_after);
  EXPECT_EQ(field("txtEncryption")->isEnabled(), c.gauge_after);
  window->reject();
}

// The accepted range ends at 1875, and 0 or a text with no number at its start means no gauge: the
// field shows 0 and the box is cleared. Of "12 abc" the leading 12 counts, so the text is left
// alone and the gauge stays on, while -1 and 2000 are refused.
INSTANTIATE_TEST_SUITE_P(Cases, LeavingTheThreshold,
                         ::testing::Values(LeaveCase{"above_1875", "2000", true, "2000", true},
                                           LeaveCase{"exactly_1875", "1875", false, "1875", true},
                                           LeaveCase{"negative", "-1", true, "-1", true},
                                           LeaveCase{"empty", "", false, "0", false},
                                           LeaveCase{"letters", "abc", false, "0", false},
                                           LeaveCase{"zero", "0", false, "0", false},
                                           LeaveCase{"number_then_letters", "12 abc", false, "12 abc", true}),
                         RowName());

struct StoreCase {
  const char* label;
  std::function<void(OptionsTest&)> act;
  int verify, backup, threshold;
};

class StoringTheSettings : public OptionsTest, public ::testing::WithParamInterface<StoreCase> {};

TEST_P(StoringTheSettings, OKWritesThemToMemoryAndTheRegistry) {
  const StoreCase& c = GetParam();
  fx.state.VerifyDateAtStartup = 0;
  fx.state.BackupOnExit = 1;
  fx.state.GaugeThresholdWords = 500;
  openDialog();
  c.act(*this);
  click("cmdOptionOK");
  fx.messages.verify();
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(fx.state.VerifyDateAtStartup, c.verify);
  EXPECT_EQ(fx.state.BackupOnExit, c.backup);
  EXPECT_EQ(fx.state.GaugeThresholdWords, c.threshold);
  const OpenDiaryState disk = registryOnDisk();
  EXPECT_EQ(disk.VerifyDateAtStartup, c.verify);
  EXPECT_EQ(disk.BackupOnExit, c.backup);
  EXPECT_EQ(disk.GaugeThresholdWords, c.threshold);
  // The settings share the file with the diary rows, so a rewrite must carry the row of SetUp
  // over.
  EXPECT_EQ(disk.DiaryCount, 1);
  EXPECT_EQ(disk.Row(1).OwnerName, "Ann Lee");
}

// Halves are rounded to the even neighbour: 12.5 is stored as 12, where rounding up would give 13.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoringTheSettings,
    ::testing::Values(
        StoreCase{"unchanged", [](OptionsTest&) {}, 0, 1, 500},
        StoreCase{"verify_on", [](OptionsTest& t) { t.clickBox("chkAutoDate"); }, 1, 1, 500},
        StoreCase{"back_up_off_after_its_warning",
                  [](OptionsTest& t) {
                    t.fx.messages.expect(admin::msg::BackupWarning());
                    t.clickBox("chkBackUpOnExit");
                  },
                  0, 0, 500},
        StoreCase{"new_threshold", [](OptionsTest& t) { t.typeInto("txtEncryption", "1875"); }, 0, 1, 1875},
        StoreCase{"threshold_with_a_half_goes_to_even",
                  [](OptionsTest& t) { t.typeInto("txtEncryption", "12.5"); }, 0, 1, 12},
        StoreCase{"gauge_box_clear_stores_0_whatever_the_field",
                  [](OptionsTest& t) {
                    // 900 is a valid threshold and passes when the click takes the focus from the
                    // field; the cleared box then decides, and 0 is stored.
                    t.typeInto("txtEncryption", "900");
                    t.clickBox("chkEncryption");
                  },
                  0, 1, 0},
        StoreCase{"field_emptied", [](OptionsTest& t) { t.typeInto("txtEncryption", ""); }, 0, 1, 0}),
    RowName());

TEST_F(OptionsTest, OKRewritesTheRegistryEvenWhenNothingChanged) {
  openDialog();
  // With the file gone after its bytes were copied, finding it again proves that OK wrote it, and
  // equal bytes that it wrote the same settings and rows.
  std::filesystem::remove(fx.state.RegistryPath());
  click("cmdOptionOK");
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(ReadFile(fx.state.RegistryPath()), registry_before_);
}

// The box starts ticked, so three clicks clear, tick and clear it: two warnings, one for the first
// click and one for the third.
TEST_F(OptionsTest, TheBackUpWarningComesEachTimeTheBoxIsCleared) {
  openDialog();
  fx.messages.expect(admin::msg::BackupWarning());
  clickBox("chkBackUpOnExit");
  clickBox("chkBackUpOnExit");  // ticked again: nothing said
  fx.messages.expect(admin::msg::BackupWarning());
  clickBox("chkBackUpOnExit");
  fx.messages.verify();
  EXPECT_EQ(fx.state.BackupOnExit, 1) << "the warning changes nothing";
  click("cmdOptionOK");
  EXPECT_EQ(fx.state.BackupOnExit, 0);
}

TEST_F(OptionsTest, AThresholdOutOfRangeIsNeverStored) {
  struct Case {
    const char* label;
    std::function<void(OptionsTest&)> act;
  };
  const Case cases[] = {
      // The press on OK leaves the field; the refusal keeps the click from storing.
      {"typed and OK clicked", [](OptionsTest& t) { t.typeInto("txtEncryption", "2000"); }},
      {"brought in by the registry", [](OptionsTest& t) { t.fx.state.GaugeThresholdWords = 5000; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    fx.state.GaugeThresholdWords = 500;
    // The dialog takes its threshold from fx.state when it opens, so 5000 has to be there before
    // openDialog, while typing needs the dialog to exist.
    if (std::string(c.label).starts_with("brought")) c.act(*this);
    openDialog();
    if (std::string(c.label).starts_with("typed")) c.act(*this);
    fx.messages.expect(admin::msg::InvalidSetting());
    click("cmdOptionOK");
    fx.messages.verify();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(focusName(), "txtEncryption");
    EXPECT_EQ(ReadFile(fx.state.RegistryPath()), registry_before_);
    window->reject();
  }
}

TEST_F(OptionsTest, ARefusedThresholdKeepsTheClickedBoxAsItWas) {
  openDialog();
  typeInto("txtEncryption", "3000");
  fx.messages.expect(admin::msg::InvalidSetting());
  // The click first takes the focus from the field, whose check refuses 3000 and takes the focus
  // back, so the box keeps its tick. Only InvalidSetting is queued, no BackupWarning.
  clickBox("chkBackUpOnExit");
  fx.messages.verify();
  EXPECT_TRUE(box("chkBackUpOnExit")->isChecked()) << "no warning, no change";
  EXPECT_EQ(focusName(), "txtEncryption");
  window->reject();
}

TEST_F(OptionsTest, ARegistryNotReadWholeIsNotRewritten) {
  // With this flag off, OK still closes the dialog but gives the message in place of a save, and
  // the clicked box is not taken over into memory either.
  fx.state.RegistryComplete = false;
  openDialog();
  clickBox("chkAutoDate");
  fx.messages.expect(data::msg::RegistryIncomplete());
  click("cmdOptionOK");
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(fx.state.VerifyDateAtStartup, 0);
  EXPECT_EQ(ReadFile(fx.state.RegistryPath()), registry_before_);
}

TEST_F(OptionsTest, AFailedRegistryWriteKeepsTheOldSettings) {
  fx.services.env = &faults;
  openDialog();
  clickBox("chkAutoDate");
  typeInto("txtEncryption", "90");
  // The save relies on a rename, so making the first one fail leaves the old file as it was.
  // Memory keeps the old settings too, except BackupOnExit, which drops from 1 to 0.
  faults.FailNthRename(1);
  fx.messages.expect(data::msg::RegistryNotWritable(err::kDeviceIO));
  click("cmdOptionOK");
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(fx.state.VerifyDateAtStartup, 0);
  EXPECT_EQ(fx.state.GaugeThresholdWords, 500);
  EXPECT_EQ(fx.state.BackupOnExit, 0) << "back-ups stay off after a registry failure";
  EXPECT_EQ(ReadFile(fx.state.RegistryPath()), registry_before_);
}

TEST_F(OptionsTest, Keyboard) {
  openDialog();
  // Tab order: the three boxes, the field, the drive folders' buttons, the
  // language, the encrypted back-up (its passphrase button off while there
  // is no key), OK.
  for (const char* next :
       {"chkBackUpOnExit", "chkEncryption", "txtEncryption", "cmdDriveA", "cmdDriveB", "cboLanguage",
        "chkArchiveOnExit", "cmdArchiveFolder", "spnArchiveKeep", "cmdOptionOK"}) {
    // The key goes to whatever has the focus at the time, so the loop follows the real tab chain,
    // starting from chkAutoDate where the dialog opens.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(focusName(), next);
  }
  typeInto("txtEncryption", "700");
  enter();
  EXPECT_EQ(focusName(), "cmdOptionOK") << "Enter in the field goes to OK";
  EXPECT_TRUE(isOpen());

  mnemonic(Qt::Key_V);
  EXPECT_TRUE(box("chkAutoDate")->isChecked()) << "Alt+V ticks &Verify";
  QTest::keyClick(box("chkAutoDate"), Qt::Key_Space);
  EXPECT_FALSE(box("chkAutoDate")->isChecked()) << "Space on the focused box clears it";
  fx.messages.expect(admin::msg::BackupWarning());
  mnemonic(Qt::Key_B);
  EXPECT_FALSE(box("chkBackUpOnExit")->isChecked()) << "Alt+B clears &Back-Up, with its warning";
  fx.messages.verify();
  mnemonic(Qt::Key_O);
  EXPECT_FALSE(isOpen()) << "Alt+O is &OK";
  EXPECT_EQ(fx.state.GaugeThresholdWords, 700);
  EXPECT_EQ(fx.state.BackupOnExit, 0);
}

}  // namespace
}  // namespace qb::test
