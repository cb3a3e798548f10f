#pragma once
// Keys as a real keyboard on X11 sends them: with their text. QTest's own
// keyClick leaves the text of Delete and Escape empty, so a window that
// mistakes "\x7f" for a typed character passes under QTest and fails for
// every user.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QSignalSpy>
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

// Alt with a letter, as a mnemonic takes it. A mnemonic presses its button
// the way a click looks: down at once, clicked by a timer a moment later
// (even when the focus has moved off it meanwhile). A fixed wait loses that
// click on a loaded machine, so this waits for the click itself.
inline void PressMnemonic(QWidget* target, Qt::Key key) {
  QAbstractButton* pressed = nullptr;
  QTest::keyClick(target, key, Qt::AltModifier);
  for (QWidget* top : QApplication::topLevelWidgets())
    for (QAbstractButton* b : top->findChildren<QAbstractButton*>())
      if (b->isDown()) pressed = b;
  if (pressed != nullptr) {
    QSignalSpy clicked(pressed, &QAbstractButton::clicked);
    // No click within that time fails the caller's own expectations.
    static_cast<void>(clicked.wait(10000));
  }
  QCoreApplication::processEvents();
}

}  // namespace qb::test
