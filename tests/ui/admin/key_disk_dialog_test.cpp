// frmKeyDisk on the offscreen platform: its texts, the question before the
// drive is emptied, the files of the drive's root gone and its folders kept,
// the key-disk file's bytes, and every failure by its number.

#include "admin/key_disk_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <algorithm>
#include <filesystem>

#include "admin/admin_messages.h"
#include "platform/fault_env.h"
#include "support/qt_folder_chooser.h"
#include "support/qt_keys.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/admin/admin_fixture.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Drives a KeyDiskDialog whose drives A: and B: stand for two temporary folders, then checks what
// is left in those folders. SetUp registers one diary, saves the registry and sets both drives;
// makeDisk() picks a drive, scripts the question and the closing message, and clicks. Boxes must
// be scripted before the click that raises them. Lines() cuts a file at each CR LF, dropping a
// tail without one, so that key disk and registry can be compared line by line. The faults object
// matters only in tests that point fx.services.env at it.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t pos = 0; pos < bytes.size();) {
    const size_t end = bytes.find("\r\n", pos);
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

class KeyDiskDialogTest : public AdminFixture {
 public:
  void SetUp() override {
    fx.addDiary("Ann Lee", "ANNLEE.QBJ", "LILAC", 250, {{"03-14-1996", "Ann's day."}});
    // The registry has to be on disk, since tests compare the key disk's lines with it and check
    // that failed attempts leave its bytes alone.
    fx.saveRegistry();
    // With a folder set for both drives the folder chooser stays out of the way; a test that wants
    // it clears a drive first.
    fx.drives.SetDrive('A', floppyA.path());
    fx.drives.SetDrive('B', floppyB.path());
  }
  void openDialog() { show(std::make_unique<KeyDiskDialog>(fx.ctx)); }
  // Lists files and folders alike, so a leftover temporary file shows up too. Sorted, because
  // directory_iterator gives no fixed order.
  static std::vector<std::string> names(const TempDir& d) {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(d.path())) n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
  }
  // Makes a key disk in `drive` with OK to the question, which `then` follows.
  void makeDisk(char drive, const Message& then) {
    auto* combo = find<QComboBox>("cboKeyDiskDrive");
    combo->setCurrentIndex(drive == 'B' ? 1 : 0);
    // Both boxes are scripted at once because the single click runs through the question, the
    // erasing and the result. verify() then checks that the script was used up.
    fx.messages.expect(admin::msg::ContentsErased(drive), Answer::Ok).expect(then);
    click("cmdMakeDisk");
    fx.messages.verify();
  }
  TempDir floppyA, floppyB;
  FaultEnv faults;
};

TEST_F(KeyDiskDialogTest, OpensOnDriveAWithMakeDiskFocused) {
  openDialog();
  EXPECT_EQ(window->objectName(), "frmKeyDisk");
  EXPECT_EQ(window->windowTitle(), "Create a Key Disk");
  EXPECT_EQ(find<QGroupBox>("fraCreateKeyDisk")->title(), "Create Key Disk");
  EXPECT_EQ(find<QLabel>("lblKeyInstr2")->text(),
            "Please insert a blank, formatted disk into drive A: or B: then click 'Make Disk' or click "
            "'Cancel' below to exit this procedure.");
  EXPECT_EQ(find<QLabel>("lblKeyDrive")->text(), "&Drive:");
  EXPECT_EQ(find<QLabel>("lblKeyCancel")->text(), "Click 'Cancel' to exit this procedure -->");
  auto* combo = find<QComboBox>("cboKeyDiskDrive");
  ASSERT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(0), "A");
  EXPECT_EQ(combo->itemText(1), "B");
  EXPECT_EQ(combo->currentText(), "A");
  EXPECT_EQ(button("cmdMakeDisk")->text(), "&Make Disk");
  EXPECT_EQ(button("cmdKeyCancel")->text(), "&Cancel");
  EXPECT_EQ(focusName(), "cmdMakeDisk");
  SaveScreenshot(*window, QStringLiteral("frmKeyDisk"));
  click("cmdKeyCancel");
  EXPECT_FALSE(isOpen());
}

// The parameter is the drive letter, which also becomes the test's suffix.
class KeyDiskOnDrive : public KeyDiskDialogTest, public ::testing::WithParamInterface<char> {};

