// The main window driven for real: typing, recording, moving between entries,
// the four entry conditions, hiding, the clock check, menus and the exit.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/app_messages.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/bookmarks.h"
#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/entries.h"
#include "data/messages.h"
#include "data/registry.h"
#include "open/open_messages.h"
#include "platform/fault_env.h"
#include "platform/qt/qt_text.h"
#include "support/qt_fixture.h"
#include "support/qt_keys.h"
#include "support/qt_screenshot.h"
#include "ui/app/main_window_fixture.h"

namespace qb::test {
namespace {

// Adds the two things these tests ask for most: the words-left counter as shown, and whether the
// editor has the pure white page that marks an entry as open to writing.
struct MainFixture : MainWindowFixture {
  QString counter() { return label("lblWordsLeftCounter")->text(); }
  bool white() { return editor()->palette().color(QPalette::Base) == QColor(Qt::white); }
};

TEST(MainWindow, WordsRemainingForWordsSetting250) {
  MainFixture f;
  f.open(f.addDiary("Ann", "ANN.QBJ"));
  // With the ten-character date in front, 2004 characters make 2014, which is two less than the
  // 2016-byte record that the font test below uses for the same setting.
  EXPECT_EQ(f.editor()->maxLength(), 2004);
  // The rows fit 250 - (length + 3) / 8 in whole numbers and stand on both sides of each step: 4
  // gives 7 / 8 = 0 words used, 5 gives 8 / 8 = 1, and 1997 gives 2000 / 8 = 250, leaving none.
  struct Row {
    int length;
    const char* words;
  } rows[] = {{0, "250"},  {4, "250"},  {5, "249"},  {12, "249"},
              {13, "248"}, {1996, "1"}, {1997, "0"}, {2004, "0"}};
  for (const Row& r : rows) {
    f.editor()->setPlainText(QString(r.length, QChar(u'x')));
    EXPECT_EQ(f.counter(), QString::fromLatin1(r.words)) << r.length;
  }
  // The editor admits no more than the diary can store.
  f.editor()->setPlainText(QString(2003, QChar(u'x')));
  f.editor()->moveCursor(QTextCursor::End);
  // Only the first of the three letters fits, from 2003 to 2004; the other two are dropped without
  // a message.
  f.type(QStringLiteral("abc"));
  EXPECT_EQ(f.editor()->toPlainText().size(), 2004);
  // A line break counts as two stored characters.
  f.editor()->setPlainText(QString(2002, QChar(u'x')));
  f.editor()->moveCursor(QTextCursor::End);
  QTest::keyClick(f.editor(), Qt::Key_Return);
  EXPECT_EQ(f.editor()->storedLength(), 2004);
  // The editor is full after the first break, so the second is refused whole; half a break could
  // not be stored.
  QTest::keyClick(f.editor(), Qt::Key_Return);
  EXPECT_EQ(f.editor()->storedLength(), 2004);
}

TEST(MainWindow, NoDiaryInUse) {
  MainFixture f;
  // A diary exists but is not opened, which is why Open stays enabled while the commands that need
  // an open diary do not.
  f.addDiary("Ann", "ANN.QBJ");
  f.window->show();
  f.window->Buttons();
  EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
  EXPECT_FALSE(f.white());
  EXPECT_EQ(f.counter(), QStringLiteral("0"));
  EXPECT_TRUE(f.label("lblOpenDiary")->isVisible());
  EXPECT_TRUE(f.label("picOpenDiary")->isVisible());
  EXPECT_EQ(f.label("lblOpenDiary")->text(), QStringLiteral("<-- Click to open your diary."));
  // Without a diary there is nowhere to store text, so the editor must ignore the keys.
  f.type(QStringLiteral("hello"));
  EXPECT_EQ(f.editor()->toPlainText(), QString());
  for (Command a : {Command::Import, Command::ChangePassword, Command::Configure, Command::RemoveDiary,
                    Command::Font, Command::PrintEntry, Command::Export, Command::Bookmark})
    EXPECT_FALSE(f.window->action(a)->isEnabled()) << CommandOf(a).name;
  EXPECT_TRUE(f.window->action(Command::Open)->isEnabled());
  for (const char* b : {"cmdGoto", "cmdPrevious", "cmdNext", "cmdSearch", "cmdHide"})
    EXPECT_FALSE(f.button(b)->isEnabled()) << b;
  SaveScreenshot(*f.window, QStringLiteral("frmQuillbook"));
}

TEST(MainWindow, TypingAndRecordingTodaysEntry) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Yesterday"}});
  f.open(ann);
  EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Quillbook - Ann's Diary"));
  EXPECT_TRUE(f.white());
  EXPECT_EQ(f.state.RecordNumber, 3);  // the new entry after the last one
  f.type(QStringLiteral("Dear diary,"));
  QTest::keyClick(f.editor(), Qt::Key_Return);
  f.type(QStringLiteral("a tab here."));
  // Tab moves on to the buttons; it never types into the entry.
  QTest::keyClick(f.editor(), Qt::Key_Tab);
  EXPECT_FALSE(f.editor()->hasFocus());
  EXPECT_EQ(f.state.EntryModified, 1);
  // The date cannot be changed while an edit is pending, since the entry is stored under its date.
  EXPECT_FALSE(f.window->action(Command::SysDate)->isEnabled());
  f.window->Record();
  EXPECT_EQ(f.state.EntryModified, 0);
  EXPECT_EQ(f.state.EntryCount, 2);
  // Each stored entry begins with its ten-character date, with nothing between date and text, and
  // the editor's line break is stored as carriage return and line feed.
  EXPECT_EQ(f.storedEntries(ann),
            (std::vector<std::string>{"03-14-1996Yesterday", "03-15-1996Dear diary,\r\na tab here."}));
  // Today's entry stays open to writing after it is stored. It can now take a bookmark, since it
  // has a record, and Next is off because it is the last one.
  f.window->Buttons();
  EXPECT_TRUE(f.white());
  EXPECT_TRUE(f.window->action(Command::Bookmark)->isEnabled());
  EXPECT_TRUE(f.button("cmdPrevious")->isEnabled());
  EXPECT_FALSE(f.button("cmdNext")->isEnabled());
  SaveScreenshot(*f.window, QStringLiteral("frmQuillbook-today"));
}

TEST(MainWindow, AStoredEntryIsPermanentFromTheNextDayOn) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Yesterday's words"}});
  f.open(ann);
  // Goes from the new entry at record 3 to the stored one at record 2; record 1 is the header.
  f.window->findChild<QPushButton*>(QStringLiteral("cmdPrevious"))->click();
  EXPECT_EQ(f.state.RecordNumber, 2);
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Yesterday's words"));
  EXPECT_FALSE(f.white());
  EXPECT_EQ(f.state.EntryEditable, 0);
  EXPECT_TRUE(f.button("cmdNext")->isEnabled());
  SaveScreenshot(*f.window, QStringLiteral("frmQuillbook-permanent"));
  // Typing does nothing; pasting brings the message and the old text back.
  f.type(QStringLiteral("xyz"));
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Yesterday's words"));
  // Expected before the paste, because the message appears while paste() runs. Unlike typed keys,
  // a paste reaches the text and has to be undone.
  f.messages.expect(msg::PermanentEntry());
  QApplication::clipboard()->setText(QStringLiteral("pasted"));
  f.editor()->paste();
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Yesterday's words"));
  EXPECT_EQ(f.state.EntryModified, 0);
  // Next leads back to the new entry for today.
  f.button("cmdNext")->click();
  EXPECT_EQ(f.state.RecordNumber, 3);
  EXPECT_TRUE(f.white());
  EXPECT_EQ(f.editor()->toPlainText(), QString());
}

