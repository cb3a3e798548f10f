// The editing keys of the entry editor, sent with the texts a real keyboard
// gives them (Delete "\x7f", Backspace "\b"), on today's entry and on a
// permanent one.
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/entries.h"
#include "support/qt_fixture.h"
#include "support/qt_keys.h"
#include "support/table_rows.h"
#include "ui/app/main_window_fixture.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// One row of the key table: the cursor's start, the keys pressed in order and the text they must
// leave. Position 0 lies before "a" and 6 after "f".
struct Keys {
  const char* name;
  int cursor;  // where the cursor starts in "abcdef"
  std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
  const char* after;
};

class EditingKeys : public ::testing::TestWithParam<Keys> {};

TEST_P(EditingKeys, ChangeTodaysEntryAsOnEveryTextField) {
  const Keys& k = GetParam();
  WindowFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ");
  MainWindow window(f.ctx);
  ASSERT_NO_FATAL_FAILURE(OpenInWindow(f, window, ann));
  EntryEditor* editor = window.editor();
  editor->setFocus();
  // Typing the text makes today's entry modified, so the check at the end asks that the editing
  // keys leave it so.
  QTest::keyClicks(editor, QStringLiteral("abcdef"));
  QTextCursor c = editor->textCursor();
  c.setPosition(k.cursor);
  editor->setTextCursor(c);
  for (const auto& [key, modifiers] : k.keys) PressKey(editor, key, modifiers);
  EXPECT_EQ(editor->toPlainText(), QString::fromLatin1(k.after));
  EXPECT_EQ(f.state.EntryModified, 1);
  // Hiding, unlike closing, does not go through recording the entry.
  window.hide();
}

// At position 2 the cursor stands between "b" and "c", so Delete takes "c" and Backspace "b". In
// the row for the end of the text, the first Delete at 6 has nothing to take; Left moves to 5 and
// the second takes "f", which also shows that the keys still work after the idle press. Shift+End
// from 1 selects "bcdef" and leaves "a"; Shift+Home from 5 selects "abcde" and leaves "f".
const Keys kKeys[] = {
    {"DeleteTakesTheCharacterAfterTheCursor", 2, {{Qt::Key_Delete, Qt::NoModifier}}, "abdef"},
    {"BackspaceTakesTheCharacterBeforeIt", 2, {{Qt::Key_Backspace, Qt::NoModifier}}, "acdef"},
    {"HomeThenDelete", 4, {{Qt::Key_Home, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}}, "bcdef"},
    {"EndThenBackspace", 1, {{Qt::Key_End, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier}}, "abcde"},
    {"DeleteAtTheEndDoesNothing",
     6,
     {{Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Left, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier}},
     "abcde"},
    {"ASelectionGoesWithDelete",
     1,
     {{Qt::Key_End, Qt::ShiftModifier}, {Qt::Key_Delete, Qt::NoModifier}},
     "a"},
    {"ASelectionGoesWithBackspace",
     5,
     {{Qt::Key_Home, Qt::ShiftModifier}, {Qt::Key_Backspace, Qt::NoModifier}},
     "f"},
};

INSTANTIATE_TEST_SUITE_P(EntryEditor, EditingKeys, ::testing::ValuesIn(kKeys), RowName());

TEST(EntryEditorKeys, DeleteAndBackspaceLeaveAPermanentEntryAlone) {
  WindowFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Yesterday"}});
  MainWindow window(f.ctx);
  // Record 2 holds the first entry, here yesterday's.
  ASSERT_NO_FATAL_FAILURE(OpenInWindow(f, window, ann, 2));
  // Without this the test could pass on an entry that was never permanent.
  ASSERT_EQ(f.state.EntryEditable, 0);
  EntryEditor* editor = window.editor();
  editor->setFocus();
  QTextCursor c = editor->textCursor();
  // Inside the word, so that both Delete and Backspace would have a character to take.
  c.setPosition(3);
  editor->setTextCursor(c);
  for (Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) PressKey(editor, key);
  // No message either: the scripted message service fails on any box.
  EXPECT_EQ(editor->toPlainText(), QStringLiteral("Yesterday"));
  EXPECT_EQ(f.state.EntryModified, 0);
  window.hide();
}

}  // namespace
}  // namespace qb::test
