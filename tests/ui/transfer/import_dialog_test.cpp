// frmImport driven through its buttons: the merge's result in the diary file
// and the state, the messages in their order, the lost-entries frame, and a
// damaged or missing transfer disk that changes nothing.
#include "transfer/import_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>

#include "data/diary_header.h"
#include "data/transfer_file.h"
#include "platform/fault_env.h"
#include "support/daily_dates.h"
#include "support/qt_folder_chooser.h"
#include "support/qt_keys.h"
#include "transfer/transfer_messages.h"
#include "ui/transfer/transfer_fixture.h"

namespace qb::test {
namespace {

namespace tm = transfer::msg;

// Sets up both sides of a merge: a test opens a diary, writes the transfer file with transfer(),
// queues the expected messages and then runs the window. The order matters because needed()
// measures both files as they stand at that moment.
class ImportWindow : public TransferWindowTest {
 protected:
  void transfer(const Entries& e, int record_length = 2016) {
    WriteFile(transferPath(), TransferBytes(e, record_length));
  }
  // The space estimate the window must show: the diary's size plus the transfer file's. It has to
  // be taken after transfer() and before the import, which changes the diary.
  unsigned long long needed() { return ReadFile(diaryPath()).size() + ReadFile(transferPath()).size(); }
  // Opens the dialog and clicks OK; `then` looks at it afterwards (still
  // open only when a failure or the lost-entries frame keeps it).
  void importWith(std::function<void(QDialog&)> then = {}) {
    // The click returns once the import and its messages are over, so `then` sees the outcome.
    // Whatever keeps the dialog open, `then` has to close it.
    ImportDialog dlg(f.ctx);
    run(dlg, [&](QDialog& d) {
      EXPECT_EQ(focusName(), "cboImportDrive");
      click(d, "cmdImportOK");
      if (then) then(d);
    });
  }
};

TEST_F(ImportWindow, MergesTheDisksEntriesInDateOrderAndReadsTheDiaryAgain) {
  openDiary({{"01-10-1996", "Diary ten."}, {"01-20-1996", "Diary twenty."}});
  // 01-20-1996 is in both files, so the two texts must be joined in one entry: two diary entries
  // and three imported ones give four.
  transfer(
      {{"01-15-1996", "Imported fifteen."}, {"01-20-1996", "Imported twenty."}, {"01-25-1996", "Late."}});
  f.messages.expect(tm::ImportSpace(needed()), Answer::Ok);
  f.messages.expect(tm::ImportSuccessful());
  importWith();
  EXPECT_EQ(f.state.CurrentDiary, 1);
  EXPECT_EQ(f.state.EntryCount, 4);
  EXPECT_EQ(f.state.LastEntryDate, "01-25-1996");
  // Record 0 is the header, so four entries make five records and entry n stands at index n.
  const std::vector<std::string> c = contents(250);
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(DiaryHeader::Decode(c[0]).EntryCount(), 4);
  EXPECT_EQ(c[1], "01-10-1996Diary ten.");
  EXPECT_EQ(c[2], "01-15-1996Imported fifteen.");
  // The diary's own text comes first, then an empty line, then the imported text.
  EXPECT_EQ(c[3], "01-20-1996Diary twenty.\r\n\r\nImported twenty.");
  EXPECT_EQ(c[4], "01-25-1996Late.");
  EXPECT_TRUE(main.editorTexts.empty()) << "the editor is left to the main window's rebuild";
  // The merge's working file must not stay behind.
  EXPECT_FALSE(Exists(f.dir.file("Merge.mrg")));

  // The same disk again: every entry is there already.
  f.messages.expect(tm::ImportSpace(needed()), Answer::Ok);
  // 01-20-1996 counts as present although its text is now longer than the imported one: it is
  // enough that the day's text contains it. The expected space was measured afresh, since the
  // diary has grown.
  f.messages.expect(tm::NothingImported());
  const std::string once = diaryBytes();
  importWith();
  EXPECT_EQ(diaryBytes(), once);
}

// The merged file renamed over the diary, but the directory cannot be synced:
// the failure is shown, and the diary is read again, so that the state counts
// the entries of the file in place and the next entry is not written over one.
TEST_F(ImportWindow, AMergeWhoseDirectorySyncFailsIsReportedAndTheDiaryReadAgain) {
  openDiary({{"01-10-1996", "Diary ten."}, {"01-20-1996", "Diary twenty."}});
  transfer({{"01-05-1996", "Imported five."}});
  FaultEnv env;
  // Fails the directory sync and lets every other operation through, so the merge itself completes
  // and the rename has already happened when the error comes.
  env.SetOperationHook([](const FaultEnv::Operation& op, size_t*) {
    return op.kind == FaultEnv::Operation::kSyncDirectory ? Status::Error(err::kDeviceIO, "injected")
                                                          : Status::Ok();
  });
  // Installed after the diary and the transfer file are written, so the fault touches the import
  // alone.
  f.services.env = &env;
  f.messages.expect(tm::ImportSpace(needed()), Answer::Ok);
  f.messages.expect(tm::ImportFailed());
  importWith([&](QDialog& d) {
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(focusName(), "cmdImportOK");
    click(d, "cmdImportCancel");
  });
  // `env` is local to this test, while the fixture lives on, so the pointer must not be left on
  // it.
  f.services.env = Env::Default();
  EXPECT_EQ(f.state.CurrentDiary, 1);
  // Two entries and the imported one: the state follows the file now in place, despite the
  // reported failure.
  EXPECT_EQ(f.state.EntryCount, 3);
  EXPECT_EQ(f.state.LastEntryDate, "01-20-1996");
  const std::vector<std::string> c = contents(250);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[1], "01-05-1996Imported five.");
  EXPECT_FALSE(Exists(f.dir.file("Merge.mrg")));
}

TEST_F(ImportWindow, BookmarksAreNotedBeforeTheDuplicates) {
  openDiary({{"01-10-1996", "Diary ten."}});
  // A diary with a bookmark is what brings the extra note, which must come after the space
  // question and before the result.
  f.state.BookmarkCount = 1;
  // "DIARY TEN" counts as a duplicate of "Diary ten.": case is ignored and the missing full stop
  // makes no difference, as the diary's text contains it.
  transfer({{"01-10-1996", "DIARY TEN"}, {"01-11-1996", "New."}});
  f.messages.expect(tm::ImportSpace(needed()), Answer::Ok);
  f.messages.expect(tm::BookmarkNote());
  // With one entry added and one skipped, the duplicates message takes the place of the success
  // message.
  f.messages.expect(tm::Duplicates(1));
  importWith();
  EXPECT_EQ(f.state.EntryCount, 2);
  EXPECT_EQ(tm::Duplicates(1).text, "1 entries not imported because your diary already contains them.");
}

TEST_F(ImportWindow, AnEmptyDiskReportsNothingImportedAndNothingElse) {
  openDiary({{"01-10-1996", "Diary ten."}});
  // A header with a count of 0 and no entries is a valid disk: the space is still asked for, and
  // it is not reported as a failure.
  transfer({});
  f.messages.expect(tm::ImportSpace(needed()), Answer::Ok);
  f.messages.expect(tm::NothingImported());
  importWith();
  EXPECT_EQ(f.state.EntryCount, 1);
}

// One day whose joined text does not fit the diary's record. at_limit marks the case where no
// larger setting is offered; recon_to is then empty and unused.
struct LostCase {
  const char* name;
  int words;
  int diary_text;     // characters of the day's diary text
  int imported_text;  // characters of the same day's imported text
  bool at_limit;
  const char* recon_to;
  Qt::Key close;  // the key that presses the panel's OK
};

class ImportLost : public ImportWindow, public ::testing::WithParamInterface<LostCase> {};

TEST_P(ImportLost, ListsTheDatesAndTheSettingThatWouldHoldThem) {
  const LostCase& c = GetParam();
  // Single letters of a chosen number make the length exact. The joined entry takes 10 characters
  // of date, the diary's text, 4 for the two line breaks and the imported text.
  openDiary({{"01-20-1996", std::string(static_cast<size_t>(c.diary_text), 'd')}}, c.words);
  // The second entry fits, which shows that one lost entry doesn't stop the others from being
  // imported.
  transfer({{"01-20-1996", std::string(static_cast<size_t>(c.imported_text), 'i')}, {"01-21-1996", "Fits."}},
           RecordLength(c.words));
  // Record 1 is the entry of 01-20-1996, kept to show later that a lost import leaves the day as
  // it was.
  const std::string before = contents(c.words)[1];
  f.messages.expect(tm::ImportSpace(needed()), Answer::Ok);
  ImportDialog dlg(f.ctx);
  run(dlg, [&](QDialog& d) {
    click(d, "cmdImportOK");
    ASSERT_TRUE(d.isVisible());
    EXPECT_TRUE(get<QGroupBox>(d, "fraImportLost")->isVisible());
    EXPECT_FALSE(get<QGroupBox>(d, "fraImporting")->isVisible());
    auto* list = get<QListWidget>(d, "lstLostEntries");
    ASSERT_EQ(list->count(), 1);
    EXPECT_EQ(list->item(0)->text().toStdString(), "01-20-1996");
    EXPECT_EQ(text(d, "lblLostEntriesBox"), "Lost Entries:");
    EXPECT_EQ(focusName(), "cmdImportLostOK");
    EXPECT_EQ(f.state.CurrentDiary, 0) << "closed until the dialog unloads";
    EXPECT_EQ(main.editorTexts, std::vector<std::string>{""}) << "the editor is emptied meanwhile";
    // At the limit there is no setting to recommend, so the title and text change and the labels
    // about reconfiguring are hidden.
    if (c.at_limit) {
      EXPECT_EQ(d.windowTitle().toStdString(), "Import - Lost Entries");
      EXPECT_EQ(text(d, "lblLost"), tm::kLostAtLimit);
      EXPECT_FALSE(get<QLabel>(d, "lblReconfigureSetting")->isVisible());
      EXPECT_FALSE(get<QLabel>(d, "lblReconTo")->isVisible());
      EXPECT_FALSE(get<QLabel>(d, "lblLostEntries")->isVisible());
    } else {
      EXPECT_EQ(d.windowTitle().toStdString(), "Import Entries");
      EXPECT_EQ(text(d, "lblLost"), tm::kLost);
      // The gap in this text is where lblReconTo shows its number, so the two labels are read as
      // one sentence.
      EXPECT_EQ(text(d, "lblReconfigureSetting"), "(Reconfigure diary to          words.)");
      EXPECT_EQ(text(d, "lblReconTo"), c.recon_to);
      EXPECT_EQ(text(d, "lblLostEntries"),
                "See 'Importing Lost Entries' in 'Help' for important information.");
      SaveScreenshot(d, QStringLiteral("frmImport-lost"));
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusName(), "cmdImportLostOK") << "it takes the focus back";
    // Both keys must press the focused OK. The cases choose between them, since the panel can be
    // closed once in each run.
    if (c.close == Qt::Key_Return)
      PressKey(QApplication::focusWidget(), Qt::Key_Return);
    else
      type(" ");
  });
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(f.state.CurrentDiary, 1);
  // The lost day's own entry and the new one of 01-21-1996. The diary is open again now that the
  // dialog is gone.
  EXPECT_EQ(f.state.EntryCount, 2);
  EXPECT_EQ(contents(c.words)[1], before) << "the diary keeps its own text";
  EXPECT_EQ(contents(c.words)[2], "01-21-1996Fits.");
}

// At 250 words a record is 2016 bytes, 2014 after the length. The first case needs 10 + 2000 + 4 +
// 6 = 2020, six too many, and 252 words is offered. The second needs 10 + 14000 + 4 + 2000 =
// 16014, which is beyond the largest setting. The third repeats the first with Enter.
INSTANTIATE_TEST_SUITE_P(
    Import, ImportLost,
    ::testing::Values(LostCase{"MergedText2020At250", 250, 2000, 6, false, "252", Qt::Key_Space},
                      LostCase{"BeyondTheLargestSetting", 1875, 14000, 2000, true, "", Qt::Key_Space},
                      LostCase{"EnterPressesOk", 250, 2000, 6, false, "252", Qt::Key_Return}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ImportWindow, ADamagedOrMissingDiskChangesNothingAndKeepsTheDialogOpen) {
  openDiary({{"01-10-1996", "Diary ten."}});
  const std::string before = diaryBytes();
  struct Case {
    const char* name;
    std::string bytes;  // empty: no transfer file
    bool header_fails;  // refused before the space estimate
  };
  // The first record is good, so the fault lies behind an entry that reads well. 02-30 has the
  // form of a date but is no day of the calendar.
  std::string bad_date = TransferBytes({{"01-11-1996", "ok"}, {"02-30-1996", "no such day"}});
  // The edits hit the header record: two length bytes, the count from offset 2 in five characters,
  // the record length from offset 7 in four. Writing 9 at offset 2 claims nine entries where one
  // follows. The remaining cases have a good header, so their fault shows up only when the entries
  // are read.
  const Case cases[] = {
      {"no disk file", "", true},
      {"record length 2017", TransferBytes({{"01-11-1996", "x"}}).replace(7, 4, "2017"), true},
      {"count the file cannot hold", TransferBytes({{"01-11-1996", "x"}}).replace(2, 1, "9"), true},
      {"a date that is not a date", bad_date, false},
      {"a date before the one ahead of it",
       TransferBytes({{"01-15-1996", "later"}, {"01-11-1996", "earlier"}}), false},
      {"the same date twice", TransferBytes({{"01-11-1996", "once"}, {"01-11-1996", "twice"}}), false},
      {"dates in order until the last",
       TransferBytes({{"01-11-1996", "a"}, {"01-12-1996", "b"}, {"01-05-1996", "c"}}), false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Takes away the previous case's file, so that the case without bytes really finds none.
    std::remove(transferPath().c_str());
    if (!c.bytes.empty()) WriteFile(transferPath(), c.bytes);
    // A bad header ends the import before the space question; expecting that message here would
    // leave it unanswered.
    if (!c.header_fails) f.messages.expect(tm::ImportSpace(needed()), Answer::Ok);
    f.messages.expect(tm::ImportFailed());
    importWith([&](QDialog& d) {
      EXPECT_TRUE(d.isVisible());
      EXPECT_FALSE(get<QGroupBox>(d, "fraImporting")->isVisible());
      EXPECT_EQ(focusName(), "cmdImportOK");
      click(d, "cmdImportCancel");
    });
    // An unchanged, still open diary is also what the next case starts from.
    EXPECT_EQ(diaryBytes(), before);
    EXPECT_FALSE(Exists(f.dir.file("Merge.mrg")));
    EXPECT_EQ(f.state.CurrentDiary, 1);
  }
}

// A merge that would leave more entries than the header's count field can
// hold says so, and changes nothing.
TEST_F(ImportWindow, AnImportPast9999EntriesSaysTheDiaryWouldBeTooLarge) {
  Entries entries;
  // 9,990 days from 1960 end in 1987, so none of the dates from 1990 below falls on a day the
  // diary already has. Each imported entry therefore adds one to the count.
  for (const std::string& d : DailyDates(9990, Date{1960, 1, 1})) entries.emplace_back(d, "day");
  // A setting of 100 words gives records of 816 bytes, the length the transfer file is written
  // with below.
  openDiary(entries, 100);
  Entries later;
  for (const std::string& d : DailyDates(10, Date{1990, 1, 1})) later.emplace_back(d, "imported");
  const std::string before = diaryBytes();
  struct Case {
    const char* name;
    int extra;  // transfer entries beyond the ten of every case
    // 9,990 + 9 = 9,999 is the most that fits; one more makes 10,000 and is refused.
    bool refused;
  } cases[] = {{"9,999 entries fit", -1, false}, {"10,000 do not", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entries t = later;
    // Only the sign of `extra` is used: a negative value drops one of the ten entries.
    if (c.extra < 0) t.pop_back();
    WriteFile(transferPath(), TransferBytes(t, 816));
    // The first case really imports, so the second needs the old file back. The state must be
    // reset and read again as well, or it would still describe the merged diary.
    WriteFile(diaryPath(), before);
    f.state.CurrentDiary = 1;
    f.state.RecordNumber = 0;
    ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
    f.messages.expect(tm::ImportSpace(needed()), Answer::Ok);
    if (c.refused) {
      f.messages.expect(tm::ImportTooManyEntries());
      importWith([&](QDialog& d) { click(d, "cmdImportCancel"); });
      EXPECT_EQ(diaryBytes(), before);
      EXPECT_FALSE(Exists(f.dir.file("Merge.mrg")));
    } else {
      f.messages.expect(tm::ImportSuccessful());
      importWith([](QDialog&) {});
      EXPECT_EQ(f.state.EntryCount, 9999);
    }
  }
  EXPECT_EQ(tm::ImportTooManyEntries().title, "Too Many Entries");
  EXPECT_NE(tm::ImportTooManyEntries().text.find("more than 9,999 entries"), std::string::npos);
}

TEST_F(ImportWindow, CancellingTheSpaceEstimateClosesWithNothingChanged) {
  openDiary({{"01-10-1996", "Diary ten."}});
  transfer({{"01-11-1996", "New."}});
  const std::string before = diaryBytes();
  // Cancel at the estimate closes the window by itself, with no failure message.
  f.messages.expect(tm::ImportSpace(needed()), Answer::Cancel);
  ImportDialog dlg(f.ctx);
  run(dlg, [&](QDialog& d) {
    EXPECT_EQ(text(d, "lblImport"), "Insert your 'Exported Entries'");
    EXPECT_EQ(text(d, "lblDrive2"), "disk into Drive");
    EXPECT_EQ(text(d, "lblClickOK"), "Click 'OK' to begin importing.");
    EXPECT_FALSE(get<QGroupBox>(d, "fraImportLost")->isVisible());
    SaveScreenshot(d, QStringLiteral("frmImport"));
    // Alt+O does the same as a click on OK, so this test covers the shortcut as well.
    alt(d, Qt::Key_O);
  });
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(diaryBytes(), before);
  EXPECT_EQ(tm::ImportSpace(12).text,
            "You will need approximately 12 bytes free on your hard drive to complete this procedure.\r\n\r\n"
            "Click 'OK' to continue.");
}

// Exported from one installation, imported into another with another key,
// and found there.
TEST(ImportAcrossInstallations, EntriesOfAnotherKeyArriveReadable) {
  TempDir floppy;
  std::string transfer;
  {
    // The exporting installation lives in this block alone. The folder outside it outlives it, so
    // the transfer file is all that passes to the second installation.
    WindowFixture from;
    from.addDiary("Ann", "ANN.QBJ", "", 300, {{"03-03-1996", "Lunch with Ben at the harbour."}});
    from.state.CurrentDiary = 1;
    // Set by hand, since the export is called directly and no ReadCurrentEntry fills the state on
    // this side.
    from.state.EntryCount = 1;
    ExportOutcome out;
    ASSERT_TRUE(ExportEntries(*Env::Default(), OpenDiarySource(from.state), Date{1996, 3, 1},
                              Date{1996, 3, 31}, floppy.file("TempFile.mrg"), &out)
                    .ok());
  }
  WindowFixture to;
  // The key runs 10, 9, ... 1 and starts over. It is set before the diary and the registry are
  // written, so that both belong to this installation's key.
  for (int i = 0; i < kKeyLength; ++i) to.state.ScrambleKey[static_cast<size_t>(i)] = 10 - i % 10;
  to.drives.SetDrive('A', floppy.path());
  FakeMainWindow main;
  to.ctx.main = &main;
  to.addDiary("Cy", "CY.QBJ", "", 100, {{"03-01-1996", "Own entry."}});
  to.saveRegistry();
  to.state.CurrentDiary = 1;
  ASSERT_TRUE(ReadCurrentEntry(to.state, to.services).ok());
  // The messages are not the subject here, so they are not listed one by one; the entry count
  // below shows whether the import worked.
  to.messages.setLenient(true);
  ImportDialog dlg(to.ctx);
  to.runner.on(QStringLiteral("frmImport"),
               [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdImportOK"))->click(); });
  to.runner.run(dlg);
  ASSERT_EQ(to.state.EntryCount, 2);
  // Record 1 is the header and record 2 the diary's own entry of 03-01, so the imported one of
  // 03-03 is record 3.
  to.state.RecordNumber = 3;
  ASSERT_TRUE(ReadCurrentEntry(to.state, to.services).ok());
  EXPECT_EQ(to.state.EntryDate, "03-03-1996");
  EXPECT_NE(to.state.EntryText.find("harbour"), std::string::npos);
}

// No folder for the drive: the chooser asks for one first. Cancelled, the
// disk cannot be read (no folder is no disk); a folder picked is read.
TEST_F(ImportWindow, WithoutADriveFolderTheChooserComesFirst) {
  openDiary({{"01-10-1996", "Diary ten."}});
  transfer({{"01-11-1996", "New."}});
  // Cleared after transfer() has written the file: the disk's contents exist, but the drive no
  // longer leads to them.
  f.drives.SetDrive('A', "");
  const std::string before = diaryBytes();
  AnswerChooser(f.runner, "", QStringLiteral("Choose the folder for drive A:"));
  // Here a cancelled chooser ends in the failure message, while the export window says nothing in
  // that case.
  f.messages.expect(tm::ImportFailed());
  importWith([&](QDialog& d) {
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(focusName(), "cmdImportOK");
    // A new answer for the second attempt, this time the folder that holds the transfer file.
    AnswerChooser(f.runner, floppy.path());
    f.messages.expect(tm::ImportSpace(needed()), Answer::Ok);
    f.messages.expect(tm::ImportSuccessful());
    PressKey(QApplication::focusWidget(), Qt::Key_Space);
  });
  EXPECT_EQ(f.state.EntryCount, 2);
  EXPECT_NE(diaryBytes(), before);
  // The picked folder stays assigned to the drive after the import.
  EXPECT_EQ(f.drives.Folder('A'), floppy.path());
}

TEST_F(ImportWindow, EnterInTheDriveChoiceStartsTheImport) {
  openDiary({{"01-10-1996", "Diary ten."}});
  transfer({{"01-11-1996", "New."}});
  const std::string before = diaryBytes();
  // Cancel keeps the diary as it was; what counts is that Enter in the drive box gets as far as
  // this question.
  f.messages.expect(tm::ImportSpace(needed()), Answer::Cancel);
  ImportDialog dlg(f.ctx);
  run(dlg, [&](QDialog& d) {
    ASSERT_EQ(focusName(), "cboImportDrive");
    PressKey(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    // Checked before the fallback below closes the dialog, so that the message is known to come
    // from the key.
    f.messages.verify();
    if (d.isVisible()) d.reject();
  });
  EXPECT_EQ(diaryBytes(), before);
}

}  // namespace
}  // namespace qb::test