// Today's entry is both the first and the last, and no new entry follows it, so there is nowhere
// to go and nothing else to search.
TEST(MainWindow, ASingleEntryDatedTodayEnablesNoMoving) {
  MainFixture f;
  f.open(f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-15-1996", "Today"}}));
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Today"));
  EXPECT_TRUE(f.white());
  for (const char* b : {"cmdGoto", "cmdPrevious", "cmdNext", "cmdSearch"})
    EXPECT_FALSE(f.button(b)->isEnabled()) << b;
  EXPECT_TRUE(f.button("cmdHide")->isEnabled());
}

TEST(MainWindow, ErasingAStoredEntryAsksFirst) {
  for (Answer answer : {Answer::No, Answer::Yes}) {
    MainFixture f;
    const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Old"}, {"03-15-1996", "Today"}});
    f.open(ann);
    f.editor()->selectAll();
    PressKey(f.editor(), Qt::Key_Delete);
    // Blanks alone count as an erased entry, so the question must come although the editor is not
    // empty.
    f.type(QStringLiteral("  "));
    f.messages.expect(msg::EntryErased(), answer);
    f.window->Record();
    if (answer == Answer::No) {
      // Answering No puts the stored text back into the editor, and the file keeps both entries.
      EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Today"));
      EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-14-1996Old", "03-15-1996Today"}));
    } else {
      EXPECT_EQ(f.state.EntryCount, 1);
      EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-14-1996Old"}));
      // The erased entry's record number is free again and becomes that of today's new entry,
      // while the count has dropped to 1.
      EXPECT_EQ(f.state.RecordNumber, 3);
    }
    EXPECT_EQ(f.state.EntryModified, 0);
  }
}

// The erased entry's record becomes the next new entry's: a bookmark left
// on it would mark the next day written.
TEST(MainWindow, ErasingAnEntryTakesItsBookmarkWithIt) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Old"}, {"03-15-1996", "Today"}});
  f.open(ann);
  ASSERT_TRUE(AddBookmark(f.state, "Yesterday", 2).ok());
  // Despite its name, this bookmark is the one that has to go: record 3 holds today's entry, which
  // is erased below.
  ASSERT_TRUE(AddBookmark(f.state, "Keep", 3).ok());
  // Writes both bookmarks to the header first, so the reading at the end proves that the removal
  // reached the file as well.
  ASSERT_TRUE(WriteBookmarks(f.state, f.services).ok());
  f.editor()->selectAll();
  PressKey(f.editor(), Qt::Key_Delete);
  f.messages.expect(msg::EntryErased(), Answer::Yes);
  f.window->Record();
  EXPECT_EQ(f.state.BookmarkCount, 1);
  EXPECT_EQ(TrimSpaces(BookmarkSlot(f.state, 1).Name), "Yesterday");
  // As a fresh opening reads it from the header.
  f.state.RecordNumber = 0;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  EXPECT_EQ(f.state.BookmarkCount, 1);
  EXPECT_EQ(BookmarkOfRecord(f.state, 3), 0) << "the next entry's record is marked by nothing";
}

