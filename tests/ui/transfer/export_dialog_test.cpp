// frmExport driven through its boxes and buttons: the transfer file's bytes,
// the drive emptied (regular files only), every refusal with its focus, and
// the keyboard.
#include "transfer/export_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QProgressBar>

#include "support/qt_folder_chooser.h"
#include "support/qt_keys.h"
#include "transfer/transfer_messages.h"
#include "ui/transfer/transfer_fixture.h"

namespace qb::test {
namespace {

namespace tm = transfer::msg;

// Three entries in date order. The middle one holds a line break, to show that CR LF passes into
// the transfer file unchanged.
const Entries kDiary = {
    {"03-01-1996", "First of March."}, {"03-05-1996", "Rain\r\nand wind."}, {"03-10-1996", "Tenth."}};

// Builds one transfer record of L bytes: a two-byte length, low byte first, then the text padded
// with spaces. For L = 2016 the length is 2014 (0x07DE), so the record starts with the bytes DE 07
// and 2014 characters follow. A longer text would be cut by the resize.
std::string Full(std::string text, int L = 2016) {
  text.resize(static_cast<size_t>(L - 2), ' ');
  return std::string{static_cast<char>((L - 2) & 0xFF), static_cast<char>((L - 2) >> 8)} + text;
}

class ExportWindow : public TransferWindowTest {
 protected:
  void SetUp() override { openDiary(kDiary); }
  QLineEdit* box(QDialog& d, const char* name) { return get<QLineEdit>(d, name); }
};

TEST_F(ExportWindow, ExportsTheRangeTypedAndEmptiesOnlyTheDrivesFiles) {
  WriteFile(floppy.file("OLD.TXT"), "old");
  const std::string sub = floppy.subdir("folder");
  WriteFile(sub + "/keep.txt", "kept");
  const std::string diary_before = diaryBytes();
  ExportDialog dlg(f.ctx);
  // The prompt shows the dates in their tidied form, although they are typed below as 3-2-1996 and
  // 3/10/96. Starting on the second leaves the entry of 03-01 out of the range.
  f.messages.expect(tm::InsertBlankDisk("03-02-1996", "03-10-1996", 'A'), Answer::Ok);
  f.messages.expect(tm::ExportSuccessful());
  run(dlg, [&](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Export Entries");
    EXPECT_EQ(text(d, "lblExport"), "Please enter a range of entries dates to export:");
    EXPECT_EQ(text(d, "lblExportDrive"), "Export to Drive:");
    EXPECT_EQ(get<QComboBox>(d, "cboExportDrive")->currentText().toStdString(), "A");
    EXPECT_FALSE(get<QGroupBox>(d, "fraExportWait")->isVisible());
    EXPECT_EQ(focusName(), "txtExportFrom");
    SaveScreenshot(d, QStringLiteral("frmExport"));
    type("3-2-1996\r");
    EXPECT_EQ(box(d, "txtExportFrom")->text().toStdString(), "03-02-1996") << "tidied on leaving";
    EXPECT_EQ(focusName(), "txtExportTo");
    // Enter in the second date box starts the export, so no button is clicked in this test.
    type("3/10/96\r");
  });
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  // The first record is a header: the entry count left-aligned in five characters, then the record
  // length, which gives "2", four spaces and "2016". One record for each exported entry follows,
  // its date directly before its text.
  EXPECT_EQ(ReadFile(transferPath()),
            Full("2    2016") + Full("03-05-1996Rain\r\nand wind.") + Full("03-10-1996Tenth."));
  EXPECT_FALSE(Exists(floppy.file("OLD.TXT")));
  EXPECT_EQ(ReadFile(sub + "/keep.txt"), "kept") << "folders are not touched";
  EXPECT_EQ(diaryBytes(), diary_before);
  EXPECT_EQ(main.repaints, 1);
}

// One refused attempt: the two dates as entered, the message it brings and the control that must
// have the focus afterwards.
struct Refusal {
  const char* name;
  std::string from, to;
  Message message;
  const char* focus;
};

class ExportRefusals : public ExportWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(ExportRefusals, ReportAndKeepTheDialogOpenWithNothingWritten) {
  const Refusal& c = GetParam();
  // A file already on the drive shows that the refusal comes before the drive is emptied.
  WriteFile(floppy.file("OLD.TXT"), "old");
  ExportDialog dlg(f.ctx);
  // The answer matters for the disk prompt, which is a question; the other messages only report.
  f.messages.expect(c.message, Answer::Cancel);
  run(dlg, [&](QDialog& d) {
    box(d, "txtExportFrom")->setText(QString::fromStdString(c.from));
    box(d, "txtExportTo")->setText(QString::fromStdString(c.to));
    click(d, "cmdExportOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(focusName(), c.focus);
    d.reject();
  });
  EXPECT_EQ(ReadFile(floppy.file("OLD.TXT")), "old");
  EXPECT_FALSE(Exists(transferPath()));
}

// The last entry is of 03-10-1996, so a range from 03-11 on lies wholly after it and the message
// names that last date. In the last case the dates are entered in reverse, and the prompt already
// shows them exchanged. The case names become test names, so they may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Export, ExportRefusals,
    ::testing::Values(Refusal{"FromNotADate", "13-45-1996", "03-10-1996", tm::InvalidDate(), "txtExportFrom"},
                      Refusal{"ToNotADate", "03-01-1996", "soon", tm::InvalidDate(), "txtExportTo"},
                      Refusal{"BothAfterTheLastEntry", "03-11-1996", "04-01-1996",
                              tm::OutsideDiary("03-10-1996"), "txtExportFrom"},
                      Refusal{"PromptCancelledAfterTheDatesWereExchanged", "03-10-1996", "03-01-1996",
                              tm::InsertBlankDisk("03-01-1996", "03-10-1996", 'A'), "cmdExportCancel"}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a range after the last entry, this one is not refused up front: the disk is asked for,
// and a file with a header counting 0 entries is written before the message.
TEST_F(ExportWindow, ARangeBeforeTheFirstEntryExportsNothingAndStaysOpen) {
  ExportDialog dlg(f.ctx);
  f.messages.expect(tm::InsertBlankDisk("01-01-1995", "12-31-1995", 'A'), Answer::Ok);
  f.messages.expect(tm::NothingExported());
  run(dlg, [&](QDialog& d) {
    box(d, "txtExportFrom")->setText("01-01-1995");
    box(d, "txtExportTo")->setText("12-31-1995");
    click(d, "cmdExportOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(get<QGroupBox>(d, "fraExportWait")->isVisible());
    EXPECT_EQ(focusName(), "cmdExportCancel");
    type(" ");  // Space presses the focused button
  });
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(ReadFile(transferPath()), Full("0    2016"));
}

TEST_F(ExportWindow, ADriveThatHoldsTheInstallationIsADiskError) {
  // The drive's folder is the parent of the installation's folder, so the installation lies inside
  // the drive that would be emptied.
  f.drives.SetDrive('B', f.dir.path() + "/..");
  const std::vector<std::string> before = {diaryBytes(), ReadFile(f.state.RegistryPath())};
  ExportDialog dlg(f.ctx);
  f.messages.expect(tm::InsertBlankDisk("03-01-1996", "03-10-1996", 'B'), Answer::Ok);
  f.messages.expect(tm::DiskError('B'));
  run(dlg, [&](QDialog& d) {
    box(d, "txtExportFrom")->setText("03-01-1996");
    box(d, "txtExportTo")->setText("03-10-1996");
    // Index 0 is drive A, the one shown on opening; index 1 is B.
    get<QComboBox>(d, "cboExportDrive")->setCurrentIndex(1);
    click(d, "cmdExportOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(focusName(), "cmdExportOK");
    d.reject();
  });
  EXPECT_EQ(diaryBytes(), before[0]);
  EXPECT_EQ(ReadFile(f.state.RegistryPath()), before[1]);
}

// Cancelling the folder chooser is no disk error: no message, the window
// back with OK focused, and OK asks for the folder again.
TEST_F(ExportWindow, CancellingTheFolderChooserSaysNothingAndAsksAgainOnOK) {
  // An empty string means that the drive has no folder yet, which is what brings up the chooser.
  f.drives.SetDrive('B', "");
  const std::vector<std::string> before = {diaryBytes(), ReadFile(f.state.RegistryPath())};
  TempDir stick;
  ExportDialog dlg(f.ctx);
  // An empty answer cancels the chooser. No message is expected for this first attempt, not even
  // the disk prompt.
  AnswerChooser(f.runner, "");
  run(dlg, [&](QDialog& d) {
    box(d, "txtExportFrom")->setText("03-01-1996");
    box(d, "txtExportTo")->setText("03-10-1996");
    get<QComboBox>(d, "cboExportDrive")->setCurrentIndex(1);
    click(d, "cmdExportOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(focusName(), "cmdExportOK");
    EXPECT_EQ(diaryBytes(), before[0]);
    EXPECT_EQ(ReadFile(f.state.RegistryPath()), before[1]);
    // Space on the focused OK: the chooser again, a folder picked this time.
    AnswerChooser(f.runner, stick.path());
    f.messages.expect(tm::InsertBlankDisk("03-01-1996", "03-10-1996", 'B'), Answer::Ok);
    f.messages.expect(tm::ExportSuccessful());
    type(" ");
  });
  EXPECT_FALSE(dlg.isVisible());
  // Once for the cancelled attempt and once for the one that picked a folder.
  EXPECT_EQ(f.runner.opened().count(QString::fromLatin1(kDriveFolderChooser)), 2);
  // Four records: the header and the three entries.
  EXPECT_EQ(ReadFile(stick.file("TempFile.mrg")).size(), 4u * 2016);
}

// No folder for the drive: the chooser asks for one before the disk is asked
// for, and the export goes there.
TEST_F(ExportWindow, WithoutADriveFolderTheChooserComesFirst) {
  TempDir stick;
  f.drives.SetDrive('B', "");
  ExportDialog dlg(f.ctx);
  AnswerChooser(f.runner, stick.path(), QStringLiteral("Choose the folder for drive B:"));
  f.messages.expect(tm::InsertBlankDisk("03-01-1996", "03-10-1996", 'B'), Answer::Ok);
  f.messages.expect(tm::ExportSuccessful());
  run(dlg, [&](QDialog& d) {
    box(d, "txtExportFrom")->setText("03-01-1996");
    box(d, "txtExportTo")->setText("03-10-1996");
    get<QComboBox>(d, "cboExportDrive")->setCurrentIndex(1);
    click(d, "cmdExportOK");
  });
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(ReadFile(stick.file("TempFile.mrg")).size(), 4u * 2016);
  // The picked folder is kept for the drive beyond this one export.
  EXPECT_EQ(RememberedDriveFolder('B'), stick.path());
}

TEST_F(ExportWindow, ADiaryThatCannotBeReadEndsWithTheErrorNumberAndNoTransferFile) {
  // Removed after SetUp has opened the diary, so the state still counts it as open and the failure
  // comes when the export reads the file.
  std::remove(diaryPath().c_str());
  ExportDialog dlg(f.ctx);
  f.messages.expect(tm::InsertBlankDisk("03-01-1996", "03-10-1996", 'A'), Answer::Ok);
  f.messages.expect(tm::ExportFailed(err::kFileNotFound));
  run(dlg, [&](QDialog& d) {
    box(d, "txtExportFrom")->setText("03-01-1996");
    box(d, "txtExportTo")->setText("03-10-1996");
    click(d, "cmdExportOK");
  });
  EXPECT_FALSE(dlg.isVisible());
  // The title has two spaces before the number.
  EXPECT_EQ(tm::ExportFailed(61).title, "Error  61");
  EXPECT_FALSE(Exists(transferPath()));
  EXPECT_EQ(f.state.CurrentDiary, 1) << "the diary stays open";
}

// Builds its own fixture, because the shared one opens the three-entry diary and this test needs
// more entries than the disk takes.
TEST(ExportDiskFull, StopsAfterThe696thEntryAndNamesDriveAEvenOnDriveB) {
  Entries entries;
  for (int i = 0; i < 700; ++i) {  // 28 days a month, in date order
    // With 28 days in each month every date is valid. Entry 0 is 01-01-1990, entry 28 is
    // 02-01-1990, entry 336 is 01-01-1991 and the last, 699, is 01-28-1992.
    const Date d{1990 + i / (12 * 28), 1 + (i / 28) % 12, 1 + i % 28};
    entries.push_back({FormatDiaryDate(d), "entry " + std::to_string(i)});
  }
  WindowFixture f;
  FakeMainWindow main;
  f.ctx.main = &main;
  TempDir floppy;
  f.drives.SetDrive('B', floppy.path());
  f.addDiary("Jo", "JO.QBJ", "", 250, entries);
  // The state must name the diary before ReadCurrentEntry can load from it; the window then finds
  // it open.
  f.state.CurrentDiary = 1;
  f.state.RecordNumber = 0;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  f.messages.expect(tm::InsertBlankDisk("01-01-1980", "12-31-2000", 'B'), Answer::Ok);
  // Index 695 is the 696th entry, the last one that fitted, dated 01-24-1992. The success message
  // still follows, since what was written is a usable transfer file.
  f.messages.expect(tm::ExportDiskFull(entries[695].first));
  f.messages.expect(tm::ExportSuccessful());
  ExportDialog dlg(f.ctx);
  f.runner.on(QStringLiteral("frmExport"), [](QDialog& dd) {
    dd.findChild<QLineEdit*>(QStringLiteral("txtExportFrom"))->setText("01-01-1980");
    dd.findChild<QLineEdit*>(QStringLiteral("txtExportTo"))->setText("12-31-2000");
    dd.findChild<QComboBox*>(QStringLiteral("cboExportDrive"))->setCurrentIndex(1);
    dd.findChild<QPushButton*>(QStringLiteral("cmdExportOK"))->click();
  });
  f.runner.run(dlg);
  const std::string bytes = ReadFile(floppy.file("TempFile.mrg"));
  // The header and 696 entries, 2016 bytes each.
  EXPECT_EQ(bytes.size(), 697u * 2016);
  // Skips the two length bytes. The count is of the entries written, not of the 700 in the range.
  EXPECT_EQ(bytes.substr(2, 9), "696  2016");
  EXPECT_NE(tm::ExportDiskFull("x").text.find("The disk in Drive A: is full."), std::string::npos);
}

TEST_F(ExportWindow, AltCClosesAndAltOStarts) {
  ExportDialog dlg(f.ctx);
  run(dlg, [&](QDialog& d) { alt(d, Qt::Key_C); });
  EXPECT_FALSE(dlg.isVisible());

  ExportDialog again(f.ctx);
  f.messages.expect(tm::InvalidDate());
  run(again, [&](QDialog& d) {
    // The date boxes are still untouched, so Alt+O gets as far as the date check and the focus
    // goes to the first box.
    alt(d, Qt::Key_O);
    EXPECT_EQ(focusName(), "txtExportFrom");
    d.reject();
  });
}

TEST_F(ExportWindow, EnterInTheDriveChoiceStartsTheExport) {
  ExportDialog dlg(f.ctx);
  f.messages.expect(tm::InsertBlankDisk("03-02-1996", "03-10-1996", 'A'), Answer::Cancel);
  run(dlg, [&](QDialog& d) {
    // No Enter after the second date: there it would start the export before the drive box is
    // reached, so Tab moves on instead.
    type("03-02-1996\r03-10-1996");
    PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focusName(), "cboExportDrive");
    PressKey(QApplication::focusWidget(), Qt::Key_Return);
    // Lets any work queued by the key finish before the messages are checked.
    QApplication::processEvents();
    // Checked while the dialog runs, so that the prompt is known to come from Enter in the drive
    // box. The answer was Cancel, so no file may appear.
    f.messages.verify();
    if (d.isVisible()) d.reject();
  });
  EXPECT_FALSE(Exists(transferPath()));
}

}  // namespace
}  // namespace qb::test