// Tried as a user would: a drive folder holding a file and a folder.
TEST_P(KeyDiskOnDrive, EmptiesTheRootAndWritesTheKeyLines) {
  const char drive = GetParam();
  TempDir& floppy = drive == 'A' ? floppyA : floppyB;
  // One file in the root and one inside a folder: the first must go, the second must survive with
  // its folder.
  WriteFile(floppy.file("LETTER.TXT"), "old letter");
  WriteFile(floppy.subdir("PHOTOS") + "/ONE.JPG", "photo");
  openDialog();
  makeDisk(drive, admin::msg::KeyDiskCreated());
  EXPECT_FALSE(isOpen());

  EXPECT_EQ(names(floppy), (std::vector<std::string>{"GenInfo.qbg", "PHOTOS"}));
  EXPECT_EQ(ReadFile(floppy.path() + "/PHOTOS/ONE.JPG"), "photo");
  const std::vector<std::string> disk = Lines(ReadFile(floppy.file("GenInfo.qbg")));
  const std::vector<std::string> registry = Lines(ReadFile(fx.state.RegistryPath()));
  // Checked with ASSERT because the loop below indexes the first 20 lines. The count also shows
  // that Ann's registered diary adds no row.
  ASSERT_EQ(disk.size(), 28u) << "no diary rows";
  for (size_t i = 0; i < 20; ++i) EXPECT_EQ(disk[i], registry[i]) << "key line " << i + 1;
  std::string expected;
  // The expected bytes are made from the scramble key alone, so nothing else in the state may
  // influence the file.
  const Result<std::string> encoded = EncodeKeyDisk(fx.state.ScrambleKey);
  ASSERT_TRUE(encoded.ok());
  expected = *encoded;
  EXPECT_EQ(ReadFile(floppy.file("GenInfo.qbg")), expected);
  EXPECT_EQ(disk.back(), std::string(1000, ' '));
  EXPECT_TRUE(names(drive == 'A' ? floppyB : floppyA).empty()) << "the other drive is left alone";
}

INSTANTIATE_TEST_SUITE_P(Drives, KeyDiskOnDrive, ::testing::Values('A', 'B'),
                         [](const auto& info) { return std::string(1, info.param); });

TEST_F(KeyDiskDialogTest, TheSameKeyDiskWhateverTheSettingsAndDiaries) {
  openDialog();
  makeDisk('A', admin::msg::KeyDiskCreated());
  // Read now, because the second run erases this file before writing its own.
  const std::string first = ReadFile(floppyA.file("GenInfo.qbg"));

  // From here the diaries and settings in memory differ from those of the first run, while the
  // scramble key stays as it was.
  fx.addDiary("Bob Ray", "BOBRAY.QBJ");
  fx.state.BackupOnExit = 0;
  fx.state.VerifyDateAtStartup = 1;
  fx.state.GaugeThresholdWords = 120;
  fx.state.CurrentDiary = 2;
  fx.state.Reserved2 = "later";
  openDialog();
  makeDisk('A', admin::msg::KeyDiskCreated());
  EXPECT_EQ(ReadFile(floppyA.file("GenInfo.qbg")), first);
}

TEST_F(KeyDiskDialogTest, CancelToTheQuestionLeavesTheDiskUntouched) {
  WriteFile(floppyA.file("LETTER.TXT"), "old letter");
  openDialog();
  fx.messages.expect(admin::msg::ContentsErased('A'), Answer::Cancel);
  click("cmdMakeDisk");
  // Cancel to the question ends the dialog as well; it does not return to the drive choice.
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(names(floppyA), (std::vector<std::string>{"LETTER.TXT"}));
}