TEST(MainWindow, TheWidestBookmarkNameIsShownWhole) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Old"}, {"03-15-1996", "Today"}});
  f.open(ann);
  // W is among the widest letters, so twenty of them ask for about as much room as a name of that
  // length can.
  const std::string name(20, 'W');
  ASSERT_TRUE(AddBookmark(f.state, name, 3).ok());
  f.window->Buttons();
  QLabel* marked = f.label("lblEntryMarked");
  ASSERT_TRUE(marked->isVisible());
  EXPECT_EQ(marked->text(), QString::fromStdString(name));
  // Compares the label with the measured width of its text, since text() returns the full name
  // even where the label cuts it off.
  EXPECT_GE(marked->width(), marked->fontMetrics().horizontalAdvance(marked->text()));
  EXPECT_GE(marked->x(), f.label("lblCurrentDate")->geometry().right()) << "never over the date";
}

TEST(MainWindow, BlankTextIsNeverStoredAndEnterInAnEmptyEditorIsIgnored) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ");
  f.open(ann);
  QTest::keyClick(f.editor(), Qt::Key_Return);
  EXPECT_EQ(f.editor()->toPlainText(), QString());
  EXPECT_EQ(f.state.EntryModified, 0);
  f.type(QStringLiteral("   "));
  // No question is expected here, unlike when a stored entry is emptied: there is no record to
  // erase, so the blanks are simply dropped.
  f.window->Record();
  EXPECT_EQ(f.state.EntryCount, 0);
  EXPECT_EQ(f.storedEntries(ann).size(), 0u);
}

TEST(MainWindow, TextTypedBeforeMidnightIsStoredUnderItsOwnDate) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Before"}});
  // The clock is set before the diary is opened, so the entry takes the 15th as its date; the
  // second setting then moves past midnight with the text still unrecorded.
  f.clock.Set({{1996, 3, 15}, 23, 59, 0});
  f.open(ann);
  f.type(QStringLiteral("Late night"));
  f.clock.Set({{1996, 3, 16}, 0, 1, 0});
  f.window->Record();
  f.window->Buttons();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-14-1996Before", "03-15-1996Late night"}));
  // By now the window has gone on to the new day: the text was stored under the 15th, and an empty
  // entry for the 16th is open to writing.
  EXPECT_EQ(f.state.EntryDate, "03-16-1996");
  EXPECT_EQ(f.editor()->toPlainText(), QString());
  EXPECT_TRUE(f.white());
}

