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
#include "support/table_rows.h"
#include "ui/app/main_window_fixture.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Adds the two things these tests ask for most: the words-left counter as shown, and whether the
// editor has the pure white page that marks an entry as open to writing.
struct MainFixture : MainWindowFixture {
  QString counter() { return label("lblWordsLeftCounter")->text(); }
  bool white() { return editor()->palette().color(QPalette::Base) == QColor(Qt::white); }
};

using Entries = std::vector<std::pair<std::string, std::string>>;

// The window on a fresh installation; most tests open Ann's diary in it.
class MainWindowTest : public ::testing::Test {
 protected:
  // Adds Ann's diary (250 words) with `entries` and opens it at today.
  int openAnn(const Entries& entries = {}, const std::string& password = "") {
    const int ann = f.addDiary("Ann", "ANN.QBJ", password, 250, entries);
    f.open(ann);
    return ann;
  }
  // `n` diaries of owners "Owner 0", "Owner 1", ...
  void addOwners(int n) {
    for (int i = 0; i < n; ++i)
      f.addDiary("Owner " + std::to_string(i), "OWNER" + std::to_string(i) + ".QBJ");
  }
  // The window shown and rebuilt with no diary open.
  void showClosed() {
    f.window->show();
    f.window->Buttons();
  }

  MainFixture f;
};

// ---------------------------------------------------------------------------
// What the window shows with and without a diary.

using MainWindowLook = MainWindowTest;

