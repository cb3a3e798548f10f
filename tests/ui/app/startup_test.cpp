// Start-up as users meet it: the first run in an empty directory, reopening
// the last diary behind its password, and the open-diary dialog.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "app/app_messages.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/header_font.h"
#include "data/messages.h"
#include "data/registry.h"
#include "open/open_messages.h"
#include "support/fault_lock_calls.h"
#include "support/lock_file_shapes.h"
#include "support/qt_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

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
  explicit Start(WindowFixture& f) : f(f) {
    const std::string dir = f.state.AppPath;
    f.state = OpenDiaryState{};
    f.state.AppPath = dir;
    window = std::make_unique<MainWindow>(f.ctx);
  }
  ~Start() {
    window->hide();
    window.reset();
  }
  bool load() { return window->load(); }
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

// An installation left by an earlier run, and the program started on it
// again and again, each start a new process.
class ProgramStart : public ::testing::Test {
 protected:
  // The registry as the last run left it, `current` the diary to reopen.
  void leaveRegistry(int current = 0) {
    f.state.CurrentDiary = current;
    f.saveRegistry();
  }
  void answerPassword(const char* typed) {
    f.runner.on(QStringLiteral("frmPassword"), [typed](QDialog& d) { TypePassword(d, typed); });
  }
  // The window of a new process, before its load. The one before goes first.
  Start& launch() {
    started.reset();
    started = std::make_unique<Start>(f);
    return *started;
  }
  // A new process with its load run.
  Start& start() {
    Start& s = launch();
    EXPECT_TRUE(s.load()) << "the load";
    return s;
  }

  WindowFixture f;
  std::unique_ptr<Start> started;
};

TEST_F(ProgramStart, FirstRunInAnEmptyDirectory) {
  f.messages.expect(app::msg::VerifyDateFirstRun());
  f.runner.on(QStringLiteral("frmSetSysDate"), ClickDateOK);
  f.messages.expect(app::msg::CreateNewDiaryQuestion(), Answer::No);
  Start& s = start();
  EXPECT_EQ(f.runner.opened(), QStringList{QStringLiteral("frmSetSysDate")});
  EXPECT_EQ(s.title(), QStringLiteral("Quillbook - No diary in use"));
  const std::string registry = ReadFile(f.state.RegistryPath());
  EXPECT_EQ(registry.substr(registry.size() - 1502), std::string(1500, ' ') + "\r\n");
  EXPECT_EQ(f.state.FirstRun, 1);
}

TEST_F(ProgramStart, WithDiariesButNoneOpenTheOpenDialogComes) {
  f.addDiary("Ann", "ANN.QBJ");
  f.addDiary("Bob", "BOB.QBJ");
  leaveRegistry();
  f.runner.on(QStringLiteral("frmOpenFile"),
              [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click(); });
  EXPECT_EQ(start().title(), QStringLiteral("Quillbook - No diary in use"));
  EXPECT_EQ(f.runner.opened(), QStringList{QStringLiteral("frmOpenFile")});
}

TEST_F(ProgramStart, WithOneDiaryTheOpenDialogOpensItAtOnce) {
  f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-15-1996", "Hello"}});
  leaveRegistry();
  Start& s = start();
  EXPECT_EQ(f.runner.opened(), QStringList{QStringLiteral("frmOpenFile")});
  EXPECT_EQ(s.title(), QStringLiteral("Quillbook - Ann's Diary"));
  EXPECT_EQ(s.text(), QStringLiteral("Hello"));
}

struct ReopenRow {
  const char* name;
  const char* typed;  // nullptr: the prompt is cancelled
  bool open;
  const char* title;
};

class ProgramStartReopening : public ProgramStart, public ::testing::WithParamInterface<ReopenRow> {};

