#pragma once
// Keys as a real keyboard on X11 sends them: with their text. QTest's own
// keyClick leaves the text of Delete and Escape empty, so a window that
// mistakes "\x7f" for a typed character passes under QTest and fails for
// every user.

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>

namespace qb::test {

inline QString KeyboardText(Qt::Key key) {
  switch (key) {
    case Qt::Key_Delete:
      return QStringLiteral("\x7f");
    case Qt::Key_Backspace:
      return QStringLiteral("\b");
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return QStringLiteral("\r");
    case Qt::Key_Escape:
      return QStringLiteral("\x1b");
    case Qt::Key_Tab:
      return QStringLiteral("\t");
    default:
      return {};  // Home, End, arrows and the like carry no text
  }
}

// One press and release of `key` with the text the keyboard gives it.
inline void PressKey(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::sendKeyEvent(QTest::Click, w, key, KeyboardText(key), modifiers);
}

// An arrow key on an option button, as a user steps between options: the
// option has the focus, the key goes to it, and the focus moves the window
// makes once the option's click has run are let through.
inline void StepFromOption(QWidget* option, Qt::Key arrow) {
  option->setFocus();
  PressKey(option, arrow);
  QCoreApplication::processEvents();
}

}  // namespace qb::test