TEST(MainWindow, TheEditorKeepsOutWhatADiaryCannotStore) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ");
  f.open(ann);
  // The tab becomes a space, the control character and the Chinese character are dropped, the euro
  // sign stays, and the line end becomes a single break. The literal is split after \x01 because
  // the following c would otherwise be read as another hex digit.
  QApplication::clipboard()->setText(
      QStringLiteral("a\tb\x01"
                     "c\u4e00d\u20ac\r\ne"));
  f.editor()->paste();
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("a bc"
                                                      "d\u20ac\ne"));
  f.window->Record();
  // The euro sign is stored as the single byte 0x80, its place in Windows-1252, and the break is
  // written as two characters again.
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-15-1996a bcd\x80\r\ne"}));
}

TEST(MainWindow, HideClosesTheDiaryBehindItsPassword) {
  {
    MainFixture f;
    f.open(f.addDiary("Ann", "ANN.QBJ"));
    // Without a password nothing is asked, and the diary stays closed until the user opens it.
    f.button("cmdHide")->click();
    EXPECT_EQ(f.state.CurrentDiary, 0);
    EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
    EXPECT_TRUE(f.label("lblOpenDiary")->isVisible());
  }
  for (const char* typed : {"secret", "wrong"}) {
    MainFixture f;
    // The password is in capitals and is typed in small letters below, so the comparison must
    // ignore case.
    const int bob = f.addDiary("Bob", "BOB.QBJ", "SECRET", 250, {{"03-15-1996", "Hidden"}});
    f.open(bob);
    f.runner.on(QStringLiteral("frmPassword"), [&](QDialog& d) {
      // Checked while the password is being asked for: the diary must already be off the screen by
      // then, not only after a wrong answer.
      EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
      QTest::keyClicks(d.findChild<QWidget*>(QStringLiteral("txtPasswordEntry")), QString::fromLatin1(typed));
      // Registered inside the dialog's handler, just before the click that brings the message up.
      if (std::string(typed) == "wrong") f.messages.expect(openmsg::IncorrectPassword());
      d.findChild<QPushButton*>(QStringLiteral("cmdPasswordOK"))->click();
    });
    // The handler above runs inside this click, so once it returns the password has been answered
    // and the outcome can be checked.
    f.button("cmdHide")->click();
    if (std::string(typed) == "secret") {
      EXPECT_EQ(f.state.CurrentDiary, bob);
      EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Hidden"));
    } else {
      EXPECT_EQ(f.state.CurrentDiary, 0);
      EXPECT_EQ(f.editor()->toPlainText(), QString());
    }
  }
}

TEST(MainWindow, ALastEntryAfterTodayClosesTheDiary) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-20-1996", "Future"}});
  // Expected before the diary is opened, because the check runs while the entry is read. The last
  // entry is five days later than the fixture's today, and No to the question closes the diary
  // again.
  f.messages.expect(msg::SystemClockFailure("03-20-1996"), Answer::No);
  f.open(ann);
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
}

TEST(MainWindow, OpeningAMenuRecordsThePendingEdit) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ");
  f.open(ann);
  f.type(QStringLiteral("pending"));
  QMenu* file = f.window->findChild<QMenu*>(QStringLiteral("mnuFile"));
  // Emitting the signal does what opening the menu would do without putting a menu on the screen.
  // The edit has to be stored by then, because it also decides which commands the menu offers.
  emit file->aboutToShow();
  EXPECT_EQ(f.state.EntryModified, 0);
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-15-1996pending"}));
  EXPECT_TRUE(f.window->action(Command::SysDate)->isEnabled());
}

TEST(MainWindow, TenDiariesAreTheMost) {
  MainFixture f;
  for (int i = 0; i < 10; ++i) f.addDiary("Owner " + std::to_string(i), "OWNER" + std::to_string(i) + ".QBJ");
  // With ten diaries the message takes the place of the dialog for a new one, so no dialog is
  // registered here.
  f.messages.expect(msg::QuillbookFull());
  f.window->action(Command::New)->trigger();
}