TEST_F(KeyDiskDialogTest, ADiskNotReadyKeepsTheDialogOpenForAnotherTry) {
  struct Case {
    const char* label;
    std::string drive_dir;
  };
  // Taken before the loop, so that each failed attempt is measured against the same untouched
  // registry. This matters most in the last case, where the drive folder is the installation that
  // holds the registry and the diary.
  const std::string registry = ReadFile(fx.state.RegistryPath());
  for (const Case& c :
       {Case{"no drive folder set, and the folder chooser cancelled", ""},
        Case{"folder missing", floppyA.path() + "/gone"}, Case{"the installation itself", fx.dir.path()}}) {
    SCOPED_TRACE(c.label);
    fx.drives.SetDrive('A', c.drive_dir);
    openDialog();
    // makeDisk() cannot serve here, because it scripts the question about erasing. Without a
    // folder that question is not asked: the chooser is cancelled and the not-ready box follows
    // directly. The other two cases are asked first and refused afterwards.
    if (c.drive_dir.empty()) {
      // The chooser comes first; cancelled, the drive still has no disk.
      AnswerChooser(fx.runner, "");
      fx.messages.expect(admin::msg::DiskNotReady());
      click("cmdMakeDisk");
      fx.messages.verify();
    } else {
      makeDisk('A', admin::msg::DiskNotReady());
    }
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(focusName(), "cmdMakeDisk");
    EXPECT_EQ(ReadFile(fx.state.RegistryPath()), registry) << "the diaries are never reached";
    EXPECT_TRUE(Exists(fx.state.DiaryPath(1)));

    // The disk is in now.
    fx.drives.SetDrive('A', floppyA.path());
    // The same dialog is used again, which shows that it looks up the drive's folder at each
    // attempt and not only when it opens.
    makeDisk('A', admin::msg::KeyDiskCreated());
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(Exists(floppyA.file("GenInfo.qbg")));
    // Removed so that the next round's check for the file cannot be met by this round's.
    std::filesystem::remove(floppyA.file("GenInfo.qbg"));
  }
}

// No folder stands for the drive: the folder chooser asks for one first, and
// the folder picked makes the key disk and is remembered for the next time.
TEST_F(KeyDiskDialogTest, WithoutAFolderTheChooserComesFirstAndItsFolderIsKept) {
  fx.drives.SetDrive('B', "");
  // An old file in the folder shows that a folder just chosen is emptied like one set beforehand.
  WriteFile(floppyB.file("OLD.TXT"), "old");
  openDialog();
  AnswerChooser(fx.runner, floppyB.path(), QStringLiteral("Choose the folder for drive B:"));
  makeDisk('B', admin::msg::KeyDiskCreated());
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(names(floppyB), (std::vector<std::string>{"GenInfo.qbg"}));
  EXPECT_EQ(fx.drives.Folder('B'), floppyB.path());
  EXPECT_EQ(RememberedDriveFolder('B'), floppyB.path());
  EXPECT_EQ(RememberedDriveFolder('A'), "") << "only the drive that was chosen";

  // The next key disk goes straight to the question.
  std::filesystem::remove(floppyB.file("GenInfo.qbg"));
  openDialog();
  makeDisk('B', admin::msg::KeyDiskCreated());
  EXPECT_TRUE(Exists(floppyB.file("GenInfo.qbg")));
}

struct FailureCase {
  const char* label;
  // Arms the fault before the dialog runs; it is called once, for the first attempt only.
  std::function<void(FaultEnv&)> arm;
  int code;
};

class KeyDiskFailure : public KeyDiskDialogTest, public ::testing::WithParamInterface<FailureCase> {};

// A failed attempt leaves no half key disk behind, and the next one in the
// same run works.
TEST_P(KeyDiskFailure, IsReportedByItsNumberAndTheNextAttemptWorks) {
  const FailureCase& c = GetParam();
  // The dialog does its file work through this environment, so it must be in place before the
  // attempt.
  fx.services.env = &faults;
  c.arm(faults);
  openDialog();
  makeDisk('A', admin::msg::KeyDiskFailed(c.code));
  EXPECT_FALSE(isOpen());
  EXPECT_TRUE(names(floppyA).empty()) << "neither a half key file nor a temporary one";
  // The environment stays in use and only its armed fault is cleared, so the second attempt takes
  // the same path without failing.
  faults.Reset();

  openDialog();
  makeDisk('A', admin::msg::KeyDiskCreated());
  EXPECT_FALSE(isOpen());
  std::string expected;
  const Result<std::string> encoded = EncodeKeyDisk(fx.state.ScrambleKey);
  ASSERT_TRUE(encoded.ok());
  expected = *encoded;
  EXPECT_EQ(ReadFile(floppyA.file("GenInfo.qbg")), expected);
}

