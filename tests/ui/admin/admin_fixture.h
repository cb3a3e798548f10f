#pragma once
// What the tests of the administration windows share: an installation with
// diaries made through the data layer, a window shown for real and active on
// the offscreen platform (so focus moves run the windows' rules as they do
// for a user), and ways to type, click and read the files back.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "data/diary_file.h"
#include "data/entries.h"
#include "data/registry.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/qt_text.h"
#include "support/qt_fake_main.h"
#include "support/qt_fixture.h"
#include "support/qt_keys.h"
#include "support/qt_shown_window.h"

namespace qb::test {

class AdminFixture : public ::testing::Test, public ShownWindowDriver {
 public:  // table rows drive the fixture too
  AdminFixture() { fx.ctx.main = &main; }
  void TearDown() override { window.reset(); }

  // Shows the window as the dialog runner does (with its activation work),
  // active, with its first focus in place. False when it closed itself.
  bool show(std::unique_ptr<QDialog> w) {
    window = std::move(w);
    const bool open = ShowAndActivate(*window);
    if (open) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    QApplication::processEvents();
    return open;
  }

  // The open diary as the main window has it after reading the current day.
  void openDiary(int row) {
    fx.state.CurrentDiary = row;
    fx.state.RecordNumber = 0;
    ASSERT_TRUE(ReadCurrentEntry(fx.state, fx.services).ok());
  }

  // Moves the focus into a control as a click into it does, and types there.
  void typeInto(const char* name, const std::string& s) {
    QLineEdit* edit = field(name);
    edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    keys(edit, s);
  }
  // Alt + the letter of a caption's "&"; the button is pressed a moment later.
  void mnemonic(Qt::Key key) { PressMnemonic(QApplication::focusWidget(), key); }
  bool isOpen() const { return window && window->isVisible(); }

  OpenDiaryState registryOnDisk() { return RegistryOnDisk(fx.state); }
  // The header content of a row's diary file as stored now.
  std::string header(int row) {
    std::unique_ptr<DiaryFile> f;
    std::string content;
    EXPECT_TRUE(DiaryFile::Open(*Env::Default(), fx.state.DiaryPath(row),
                                RecordLength(fx.state.Row(row).WordsSetting), OpenMode::kReadOnly, &f)
                    .ok());
    if (f) {
      EXPECT_TRUE(ReadRecordContent(fx.state, *f, 1, &content).ok());
    }
    return content;
  }
  std::string fileBytes(int row) { return ReadFile(fx.state.DiaryPath(row)); }

  WindowFixture fx;
  FakeMainWindow main;
  std::unique_ptr<QDialog> window;

 protected:
  QWidget* drivenWindow() override { return window.get(); }
};

}  // namespace qb::test
