#pragma once
// What the tests of the open-diary dialog and the password prompt share: a
// main window that records what the dialogs do to it, a counter of key
// presses, and typing of characters that QTest's ASCII helpers cannot send.

#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "data/state.h"
#include "ui/context.h"

#include "support/qt_fake_main.h"

namespace qb::test {

// Counts the key presses that reach a widget, to prove that a key was
// swallowed by a control inside it.
class KeyPressCounter : public QObject {
 public:
  explicit KeyPressCounter(QWidget& w) { w.installEventFilter(this); }
  int presses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) ++presses;
    return false;
  }
};

// Types each character as the text of a key press (QTest::keyClicks takes ASCII only).
inline void Type(QWidget* w, const QString& text) {
  for (QChar c : text) QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace qb::test
