// frmSaveText driven through its boxes, options and the save dialog: the
// document's exact bytes in both formats, FIRST and LAST, every refusal with
// its focus, the diaries' folder refused, a full disk leaving an older
// document whole, and the keyboard.
#include "transfer/save_text_dialog.h"

#include <unistd.h>
#include <QFileDialog>
#include <QGroupBox>
#include <QProgressBar>
#include <QRadioButton>

#include <algorithm>

#include "data/bookmarks.h"
#include "data/text_export.h"
#include "platform/fault_env.h"
#include "support/daily_dates.h"
#include "support/qt_keys.h"
#include "transfer/save_text_messages.h"
#include "ui/transfer/transfer_fixture.h"

namespace qb::test {
namespace {

namespace sm = transfer::msg::save_text;

// The middle entry carries what the writers must convert: CRLF line ends, trailing spaces,
// asterisks that mean something in Markdown, and the single byte 0xE9, which the saved files must
// hold as the UTF-8 pair C3 A9.
const Entries kDiary = {{"03-01-1996", "First of March."},
                        {"03-05-1996", "Rain  \r\nand *wind*. \r\n\r\nCaf\xe9 at noon."},
                        {"03-10-1996", "Tenth."}};

class SaveTextWindow : public TransferWindowTest {
 protected:
  void SetUp() override { openDiary(kDiary); }

  QLineEdit* box(QDialog& d, const char* name) { return get<QLineEdit>(d, name); }

  // The save dialog, when it opens, answers with `path` as a person would:
  // the folder, then the name typed into its file name box. An empty path
  // cancels it.
  void answerSaveDialog(const std::string& path) {
    // The lambda runs later, when the save dialog opens, so it keeps its own copy of the path; a
    // reference to the argument would dangle by then.
    f.runner.on(QStringLiteral("dlgSaveTextFile"), [path, this](QDialog& d) { choose(d, path); });
  }
  void choose(QDialog& d, const std::string& path) {
    // The cast to a reference throws std::bad_cast if another kind of dialog answers to this name,
    // so the test fails here and not on a null pointer.
    auto& chooser = dynamic_cast<QFileDialog&>(d);
    EXPECT_EQ(chooser.acceptMode(), QFileDialog::AcceptSave);
    // Suffix and name are read before anything is typed, so they hold what the program proposed,
    // even when the choice is then cancelled.
    chooser_suffix = chooser.defaultSuffix().toStdString();
    chooser_name = chooser.selectedFiles().value(0).toStdString();
    if (path.empty()) {
      d.reject();
      return;
    }
    // The path must contain a slash. For "/tmp/x/diary.out" the folder is "/tmp/x" and the typed
    // name "diary.out".
    const size_t slash = path.rfind('/');
    chooser.setDirectory(QString::fromStdString(path.substr(0, slash)));
    // "fileNameEdit" is the object name inside Qt's own file dialog; a native platform dialog has
    // no such child, so these tests need the Qt one.
    auto* name = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(path.substr(slash + 1)));
    // Accepted as the dialog's Save button accepts a new name.
    d.done(QDialog::Accepted);
  }
  // Focus as the window has it once it is active again after the save dialog.
  static std::string focusAfterChooser(QDialog& d) {
    // Qt reports no focus widget while none of its windows is active, so reading the focus
    // straight after the save dialog closes could give nothing.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    return focusName();
  }