TEST_P(ProgramStartReopening, TheLastDiaryReopensBehindItsPassword) {
  const ReopenRow& r = GetParam();
  f.addDiary("Ann", "ANN.QBJ");
  const int bob = f.addDiary("Bob", "BOB.QBJ", "SESAME", 250, {{"03-14-1996", "Secret"}});
  leaveRegistry(bob);
  if (r.typed != nullptr)
    answerPassword(r.typed);
  else
    f.runner.on(QStringLiteral("frmPassword"),
                [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdPasswordCancel"))->click(); });
  Start& s = start();
  EXPECT_EQ(f.runner.opened(), QStringList{QStringLiteral("frmPassword")});
  EXPECT_EQ(s.title(), QString::fromLatin1(r.title));
  EXPECT_EQ(f.state.CurrentDiary, r.open ? bob : 0);
  if (r.open) {
    EXPECT_EQ(f.state.RecordNumber, 3);  // a new entry for today
  }
}

INSTANTIATE_TEST_SUITE_P(ProgramStart, ProgramStartReopening,
                         ::testing::Values(ReopenRow{.name = "the_password_in_other_case_opens_it",
                                                     .typed = "Sesame",
                                                     .open = true,
                                                     .title = "Quillbook - Bob's Diary"},
                                           ReopenRow{.name = "cancel_opens_nothing",
                                                     .typed = nullptr,
                                                     .open = false,
                                                     .title = "Quillbook - No diary in use"}),
                         RowName());

TEST_F(ProgramStart, TheDateCheckAtEveryStartComesBeforeThePassword) {
  const int bob = f.addDiary("Bob", "BOB.QBJ", "PW");
  f.state.VerifyDateAtStartup = 1;
  leaveRegistry(bob);
  f.runner.on(QStringLiteral("frmSetSysDate"), ClickDateOK);
  answerPassword("pw");
  start();
  EXPECT_EQ(f.runner.opened(), (QStringList{QStringLiteral("frmSetSysDate"), QStringLiteral("frmPassword")}));
  EXPECT_EQ(f.state.CurrentDiary, bob);
}

TEST_F(ProgramStart, WrittenTodayShownAgainTomorrowAsPermanent) {
  f.addDiary("Ann", "ANN.QBJ", "KEY");
  leaveRegistry(1);

  answerPassword("key");
  Start* s = &start();
  s->window->editor()->setFocus();
  QTest::keyClicks(s->window->editor(), QStringLiteral("First day"));
  s->window->close();

  answerPassword("KEY");
  s = &start();
  EXPECT_EQ(s->text(), QStringLiteral("First day"));
  EXPECT_EQ(f.state.EntryEditable, 1);
  s->window->close();

  f.clock.SetToday({1996, 3, 16});
  answerPassword("Key");
  s = &start();
  EXPECT_EQ(s->text(), QString());
  s->window->findChild<QPushButton*>(QStringLiteral("cmdPrevious"))->click();
  EXPECT_EQ(s->text(), QStringLiteral("First day"));
  EXPECT_EQ(f.state.EntryEditable, 0);
  EXPECT_EQ(f.state.EntryDate, "03-15-1996");
  started.reset();
  EXPECT_EQ(ReadFile(f.dir.file("ANN.bak")), ReadFile(f.dir.file("ANN.QBJ")));
}

TEST_F(ProgramStart, AnUnreadableRegistryStillBringsUpTheWindow) {
  WriteFile(f.state.RegistryPath(), " 3\r\n 6\r\n");
  f.messages.expect(data::msg::RegistryUnreadable(62));
  Start& s = start();
  EXPECT_EQ(s.title(), QStringLiteral("Quillbook - No diary in use"));
  EXPECT_EQ(f.state.BackupOnExit, 0);
  // Leaving does not replace the damaged registry with the little that was read.
  s.window->close();
  EXPECT_EQ(ReadFile(f.state.RegistryPath()), " 3\r\n 6\r\n");
}

// A prompt at start-up sits over a window already painted; with nothing to
// ask, the window is painted once, by the event loop, with the diary open.
struct PaintRow {
  const char* name;
  const char* password;
  int current;
  const char* prompt;  // the window that opens over the main window, if any
};

class ProgramStartPainting : public ProgramStart, public ::testing::WithParamInterface<PaintRow> {};

TEST_P(ProgramStartPainting, TheWindowIsPaintedBeforeAPromptAndOnceWithoutOne) {
  const PaintRow& c = GetParam();
  f.addDiary("Ann", "ANN.QBJ", c.password, 250, {{"03-14-1996", "Hello"}});
  f.addDiary("Bob", "BOB.QBJ");
  leaveRegistry(c.current);
  Start& s = launch();
  PaintCount count(s.window->centralWidget());
  int paintedBeforePrompt = -1;
  if (c.prompt)
    f.runner.on(QString::fromLatin1(c.prompt), [&](QDialog& d) {
      paintedBeforePrompt = count.paints;
      d.reject();
    });
  ASSERT_TRUE(s.load());
  if (c.prompt) {
    EXPECT_GT(paintedBeforePrompt, 0);
  } else {
    EXPECT_EQ(count.paints, 0);
    EXPECT_EQ(s.title(), QStringLiteral("Quillbook - Ann's Diary"));
    QApplication::processEvents();
    EXPECT_EQ(count.paints, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(ProgramStartPaint, ProgramStartPainting,
                         ::testing::Values(PaintRow{.name = "the_last_diary_without_a_password",
                                                    .password = "",
                                                    .current = 1,
                                                    .prompt = nullptr},
                                           PaintRow{.name = "the_last_diary_behind_its_password",
                                                    .password = "SESAME",
                                                    .current = 1,
                                                    .prompt = "frmPassword"},
                                           PaintRow{.name = "no_diary_open_the_open_diary_dialog",
                                                    .password = "",
                                                    .current = 0,
                                                    .prompt = "frmOpenFile"}),
                         RowName());

// Laying a long entry out is the costly part of showing it: start-up lays
// today's entry out once, in its stored font and at the editor's final
// width, and the window's first turn of the event loop lays out nothing more.
struct LayoutRow {
  const char* name;
  std::string font_name;  // empty: the new diary's font
};

class ProgramStartLayout : public ProgramStart, public ::testing::WithParamInterface<LayoutRow> {};

TEST_P(ProgramStartLayout, TodaysEntryIsLaidOutOnceInItsStoredFont) {
  const LayoutRow& c = GetParam();
  std::string text;
  for (int i = 0; i < 60; ++i) text += "A line of today's entry that is long enough to wrap somewhere. ";
  f.addDiary("Ann", "ANN.QBJ", "", 1875, {{"03-15-1996", text}});
  f.state.CurrentDiary = 1;
  if (!c.font_name.empty()) {
    EditorFont font;
    font.Name = c.font_name;
    font.Size = "12";
    ASSERT_TRUE(WriteHeaderFont(f.state, font, f.services).ok());
  }
  leaveRegistry(1);
  Start& s = start();
  QApplication::processEvents();
  EXPECT_EQ(s.text(), QString::fromLatin1(text.c_str()).trimmed());
  if (!c.font_name.empty()) {
    EXPECT_EQ(s.window->editor()->font().family(), QString::fromStdString(c.font_name));
  }
  EXPECT_EQ(s.window->editor()->layouts(), 1);
  // What would lay it out again, and is counted: a new width, a new font.
  s.window->resize(s.window->width() + 120, s.window->height());
  QApplication::processEvents();
  EXPECT_EQ(s.window->editor()->layouts(), 2);
  QFont bigger = s.window->editor()->font();
  bigger.setPointSize(bigger.pointSize() + 4);
  s.window->editor()->setFont(bigger);
  EXPECT_EQ(s.window->editor()->layouts(), 3);
}

INSTANTIATE_TEST_SUITE_P(ProgramStart, ProgramStartLayout,
                         ::testing::Values(LayoutRow{.name = "new_diarys_font", .font_name = ""},
                                           LayoutRow{.name = "a_font_of_its_own",
                                                     .font_name = "Courier New"}),
                         RowName());

// The start takes the installation's lock before it reads a file. Whatever
// stands where the lock goes is named in a box and left as it is, and
// nothing is read or written.
TEST_F(ProgramStart, SomethingInTheWayOfTheLockEndsTheStartAndChangesNothing) {
  f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-15-1996", "Hello"}});
  leaveRegistry(1);
  WriteFile(f.dir.file(".GenInfo.qbg.tmp-0123456789abcdef"), "left by a crash");
  for (const LockFileShape& shape : LockFileShapes()) {
    SCOPED_TRACE(shape.name);
    std::filesystem::remove_all(LockPath(f.dir.path()));
    if (!shape.make(f.dir.path())) continue;
    const auto before = FolderPicture(f.dir.path());
    InstallationLock lock;
    f.ctx.lock = &lock;
    f.messages.expect(app::msg::LockFileInTheWay(shape.obstacle, 0));
    Start& s = launch();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(s.load());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quillbook: " + app::msg::LockFileInTheWay(shape.obstacle, 0).text + "\n");
    f.messages.verify();
    EXPECT_FALSE(s.window->isVisible());
    EXPECT_EQ(FolderPicture(f.dir.path()), before);
    started.reset();
    f.ctx.lock = nullptr;
  }
}

// A folder or file system that cannot hold a lock still opens its diaries.
// Nothing of an earlier run is tidied away, since it may be another
// program's work, and the line under the editor says once, with no box,
// that a second program is not kept out.
TEST_F(ProgramStart, AnInstallationThatCannotBeLockedOpensWithoutTidyingAndSaysSo) {
  struct Row {
    const char* name;
    int open_error, flock_error;
  } rows[] = {{"a read-only folder", EACCES, 0},
              {"a read-only file system", EROFS, 0},
              {"no locks on the file system", 0, ENOLCK},
              {"no flock on the file system", 0, EOPNOTSUPP}};
  f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-15-1996", "Hello"}});
  leaveRegistry(1);
  const std::string leftover = f.dir.file(".GenInfo.qbg.tmp-0123456789abcdef");
  const std::string torn = ReadFile(f.dir.file("ANN.QBJ")) + std::string(1000, 'x');
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    WriteFile(leftover, "left by a crash");
    WriteFile(f.dir.file("ANN.QBJ"), torn);
    FaultLockCalls calls;
    calls.open_error = r.open_error;
    calls.flock_error = r.flock_error;
    InstallationLock lock(calls);
    f.ctx.lock = &lock;
    ::testing::internal::CaptureStderr();
    Start& s = start();
    const std::string told =
        app::msg::UnlockedNotice(r.open_error != 0 ? r.open_error : r.flock_error).English();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "quillbook: " + told + "\n");
    EXPECT_EQ(s.title(), QStringLiteral("Quillbook - Ann's Diary"));
    EXPECT_EQ(s.text(), QStringLiteral("Hello"));
    QApplication::processEvents();  // the first turns of the event loop keep it
    QLabel* line = s.window->findChild<QLabel*>(QStringLiteral("lblNotStored"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), QString::fromStdString(told));
    EXPECT_TRUE(Exists(leftover));
    EXPECT_EQ(ReadFile(f.dir.file("ANN.QBJ")), torn);
    started.reset();
    f.ctx.lock = nullptr;
  }
}

// What the start keeps of an earlier run's files is told on the line under
// the editor and on the standard error, never in a box; what it removes is
// its own work done and goes unsaid.
TEST_F(ProgramStart, WhatTheStartKeepsOfAnEarlierRunIsToldAndWhatItRemovesIsNot) {
  f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-15-1996", "Hello"}});
  leaveRegistry(1);
  // The only copy of typed text, as its draft is missing; a registry's
  // temporary file beside the registry.
  WriteFile(f.dir.file(".ANN.drf.tmp-0123456789abcdef"), "typed text");
  WriteFile(f.dir.file(".GenInfo.qbg.tmp-0123456789abcdef"), "left by a crash");
  InstallationLock lock;
  f.ctx.lock = &lock;
  ::testing::internal::CaptureStderr();
  Start& s = start();
  const std::string told = app::msg::KeptLeftoverNotice(".ANN.drf.tmp-0123456789abcdef").English();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "quillbook: " + told + "\n");
  EXPECT_EQ(s.window->findChild<QLabel*>(QStringLiteral("lblNotStored"))->text(),
            QString::fromStdString(told));
  EXPECT_TRUE(Exists(f.dir.file(".ANN.drf.tmp-0123456789abcdef")));
  EXPECT_FALSE(Exists(f.dir.file(".GenInfo.qbg.tmp-0123456789abcdef")));
  started.reset();
  f.ctx.lock = nullptr;
}

// A diary that ends in part of a record is told on the line under the
// editor and on the standard error, cut off or left as it is; never in a box.
TEST_F(ProgramStart, WhatTheStartCutsOrKeepsOfATornRecordIsTold) {
  f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-15-1996", "Hello"}});
  leaveRegistry(1);
  const std::string whole = ReadFile(f.dir.file("ANN.QBJ"));
  const std::string past = whole.substr(2016, 2016);  // a record the header does not count
  struct Row {
    const char* name;
    std::string bytes, after;
    bool cut;
  } rows[] = {{"a new day's record cut short", whole + std::string(1000, 'x'), whole, true},
              {"part of a record after one the header does not count", whole + past + std::string(1000, 'x'),
               whole + past + std::string(1000, 'x'), false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    WriteFile(f.dir.file("ANN.QBJ"), r.bytes);
    InstallationLock lock;
    f.ctx.lock = &lock;
    ::testing::internal::CaptureStderr();
    Start& s = start();
    const std::string told = app::msg::TornRecordNotice("ANN.QBJ", 1000, r.cut).English();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "quillbook: " + told + "\n");
    EXPECT_EQ(s.window->findChild<QLabel*>(QStringLiteral("lblNotStored"))->text(),
              QString::fromStdString(told));
    EXPECT_EQ(s.text(), QStringLiteral("Hello"));
    EXPECT_EQ(ReadFile(f.dir.file("ANN.QBJ")), r.after);
    started.reset();
    f.ctx.lock = nullptr;
  }
}

}  // namespace
}  // namespace qb::test
