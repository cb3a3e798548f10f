// frmImportJournal driven as a person does: the form chosen, the journal
// picked in the standard dialog, the preview read, Import pressed; the days
// go in through Import Entries' window (its lost entries panel answered),
// the starred days get their bookmarks, and the diary's records are read
// back. Each form from a small journal written here; a hostile one refused.
#include "transfer/journal_import_dialog.h"

#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <filesystem>

#include "data/bookmarks.h"
#include "platform/cp1252.h"
#include "platform/qt/translated.h"
#include "support/qt_keys.h"
#include "support/qt_language.h"
#include "support/table_rows.h"
#include "transfer/journal_messages.h"
#include "transfer/transfer_messages.h"
#include "ui/transfer/transfer_fixture.h"

namespace qb::test {
namespace {

namespace jm = transfer::msg::journal;
namespace tm = transfer::msg;

using Files = std::vector<std::pair<std::string, std::string>>;

// Fixture for the tests below. The order in a test matters: the diary is opened and the journal
// written first, then answerChooser registers its reply, and run() starts the dialog last, because
// the chooser opens from inside that run. The reading helpers turn the dialog's list and the
// diary's records into plain strings, so a failed comparison shows the whole content.
class JournalImportWindow : public TransferWindowTest {
 protected:
  // Writes the journal's files under a folder of its own; returns it.
  std::string writeJournal(const Files& files) {
    const std::string root = journals.file("journal");
    for (const auto& [name, bytes] : files) {
      const std::filesystem::path p = std::filesystem::path(root) / name;
      std::filesystem::create_directories(p.parent_path());
      WriteFile(p.string(), bytes);
    }
    // The loop makes the folders its files need, but a journal with no files would leave the root
    // missing, so it is made here too. With files written, this call finds the folder there and
    // does nothing.
    std::filesystem::create_directories(root);
    return root;
  }
  // The chooser, when it opens, picks `path`, a file or a folder.
  void answerChooser(const std::string& path, bool folder) {
    // The lambda runs later, when the dialog opens the chooser, so it captures by value: `path` is
    // a reference that may be gone by then, and the copy holds the string itself.
    f.runner.on(QStringLiteral("dlgJournalSource"), [=](QDialog& d) {
      auto& chooser = dynamic_cast<QFileDialog&>(d);
      EXPECT_EQ(chooser.fileMode(), folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
      // In the language in use (English unless a test chose another).
      EXPECT_EQ(chooser.windowTitle(), Translated(folder ? jm::kChooseFolder : jm::kChooseFile));
      // The folder it is in, then its name typed, as a person picks it.
      const size_t slash = path.rfind('/');
      // The path needs a slash in it, since the part before the last one becomes the directory and
      // the part after it the typed name. For "/tmp/journal/j.txt" these are "/tmp/journal" and
      // "j.txt"; for a folder source the name is "journal" itself.
      chooser.setDirectory(QString::fromStdString(path.substr(0, slash)));
      // "fileNameEdit" is the object name inside Qt's own file dialog, so a native platform dialog
      // would give null here. The assertion then leaves the lambda before the name is set or the
      // chooser is closed.
      auto* name = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(name, nullptr);
      name->setText(QString::fromStdString(path.substr(slash + 1)));
      // Called through the QDialog reference because QFileDialog overrides done() as protected.
      d.done(QDialog::Accepted);
    });
  }
  static std::vector<std::string> listed(QDialog& d) {
    std::vector<std::string> out;
    auto* list = get<QListWidget>(d, "lstJournalLeftOut");
    for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
    return out;
  }
  // The bookmarks of the open diary: "name@record".
  std::vector<std::string> bookmarks() {
    std::vector<std::string> out;
    // Slots count from 1, so the bound is inclusive. Names are trimmed so that the expected
    // strings need no padding.
    for (int i = 1; i <= BookmarksInUse(f.state); ++i)
      out.push_back(TrimSpaces(BookmarkSlot(f.state, i).Name) + "@" +
                    std::to_string(BookmarkRecordNumber(BookmarkSlot(f.state, i))));
    return out;
  }
  // The entries of the diary as stored: records 2.. (the header left out).
  std::vector<std::string> entries(int words) {
    std::vector<std::string> all = contents(words);
    // There must be at least the header record, or begin() + 1 would pass the end. Element 0 of
    // the result is record 2, which is why a bookmark on the first entry reads "@2" in the tests.
    return std::vector<std::string>(all.begin() + 1, all.end());
  }

  TempDir journals;
};

// The whole path with jrnl's JSON: a day the diary has gets the joined
// entries after its own text, a day too long for this diary's entries is
// listed in the lost entries panel, a day after today and a character
// outside the set are listed in the preview, the starred days get bookmarks.
TEST_F(JournalImportWindow, PreviewsMergesAndBookmarksAJrnlJsonJournal) {
  // A setting of 100 words makes the limit small enough to exceed: an entry then holds 804
  // characters. The long day is its title, a line break and the body, 4 + 2 + 900 = 906, so it is
  // lost, while the other days fit. The diary's own text on 03-01-1996 forces a merge with the two
  // journal entries of that day.
  openDiary({{"03-01-1996", "Diary's own."}}, 100);
  const std::string root = writeJournal({{"j.json", R"({"entries": [
    {"date": "1996-03-01", "time": "18:30", "title": "Evening", "body": "Tea.", "tags": ["home"], "starred": true},
    {"date": "1996-03-01", "time": "09:00", "title": "Morning", "body": "Walk \u2615.", "tags": ["out"]},
    {"date": "1996-03-03", "time": "10:00", "title": "Long", "body": ")" +
                                                        std::string(900, 'x') + R"("},
    {"date": "1996-03-05", "time": "08:00", "title": "Fifth", "body": "", "starred": true},
    {"date": "1996-03-20", "time": "08:00", "title": "Later", "body": "x"}]})"}});
  JournalImportDialog dlg(f.ctx);
  answerChooser(root + "/j.json", false);
  // The import window opens while Import is still being handled, so its answer has to be
  // registered before run(). The handler checks that the long day is the first one lost, then
  // closes the panel so that the import can go on.
  f.runner.on(QStringLiteral("frmImport"), [&](QDialog& d) {
    EXPECT_EQ(get<QListWidget>(d, "lstLostEntries")->item(0)->text().toStdString(), "03-03-1996");
    click(d, "cmdImportLostOK");
  });
  run(dlg, [&](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), jm::kCaption);
    EXPECT_EQ(focusName(), "cboJournalFormat");
    EXPECT_FALSE(get<QPushButton>(d, "cmdJournalImport")->isEnabled());
    // The form is chosen before the file, since changing it later would throw away what was read
    // (see AnotherFormForgetsWhatWasRead).
    get<QComboBox>(d, "cboJournalFormat")->setCurrentIndex(2);  // jrnl JSON
    alt(d, Qt::Key_H);
    // Five entries are found, but the range ends at 03-05-1996 because the one of 03-20-1996 is
    // left out as later than today. One day is joined, 03-01-1996 with its two entries, and the
    // two starred entries give two bookmarks.
    EXPECT_EQ(text(d, "lblJournalPreview"),
              "Entries found: 5\nDates: 03-01-1996 to 03-05-1996\nDays joined: 1\nBookmarks to add: 2");
    EXPECT_EQ(listed(d), (std::vector<std::string>{
                             "03-01-1996: left out what a diary cannot store, 1 character: \xE2\x98\x95",
                             "03-03-1996: 906 characters, more than this diary's entries hold (804); listed "
                             "under Lost Entries",
                             "03-20-1996: dated after today, left out (1 entry)"}));
    EXPECT_EQ(focusName(), "cmdJournalImport");
    SaveScreenshot(d, QStringLiteral("frmImportJournal"));
    // The expectation comes before the key, because Space on the focused Import button carries out
    // the import and shows the message before PressKey returns. No success message is expected
    // here: the lost entries panel is answered in its place.
    f.messages.expect(jm::Bookmarks(2, {}));
    PressKey(QApplication::focusWidget(), Qt::Key_Space);
  });
  EXPECT_EQ(dlg.result(), QDialog::Accepted);
  EXPECT_EQ(f.runner.opened(), (QStringList{"frmImportJournal", "dlgJournalSource", "frmImport"}));
  EXPECT_EQ(f.state.CurrentDiary, 1);
  // Entries of a day are put in order of time, not of the file: Evening is listed first in the
  // JSON but follows Morning here. The tags are gathered in that same order into one closing line,
  // "out, home". The times appear because the day has two entries; "Fifth", alone on its day and
  // with an empty body, is stored as its title with no time or line break.
  EXPECT_EQ(entries(100),
            (std::vector<std::string>{"03-01-1996Diary's own.\r\n\r\n09:00 Morning\r\nWalk .\r\n\r\n"
                                      "18:30 Evening\r\nTea.\r\nTags: out, home",
                                      "03-05-1996Fifth"}));
  // The day of 03-03-1996 was lost, so 03-05-1996 is record 3 and not 4. The bookmark must point
  // at the record as finally stored.
  EXPECT_EQ(bookmarks(), (std::vector<std::string>{"Evening@2", "Fifth@3"}));
  // The import's working files must be gone once it ends.
  EXPECT_FALSE(Exists(f.state.AppPath + "Journal.mrg"));
  EXPECT_FALSE(Exists(f.state.AppPath + "Merge.mrg"));
}

// One journal form and what it should become. The rows name their fields, so they must keep this
// order, and `bookmarks` has a default so that a journal without stars can leave it out.
struct FormRow {
  const char* name;
  int index;  // in the form list
  bool folder;
  Files files;
  const char* source;  // inside the journal's folder; "" for the folder
  std::vector<std::string> entries;
  std::vector<std::string> bookmarks{};
};

class JournalImportForms : public JournalImportWindow, public ::testing::WithParamInterface<FormRow> {};

// Starting from an empty diary, the stored entries are exactly what the journal brought, with
// nothing merged and nothing lost, so both the entries and the bookmarks can be compared whole.
TEST_P(JournalImportForms, BringTheirDaysIntoAnEmptyDiary) {
  const FormRow& row = GetParam();
  openDiary({});
  const std::string root = writeJournal(row.files);
  JournalImportDialog dlg(f.ctx);
  answerChooser(*row.source ? root + "/" + row.source : root, row.folder);
  run(dlg, [&](QDialog& d) {
    get<QComboBox>(d, "cboJournalFormat")->setCurrentIndex(row.index);
    click(d, "cmdJournalChoose");
    // A refused journal leaves Import disabled, and the preview text is printed to show why. The
    // assertion ends the lambda, not the test, so the comparisons after run() are still made.
    ASSERT_TRUE(get<QPushButton>(d, "cmdJournalImport")->isEnabled()) << text(d, "lblJournalPreview");
    f.messages.expect(tm::ImportSuccessful());
    // The bookmark message follows the success message and is expected just for rows with stars;
    // for the others a bookmark message would be unexpected.
    if (!row.bookmarks.empty()) f.messages.expect(jm::Bookmarks(static_cast<int>(row.bookmarks.size()), {}));
    click(d, "cmdJournalImport");
  });
  EXPECT_EQ(entries(250), row.entries);
  EXPECT_EQ(bookmarks(), row.bookmarks);
}

// The rows exercise the date rules of the forms. In jrnl text "07:30:00 PM" becomes 19:30, and the
// star after "Walk" becomes a bookmark and leaves the title. Day One times are UTC and move to the
// entry's zone: 02:00Z on 3 March is 18:00 on 2 March in Los Angeles, and 23:30Z on 4 March is
// 08:30 on 5 March in Tokyo. RedNotebook takes year and month from the file name and the day from
// the key, here the leap day 29. Among dated files, notes.md has no date in its name and is passed
// over.
INSTANTIATE_TEST_SUITE_P(
    , JournalImportForms,
    ::testing::Values(
        FormRow{.name = "JrnlFile",
                .index = 0,
                .folder = false,
                .files = {{"j.txt", "[1996-03-02 09:00] Walk *\nRiver.\n\n[1996-03-02 07:30:00 PM] Night\n"}},
                .source = "j.txt",
                .entries = {"03-02-199609:00 Walk\r\nRiver.\r\n\r\n19:30 Night"},
                .bookmarks = {"Walk@2"}},
        FormRow{.name = "JrnlFolder",
                .index = 1,
                .folder = true,
                .files = {{"1996/03/01.txt", "[1996-03-01 10:00] One\n"},
                          {"1996/03/02.txt", "[1996-03-02 10:00] Two\n"}},
                .source = "",
                .entries = {"03-01-1996One", "03-02-1996Two"}},
        FormRow{.name = "DayOneFolder",
                .index = 3,
                .folder = true,
                .files = {{"entries/A.doentry",
                           "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                           "<key>Creation Date</key><date>1996-03-03T02:00:00Z</date>"
                           "<key>Entry Text</key><string>Late in L.A.</string><key>Starred</key><true/>"
                           "<key>Tags</key><array><string>trip</string></array>"
                           "<key>Time Zone</key><string>America/Los_Angeles</string></dict></plist>"}},
                .source = "",
                .entries = {"03-02-1996Late in L.A.\r\nTags: trip"},
                .bookmarks = {"Late in L.A.@2"}},
        FormRow{.name = "DayOneJson",
                .index = 4,
                .folder = false,
                .files = {{"Journal.json", R"({"entries": [{"creationDate": "1996-03-04T23:30:00Z",
                  "timeZone": "Asia/Tokyo", "text": "Tokyo morning", "tags": ["work"]}]})"}},
                .source = "Journal.json",
                .entries = {"03-05-1996Tokyo morning\r\nTags: work"}},
        FormRow{.name = "RedNotebook",
                .index = 5,
                .folder = true,
                .files = {{"1996-02.txt", "29: {text: \"Leap day\"}\n"},
                          {"1996-03.txt", "1:\n  text: |\n    First\n"}},
                .source = "",
                .entries = {"02-29-1996Leap day", "03-01-1996First"}},
        FormRow{.name = "DatedFiles",
                .index = 6,
                .folder = true,
                .files = {{"1996-03-01.md", "# Friday\n\nNotes.\n"}, {"notes.md", "not dated"}},
                .source = "",
                .entries = {"03-01-1996# Friday\r\n\r\nNotes."}}),
    RowName());