// A failed write and a failed sync share one number, so the label is what tells these cases apart
// in a report.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyDiskFailure,
    ::testing::Values(FailureCase{"disk_full", [](FaultEnv& e) { e.DiskFullAfter(200); }, err::kDiskFull},
                      FailureCase{"write", [](FaultEnv& e) { e.FailNthWrite(1); }, err::kDeviceIO},
                      FailureCase{"sync", [](FaultEnv& e) { e.FailNthSync(1); }, err::kDeviceIO},
                      FailureCase{"permission", [](FaultEnv& e) { e.FailNthOpen(1, err::kPermissionDenied); },
                                  err::kPermissionDenied}),
    RowName());

TEST_F(KeyDiskDialogTest, AFileStillOpenEndsTheProgramWithDiskError) {
  fx.services.env = &faults;
  faults.FailNthOpen(1, err::kFileAlreadyOpen);
  openDialog();
  int ended = 0;
  // The fixture holds the window as a base type, hence the cast to reach the callback. Counting
  // the calls shows that the program's end is asked for once, not merely at least once.
  static_cast<KeyDiskDialog*>(window.get())->onEndProgram = [&] {
    EXPECT_FALSE(isOpen()) << "the dialog is closed first";
    ++ended;
  };
  // Drive B is chosen on purpose: the text checked below still names drive A, so it cannot have
  // come from the choice.
  makeDisk('B', admin::msg::DiskError());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(window->result(), KeyDiskDialog::kEndProgram);
  EXPECT_EQ(admin::msg::DiskError().title, "Disk Error");
  EXPECT_NE(admin::msg::DiskError().text.find("Drive A:"), std::string::npos) << "it names drive A whatever";
}

TEST_F(KeyDiskDialogTest, KeysPressTheButtons) {
  // Each way of pressing the button needs a new dialog, because answering Cancel to the question
  // closes it.
  openDialog();
  fx.messages.expect(admin::msg::ContentsErased('A'), Answer::Cancel);
  enter();
  EXPECT_FALSE(isOpen()) << "Enter on the focused Make Disk presses it";

  openDialog();
  fx.messages.expect(admin::msg::ContentsErased('A'), Answer::Cancel);
  QTest::keyClick(button("cmdMakeDisk"), Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_FALSE(isOpen()) << "Space";

  openDialog();
  fx.messages.expect(admin::msg::ContentsErased('A'), Answer::Cancel);
  mnemonic(Qt::Key_M);
  EXPECT_FALSE(isOpen()) << "Alt+M is &Make Disk";

  openDialog();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
  EXPECT_EQ(focusName(), "cboKeyDiskDrive") << "Alt+D is the label's &Drive";
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(find<QComboBox>("cboKeyDiskDrive")->currentText().toStdString(), "B");
  mnemonic(Qt::Key_C);
  EXPECT_FALSE(isOpen()) << "Alt+C is &Cancel";
  EXPECT_TRUE(names(floppyA).empty());
}

// Enter in the drive choice goes on to Make Disk, however the focus came
// there: a Cancel that had the focus before must not take the key.
struct EnterInDriveChoiceRow {
  const char* name;
  std::vector<Qt::Key> keys;  // from Make Disk, focused at opening
};

class EnterInDriveChoice : public KeyDiskDialogTest,
                           public ::testing::WithParamInterface<EnterInDriveChoiceRow> {};

TEST_P(EnterInDriveChoice, MakesTheDisk) {
  openDialog();
  for (Qt::Key key : GetParam().keys) {
    PressKey(QApplication::focusWidget(), key);
    QApplication::processEvents();
  }
  // Checked with ASSERT, since Enter sent to another control would prove nothing about the drive
  // choice.
  ASSERT_EQ(focusName(), "cboKeyDiskDrive");
  fx.messages.expect(admin::msg::ContentsErased('A'), Answer::Cancel);
  PressKey(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  fx.messages.verify();
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(names(floppyA), std::vector<std::string>{}) << "the question was answered Cancel";
}

// Three controls take Tab. One Tab from Make Disk reaches the drive choice; four go on through
// Cancel and Make Disk and come round to it again.
INSTANTIATE_TEST_SUITE_P(KeyDisk, EnterInDriveChoice,
                         ::testing::Values(EnterInDriveChoiceRow{"StraightFromMakeDisk", {Qt::Key_Tab}},
                                           EnterInDriveChoiceRow{
                                               "BackFromCancel",
                                               {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qb::test
