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

namespace qb::test {

class AdminFixture : public ::testing::Test {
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

  template <typename T>
  T* find(const char* name) {
    T* w = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << "no control " << name;
    return w;
  }
  QLineEdit* field(const char* name) { return find<QLineEdit>(name); }
  QPushButton* button(const char* name) { return find<QPushButton>(name); }
  std::string text(const char* name) { return FromQString(field(name)->text()); }

  static std::string focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string("<none>");
  }
  // Moves the focus into a control as a click into it does, and types there.
  void typeInto(const char* name, const std::string& s) {
    QLineEdit* edit = field(name);
    edit->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    for (QChar c : ToQString(s)) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(edit, QString(c));
      } else {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
    QApplication::processEvents();
  }
  // Enter where the focus is, with the text a real keyboard sends.
  void enter() {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key_Return);
    QApplication::processEvents();
  }
  void click(const char* name) {
    QTest::mouseClick(button(name), Qt::LeftButton);
    QApplication::processEvents();
  }
  // Alt + the letter of a caption's "&"; the button is pressed a moment later.
  void mnemonic(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
    QTest::qWait(250);
  }
  bool isOpen() const { return window && window->isVisible(); }

  // The registry file on disk, decoded.
  OpenDiaryState registryOnDisk() {
    OpenDiaryState read;
    Status st = DecodeRegistry(ReadFile(fx.state.RegistryPath()), &read);
    EXPECT_TRUE(st.ok()) << st.code();
    return read;
  }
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
};

}  // namespace qb::test