TEST_F(JournalImportWindow, AJournalThatIsNotOfItsFormIsRefusedAndNothingChanges) {
  openDiary({{"03-01-1996", "Diary's own."}});
  const std::string before = diaryBytes();
  const std::string root = writeJournal({{"j.txt", "[1996-02-30 09:00] no such day\n"}});
  JournalImportDialog dlg(f.ctx);
  answerChooser(root + "/j.txt", false);
  run(dlg, [&](QDialog& d) {
    // The message names the file, the line and the offending date, so the 30th of February is
    // rejected as a date and not rolled over into March.
    f.messages.expect(jm::JournalUnreadable(root + "/j.txt, line 1: 1996-02-30 is not a date"));
    click(d, "cmdJournalChoose");
    EXPECT_FALSE(get<QPushButton>(d, "cmdJournalImport")->isEnabled());
    // The focus can be asked for once the dialog is the active window again, after the chooser and
    // the message have closed; until then Qt may report no focus widget.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
    EXPECT_EQ(focusName(), "cmdJournalChoose");
    // After a refusal the preview is back at its text for no source, so nothing of the rejected
    // journal can be imported.
    EXPECT_EQ(text(d, "lblJournalPreview"), jm::kNoSource);
    PressKey(QApplication::focusWidget(), Qt::Key_Escape);
  });
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(diaryBytes(), before);
}

