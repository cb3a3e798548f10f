// The Edit menu and Find in Entry in the main window: the edits act on the
// editor without recording the entry (so Undo keeps what it can undo), each
// enabled as the entry allows, and the find bar marks and steps through the
// occurrences of the shown entry, taking its room from the editor only while
// it is shown.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include "app/entry_editor.h"
#include "app/find_bar.h"
#include "app/main_window.h"
#include "support/qt_keys.h"
#include "ui/app/main_window_fixture.h"

namespace qb::test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class EditMenu : public ::testing::Test {
 protected:
  // Ann's diary open at today, the window active so its keys reach it.
  int openAnn(const Entries& entries = {}) {
    const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, entries);
    f.open(ann);
    QApplication::setActiveWindow(f.window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    return ann;
  }
  QAction* act(Command c) { return f.window->action(c); }
  QMenu* editMenu() { return f.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuEdit")); }
  // The menu opened as a click on its title opens it.
  void openEditMenu() {
    QMenu* m = editMenu();
    emit m->aboutToShow();
  }
  QLineEdit* findField() { return f.window->findChild<QLineEdit*>(QStringLiteral("txtFindInEntry")); }
  QString findCount() { return f.label("lblFindCount")->text(); }
  QString selected() { return f.editor()->textCursor().selectedText(); }

  MainWindowFixture f;
};

TEST_F(EditMenu, StandsBetweenFileAndOptionsWithUniqueMnemonics) {
  QStringList titles;
  for (QAction* top : f.window->menuBar()->actions()) titles << top->text();
  EXPECT_EQ(titles, (QStringList{"&File", "&Edit", "&Options", "&Help"}));
  QString letters;
  for (QAction* a : editMenu()->actions()) {
    if (a->isSeparator()) continue;
    const int amp = a->text().indexOf(QLatin1Char('&'));
    ASSERT_GE(amp, 0) << a->objectName().toStdString();
    const QChar letter = a->text().at(amp + 1).toLower();
    EXPECT_FALSE(letters.contains(letter)) << a->text().toStdString();
    letters += letter;
  }
}

TEST_F(EditMenu, OpeningItRecordsNothingAndUndoTakesBackTheTyping) {
  const int ann = openAnn({{"03-14-1996", "Yesterday"}});
  f.type(QStringLiteral("abc"));
  openEditMenu();
  EXPECT_EQ(f.state.EntryModified, 1);
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-14-1996Yesterday"}));
  ASSERT_TRUE(act(Command::Undo)->isEnabled());
  EXPECT_FALSE(act(Command::Redo)->isEnabled());
  act(Command::Undo)->trigger();
  EXPECT_EQ(f.editor()->toPlainText(), QString());
  EXPECT_TRUE(act(Command::Redo)->isEnabled());
  act(Command::Redo)->trigger();
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("abc"));
  // Another menu records the entry, as every command does.
  emit f.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuOptions"))->aboutToShow();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-14-1996Yesterday", "03-15-1996abc"}));
}

TEST_F(EditMenu, CutCopyPasteAndSelectAllOnTodaysEntry) {
  const int ann = openAnn();
  f.type(QStringLiteral("one two"));
  EXPECT_FALSE(act(Command::Copy)->isEnabled());
  EXPECT_FALSE(act(Command::Cut)->isEnabled());
  act(Command::SelectAll)->trigger();
  EXPECT_EQ(selected(), QStringLiteral("one two"));
  EXPECT_TRUE(act(Command::Cut)->isEnabled());
  act(Command::Copy)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("one two"));
  act(Command::Cut)->trigger();
  EXPECT_EQ(f.editor()->toPlainText(), QString());
  QApplication::clipboard()->setText(QStringLiteral("pasted\tin"));
  openEditMenu();
  ASSERT_TRUE(act(Command::Paste)->isEnabled());
  act(Command::Paste)->trigger();
  // A paste from the menu is a paste like any other: a tab becomes a space.
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("pasted in"));
  EXPECT_EQ(f.state.EntryModified, 1);
  f.window->Record();
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-15-1996pasted in"}));
}

