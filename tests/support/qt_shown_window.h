#pragma once
// Driving a window that is shown for real and active on the offscreen
// platform, the way a user does: controls found by objectName, keys typed
// where the focus is, buttons clicked with the mouse. A fixture derives from
// ShownWindowDriver and says which window it drives.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <string>

#include <gtest/gtest.h>

#include "data/registry.h"
#include "platform/qt/qt_text.h"
#include "support/qt_keys.h"
#include "support/temp_dir.h"

namespace qb::test {

class ShownWindowDriver {
 public:
  virtual ~ShownWindowDriver() = default;

  template <typename T>
  T* find(const char* name) {
    T* w = drivenWindow()->findChild<T*>(QString::fromLatin1(name));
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
  // One key press per character; QTest only knows the keys of ASCII
  // characters, so the others arrive as a key carrying their text.
  static void keys(QWidget* w, const std::string& s) {
    for (QChar c : ToQString(s)) {
      if (c.unicode() < 0x80) {
        QTest::keyClicks(w, QString(c));
      } else {
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
    }
    QApplication::processEvents();
  }
  // Enter where the focus is.
  static void enter() {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    PressKey(w, Qt::Key_Return);  // with the "\r" a real keyboard sends
    QApplication::processEvents();
  }
  void click(const char* name) {
    QTest::mouseClick(button(name), Qt::LeftButton);
    QApplication::processEvents();
  }

 protected:
  // The window whose controls find() looks for.
  virtual QWidget* drivenWindow() = 0;
};

// The registry file of `state`'s installation as it is on disk, decoded.
inline OpenDiaryState RegistryOnDisk(const OpenDiaryState& state) {
  OpenDiaryState read;
  Status st = DecodeRegistry(ReadFile(state.RegistryPath()), &read);
  EXPECT_TRUE(st.ok()) << st.code();
  return read;
}

}  // namespace qb::test