  // A folder apart from the diaries' own, since saving into that one is refused.
  TempDir documents;
  std::string chooser_suffix, chooser_name;
};

// One save: the texts typed into the two boxes, the format, the number of entries the closing
// message must name, and the complete bytes of the file.
struct Saved {
  const char* name;
  std::string from, to;
  bool markdown;
  int count;
  std::string bytes;
};

class SaveTextFormats : public SaveTextWindow, public ::testing::WithParamInterface<Saved> {};

TEST_P(SaveTextFormats, WritesTheRangeAsTheDocumentOfItsFormat) {
  const Saved& c = GetParam();
  // The ending ".out" belongs to neither format, so the case also shows that a typed ending is
  // kept and that the option, not the name, decides the format.
  const std::string path = documents.file("diary.out");
  const std::string diary_before = diaryBytes();
  SaveTextDialog dlg(f.ctx);
  answerSaveDialog(path);
  run(dlg, [&](QDialog& d) {
    box(d, "txtSaveFrom")->setText(QString::fromStdString(c.from));
    box(d, "txtSaveTo")->setText(QString::fromStdString(c.to));
    get<QRadioButton>(d, c.markdown ? "optSaveMarkdown" : "optSavePlain")->click();
    // The message comes up inside the click below, so it has to be expected before it.
    f.messages.expect(sm::Saved(c.count, path));
    click(d, "cmdSaveOK");
  });
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(ReadFile(path), c.bytes);
  EXPECT_EQ(chooser_suffix, c.markdown ? "md" : "txt");
  // The part file used while writing must be gone once the document is in place.
  EXPECT_FALSE(Exists(TextSavePartPath(path)));
  EXPECT_EQ(diaryBytes(), diary_before) << "the diary is only read";
  EXPECT_EQ(main.repaints, 1);
}

// Plain text gives a date line, the entry and a blank line. In the second case the ends stand
// backwards and are swapped: "first" to 3/9/96 holds March 1 and 5 but not March 10, so the count
// is 2. It also shows that "first" is read in lower case, that a short date with slashes is
// accepted, and that only Markdown escapes the asterisks. Both formats turn CRLF into LF and keep
// trailing spaces.
INSTANTIATE_TEST_SUITE_P(
    , SaveTextFormats,
    ::testing::Values(
        Saved{"PlainFirstToLast", "FIRST", "LAST", false, 3,
              "03-01-1996\nFirst of March.\n\n"
              "03-05-1996\nRain  \nand *wind*. \n\nCaf\xc3\xa9 at noon.\n\n"
              "03-10-1996\nTenth.\n\n"},
        Saved{"MarkdownBackwardsRange", "3/9/96", "first", true, 2,
              "## Friday, March 1, 1996\n\nFirst of March.\n\n"
              "## Tuesday, March 5, 1996\n\nRain  \nand \\*wind\\*. \n\nCaf\xc3\xa9 at noon.\n\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTextWindow, OpensReadyAndSavesFromTheKeyboardAlone) {
  const std::string path = documents.file("march.md");
  SaveTextDialog dlg(f.ctx);
  // Answer and message are both set up before the window runs, because the last key typed below
  // starts the whole save.
  answerSaveDialog(path);
  f.messages.expect(sm::Saved(1, path));
  run(dlg, [&](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Save Entries as Text");
    EXPECT_EQ(text(d, "lblNotScrambled"),
              "The file is not scrambled: anyone who can open it can read these entries.");
    EXPECT_EQ(box(d, "txtSaveFrom")->text().toStdString(), "FIRST");
    EXPECT_EQ(box(d, "txtSaveTo")->text().toStdString(), "LAST");
    EXPECT_TRUE(get<QRadioButton>(d, "optSavePlain")->isChecked());
    EXPECT_FALSE(get<QGroupBox>(d, "fraSaveWait")->isVisible());
    EXPECT_EQ(focusName(), "txtSaveFrom");
    SaveScreenshot(d, QStringLiteral("frmSaveText"));
    alt(d, Qt::Key_M);
    EXPECT_TRUE(get<QRadioButton>(d, "optSaveMarkdown")->isChecked());
    // Alt+F brings the focus back from the options and selects the box's text, which is what lets
    // the next keys replace FIRST instead of adding to it.
    alt(d, Qt::Key_F);
    EXPECT_EQ(focusName(), "txtSaveFrom");
    type("3-10-1996\r");  // the typed date replaces FIRST, which is selected
    EXPECT_EQ(focusName(), "txtSaveTo");
    // Enter in the first box moved on to the second; Enter here acts as OK, so no button is
    // clicked. Equal ends make a range of one day, and both ends count.
    type("3-10-1996\r");
  });
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(ReadFile(path), "## Sunday, March 10, 1996\n\nTenth.\n\n");
}

// The third format, chosen from the keyboard: jrnl's JSON with the open
// diary's bookmarks as starred entries, proposed as a .json file.
TEST_F(SaveTextWindow, SavesJrnlJsonWithTheBookmarksStarred) {
  // Record 3 is the entry of March 5, the second in kDiary, as the starred entry in the expected
  // bytes shows.
  ASSERT_TRUE(AddBookmark(f.state, "Rainy", 3).ok());
  const std::string path = documents.file("diary.json");
  SaveTextDialog dlg(f.ctx);
  answerSaveDialog(path);
  f.messages.expect(sm::Saved(3, path));
  run(dlg, [&](QDialog& d) {
    EXPECT_EQ(get<QRadioButton>(d, "optSaveJson")->text().toStdString(), "jrnl &JSON");
    alt(d, Qt::Key_J);
    EXPECT_TRUE(get<QRadioButton>(d, "optSaveJson")->isChecked());
    PressKey(QApplication::focusWidget(), Qt::Key_Down);  // round to the first format and back
    EXPECT_TRUE(get<QRadioButton>(d, "optSavePlain")->isChecked());
    PressKey(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_TRUE(get<QRadioButton>(d, "optSaveJson")->isChecked());
    click(d, "cmdSaveOK");
  });
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(chooser_suffix, "json");
  // An entry's first line becomes the title and the rest the body, so a one-line entry has an
  // empty body. The title keeps its trailing spaces, and the asterisks stay unescaped, unlike in
  // Markdown.
  EXPECT_EQ(
      ReadFile(path),
      "{\n  \"tags\": {},\n  \"entries\": [\n"
      "    {\"title\": \"First of March.\", \"body\": \"\", \"date\": \"1996-03-01\", \"time\": \"00:00\", "
      "\"tags\": [], \"starred\": false},\n"
      "    {\"title\": \"Rain  \", \"body\": \"and *wind*. \\n\\nCaf\xc3\xa9 at noon.\", \"date\": "
      "\"1996-03-05\", "
      "\"time\": \"00:00\", \"tags\": [], \"starred\": true, \"bookmark\": \"Rainy\"},\n"
      "    {\"title\": \"Tenth.\", \"body\": \"\", \"date\": \"1996-03-10\", \"time\": \"00:00\", "
      "\"tags\": [], \"starred\": false}\n"
      "  ]\n}\n");
}

TEST_F(SaveTextWindow, TheSaveDialogProposesTheOwnersNameInTheHomeFolder) {
  SaveTextDialog dlg(f.ctx);
  // The empty path cancels, but only after choose() has noted the proposed name and suffix that
  // are checked at the end.
  answerSaveDialog("");
  run(dlg, [&](QDialog& d) {
    click(d, "cmdSaveOK");
    EXPECT_EQ(focusAfterChooser(d), "cmdSaveOK") << "a cancelled choice goes back to the window";
    EXPECT_TRUE(d.isVisible());
    d.reject();
  });
  EXPECT_EQ(chooser_name, QDir::home().filePath(QStringLiteral("Jo Tester.txt")).toStdString());
  EXPECT_EQ(chooser_suffix, "txt");
}

struct Refusal {
  const char* name;
  std::string from, to;
  Message message;
  const char* focus;
};

class SaveTextRefusals : public SaveTextWindow, public ::testing::WithParamInterface<Refusal> {};

TEST_P(SaveTextRefusals, ReportAndKeepTheWindowOpenWithNothingWritten) {
  const Refusal& c = GetParam();
  const std::string path = documents.file("out.txt");
  // Bad dates are refused before the save dialog opens, while an empty range is reported only
  // after a file has been chosen. Only the latter needs an answer here, and only there must the
  // focus be read after the window is active again.
  const bool asks_for_file = c.message == sm::NothingToSave();
  if (asks_for_file) answerSaveDialog(path);
  SaveTextDialog dlg(f.ctx);
  run(dlg, [&](QDialog& d) {
    box(d, "txtSaveFrom")->setText(QString::fromStdString(c.from));
    box(d, "txtSaveTo")->setText(QString::fromStdString(c.to));
    f.messages.expect(c.message);
    click(d, "cmdSaveOK");
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(asks_for_file ? focusAfterChooser(d) : focusName(), c.focus);
    d.reject();
  });
  EXPECT_FALSE(Exists(path));
  EXPECT_FALSE(Exists(TextSavePartPath(path)));
}

// Month 13 and "soon" are no dates. March 2 to 4 falls between two entries. The last case must not
// be taken for a backwards range: swapped, March 10 to April 1 would hold the entry of March 10.
INSTANTIATE_TEST_SUITE_P(
    , SaveTextRefusals,
    ::testing::Values(Refusal{"FromNotADate", "13-01-1996", "LAST", sm::InvalidDate(), "txtSaveFrom"},
                      Refusal{"ToNotADate", "FIRST", "soon", sm::InvalidDate(), "txtSaveTo"},
                      Refusal{"NoEntryInTheRange", "03-02-1996", "03-04-1996", sm::NothingToSave(),
                              "txtSaveFrom"},
                      Refusal{"AfterTheLastEntry", "04-01-1996", "LAST", sm::NothingToSave(), "txtSaveFrom"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveTextWindow, TheFolderOfTheDiariesIsRefusedByAnySpellingAndAnotherChosen) {
  // The registry's name, in the diaries' folder reached through a link: the
  // document would have replaced it.
  const std::string link = documents.file("link");
  ASSERT_EQ(symlink(f.dir.path().c_str(), link.c_str()), 0);
  const std::string registry_before = ReadFile(f.state.RegistryPath());
  const std::string elsewhere = documents.file("kept.txt");
  int asked = 0;
  // Two answers are queued under one name and used in turn: the first opening gets the link, the
  // second the other folder. Each lambda copies its path, because the loop variable is gone when
  // it runs.
  for (const std::string& path : {link + "/GenInfo.qbg", elsewhere})
    f.runner.on(QStringLiteral("dlgSaveTextFile"), [&, path](QDialog& d) {
      ++asked;
      choose(d, path);
    });
  SaveTextDialog dlg(f.ctx);
  run(dlg, [&](QDialog& d) {
    // The refusal names the folder as the user chose it, through the link, not the folder the link
    // leads to.
    f.messages.expect(sm::IntoInstallation(link));
    f.messages.expect(sm::Saved(3, elsewhere));
    click(d, "cmdSaveOK");
  });
  EXPECT_EQ(asked, 2) << "the save dialog comes back after the refusal";
  EXPECT_EQ(ReadFile(f.state.RegistryPath()), registry_before);
  EXPECT_TRUE(Exists(elsewhere));
}

TEST_F(SaveTextWindow, AFullDiskLeavesTheOlderDocumentAndNoPartFile) {
  const std::string path = documents.file("archive.txt");
  // The older document is written before the failing environment is put in place, so it is whole
  // when the save starts.
  WriteFile(path, "the archive of last year");
  FaultEnv full;
  full.DiskFullAfter(40);
  f.services.env = &full;
  SaveTextDialog dlg(f.ctx);
  answerSaveDialog(path);
  run(dlg, [&](QDialog& d) {
    f.messages.expect(sm::SaveFailed(err::kDiskFull, path));
    click(d, "cmdSaveOK");
    EXPECT_TRUE(d.isVisible());
    // After a failed write the focus goes to Cancel, unlike after a cancelled choice, where it
    // returns to OK.
    EXPECT_EQ(focusAfterChooser(d), "cmdSaveCancel");
    d.reject();
  });
  EXPECT_EQ(ReadFile(path), "the archive of last year");
  EXPECT_FALSE(Exists(TextSavePartPath(path)));
  EXPECT_EQ(sm::SaveFailed(err::kDiskFull, path).title, "Error  61");
}

TEST_F(SaveTextWindow, ALongDiaryShowsTheGaugeToItsEnd) {
  Entries many;
  // One entry a day from January 1, 1995 until there are 150, so the last one falls on May 30.
  for (Date d{1995, 1, 1}; many.size() < 150; d = NextDay(d)) many.emplace_back(FormatDiaryDate(d), "day");
  f.addDiary("Long Writer", "LONGWRIT.QBJ", "", 100, many);
  f.saveRegistry();
  // The state is turned to the added diary by hand and its entry read, because the window saves
  // whichever diary is current.
  f.state.CurrentDiary = 2;
  f.state.RecordNumber = 0;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  const std::string path = documents.file("long.txt");
  SaveTextDialog dlg(f.ctx);
  answerSaveDialog(path);
  run(dlg, [&](QDialog& d) {
    f.messages.expect(sm::Saved(150, path));
    click(d, "cmdSaveOK");
    // The click returns when the save is over; the closed window still exists, so its gauge and
    // count can be read at their final values.
    auto* gauge = get<QProgressBar>(d, "gagSaveGauge");
    EXPECT_EQ(gauge->value(), gauge->maximum());
    EXPECT_EQ(text(d, "lblEntriesSaved"), "150");
  });
  const std::string saved = ReadFile(path);
  // Each entry takes three line ends: after the date, after "day", and for the blank line. That
  // makes 450.
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 150 * 3);
}

}  // namespace
}  // namespace qb::test