TEST_F(EditMenu, APermanentEntryOffersOnlyCopyAndSelectAll) {
  const int ann = openAnn({{"03-14-1996", "Yesterday's words"}});
  f.button("cmdPrevious")->click();
  ASSERT_EQ(f.editor()->toPlainText(), QStringLiteral("Yesterday's words"));
  QApplication::clipboard()->setText(QStringLiteral("not for a permanent entry"));
  act(Command::SelectAll)->trigger();
  openEditMenu();
  for (Command c : {Command::Undo, Command::Redo, Command::Cut, Command::Paste})
    EXPECT_FALSE(act(c)->isEnabled()) << CommandOf(c).name;
  for (Command c : {Command::Copy, Command::SelectAll, Command::FindInEntry})
    EXPECT_TRUE(act(c)->isEnabled()) << CommandOf(c).name;
  // The keys do nothing either.
  QTest::keyClick(f.window.get(), Qt::Key_V, Qt::ControlModifier);
  QTest::keyClick(f.window.get(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Yesterday's words"));
  act(Command::Copy)->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Yesterday's words"));
  EXPECT_EQ(f.storedEntries(ann), (std::vector<std::string>{"03-14-1996Yesterday's words"}));
}

TEST_F(EditMenu, NoDiaryOpenOffersNoEdit) {
  f.addDiary("Ann", "ANN.QBJ");
  f.window->show();
  f.window->Buttons();
  openEditMenu();
  for (QAction* a : editMenu()->actions())
    EXPECT_FALSE(a->isEnabled() && !a->isSeparator()) << a->objectName().toStdString();
}

TEST_F(EditMenu, FindInEntryMarksEveryOccurrenceAndStepsRoundTheEnd) {
  openAnn({{"03-14-1996", "Ann and Dan ran.\r\nAN END"}});
  f.button("cmdPrevious")->click();
  const int fullHeight = f.editor()->height();
  QTest::keyClick(f.window.get(), Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(f.window->findBar()->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), findField());
  // The bar takes its height from the editor, and the rest stays in place.
  EXPECT_LT(f.editor()->height(), fullHeight);
  EXPECT_LE(f.window->findBar()->geometry().bottom(), f.button("cmdGoto")->geometry().top());
  QTest::keyClicks(findField(), QStringLiteral("an"));
  // Capitals ignored: Ann, and, Dan, ran, AN.
  EXPECT_EQ(f.window->findBar()->matchCount(), 5);
  EXPECT_EQ(findCount(), QStringLiteral("1 of 5"));
  EXPECT_EQ(f.editor()->extraSelections().size(), 4);
  EXPECT_EQ(f.editor()->textCursor().selectionStart(), 0);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int start;
    const char* count;
  } steps[] = {
      {Qt::Key_F3, Qt::NoModifier, 4, "2 of 5"},         {Qt::Key_Return, Qt::NoModifier, 9, "3 of 5"},
      {Qt::Key_F3, Qt::NoModifier, 13, "4 of 5"},        {Qt::Key_F3, Qt::NoModifier, 17, "5 of 5"},
      {Qt::Key_F3, Qt::NoModifier, 0, "1 of 5"},         {Qt::Key_F3, Qt::ShiftModifier, 17, "5 of 5"},
      {Qt::Key_Return, Qt::ShiftModifier, 13, "4 of 5"},
  };
  for (const Step& s : steps) {
    QTest::keyClick(QApplication::focusWidget(), s.key, s.mods);
    EXPECT_EQ(f.editor()->textCursor().selectionStart(), s.start) << s.count;
    EXPECT_EQ(findCount(), QString::fromLatin1(s.count));
  }
  QTest::keyClicks(findField(), QStringLiteral("x"));
  EXPECT_EQ(findCount(), QStringLiteral("Not found"));
  EXPECT_TRUE(f.editor()->extraSelections().isEmpty());
  PressKey(findField(), Qt::Key_Escape);
  EXPECT_FALSE(f.window->findBar()->isVisible());
  EXPECT_EQ(f.editor()->height(), fullHeight);
  EXPECT_EQ(QApplication::focusWidget(), f.editor());
  // A permanent entry is only read.
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Ann and Dan ran.\nAN END"));
}

TEST_F(EditMenu, FindNextWithTheBarClosedOpensItWithTheSelection) {
  openAnn();
  f.type(QStringLiteral("tea for two, tea"));
  QTextCursor c = f.editor()->textCursor();
  c.setPosition(0);
  c.setPosition(3, QTextCursor::KeepAnchor);
  f.editor()->setTextCursor(c);
  QTest::keyClick(f.editor(), Qt::Key_F3);
  ASSERT_TRUE(f.window->findBar()->isVisible());
  EXPECT_EQ(findField()->text(), QStringLiteral("tea"));
  EXPECT_EQ(findCount(), QStringLiteral("2 of 2"));
  EXPECT_EQ(f.editor()->textCursor().selectionStart(), 13);
  // Typing into the entry while the bar is open moves the marks with the text.
  f.editor()->moveCursor(QTextCursor::End);
  f.type(QStringLiteral(" tea"));
  EXPECT_EQ(f.window->findBar()->matchCount(), 3);
  EXPECT_EQ(f.state.EntryModified, 1);
}

}  // namespace
}  // namespace qb::test