TEST(MainWindow, FontCommandRewritesOnlyTheFontFields) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "PW", 250, {{"03-14-1996", "Old"}});
  f.open(ann);
  const std::string before = ReadFile(f.state.DiaryPath(ann));
  // An empty result stands for a cancelled choice, and the file must then stay the same byte for
  // byte. Setting chooseFont also keeps the real dialogs out of this test.
  f.window->chooseFont = [](const EditorFont&) { return std::nullopt; };
  f.window->action(Command::Font)->trigger();
  EXPECT_EQ(ReadFile(f.state.DiaryPath(ann)), before);

  EditorFont chosen;
  chosen.Name = "DejaVu Serif";
  chosen.Size = "12.5";
  chosen.Bold = true;
  chosen.Strikethrough = true;
  chosen.Colour = 255;
  f.window->chooseFont = [&](const EditorFont&) { return chosen; };
  f.window->action(Command::Font)->trigger();
  std::unique_ptr<DiaryFile> file;
  // Opened with the 2016-byte records of a 250-word diary; the last check uses the same number to
  // skip the header and compare only the entry.
  ASSERT_TRUE(
      DiaryFile::Open(*Env::Default(), f.state.DiaryPath(ann), 2016, OpenMode::kReadOnly, &file).ok());
  std::string stored, header;
  ASSERT_TRUE(file->ReadString(1, &stored).ok());
  ASSERT_TRUE(DecodeRecord(f.state.ScrambleKey, stored, &header).ok());
  // The 24 characters before the font, with the password and the words setting among them, must
  // come through the rewriting unchanged.
  EXPECT_EQ(header.substr(0, 24), std::string(" 1   PW             250 "));
  // The font takes 75 characters in fixed columns: 40 for the name, 5 for the size, 5 for each of
  // the four style flags and 10 for the colour. Short values are filled up with spaces, so "DejaVu
  // Serif" has 28 after it.
  EXPECT_EQ(header.substr(24, 75), std::string("DejaVu Serif") + std::string(28, ' ') + "12.5 True False" +
                                       "False" + "True " + "255       ");
  EXPECT_EQ(DiaryHeader::Decode(header).Font(), chosen);
  EXPECT_TRUE(f.window->editor()->font().strikeOut());
  // The entry record is untouched.
  EXPECT_EQ(ReadFile(f.state.DiaryPath(ann)).substr(2016), before.substr(2016));
}

TEST(MainWindow, ExitStoresTheOpenDiaryAndBacksUpEveryDiary) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ");
  f.addDiary("Bob", "BOB.QBJ", "", 100, {{"01-01-1996", "Bob's"}});
  f.addDiary("Cy", "CY.QBJ");
  f.open(ann);
  f.type(QStringLiteral("Last words"));
  // Nothing has been recorded yet: closing the window must store the typed text before the copies
  // are made, or Ann's copy would lack it.
  f.window->close();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-15-1996Last words"}));
  for (const char* stem : {"ANN", "BOB", "CY"})
    EXPECT_EQ(ReadFile(f.dir.file(std::string(stem) + ".bak")),
              ReadFile(f.dir.file(std::string(stem) + ".QBJ")))
        << stem;
  // Decoded from disk into a fresh state, which shows that the exit wrote the registry and that it
  // still names the diary that was open.
  OpenDiaryState reread;
  ASSERT_TRUE(DecodeRegistry(ReadFile(f.state.RegistryPath()), &reread).ok());
  EXPECT_EQ(reread.CurrentDiary, ann);
}

TEST(MainWindow, ExitWithoutBackUpMakesNoCopies) {
  MainFixture f;
  f.addDiary("Ann", "ANN.QBJ");
  f.state.BackupOnExit = 0;
  f.window->close();
  EXPECT_FALSE(Exists(f.dir.file("ANN.bak")));
  // Turning the copies off must not turn off the rest of the exit: the registry is still written.
  EXPECT_TRUE(Exists(f.state.RegistryPath()));
}

TEST(MainWindow, AFullDiskDuringTheBackUpKeepsEveryEarlierBackUp) {
  MainFixture f;
  f.addDiary("Ann", "ANN.QBJ");
  f.addDiary("Bob", "BOB.QBJ");
  WriteFile(f.dir.file("ANN.bak"), "earlier Ann");
  WriteFile(f.dir.file("BOB.bak"), "earlier Bob");
  FaultEnv faulty;
  f.services.env = &faulty;
  // Puts a registry on disk so that its size can be measured for the limit on the next line.
  f.saveRegistry();
  // Leaves room for the registry and ten bytes more, so the disk fills up early in the copying and
  // not while the registry is written.
  faulty.DiskFullAfter(ReadFile(f.state.RegistryPath()).size() + 10);
  f.messages.expect(msg::BackupDiskFull());
  f.window->close();
  // Both earlier copies are whole, so a copy that fails must not have begun by overwriting the old
  // one. A single message covers both diaries.
  EXPECT_EQ(ReadFile(f.dir.file("ANN.bak")), "earlier Ann");
  EXPECT_EQ(ReadFile(f.dir.file("BOB.bak")), "earlier Bob");
}

