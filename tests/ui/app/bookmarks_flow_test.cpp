// Bookmarks tried as a new user would: mark three entries from the main
// window, hide the diary and open it again, then reach each bookmark through
// the go-to list and see its name beside the date.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/command_table.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/entries.h"
#include "platform/qt/long_date.h"
#include "support/qt_fixture.h"
#include "ui/app/main_window_fixture.h"

namespace qb::test {
namespace {

struct FlowFixture : MainWindowFixture {
  FlowFixture() { RegisterCommands(*window, ctx); }
  // The bookmark name the main window shows, or "<hidden>".
  QString marked() {
    QLabel* l = label("lblEntryMarked");
    return l->isVisible() ? l->text() : QStringLiteral("<hidden>");
  }
  void previous() { QTest::mouseClick(button("cmdPrevious"), Qt::LeftButton); }
  void bookmark(const QString& name) {
    runner.on(QStringLiteral("frmBookmarks"), [name](QDialog& d) {
      auto* box = child<QLineEdit>(d, "txtBookmark");
      box->setFocus();
      QTest::keyClicks(box, name);
      QTest::mouseClick(child<QPushButton>(d, "cmdBookCreate"), Qt::LeftButton);
    });
    ASSERT_TRUE(window->action(Command::Bookmark)->isEnabled());
    window->action(Command::Bookmark)->trigger();
  }
  void gotoListLine(int line) {
    runner.on(QStringLiteral("frmGoto"), [line](QDialog& d) {
      auto* list = child<QListWidget>(d, "lstBookmarks");
      const QPoint at = list->visualItemRect(list->item(line)).center();
      QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    });
    QTest::mouseClick(button("cmdGoto"), Qt::LeftButton);
  }
};

TEST(BookmarksFlow, MarkThreeEntriesReopenAndReachEachFromTheGotoList) {
  FlowFixture f;
  f.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250,
             {{"03-01-1996", "The first of March."},
              {"03-04-1996", "Monday."},
              {"03-05-1996", "Tuesday."},
              {"03-09-1996", "Saturday."},
              {"03-12-1996", "Tuesday again."}});
  ASSERT_NO_FATAL_FAILURE(f.open(1));
  ASSERT_EQ(f.state.RecordNumber, 7) << "today, the 15th, has no entry yet";

  f.previous();  // the 12th
  f.bookmark(QStringLiteral("Payday"));
  EXPECT_EQ(f.marked(), "Payday");
  f.previous();  // the 9th
  EXPECT_EQ(f.marked(), "<hidden>");
  f.bookmark(QStringLiteral("Weekend trip"));
  EXPECT_EQ(f.marked(), "Weekend trip");
  f.previous();
  f.previous();  // the 4th
  f.bookmark(QStringLiteral("Back to work"));
  EXPECT_EQ(f.marked(), "Back to work");

  // Hide the diary (it has no password, so it stays closed), then open it
  // again with the label; with one diary the open dialog chooses it itself.
  QTest::mouseClick(f.button("cmdHide"), Qt::LeftButton);
  ASSERT_EQ(f.state.CurrentDiary, 0);
  ASSERT_EQ(f.window->windowTitle(), "Quillbook - No diary in use");
  QTest::mouseClick(f.label("lblOpenDiary"), Qt::LeftButton);
  ASSERT_EQ(f.state.CurrentDiary, 1);
  ASSERT_EQ(f.state.BookmarkCount, 3) << "loaded from the header again";
  EXPECT_EQ(f.marked(), "<hidden>") << "the new entry for today has no bookmark";

  struct Row {
    int line;
    const char* name;
    const char* date;
    const char* text;
  };
  for (const Row& r :
       {Row{1, "Weekend trip", "03-09-1996", "Saturday."}, Row{0, "Payday", "03-12-1996", "Tuesday again."},
        Row{2, "Back to work", "03-04-1996", "Monday."}}) {
    SCOPED_TRACE(r.name);
    f.gotoListLine(r.line);
    EXPECT_EQ(f.state.EntryDate, r.date);
    EXPECT_EQ(f.window->editor()->toPlainText(), QString::fromLatin1(r.text));
    EXPECT_EQ(f.marked(), QString::fromLatin1(r.name));
    EXPECT_EQ(f.label("lblCurrentDate")->text(), LongDateText(r.date));
  }
  EXPECT_EQ(f.runner.opened(), (QStringList{"frmBookmarks", "frmBookmarks", "frmBookmarks", "frmOpenFile",
                                            "frmGoto", "frmGoto", "frmGoto"}));
}

}  // namespace
}  // namespace qb::test
