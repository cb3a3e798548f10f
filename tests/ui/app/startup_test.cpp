// Start-up as users meet it: the first run in an empty directory, reopening
// the last diary behind its password, and the open-diary dialog.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/app_messages.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/header_font.h"
#include "data/messages.h"
#include "data/registry.h"
#include "open/open_messages.h"
#include "support/qt_fixture.h"

namespace qb::test {
namespace {

// Accepts the date as the dialog shows it. The button is used without a test for null, so the
// handler has to be registered for the right dialog.
void ClickDateOK(QDialog& d) {
  d.findChild<QPushButton*>(QStringLiteral("cmdDateOK"))->click();
}

// The password goes in key by key, as from a keyboard, and the button then submits it.
void TypePassword(QDialog& d, const char* password) {
  QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("txtPasswordEntry")),
                   QString::fromLatin1(password));
  d.findChild<QPushButton*>(QStringLiteral("cmdPasswordOK"))->click();
}

// Starts the program's window on the fixture's directory, as a new process would.
struct Start {
  // The directory is copied out first because the next line wipes the whole state. What a test
  // sets in the state therefore reaches the new window only through the files, so saveRegistry()
  // has to come before a Start.
  explicit Start(WindowFixture& f) : f(f) {
    const std::string dir = f.state.AppPath;
    f.state = OpenDiaryState{};
    f.state.AppPath = dir;
    window = std::make_unique<MainWindow>(f.ctx);
  }
  // The window goes while the fixture it refers to still exists. For this a Start has to be
  // declared after its fixture.
  ~Start() {
    window->hide();
    window.reset();
  }
  // The prompts come up in here and not in the constructor, so a test can still register a handler
  // after making a Start.
  bool load() { return window->Load(); }
  QString title() const { return window->windowTitle(); }
  QString text() const { return window->editor()->toPlainText(); }
  WindowFixture& f;
  std::unique_ptr<MainWindow> window;
};

// Counts the paints of a window's controls.
struct PaintCount : QObject {
  explicit PaintCount(QWidget* w) { w->installEventFilter(this); }
  // Returning false lets the event go on to the widget, so counting does not change what is
  // painted. Only events sent to the watched widget itself arrive here, not those of its children.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
  int paints = 0;
};

TEST(StartUp, FirstRunInAnEmptyDirectory) {
  WindowFixture f;
  f.messages.expect(msg::VerifyDateFirstRun());
  f.runner.on(QStringLiteral("frmSetSysDate"), ClickDateOK);
  f.messages.expect(msg::CreateNewDiaryQuestion(), Answer::No);
  Start s(f);
  ASSERT_TRUE(s.load());
  EXPECT_EQ(f.runner.opened(), QStringList{QStringLiteral("frmSetSysDate")});
  EXPECT_EQ(s.title(), QStringLiteral("Quillbook - No diary in use"));
  const std::string registry = ReadFile(f.state.RegistryPath());
  // The registry of a first run ends in a line of 1500 spaces, which with its line end makes 1502
  // bytes. A shorter file would make the subtraction wrap and substr throw.
  EXPECT_EQ(registry.substr(registry.size() - 1502), std::string(1500, ' ') + "\r\n");
  EXPECT_EQ(f.state.FirstRun, 1);
}