TEST_F(MainWindowLook, NoDiaryInUse) {
  f.addDiary("Ann", "ANN.QBJ");
  showClosed();
  EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
  EXPECT_FALSE(f.white());
  EXPECT_EQ(f.counter(), QStringLiteral("0"));
  EXPECT_TRUE(f.label("lblOpenDiary")->isVisible());
  EXPECT_TRUE(f.label("picOpenDiary")->isVisible());
  EXPECT_EQ(f.label("lblOpenDiary")->text(), QStringLiteral("<-- Click to open your diary."));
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

TEST_F(MainWindowLook, BeforeTheLoadNothingSeemsUsable) {
  f.window->show();
  for (const char* b : {"cmdGoto", "cmdPrevious", "cmdNext", "cmdSearch", "cmdHide"})
    EXPECT_FALSE(f.button(b)->isEnabled()) << b;
  EXPECT_FALSE(f.label("lblOpenDiary")->isVisible());
  EXPECT_FALSE(f.white());
}

TEST_F(MainWindowLook, ASingleEntryDatedTodayEnablesNoMoving) {
  openAnn({{"03-15-1996", "Today"}});
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Today"));
  EXPECT_TRUE(f.white());
  for (const char* b : {"cmdGoto", "cmdPrevious", "cmdNext", "cmdSearch"})
    EXPECT_FALSE(f.button(b)->isEnabled()) << b;
  EXPECT_TRUE(f.button("cmdHide")->isEnabled());
}

TEST_F(MainWindowLook, TheWidestBookmarkNameIsShownWhole) {
  openAnn({{"03-14-1996", "Old"}, {"03-15-1996", "Today"}});
  const std::string name(20, 'W');
  ASSERT_TRUE(AddBookmark(f.state, name, 3).ok());
  f.window->Buttons();
  QLabel* marked = f.label("lblEntryMarked");
  ASSERT_TRUE(marked->isVisible());
  EXPECT_EQ(marked->text(), QString::fromStdString(name));
  EXPECT_GE(marked->width(), marked->fontMetrics().horizontalAdvance(marked->text()));
  EXPECT_GE(marked->x(), f.label("lblCurrentDate")->geometry().right()) << "never over the date";
}

TEST_F(MainWindowLook, TheWindowCannotBeMadeTooSmall) {
  f.window->show();
  f.window->resize(10, 10);
  QApplication::processEvents();
  EXPECT_GE(f.window->width(), f.window->minimumWidth());
  EXPECT_GT(f.window->minimumWidth(), 0);
}

// A long pass asks for the window to be repainted at every step: it is
// painted at once at most once a frame, and the event loop paints the latest.
TEST_F(MainWindowLook, RepaintsWithinAFrameAreLeftToTheEventLoop) {
  f.window->show();
  QApplication::processEvents();
  QTest::qWait(40);
  struct PaintCount : QObject {
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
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
  EXPECT_EQ(count.paints, 2);
  QTest::qWait(40);
  const int before = count.paints;
  f.window->repaintMain();
  EXPECT_EQ(count.paints, before + 1);
}

TEST_F(MainWindowLook, ALongEntryShowsTheEncryptionGaugeUntilTheWindowIsRebuilt) {
  const std::string text(900, 'g');
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", text}});
  f.window->show();
  f.state.GaugeThresholdWords = 100;  // 800 characters
  f.state.CurrentDiary = ann;
  f.state.RecordNumber = 2;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  auto* bar = f.window->findChild<QWidget*>(QStringLiteral("Gauge1"));
  EXPECT_TRUE(bar->isVisible());
  EXPECT_TRUE(f.label("lblGauge1")->isVisible());
  EXPECT_EQ(f.label("lblGauge1")->text(), QStringLiteral("Encryption Process...please wait"));
  EXPECT_EQ(f.services.progress->entryGauge().value(), static_cast<long>(text.size() + 10));
  f.window->Buttons();
  EXPECT_FALSE(bar->isVisible());
  EXPECT_FALSE(f.label("lblGauge1")->isVisible());
  EXPECT_TRUE(f.label("lblWordsLeft")->isVisible());
}

// ---------------------------------------------------------------------------
// Typing and recording the entry.

using MainWindowEntry = MainWindowTest;

TEST_F(MainWindowEntry, WordsRemainingForWordsSetting250) {
  openAnn();
  EXPECT_EQ(f.editor()->maxLength(), 2004);
  struct Row {
    int length;
    const char* words;
  } rows[] = {{.length = 0, .words = "250"},  {.length = 4, .words = "250"},  {.length = 5, .words = "249"},
              {.length = 12, .words = "249"}, {.length = 13, .words = "248"}, {.length = 1996, .words = "1"},
              {.length = 1997, .words = "0"}, {.length = 2004, .words = "0"}};
  for (const Row& r : rows) {
    f.editor()->setPlainText(QString(r.length, QChar(u'x')));
    EXPECT_EQ(f.counter(), QString::fromLatin1(r.words)) << r.length;
  }
  // The editor admits no more than the diary can store.
  f.editor()->setPlainText(QString(2003, QChar(u'x')));
  f.editor()->moveCursor(QTextCursor::End);
  f.type(QStringLiteral("abc"));
  EXPECT_EQ(f.editor()->toPlainText().size(), 2004);
  // A line break counts as two stored characters.
  f.editor()->setPlainText(QString(2002, QChar(u'x')));
  f.editor()->moveCursor(QTextCursor::End);
  QTest::keyClick(f.editor(), Qt::Key_Return);
  EXPECT_EQ(f.editor()->storedLength(), 2004);
  QTest::keyClick(f.editor(), Qt::Key_Return);
  EXPECT_EQ(f.editor()->storedLength(), 2004);
}

TEST_F(MainWindowEntry, TypingAndRecordingTodaysEntry) {
  const int ann = openAnn({{"03-14-1996", "Yesterday"}});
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
  EXPECT_FALSE(f.window->action(Command::SysDate)->isEnabled());
  f.window->Record();
  EXPECT_EQ(f.state.EntryModified, 0);
  EXPECT_EQ(f.state.EntryCount, 2);
  EXPECT_EQ(f.storedEntries(ann),
            (std::vector<std::string>{"03-14-1996Yesterday", "03-15-1996Dear diary,\r\na tab here."}));
  f.window->Buttons();
  EXPECT_TRUE(f.white());
  EXPECT_TRUE(f.window->action(Command::Bookmark)->isEnabled());
  EXPECT_TRUE(f.button("cmdPrevious")->isEnabled());
  EXPECT_FALSE(f.button("cmdNext")->isEnabled());
  SaveScreenshot(*f.window, QStringLiteral("frmQuillbook-today"));
}

TEST_F(MainWindowEntry, AStoredEntryIsPermanentFromTheNextDayOn) {
  openAnn({{"03-14-1996", "Yesterday's words"}});
  f.button("cmdPrevious")->click();
  EXPECT_EQ(f.state.RecordNumber, 2);
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Yesterday's words"));
  EXPECT_FALSE(f.white());
  EXPECT_EQ(f.state.EntryEditable, 0);
  EXPECT_TRUE(f.button("cmdNext")->isEnabled());
  SaveScreenshot(*f.window, QStringLiteral("frmQuillbook-permanent"));
  // Typing does nothing; pasting brings the message and the old text back.
  f.type(QStringLiteral("xyz"));
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Yesterday's words"));
  f.messages.expect(app::msg::PermanentEntry());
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

struct EraseRow {
  const char* name;
  Answer answer;
  const char* shown;  // the editor's text afterwards
  std::vector<std::string> stored;
  int entryCount;
};

class MainWindowErasing : public MainWindowTest, public ::testing::WithParamInterface<EraseRow> {};

TEST_P(MainWindowErasing, ErasingAStoredEntryAsksFirst) {
  const EraseRow& r = GetParam();
  const int ann = openAnn({{"03-14-1996", "Old"}, {"03-15-1996", "Today"}});
  f.editor()->selectAll();
  PressKey(f.editor(), Qt::Key_Delete);
  f.type(QStringLiteral("  "));
  f.messages.expect(app::msg::EntryErased(), r.answer);
  f.window->Record();
  EXPECT_EQ(f.editor()->toPlainText(), QString::fromLatin1(r.shown));
  EXPECT_EQ(f.storedEntries(ann), r.stored);
  EXPECT_EQ(f.state.EntryCount, r.entryCount);
  EXPECT_EQ(f.state.RecordNumber, 3);
  EXPECT_EQ(f.state.EntryModified, 0);
}

INSTANTIATE_TEST_SUITE_P(MainWindowEntry, MainWindowErasing,
                         ::testing::Values(EraseRow{.name = "no_keeps_the_entry",
                                                    .answer = Answer::No,
                                                    .shown = "Today",
                                                    .stored = {"03-14-1996Old", "03-15-1996Today"},
                                                    .entryCount = 2},
                                           EraseRow{.name = "yes_erases_it",
                                                    .answer = Answer::Yes,
                                                    .shown = "",
                                                    .stored = {"03-14-1996Old"},
                                                    .entryCount = 1}),
                         RowName());

// The erased entry's record becomes the next new entry's: a bookmark left
// on it would mark the next day written.
TEST_F(MainWindowEntry, ErasingAnEntryTakesItsBookmarkWithIt) {
  openAnn({{"03-14-1996", "Old"}, {"03-15-1996", "Today"}});
  ASSERT_TRUE(AddBookmark(f.state, "Yesterday", 2).ok());
  ASSERT_TRUE(AddBookmark(f.state, "Keep", 3).ok());
  ASSERT_TRUE(WriteBookmarks(f.state, f.services).ok());
  f.editor()->selectAll();
  PressKey(f.editor(), Qt::Key_Delete);
  f.messages.expect(app::msg::EntryErased(), Answer::Yes);
  f.window->Record();
  EXPECT_EQ(f.state.BookmarkCount, 1);
  EXPECT_EQ(TrimSpaces(BookmarkSlot(f.state, 1).Name), "Yesterday");
  // As a fresh opening reads it from the header.
  f.state.RecordNumber = 0;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  EXPECT_EQ(f.state.BookmarkCount, 1);
  EXPECT_EQ(BookmarkOfRecord(f.state, 3), 0) << "the next entry's record is marked by nothing";
}

TEST_F(MainWindowEntry, BlankTextIsNeverStoredAndEnterInAnEmptyEditorIsIgnored) {
  const int ann = openAnn();
  QTest::keyClick(f.editor(), Qt::Key_Return);
  EXPECT_EQ(f.editor()->toPlainText(), QString());
  EXPECT_EQ(f.state.EntryModified, 0);
  f.type(QStringLiteral("   "));
  f.window->Record();
  EXPECT_EQ(f.state.EntryCount, 0);
  EXPECT_EQ(f.storedEntries(ann).size(), 0u);
}

TEST_F(MainWindowEntry, TheEditorKeepsOutWhatADiaryCannotStore) {
  const int ann = openAnn();
  QApplication::clipboard()->setText(
      QStringLiteral("a\tb\x01"
                     "c\u4e00d\u20ac\r\ne"));
  f.editor()->paste();
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("a bc"
                                                      "d\u20ac\ne"));
  f.window->Record();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-15-1996a bcd\x80\r\ne"}));
}

// ---------------------------------------------------------------------------
// The clock against the diary.

using MainWindowClock = MainWindowTest;

TEST_F(MainWindowClock, TextTypedBeforeMidnightIsStoredUnderItsOwnDate) {
  f.clock.Set({{1996, 3, 15}, 23, 59, 0});
  const int ann = openAnn({{"03-14-1996", "Before"}});
  f.type(QStringLiteral("Late night"));
  f.clock.Set({{1996, 3, 16}, 0, 1, 0});
  f.window->Record();
  f.window->Buttons();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-14-1996Before", "03-15-1996Late night"}));
  EXPECT_EQ(f.state.EntryDate, "03-16-1996");
  EXPECT_EQ(f.editor()->toPlainText(), QString());
  EXPECT_TRUE(f.white());
}

TEST_F(MainWindowClock, ALastEntryAfterTodayClosesTheDiary) {
  f.messages.expect(app::msg::SystemClockFailure("03-20-1996"), Answer::No);
  openAnn({{"03-20-1996", "Future"}});
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
}

// ---------------------------------------------------------------------------
// Hide: the diary closed, and opened again behind its password.

struct HideRow {
  const char* name;
  const char* password;
  const char* typed;  // at the password prompt; nullptr: no prompt comes
  bool reopened;
};

class MainWindowHide : public MainWindowTest, public ::testing::WithParamInterface<HideRow> {};

TEST_P(MainWindowHide, HideClosesTheDiaryBehindItsPassword) {
  const HideRow& r = GetParam();
  const int bob = f.addDiary("Bob", "BOB.QBJ", r.password, 250, {{"03-15-1996", "Hidden"}});
  f.open(bob);
  bool prompted = false;
  if (r.typed != nullptr)
    f.runner.on(QStringLiteral("frmPassword"), [&](QDialog& d) {
      prompted = true;
      EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
      QTest::keyClicks(d.findChild<QWidget*>(QStringLiteral("txtPasswordEntry")),
                       QString::fromLatin1(r.typed));
      if (!r.reopened) f.messages.expect(open::msg::IncorrectPassword());
      d.findChild<QPushButton*>(QStringLiteral("cmdPasswordOK"))->click();
    });
  f.button("cmdHide")->click();
  EXPECT_EQ(prompted, r.typed != nullptr);
  EXPECT_EQ(f.state.CurrentDiary, r.reopened ? bob : 0);
  EXPECT_EQ(f.editor()->toPlainText(), r.reopened ? QStringLiteral("Hidden") : QString());
  if (!r.reopened) {
    EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
    EXPECT_TRUE(f.label("lblOpenDiary")->isVisible());
  }
}

INSTANTIATE_TEST_SUITE_P(
    MainWindow, MainWindowHide,
    ::testing::Values(
        HideRow{.name = "no_password_closes_it", .password = "", .typed = nullptr, .reopened = false},
        HideRow{
            .name = "its_password_opens_it_again", .password = "SECRET", .typed = "secret", .reopened = true},
        HideRow{.name = "a_wrong_password_leaves_it_closed",
                .password = "SECRET",
                .typed = "wrong",
                .reopened = false}),
    RowName());

// ---------------------------------------------------------------------------
// Menus and their keys.

using MainWindowMenus = MainWindowTest;

TEST_F(MainWindowMenus, OpeningAMenuRecordsThePendingEdit) {
  const int ann = openAnn();
  f.type(QStringLiteral("pending"));
  QMenu* file = f.window->findChild<QMenu*>(QStringLiteral("mnuFile"));
  emit file->aboutToShow();
  EXPECT_EQ(f.state.EntryModified, 0);
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-15-1996pending"}));
  EXPECT_TRUE(f.window->action(Command::SysDate)->isEnabled());
}

TEST_F(MainWindowMenus, TenDiariesAreTheMost) {
  addOwners(10);
  f.messages.expect(data::msg::QuillbookFull());
  f.window->action(Command::New)->trigger();
}

struct MenuRow {
  const char* name;
  int diaries, open;
  bool openDiary, keyDisk;
};

class MainWindowMenuRows : public MainWindowTest, public ::testing::WithParamInterface<MenuRow> {};

TEST_P(MainWindowMenuRows, OpenDiaryAndKeyDiskFollowTheDiaries) {
  const MenuRow& r = GetParam();
  addOwners(r.diaries);
  if (r.open > 0)
    f.open(r.open);
  else
    showClosed();
  EXPECT_EQ(f.window->action(Command::Open)->isEnabled(), r.openDiary);
  EXPECT_EQ(f.window->action(Command::CreateKey)->isEnabled(), r.keyDisk);
}

INSTANTIATE_TEST_SUITE_P(
    MainWindowMenus, MainWindowMenuRows,
    ::testing::Values(
        MenuRow{.name = "no_diary_at_all", .diaries = 0, .open = 0, .openDiary = false, .keyDisk = false},
        MenuRow{.name = "the_only_diary_open", .diaries = 1, .open = 1, .openDiary = false, .keyDisk = true},
        MenuRow{.name = "one_diary_closed", .diaries = 1, .open = 0, .openDiary = true, .keyDisk = true},
        MenuRow{.name = "two_diaries_one_open", .diaries = 2, .open = 1, .openDiary = true, .keyDisk = true}),
    RowName());

using MainWindowKeys = MainWindowTest;

TEST_F(MainWindowKeys, AltWithALetterNeverTypesIntoTheEntry) {
  openAnn();
  f.type(QStringLiteral("ab"));
  QTest::keyClick(f.editor(), Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("ab"));
}

TEST_F(MainWindowKeys, ACommandReachedByItsKeyStoresThePendingEntryFirst) {
  const int ann = openAnn();
  f.type(QStringLiteral("typed, then Ctrl+N"));
  f.runner.on(QStringLiteral("frmNewFile"), [](QDialog& d) { d.reject(); });
  f.window->action(Command::New)->trigger();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-15-1996typed, then Ctrl+N"}));
  EXPECT_EQ(f.state.EntryModified, 0);
}

struct WaitingKeyRow {
  const char* name;
  Entries entries;
  Qt::Key key;
  const char* command;
};

class MainWindowWaitingKeys : public MainWindowTest, public ::testing::WithParamInterface<WaitingKeyRow> {};

TEST_P(MainWindowWaitingKeys, AKeyOfACommandThatWaitsForTheEntryRecordsItAndRunsTheCommand) {
  const WaitingKeyRow& r = GetParam();
  const int ann = openAnn(r.entries);
  QApplication::setActiveWindow(f.window.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
  f.type(QStringLiteral("Today's words"));
  f.messages.expect(app::msg::NotAvailable(r.command));
  QTest::keyClick(f.editor(), r.key, Qt::ControlModifier);
  EXPECT_TRUE(f.messages.done());
  EXPECT_EQ(f.storedEntries(ann).back(), "03-15-1996Today's words");
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Today's words"));
}

INSTANTIATE_TEST_SUITE_P(MainWindowKeys, MainWindowWaitingKeys,
                         ::testing::Values(WaitingKeyRow{.name = "ctrl_b_on_a_new_days_entry",
                                                         .entries = {{"03-14-1996", "Yesterday"}},
                                                         .key = Qt::Key_B,
                                                         .command = "Bookmark"},
                                           WaitingKeyRow{.name = "ctrl_p_on_the_diarys_first_entry",
                                                         .entries = {},
                                                         .key = Qt::Key_P,
                                                         .command = "Print Entry"}),
                         RowName());

// ---------------------------------------------------------------------------
// The font of each diary.

using MainWindowFont = MainWindowTest;

TEST_F(MainWindowFont, FontCommandRewritesOnlyTheFontFields) {
  const int ann = openAnn({{"03-14-1996", "Old"}}, "PW");
  const std::string before = ReadFile(f.state.DiaryPath(ann));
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
  ASSERT_TRUE(
      DiaryFile::Open(*Env::Default(), f.state.DiaryPath(ann), 2016, OpenMode::kReadOnly, &file).ok());
  std::string stored, header;
  ASSERT_TRUE(file->ReadString(1, &stored).ok());
  const Result<std::string> decoded = DecodeRecord(f.state.ScrambleKey, stored);
  ASSERT_TRUE(decoded.ok());
  header = *decoded;
  EXPECT_EQ(header.substr(0, 24), std::string(" 1   PW             250 "));
  EXPECT_EQ(header.substr(24, 75), std::string("DejaVu Serif") + std::string(28, ' ') + "12.5 True False" +
                                       "False" + "True " + "255       ");
  EXPECT_EQ(DiaryHeader::Decode(header).Font(), chosen);
  EXPECT_TRUE(f.window->editor()->font().strikeOut());
  // The entry record is untouched.
  EXPECT_EQ(ReadFile(f.state.DiaryPath(ann)).substr(2016), before.substr(2016));
}

TEST_F(MainWindowFont, EachDiaryKeepsItsOwnFont) {
  const int ann = openAnn();
  const int bob = f.addDiary("Bob", "BOB.QBJ");
  EditorFont chosen;
  chosen.Name = "DejaVu Serif";
  chosen.Size = "14";
  chosen.Italic = true;
  f.window->chooseFont = [&](const EditorFont&) { return chosen; };
  f.window->action(Command::Font)->trigger();
  EXPECT_TRUE(f.editor()->font().italic());
  f.open(bob);
  EXPECT_EQ(f.state.Font, EditorFont{});
  EXPECT_FALSE(f.editor()->font().italic());
  f.open(ann);
  EXPECT_EQ(f.state.Font, chosen);
  EXPECT_TRUE(f.editor()->font().italic());
  EXPECT_EQ(f.editor()->font().pointSizeF(), 14.0);
}

// ---------------------------------------------------------------------------
// The exit and its back-up copies.

using MainWindowExit = MainWindowTest;

TEST_F(MainWindowExit, ExitStoresTheOpenDiaryAndBacksUpEveryDiary) {
  const int ann = f.addDiary("Ann", "ANN.QBJ");
  f.addDiary("Bob", "BOB.QBJ", "", 100, {{"01-01-1996", "Bob's"}});
  f.addDiary("Cy", "CY.QBJ");
  f.open(ann);
  f.type(QStringLiteral("Last words"));
  f.window->close();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-15-1996Last words"}));
  for (const char* stem : {"ANN", "BOB", "CY"})
    EXPECT_EQ(ReadFile(f.dir.file(std::string(stem) + ".bak")),
              ReadFile(f.dir.file(std::string(stem) + ".QBJ")))
        << stem;
  OpenDiaryState reread;
  ASSERT_TRUE(DecodeRegistry(ReadFile(f.state.RegistryPath()), &reread).ok());
  EXPECT_EQ(reread.CurrentDiary, ann);
}

TEST_F(MainWindowExit, ExitWithoutBackUpMakesNoCopies) {
  f.addDiary("Ann", "ANN.QBJ");
  f.state.BackupOnExit = 0;
  f.window->close();
  EXPECT_FALSE(Exists(f.dir.file("ANN.bak")));
  EXPECT_TRUE(Exists(f.state.RegistryPath()));
}

TEST_F(MainWindowExit, AFullDiskDuringTheBackUpKeepsEveryEarlierBackUp) {
  f.addDiary("Ann", "ANN.QBJ");
  f.addDiary("Bob", "BOB.QBJ");
  WriteFile(f.dir.file("ANN.bak"), "earlier Ann");
  WriteFile(f.dir.file("BOB.bak"), "earlier Bob");
  FaultEnv faulty;
  f.services.env = &faulty;
  f.saveRegistry();
  faulty.DiskFullAfter(ReadFile(f.state.RegistryPath()).size() + 10);
  f.messages.expect(app::msg::BackupDiskFull());
  f.window->close();
  EXPECT_EQ(ReadFile(f.dir.file("ANN.bak")), "earlier Ann");
  EXPECT_EQ(ReadFile(f.dir.file("BOB.bak")), "earlier Bob");
}

TEST_F(MainWindowExit, AMissingDiaryFileDoesNotStopTheOtherBackUps) {
  f.addDiary("Ann", "ANN.QBJ");
  f.addDiary("Bob", "BOB.QBJ");
  std::remove(f.dir.file("ANN.QBJ").c_str());
  f.messages.expect(app::msg::NoBackUp());
  f.window->close();
  EXPECT_FALSE(Exists(f.dir.file("ANN.bak")));
  EXPECT_EQ(ReadFile(f.dir.file("BOB.bak")), ReadFile(f.dir.file("BOB.QBJ")));
}

// ---------------------------------------------------------------------------
// An entry that could not be stored stays an edit.

using MainWindowRecordFailure = MainWindowTest;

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

TEST_F(MainWindowRecordFailure, ARefusedEntryStaysAnEditAndIsStoredInItsOwnRecordOnceShortened) {
  const int ann = openAnn({{"03-14-1996", "Yesterday"}});
  f.editor()->setPlainText(TooLongForItsRecord(f.state));
  f.messages.expect(data::msg::EntryTooLong());
  f.window->Record();
  // Nothing was stored, so nothing is counted, and the text is still the edit.
  EXPECT_EQ(f.state.EntryCount, 1);
  EXPECT_EQ(f.state.EntryModified, 1);
  f.window->Buttons();
  EXPECT_EQ(f.editor()->toPlainText(), TooLongForItsRecord(f.state));
  EXPECT_FALSE(f.window->action(Command::SysDate)->isEnabled());
  f.editor()->moveCursor(QTextCursor::End);
  PressKey(f.editor(), Qt::Key_Backspace);
  f.window->Record();
  EXPECT_EQ(f.storedEntries(ann),
            (std::vector<std::string>{"03-14-1996Yesterday", "03-15-1996" + std::string(2003, 'x')}));
  EXPECT_EQ(f.state.EntryModified, 0);
}

TEST_F(MainWindowRecordFailure, EmptyingARefusedNewEntryErasesNothingStored) {
  const int ann = openAnn({{"03-14-1996", "Yesterday"}});
  f.editor()->setPlainText(TooLongForItsRecord(f.state));
  f.messages.expect(data::msg::EntryTooLong());
  f.window->Record();
  f.editor()->selectAll();
  PressKey(f.editor(), Qt::Key_Delete);
  f.window->Record();  // no "Entry Erased" question: the new entry was never stored
  f.window->Buttons();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-14-1996Yesterday"}));
  EXPECT_EQ(f.state.EntryCount, 1);
  EXPECT_EQ(f.editor()->toPlainText(), QString());
}

TEST_F(MainWindowRecordFailure, AnEntryNotStoredOnAFullDiskIsStoredAtTheExitOnceThereIsRoom) {
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Yesterday"}});
  FaultEnv faulty;
  f.services.env = &faulty;
  f.open(ann);
  f.type(QStringLiteral("Written on a full disk"));
  faulty.DiskFullAfter(0);
  f.messages.expect(data::msg::EntryDiskFull());
  f.window->Record();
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