// Under German or French the left-out list is in that language, the
// characters and counts where its sentences put them.
struct SpokenRow {
  const char* name;
  const char* language;
  std::vector<std::string> left_out;
};

class JournalImportSpoken : public JournalImportWindow, public ::testing::WithParamInterface<SpokenRow> {};

TEST_P(JournalImportSpoken, ListsWhatItLeavesOutInTheLanguage) {
  const SpokenRow& row = GetParam();
  ScopedLanguage language(QString::fromLatin1(row.language));
  // Without its translation the dialog would stay in English and the comparisons would fail for a
  // misleading reason, so the test stops here. The language is set before the dialog is built.
  ASSERT_TRUE(language.loaded());
  openDiary({});
  // One character outside the set and one entry after today give one line of each kind, both with
  // the count 1, so the singular wording is what gets compared.
  const std::string root = writeJournal(
      {{"j.txt", "[1996-03-01 09:00] One\nWalk \xE2\x98\x95.\n\n[1996-03-20 08:00] Later\nx\n"}});
  JournalImportDialog dlg(f.ctx);
  answerChooser(root + "/j.txt", false);
  run(dlg, [&](QDialog& d) {
    click(d, "cmdJournalChoose");
    EXPECT_EQ(listed(d), row.left_out);
    click(d, "cmdJournalCancel");
  });
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

// The French word for entry is split into two literals after \xA9 because the next letter, e, is a
// hex digit and would be taken into the escape. \xC2\xA0 is the no-break space French puts before
// a colon.
INSTANTIATE_TEST_SUITE_P(
    Languages, JournalImportSpoken,
    ::testing::Values(
        SpokenRow{"German",
                  "de",
                  {"03-01-1996: ausgelassen, was ein Tagebuch nicht speichern kann, 1 Zeichen: \xE2\x98\x95",
                   "03-20-1996: nach dem heutigen Tag datiert, ausgelassen (1 Eintrag)"}},
        SpokenRow{
            "French",
            "fr",
            {"03-01-1996\xC2\xA0: omis ce qu'un journal ne peut pas enregistrer, 1 caract\xC3\xA8re\xC2\xA0: "
             "\xE2\x98\x95",
             "03-20-1996\xC2\xA0: dat\xC3\xA9 apr\xC3\xA8s aujourd'hui, omis (1 entr\xC3\xA9"
             "e)"}}),
    RowName());

// A journal the reader refuses: the message says where and what in the
// language, the journal's own text as it stands.
struct RefusedRow {
  const char* name;
  const char* language;
  std::string before;  // the message up to the journal's path
  std::string after;
};

class JournalRefusedSpoken : public JournalImportWindow, public ::testing::WithParamInterface<RefusedRow> {};

// The first entry is good and the second has the time "9:7x", yet the journal is refused as a
// whole and Import stays disabled. The message is read from shown() afterwards instead of being
// expected beforehand, so that its final text in the language is compared.
TEST_P(JournalRefusedSpoken, SaysWhyInTheLanguage) {
  const RefusedRow& row = GetParam();
  ScopedLanguage language(QString::fromLatin1(row.language));
  ASSERT_TRUE(language.loaded());
  openDiary({});
  const std::string root = writeJournal({{"j.txt", "[1996-03-01 09:00] One\n[1996-03-01 9:7x] Two\n"}});
  const std::string path = root + "/j.txt";
  JournalImportDialog dlg(f.ctx);
  answerChooser(path, false);
  f.messages.setLenient(true);
  run(dlg, [&](QDialog& d) {
    click(d, "cmdJournalChoose");
    EXPECT_FALSE(get<QPushButton>(d, "cmdJournalImport")->isEnabled());
    click(d, "cmdJournalCancel");
  });
  // Exactly one message must have been shown; the assertion also guards the index [0] below.
  ASSERT_EQ(f.messages.shown().size(), 1u);
  EXPECT_EQ(MessageText(f.messages.shown()[0]).toStdString(), row.before + path + row.after);
}

// The path differs from run to run, so a row holds the text on either side of it. The literals are
// split before "9:7x" because 9 is a hex digit and would extend the escape in front of it.
INSTANTIATE_TEST_SUITE_P(
    Languages, JournalRefusedSpoken,
    ::testing::Values(RefusedRow{"English", "en", "Quillbook could not read this journal: ",
                                 ", line 2: \"9:7x\" is not a time"},
                      RefusedRow{"German", "de", "Quillbook konnte dieses Journal nicht lesen: ",
                                 ", Zeile 2: \xE2\x80\x9E"
                                 "9:7x\xE2\x80\x9C ist keine Uhrzeit"},
                      RefusedRow{"French", "fr", "Quillbook n'a pas pu lire ce journal\xC2\xA0: ",
                                 ", ligne 2\xC2\xA0: \xC2\xAB\xC2\xA0"
                                 "9:7x\xC2\xA0\xC2\xBB n'est pas une heure"}),
    RowName());

// A journal read in one form must not be importable under another. Changing the form after a good
// read clears the source and disables Import until a journal is chosen again.
TEST_F(JournalImportWindow, AnotherFormForgetsWhatWasRead) {
  openDiary({});
  const std::string root = writeJournal({{"j.txt", "[1996-03-01 09:00] One\n"}});
  JournalImportDialog dlg(f.ctx);
  answerChooser(root + "/j.txt", false);
  run(dlg, [&](QDialog& d) {
    click(d, "cmdJournalChoose");
    EXPECT_TRUE(get<QPushButton>(d, "cmdJournalImport")->isEnabled());
    get<QComboBox>(d, "cboJournalFormat")->setCurrentIndex(2);
    EXPECT_FALSE(get<QPushButton>(d, "cmdJournalImport")->isEnabled());
    EXPECT_EQ(get<QLineEdit>(d, "txtJournalSource")->text().toStdString(), "");
    click(d, "cmdJournalCancel");
  });
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_TRUE(entries(250).empty());
}

}  // namespace
}  // namespace qb::test
