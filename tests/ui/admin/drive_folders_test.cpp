// The folders of drives A: and B: in the settings window: picked with the
// folder chooser from the keyboard, refused with the reason when they would
// put the diaries at risk, remembered in the user's configuration (never in
// the registry), and given way to when the command line names a folder.

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>

#include "admin/options_dialog.h"
#include "support/qt_folder_chooser.h"
#include "ui/admin/admin_fixture.h"
#include "ui/drive_folders.h"
#include "ui/drive_messages.h"

namespace qb::test {
namespace {

class DriveFoldersTest : public AdminFixture {
 public:
  void SetUp() override {
    fx.addDiary("Ann Lee", "ANNLEE.QBJ");
    fx.saveRegistry();
  }
  void openDialog() { show(std::make_unique<OptionsDialog>(fx.ctx)); }
  // The whole folder a field stands for, as its tooltip gives it.
  std::string shown(const char* name) { return field(name)->toolTip().toStdString(); }
  // Alt + the drive button's letter: the chooser opens over the settings.
  void chooseWith(Qt::Key letter, const std::string& folder) {
    AnswerChooser(fx.runner, folder);
    mnemonic(letter);
    fx.runner.verify();
  }
  TempDir floppyA, floppyB;
};

TEST_F(DriveFoldersTest, AreChosenWithTheChooserAndRememberedOutsideTheRegistry) {
  openDialog();
  EXPECT_EQ(find<QGroupBox>("fraDrives")->title().toStdString(), "Drive folders");
  EXPECT_EQ(button("cmdDriveA")->text().toStdString(), "&Drive A:...");
  EXPECT_EQ(button("cmdDriveB")->text().toStdString(), "D&rive B:...");
  EXPECT_EQ(shown("txtDriveA"), "");
  EXPECT_EQ(field("txtDriveA")->placeholderText().toStdString(), "(not set: chosen when first needed)");
  EXPECT_TRUE(field("txtDriveA")->isReadOnly()) << "a folder is chosen, never typed";
  EXPECT_EQ(field("txtDriveA")->accessibleName().toStdString(), "Drive A:");

  chooseWith(Qt::Key_D, floppyA.path());
  EXPECT_EQ(shown("txtDriveA"), floppyA.path());
  EXPECT_EQ(focusName(), "cmdDriveA") << "back on its button";
  chooseWith(Qt::Key_R, floppyB.path());
  EXPECT_EQ(shown("txtDriveB"), floppyB.path());
  // Another folder for A:, then a cancelled chooser that keeps it.
  TempDir other;
  chooseWith(Qt::Key_D, other.path());
  chooseWith(Qt::Key_D, "");
  EXPECT_EQ(shown("txtDriveA"), other.path());

  EXPECT_EQ(fx.drives.Folder('A'), other.path());
  EXPECT_EQ(fx.drives.Folder('B'), floppyB.path());
  EXPECT_EQ(RememberedDriveFolder('A'), other.path());
  EXPECT_EQ(RememberedDriveFolder('B'), floppyB.path());
  mnemonic(Qt::Key_O);
  EXPECT_FALSE(isOpen());
  const std::string registry = ReadFile(fx.state.RegistryPath());
  EXPECT_EQ(registry.find(other.path()), std::string::npos);
  EXPECT_EQ(registry.find(floppyB.path()), std::string::npos);

  // The next start takes them back.
  Drives next("", "", fx.dir.path());
  next.TakeEnvironmentDefaults();
  TakeRememberedDriveFolders(next);
  EXPECT_EQ(next.Folder('A'), other.path());
  EXPECT_EQ(next.Folder('B'), floppyB.path());
}

// A folder whose emptying would reach the diaries is refused, with the reason,
// and the chooser asks again.
TEST_F(DriveFoldersTest, AFolderThatIsOrHoldsTheInstallationIsRefusedWithTheReason) {
  struct Case {
    const char* name;
    std::string folder;
    bool is_it;
  };
  const std::string parent = std::filesystem::path(fx.dir.path()).parent_path().string();
  for (const Case& c : {Case{"the installation", fx.dir.path(), true}, Case{"its parent", parent, false}}) {
    SCOPED_TRACE(c.name);
    openDialog();
    AnswerChooser(fx.runner, c.folder);
    fx.messages.expect(ui::msg::FolderRefused('A', c.folder, fx.state.AppPath, c.is_it));
    AnswerChooser(fx.runner, floppyA.path());
    mnemonic(Qt::Key_D);
    fx.runner.verify();
    fx.messages.verify();
    EXPECT_EQ(shown("txtDriveA"), floppyA.path());
    EXPECT_EQ(RememberedDriveFolder('A'), floppyA.path());
    window.reset();
    ForgetRememberedDriveFolders();
    fx.drives.SetDrive('A', "");
  }
  EXPECT_EQ(
      ui::msg::FolderRefused('B', "/home/ann", "/home/ann/Quillbook/", false),
      (Message{"The folder /home/ann cannot stand for drive B: because it holds the installation directory "
               "/home/ann/Quillbook/.  Making a key disk or exporting deletes every file in the drive's "
               "folder, which would erase your diaries.  Please choose a folder of its own for drive B:",
               "Drive Folder Refused", Icon::Exclamation, ButtonSet::Ok}));
}

// A refused folder and then a cancel: nothing is kept.
TEST_F(DriveFoldersTest, ARefusalThenCancelKeepsNoFolder) {
  openDialog();
  AnswerChooser(fx.runner, fx.dir.path());
  fx.messages.expect(ui::msg::FolderRefused('A', fx.dir.path(), fx.state.AppPath, true));
  AnswerChooser(fx.runner, "");
  mnemonic(Qt::Key_D);
  EXPECT_EQ(shown("txtDriveA"), "");
  EXPECT_EQ(fx.drives.Folder('A'), "");
  EXPECT_EQ(RememberedDriveFolder('A'), "");
}

// The configuration cannot be written: the folder still stands for the drive
// in this run, and the user is told it will not be there next time.
TEST_F(DriveFoldersTest, AFolderThatCannotBeKeptStandsForThisRunAndSaysSo) {
  const std::string blocker = std::string(std::getenv("XDG_CONFIG_HOME")) + "/Quillbook";
  std::filesystem::remove_all(blocker);
  WriteFile(blocker, "a file where the settings' folder would be");
  openDialog();
  fx.messages.expect(ui::msg::FolderNotKept('A', floppyA.path(), blocker + "/Quillbook.conf"));
  chooseWith(Qt::Key_D, floppyA.path());
  fx.messages.verify();
  EXPECT_EQ(fx.drives.Folder('A'), floppyA.path());
  EXPECT_EQ(shown("txtDriveA"), floppyA.path());
  std::filesystem::remove(blocker);
  ForgetRememberedDriveFolders();
}

// --drive-a and QUILLBOOK_DRIVE_B win over anything chosen: shown, with where
// they come from, and their buttons off.
TEST_F(DriveFoldersTest, FoldersGivenFromOutsideWin) {
  TempDir remembered;
  setenv("QUILLBOOK_DRIVE_B", floppyB.path().c_str(), 1);
  fx.drives = Drives(floppyA.path(), "", fx.dir.path());
  fx.drives.TakeEnvironmentDefaults();
  unsetenv("QUILLBOOK_DRIVE_B");
  fx.drives.SetChosenDrive('A', remembered.path());
  EXPECT_EQ(fx.drives.Folder('A'), floppyA.path());
  openDialog();
  EXPECT_EQ(shown("txtDriveA"), floppyA.path() + "  (--drive-a or QUILLBOOK_DRIVE_A)");
  EXPECT_EQ(shown("txtDriveB"), floppyB.path() + "  (--drive-b or QUILLBOOK_DRIVE_B)");
  EXPECT_FALSE(button("cmdDriveA")->isEnabled());
  EXPECT_FALSE(button("cmdDriveB")->isEnabled());
  field("txtEncryption")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(focusName(), "cboLanguage") << "Tab passes the buttons that are off";
}

// A folder longer than its field is cut in the middle, so its start, its
// last folder and where it was given stay in sight, and the tooltip and a
// screen reader have it whole; a short one is shown as it is.
TEST_F(DriveFoldersTest, ALongFolderIsCutInTheMiddleAndWholeInTheTooltip) {
  const std::string deep = floppyA.slash() + std::string(60, 'x') + "/" + std::string(40, 'y') + "/driveA";
  std::filesystem::create_directories(deep);
  fx.drives = Drives(deep, "", fx.dir.path());
  fx.drives.TakeEnvironmentDefaults();  // what is set is given, as --drive-a gives it
  fx.drives.SetChosenDrive('B', floppyB.path());
  openDialog();
  const QString whole = QString::fromStdString(deep) + QStringLiteral("  (--drive-a or QUILLBOOK_DRIVE_A)");
  QLineEdit* a = field("txtDriveA");
  EXPECT_EQ(a->toolTip(), whole);
  EXPECT_EQ(a->accessibleDescription(), whole);
  EXPECT_EQ(a->accessibleName().toStdString(), "Drive A:");
  const QString text = a->text();
  ASSERT_TRUE(text.contains(QChar(0x2026))) << text.toStdString();
  EXPECT_TRUE(whole.startsWith(text.section(QChar(0x2026), 0, 0))) << text.toStdString();
  EXPECT_TRUE(whole.endsWith(text.section(QChar(0x2026), 1))) << text.toStdString();
  EXPECT_LE(a->fontMetrics().horizontalAdvance(text), a->width());
  // Wider, more of it shows; the tooltip stays whole.
  a->resize(a->width() + 200, a->height());
  EXPECT_GT(a->text().size(), text.size());
  EXPECT_EQ(a->toolTip(), whole);

  // Drive B:'s folder is the temporary one the test runs in: whole when it
  // fits, else cut the same way.
  QLineEdit* b = field("txtDriveB");
  const QString b_whole = QString::fromStdString(floppyB.path());
  const QString b_text = b->text();
  EXPECT_TRUE(b_text == b_whole || (b_whole.startsWith(b_text.section(QChar(0x2026), 0, 0)) &&
                                    b_whole.endsWith(b_text.section(QChar(0x2026), 1))))
      << b_text.toStdString();
  EXPECT_EQ(b->toolTip().toStdString(), floppyB.path());
}

}  // namespace
}  // namespace qb::test