// With two diaries the dialog has to wait for a choice, and here it is cancelled. Load() still
// succeeds, and the window stands there without a diary.
TEST(StartUp, WithDiariesButNoneOpenTheOpenDialogComes) {
  WindowFixture f;
  f.addDiary("Ann", "ANN.QBJ");
  f.addDiary("Bob", "BOB.QBJ");
  f.saveRegistry();
  f.runner.on(QStringLiteral("frmOpenFile"),
              [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
  Start s(f);
  ASSERT_TRUE(s.load());
  EXPECT_EQ(s.title(), QStringLiteral("Quillbook - No diary in use"));
}

TEST(StartUp, WithOneDiaryTheOpenDialogOpensItAtOnce) {
  WindowFixture f;
  f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-15-1996", "Hello"}});
  f.saveRegistry();
  Start s(f);
  ASSERT_TRUE(s.load());
  // No handler is registered for this dialog: it opens the only diary by itself, yet it still
  // counts as having been opened.
  EXPECT_EQ(f.runner.opened(), QStringList{QStringLiteral("frmOpenFile")});
  EXPECT_EQ(s.title(), QStringLiteral("Quillbook - Ann's Diary"));
  EXPECT_EQ(s.text(), QStringLiteral("Hello"));
}

TEST(StartUp, TheLastDiaryReopensBehindItsPassword) {
  // The first pass types the password in another case than the stored "SESAME" and must still get
  // in. The empty string stands for pressing Cancel.
  for (const char* typed : {"Sesame", ""}) {
    WindowFixture f;
    f.addDiary("Ann", "ANN.QBJ");
    const int bob = f.addDiary("Bob", "BOB.QBJ", "SESAME", 250, {{"03-14-1996", "Secret"}});
    f.state.CurrentDiary = bob;
    f.saveRegistry();
    const bool cancel = std::string(typed).empty();
    f.runner.on(QStringLiteral("frmPassword"), [&](QDialog& d) {
      if (cancel)
        d.findChild<QPushButton*>(QStringLiteral("cmdPasswordCancel"))->click();
      else
        TypePassword(d, typed);
    });
    Start s(f);
    ASSERT_TRUE(s.load());
    if (cancel) {
      // Zero means that no diary is open. The choice read from the registry must not survive a
      // refused password.
      EXPECT_EQ(f.state.CurrentDiary, 0);
      EXPECT_EQ(s.title(), QStringLiteral("Quillbook - No diary in use"));
    } else {
      EXPECT_EQ(s.title(), QStringLiteral("Quillbook - Bob's Diary"));
      // One entry is stored and the new one gets number 3, so the records do not start with the
      // first entry.
      EXPECT_EQ(f.state.RecordNumber, 3);  // a new entry for today
    }
  }
}

TEST(StartUp, TheDateCheckAtEveryStartComesBeforeThePassword) {
  WindowFixture f;
  const int bob = f.addDiary("Bob", "BOB.QBJ", "PW");
  f.state.CurrentDiary = bob;
  // Set before the registry is saved, since the new window knows this choice only from there.
  f.state.VerifyDateAtStartup = 1;
  f.saveRegistry();
  f.runner.on(QStringLiteral("frmSetSysDate"), ClickDateOK);
  f.runner.on(QStringLiteral("frmPassword"), [](QDialog& d) { TypePassword(d, "pw"); });
  Start s(f);
  ASSERT_TRUE(s.load());
  // The list keeps the order of opening, so this tests the order and not only that both came up.
  EXPECT_EQ(f.runner.opened(), (QStringList{QStringLiteral("frmSetSysDate"), QStringLiteral("frmPassword")}));
  EXPECT_EQ(f.state.CurrentDiary, bob);
}

// Three runs share one directory, and the clock moves between the second and the third. The
// password is typed in a different case in each of them.
TEST(StartUp, WrittenTodayShownAgainTomorrowAsPermanent) {
  WindowFixture f;
  f.addDiary("Ann", "ANN.QBJ", "KEY");
  f.state.CurrentDiary = 1;
  f.saveRegistry();
  {
    f.runner.on(QStringLiteral("frmPassword"), [](QDialog& d) { TypePassword(d, "key"); });
    Start s(f);
    ASSERT_TRUE(s.load());
    s.window->editor()->setFocus();
    QTest::keyClicks(s.window->editor(), QStringLiteral("First day"));
    // Nothing is recorded by hand here: closing the window has to store what was typed, as the
    // next run reads it from the file.
    s.window->close();
  }
  {
    f.runner.on(QStringLiteral("frmPassword"), [](QDialog& d) { TypePassword(d, "KEY"); });
    Start s(f);
    ASSERT_TRUE(s.load());
    EXPECT_EQ(s.text(), QStringLiteral("First day"));
    // It is still the same day, so the entry comes back open for changes.
    EXPECT_EQ(f.state.EntryEditable, 1);
    s.window->close();
  }
  // Moved while no window exists, so the third run meets the new date from its start.
  f.clock.SetToday({1996, 3, 16});
  {
    f.runner.on(QStringLiteral("frmPassword"), [](QDialog& d) { TypePassword(d, "Key"); });
    Start s(f);
    ASSERT_TRUE(s.load());
    // The new day gets a blank entry of its own, and yesterday's is reached with the button.
    EXPECT_EQ(s.text(), QString());
    s.window->findChild<QPushButton*>(QStringLiteral("cmdPrevious"))->click();
    EXPECT_EQ(s.text(), QStringLiteral("First day"));
    EXPECT_EQ(f.state.EntryEditable, 0);
    EXPECT_EQ(f.state.EntryDate, "03-15-1996");
  }
  // Read after the third window is gone. The backup has to match the diary byte for byte.
  EXPECT_EQ(ReadFile(f.dir.file("ANN.bak")), ReadFile(f.dir.file("ANN.QBJ")));
}

TEST(StartUp, AnUnreadableRegistryStillBringsUpTheWindow) {
  WindowFixture f;
  // The file breaks off after two short lines, so reading it fails part of the way through.
  WriteFile(f.state.RegistryPath(), " 3\r\n 6\r\n");
  f.messages.expect(msg::RegistryUnreadable(62));
  Start s(f);
  ASSERT_TRUE(s.load());
  EXPECT_EQ(s.title(), QStringLiteral("Quillbook - No diary in use"));
  EXPECT_EQ(f.state.BackupOnExit, 0);
  // Leaving does not replace the damaged registry with the little that was read.
  s.window->close();
  // The file has to be exactly as it was before the start, even after a normal close.
  EXPECT_EQ(ReadFile(f.state.RegistryPath()), " 3\r\n 6\r\n");
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

// A prompt at start-up sits over a window already painted; with nothing to
// ask, the window is painted once, by the event loop, with the diary open.
TEST(StartUpPaint, TheWindowIsPaintedBeforeAPromptAndOnceWithoutOne) {
  struct Case {
    const char* name;
    const char* password;
    int current;
    // Null means that Load() should come back without asking anything.
    const char* prompt;  // the window that opens over the main window, if any
  };
  const Case cases[] = {
      {"the last diary without a password", "", 1, nullptr},
      {"the last diary behind its password", "SESAME", 1, "frmPassword"},
      {"no diary open: the open-diary dialog", "", 0, "frmOpenFile"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    f.addDiary("Ann", "ANN.QBJ", c.password, 250, {{"03-14-1996", "Hello"}});
    f.addDiary("Bob", "BOB.QBJ");
    f.state.CurrentDiary = c.current;
    f.saveRegistry();
    Start s(f);
    // Attached before Load(), so the count starts at zero and includes a paint made during
    // loading.
    PaintCount count(s.window->centralWidget());
    // Stays at -1 if the prompt never opens, so the test for more than zero fails in that case
    // too.
    int paintedBeforePrompt = -1;
    if (c.prompt)
      f.runner.on(QString::fromLatin1(c.prompt), [&](QDialog& d) {
        // Taken the moment the prompt opens. Reading the count after Load() would also include
        // paints that came later.
        paintedBeforePrompt = count.paints;
        d.reject();
      });
    ASSERT_TRUE(s.load());
    if (c.prompt) {
      EXPECT_GT(paintedBeforePrompt, 0);
    } else {
      // Load() itself must not paint when there is no prompt. The single paint comes from the turn
      // of the event loop below.
      EXPECT_EQ(count.paints, 0);
      EXPECT_EQ(s.title(), QStringLiteral("Quillbook - Ann's Diary"));
      QApplication::processEvents();
      EXPECT_EQ(count.paints, 1);
    }
  }
}

// Laying a long entry out is the costly part of showing it: start-up lays
// today's entry out once, in its stored font and at the editor's final
// width, and the window's first turn of the event loop lays out nothing more.
TEST(StartUp, TodaysEntryIsLaidOutOnceInItsStoredFont) {
  struct Case {
    const char* name;
    std::string font_name;
  };
  for (const Case& c : {Case{"new diary's font", ""}, Case{"a font of its own", "Courier New"}}) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    std::string text;
    // 60 times 63 characters make 3780, enough for many wrapped lines, and the diary is made for
    // 1875 words so that they fit.
    for (int i = 0; i < 60; ++i) text += "A line of today's entry that is long enough to wrap somewhere. ";
    f.addDiary("Ann", "ANN.QBJ", "", 1875, {{"03-15-1996", text}});
    f.state.CurrentDiary = 1;
    if (!c.font_name.empty()) {
      EditorFont font;
      font.Name = c.font_name;
      font.Size = "12";
      // CurrentDiary has to be set by now, as the font is written to the header of a diary and the
      // state says which one.
      ASSERT_TRUE(WriteHeaderFont(f.state, font, f.services).ok());
    }
    f.saveRegistry();
    Start s(f);
    ASSERT_TRUE(s.load());
    QApplication::processEvents();
    // The text built above ends in a space, which does not come back from the diary, so it is
    // trimmed before comparing.
    EXPECT_EQ(s.text(), QString::fromLatin1(text.c_str()).trimmed());
    if (!c.font_name.empty()) {
      // family() gives the name that was asked for, even where the machine has no such font, so
      // this does not depend on installed fonts.
      EXPECT_EQ(s.window->editor()->font().family(), QString::fromStdString(c.font_name));
    }
    EXPECT_EQ(s.window->editor()->layouts(), 1);
    // What would lay it out again, and is counted: a new width, a new font.
    s.window->resize(s.window->width() + 120, s.window->height());
    QApplication::processEvents();
    // The width and the font are changed one after the other to show that the counter works:
    // without this, a count stuck at 1 would pass the test above.
    EXPECT_EQ(s.window->editor()->layouts(), 2);
    QFont bigger = s.window->editor()->font();
    bigger.setPointSize(bigger.pointSize() + 4);
    s.window->editor()->setFont(bigger);
    // Setting the font lays the text out within the call, so no turn of the event loop is needed
    // before counting.
    EXPECT_EQ(s.window->editor()->layouts(), 3);
  }
}

}  // namespace
}  // namespace qb::test
