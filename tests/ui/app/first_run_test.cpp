// A new user's first day and second day with the program, keys only.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "admin/new_file_messages.h"
#include "app/app_messages.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/diary_file.h"
#include "data/entries.h"
#include "support/qt_fixture.h"
#include "ui/app/main_window_fixture.h"

namespace qb::test {
namespace {

// The key goes to whatever has the focus, so a run of calls walks through a dialog field by field.
// The dialog must be active first, and the number of calls depends on its order of fields.
void PressEnter() {
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// Brings a modal window to the front as the desktop does when it opens.
void Activate(QDialog& d) {
  // A failed ASSERT returns only from this helper, not from the handler that called it. The events
  // are run at the end so that the focus has settled before the first key is sent.
  d.activateWindow();
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  QApplication::processEvents();
}

TEST(FirstRun, ANewUserCreatesADiaryWritesAndComesBack) {
  WindowFixture f;
  std::string key_lines;
  {
    // Only the folder is carried over; everything else starts from its defaults, as on a first
    // start.
    OpenDiaryState fresh;
    fresh.AppPath = f.state.AppPath;
    f.state = fresh;
    MainWindow window(f.ctx);
    f.messages.expect(app::msg::VerifyDateFirstRun());
    // Handlers are registered before load(), since the dialogs open and have to be answered while
    // it runs.
    f.runner.on(QStringLiteral("frmSetSysDate"), [](QDialog& d) {
      Activate(d);
      // Six presses bring the focus to the OK button, which the check below confirms; the seventh
      // presses it.
      for (int i = 0; i < 6; ++i) PressEnter();  // month ... AM/PM, then OK
      EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdDateOK"));
      PressEnter();
    });
    f.messages.expect(app::msg::CreateNewDiaryQuestion(), Answer::Yes);
    f.runner.on(QStringLiteral("frmNewFile"), [&](QDialog& d) {
      Activate(d);
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("john smith"));
      // Expected just before the Enter that leaves the name field, as that is when the corrected
      // capitals are put to the user.
      f.messages.expect(admin::msg::new_file::NameChanged("John Smith"), Answer::Yes);
      PressEnter();  // to the proposed file name
      EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("txtUserFileName"))->text(),
                QStringLiteral("JOHNSMIT.QBJ"));
      PressEnter();  // to the words setting, 250
      PressEnter();  // to the password
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("quill"));
      PressEnter();
      // The repeat differs from the first typing in its capital and is still accepted; the
      // password is kept as QUILL.
      QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Quill"));
      PressEnter();  // to Create New
      EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmdNewFileOK"));
      PressEnter();
    });
    ASSERT_TRUE(window.load());
    EXPECT_EQ(f.runner.opened(),
              (QStringList{QStringLiteral("frmSetSysDate"), QStringLiteral("frmNewFile")}));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Quillbook - John Smith's Diary"));
    EXPECT_EQ(f.state.Row(1).PasswordCode, "QUILL");
    window.editor()->setFocus();
    QTest::keyClicks(window.editor(), QStringLiteral("My first entry."));
    window.close();
    // Taken after the close and kept outside the block, to show that the second start leaves these
    // bytes unchanged.
    key_lines = ReadFile(f.state.RegistryPath()).substr(0, 60);
  }
  EXPECT_EQ(ReadFile(f.dir.file("JOHNSMIT.bak")), ReadFile(f.dir.file("JOHNSMIT.QBJ")));
  // Two records for a single entry: the first record of a diary is not an entry, so entries begin
  // at record 2.
  EXPECT_EQ(ReadFile(f.dir.file("JOHNSMIT.QBJ")).size(), 2u * RecordLength(250));

  // The next start reopens the diary behind its password and shows the entry.
  OpenDiaryState again;
  again.AppPath = f.state.AppPath;
  f.state = again;
  MainWindow window(f.ctx);
  f.runner.on(QStringLiteral("frmPassword"), [](QDialog& d) {
    Activate(d);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("QUILL"));
    PressEnter();
  });
  ASSERT_TRUE(window.load());
  EXPECT_EQ(window.editor()->toPlainText(), QStringLiteral("My first entry."));
  EXPECT_EQ(ReadFile(f.state.RegistryPath()).substr(0, 60), key_lines);
  window.hide();
}

TEST(DateCommand, MovingTheDateOnShowsANewEntryForTheNewDay) {
  WindowFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-15-1996", "Today's"}});
  MainWindow window(f.ctx);
  // An ASSERT failing inside the helper would not stop this test by itself.
  ASSERT_NO_FATAL_FAILURE(OpenInWindow(f, window, ann));
  EXPECT_EQ(window.editor()->toPlainText(), QStringLiteral("Today's"));
  f.runner.on(QStringLiteral("frmSetSysDate"), [](QDialog& d) {
    Activate(d);
    PressEnter();  // to the day
    // One step up from the day the clock gives, so 15 becomes 16.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
    d.findChild<QPushButton*>(QStringLiteral("cmdDateOK"))->click();
  });
  window.action(Command::SysDate)->trigger();
  EXPECT_EQ(f.state.SystemDateUnchanged, 0);
  EXPECT_EQ(f.clock.TodayText(), "03-16-1996");
  // Today's stored entry is record 2, so the empty, editable entry of the new day is record 3.
  EXPECT_EQ(f.state.RecordNumber, 3);
  EXPECT_EQ(window.editor()->toPlainText(), QString());
  EXPECT_EQ(f.state.EntryEditable, 1);
  window.hide();
}

}  // namespace
}  // namespace qb::test
