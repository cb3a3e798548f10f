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

#include "app/context.h"
#include "data/state.h"

namespace qb::test {

class FakeMainWindow : public MainWindowApi {
 public:
  void Record() override { ++records; }
  void Buttons() override { ++buttons; }
  void setEditorText(const std::string& cp1252) override { editorTexts.push_back(cp1252); }
  void setEditorGrey() override { ++greys; }
  void setEditorMaxLength(int n) override { maxLength = n; }
  void repaintMain() override { ++repaints; }
  void applyEditorFont(const EditorFont& f) override { fonts.push_back(f); }

  int records = 0, buttons = 0, greys = 0, repaints = 0;
  int maxLength = -1;
  std::vector<std::string> editorTexts;
  std::vector<EditorFont> fonts;
};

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