TEST(MainWindow, AMissingDiaryFileDoesNotStopTheOtherBackUps) {
  MainFixture f;
  f.addDiary("Ann", "ANN.QBJ");
  f.addDiary("Bob", "BOB.QBJ");
  // Removed from disk but still listed in the registry, so the exit meets a diary that it cannot
  // copy.
  std::remove(f.dir.file("ANN.QBJ").c_str());
  f.messages.expect(msg::NoBackUp());
  f.window->close();
  EXPECT_FALSE(Exists(f.dir.file("ANN.bak")));
  EXPECT_EQ(ReadFile(f.dir.file("BOB.bak")), ReadFile(f.dir.file("BOB.QBJ")));
}

TEST(MainWindow, TheWindowCannotBeMadeTooSmall) {
  MainFixture f;
  f.window->show();
  // Asks for far less than the minimum; the window must stop at the limit that the layout or its
  // own setting gives.
  f.window->resize(10, 10);
  QApplication::processEvents();
  EXPECT_GE(f.window->width(), f.window->minimumWidth());
  EXPECT_GT(f.window->minimumWidth(), 0);
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

TEST(MainWindowKeys, AltWithALetterNeverTypesIntoTheEntry) {
  MainFixture f;
  f.open(f.addDiary("Ann", "ANN.QBJ"));
  // Two plain letters first, to show that the editor takes keys; the x that does not follow is
  // then owing to Alt.
  f.type(QStringLiteral("ab"));
  QTest::keyClick(f.editor(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("ab"));
}

// Buttons() is not called here, so this is the window as built: even the invitation to open a
// diary stays hidden until the first call shows it.
TEST(MainWindowLook, BeforeTheLoadNothingSeemsUsable) {
  MainFixture f;
  f.window->show();
  for (const char* b : {"cmdGoto", "cmdPrevious", "cmdNext", "cmdSearch", "cmdHide"})
    EXPECT_FALSE(f.button(b)->isEnabled()) << b;
  EXPECT_FALSE(f.label("lblOpenDiary")->isVisible());
  EXPECT_FALSE(f.white());
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

TEST(MainWindowShortcuts, ACommandReachedByItsKeyStoresThePendingEntryFirst) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ");
  f.open(ann);
  f.type(QStringLiteral("typed, then Ctrl+N"));
  f.runner.on(QStringLiteral("frmNewFile"), [](QDialog& d) { d.reject(); });
  // Triggering the action opens no menu, so the recording that comes with a menu does not happen;
  // the command has to store the entry itself before its dialog appears.
  f.window->action(Command::New)->trigger();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-15-1996typed, then Ctrl+N"}));
  EXPECT_EQ(f.state.EntryModified, 0);
}

TEST(MainWindowGauge, ALongEntryShowsTheEncryptionGaugeUntilTheWindowIsRebuilt) {
  MainFixture f;
  const std::string text(900, 'g');
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", text}});
  // The steps of opening are written out because open() would end with Buttons(), which hides the
  // gauge again, and would go to the current day instead of record 2.
  f.window->show();
  // The entry's 900 characters lie above this limit, so reading it must show the gauge.
  f.state.GaugeThresholdWords = 100;  // 800 characters
  f.state.CurrentDiary = ann;
  f.state.RecordNumber = 2;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  auto* bar = f.window->findChild<QWidget*>(QStringLiteral("Gauge1"));
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(f.label("lblGauge1")->isVisible());
  EXPECT_EQ(f.label("lblGauge1")->text(), QStringLiteral("Encryption Process...please wait"));
  // The gauge ends at the full length that was decoded: 900 characters of text and 10 of date, 910
  // in all.
  EXPECT_EQ(f.services.gauge1->value(), static_cast<long>(text.size() + 10));
  f.window->Buttons();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(f.label("lblGauge1")->isVisible());
  EXPECT_TRUE(f.label("lblWordsLeft")->isVisible());
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

TEST(MainWindowMenus, OpenDiaryAndKeyDiskFollowTheDiaries) {
  struct Row {
    const char* name;
    int diaries, open;
    bool openDiary, keyDisk;
  } rows[] = {{"no diary at all", 0, 0, false, false},
              {"the only diary open", 1, 1, false, true},
              {"one diary, closed", 1, 0, true, true},
              {"two diaries, one open", 2, 1, true, true}};
  for (const Row& r : rows) {
    MainFixture f;
    for (int i = 0; i < r.diaries; ++i)
      f.addDiary("Owner " + std::to_string(i), "OWNER" + std::to_string(i) + ".QBJ");
    if (r.open > 0) {
      f.open(r.open);
    } else {
      f.window->show();
      f.window->Buttons();
    }
    EXPECT_EQ(f.window->action(Command::Open)->isEnabled(), r.openDiary) << r.name;
    EXPECT_EQ(f.window->action(Command::CreateKey)->isEnabled(), r.keyDisk) << r.name;
  }
}

TEST(MainWindowFont, EachDiaryKeepsItsOwnFont) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ");
  const int bob = f.addDiary("Bob", "BOB.QBJ");
  f.open(ann);
  EditorFont chosen;
  chosen.Name = "DejaVu Serif";
  chosen.Size = "14";
  chosen.Italic = true;
  f.window->chooseFont = [&](const EditorFont&) { return chosen; };
  f.window->action(Command::Font)->trigger();
  EXPECT_TRUE(f.editor()->font().italic());
  // Bob's diary never had a font chosen, so the state must go back to the default and not carry
  // Ann's over.
  f.open(bob);
  EXPECT_EQ(f.state.Font, EditorFont{});
  EXPECT_FALSE(f.editor()->font().italic());
  f.open(ann);
  // Ann's font comes back from her diary's own header, since the state held the default in
  // between.
  EXPECT_EQ(f.state.Font, chosen);
  EXPECT_TRUE(f.editor()->font().italic());
  EXPECT_EQ(f.editor()->font().pointSizeF(), 14.0);
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

// A full-length entry whose last character scrambles to a space needs one
// more byte than its record has, so the store is refused.
QString TooLongForItsRecord(const OpenDiaryState& s) {
  const int max = EditorMaxLength(250);
  // Position of the last character counted from zero with the date included: 10 + 2004 - 1 = 2013.
  const int last = 10 + max - 1;  // after the ten-character date
  // The key's value at that position is added to a space, so that taking it off again in the
  // scrambling leaves the space.
  const int c = ' ' + s.ScrambleKey[static_cast<size_t>(last % kKeyLength)];
  return QString(max - 1, QChar(u'x')) + QChar(c);
}

TEST(MainWindowRecordFailure, ARefusedEntryStaysAnEditAndIsStoredInItsOwnRecordOnceShortened) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Yesterday"}});
  f.open(ann);
  f.editor()->setPlainText(TooLongForItsRecord(f.state));
  f.messages.expect(msg::EntryTooLong());
  f.window->Record();
  // Nothing was stored, so nothing is counted, and the text is still the edit.
  EXPECT_EQ(f.state.EntryCount, 1);
  EXPECT_EQ(f.state.EntryModified, 1);
  // Rebuilding the window must not reload the entry from disk while an edit is pending, or the
  // refused text would be lost.
  f.window->Buttons();
  EXPECT_EQ(f.editor()->toPlainText(), TooLongForItsRecord(f.state));
  EXPECT_FALSE(f.window->action(Command::SysDate)->isEnabled());
  f.editor()->moveCursor(QTextCursor::End);
  // Takes away just the last character, the one that caused the refusal; the 2003 letters left
  // over fit the record.
  PressKey(f.editor(), Qt::Key_Backspace);
  f.window->Record();
  // The shortened text goes to record 3, the one meant for it from the start; the refused attempt
  // used up no record.
  EXPECT_EQ(f.storedEntries(ann),
            (std::vector<std::string>{"03-14-1996Yesterday", "03-15-1996" + std::string(2003, 'x')}));
  EXPECT_EQ(f.state.EntryModified, 0);
}

TEST(MainWindowRecordFailure, EmptyingARefusedNewEntryErasesNothingStored) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Yesterday"}});
  f.open(ann);
  f.editor()->setPlainText(TooLongForItsRecord(f.state));
  f.messages.expect(msg::EntryTooLong());
  f.window->Record();
  // The record was refused, so only the editor holds this text, and emptying it must leave
  // yesterday's entry as it is.
  f.editor()->selectAll();
  PressKey(f.editor(), Qt::Key_Delete);
  f.window->Record();  // no "Entry Erased" question: the new entry was never stored
  f.window->Buttons();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-14-1996Yesterday"}));
  EXPECT_EQ(f.state.EntryCount, 1);
  EXPECT_EQ(f.editor()->toPlainText(), QString());
}

TEST(MainWindowRecordFailure, AnEntryNotStoredOnAFullDiskIsStoredAtTheExitOnceThereIsRoom) {
  MainFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Yesterday"}});
  FaultEnv faulty;
  // Replaced before the diary is opened, so that everything from the opening on goes through the
  // environment that can fail.
  f.services.env = &faulty;
  f.open(ann);
  f.type(QStringLiteral("Written on a full disk"));
  // No further byte can be written from here on, so the store fails at its start.
  faulty.DiskFullAfter(0);
  f.messages.expect(msg::EntryDiskFull());
  f.window->Record();
  // A failed store must neither close the diary nor clear the edit: the exit finds the text again
  // only through these.
  EXPECT_EQ(f.state.CurrentDiary, ann);
  EXPECT_EQ(f.state.EntryCount, 1);
  EXPECT_EQ(f.state.EntryModified, 1);
  faulty.Reset();
  f.window->close();
  EXPECT_EQ(f.storedEntries(ann),
            (std::vector<std::string>{"03-14-1996Yesterday", "03-15-1996Written on a full disk"}));
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

TEST(MainWindowShortcuts, AKeyOfACommandThatWaitsForTheEntryRecordsItAndRunsTheCommand) {
  struct Row {
    // Both commands need a stored entry and so are off when the key is pressed; the key has to
    // record the text first and then still run the command.
    const char* name;
    std::vector<std::pair<std::string, std::string>> entries;
    Qt::Key key;
    const char* command;
  } rows[] = {{"Ctrl+B on a new day's entry", {{"03-14-1996", "Yesterday"}}, Qt::Key_B, "Bookmark"},
              {"Ctrl+P on the diary's first entry", {}, Qt::Key_P, "Print Entry"}};
  for (const Row& r : rows) {
    MainFixture f;
    const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, r.entries);
    f.open(ann);
    // Qt delivers shortcuts only to the active window, so the test waits for that before it
    // presses the key.
    QApplication::setActiveWindow(f.window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    f.type(QStringLiteral("Today's words"));
    // This message is the sign that the command itself ran and did not stop after the recording.
    f.messages.expect(msg::NotAvailable(r.command));
    QTest::keyClick(f.editor(), r.key, Qt::ControlModifier);
    EXPECT_TRUE(f.messages.done()) << r.name;
    EXPECT_EQ(f.storedEntries(ann).back(), "03-15-1996Today's words") << r.name;
    EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Today's words")) << r.name;
  }
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

// A long pass asks for the window to be repainted at every step: it is
// painted at once at most once a frame, and the event loop paints the latest.
TEST(MainWindowRepaint, RepaintsWithinAFrameAreLeftToTheEventLoop) {
  MainFixture f;
  f.window->show();
  // Deals with the paints that come from showing the window, and the wait then lets a frame pass,
  // so the count starts from a quiet window.
  QApplication::processEvents();
  QTest::qWait(40);
  struct PaintCount : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      // Returning false lets the event go on to the widget, so counting does not stop the
      // painting.
      return false;
    }
    int paints = 0;
  } count;
  f.window->centralWidget()->installEventFilter(&count);
  f.window->repaintMain();
  EXPECT_EQ(count.paints, 1);  // a frame since the last paint: at once
  f.window->repaintMain();
  f.window->repaintMain();
  EXPECT_EQ(count.paints, 1);  // within the frame: left to the event loop
  QApplication::processEvents();
  // The two requests held back have become a single paint.
  EXPECT_EQ(count.paints, 2);
  QTest::qWait(40);
  // Compared with the count after the wait, so a paint that came on its own meanwhile does not
  // upset the last check.
  const int before = count.paints;
  f.window->repaintMain();
  EXPECT_EQ(count.paints, before + 1);
}

}  // namespace
}  // namespace qb::test
