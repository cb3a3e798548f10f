// How the dialogs meet the keyboard and the screen: Alt with a letter that is
// no mnemonic types nothing, every dialog opens centred on the main window
// unless it places itself, and the calendar keeps a bookmarked day marked
// while it is selected.

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "admin/change_password_dialog.h"
#include "admin/key_disk_dialog.h"
#include "app/main_window.h"
#include "data/entries.h"
#include "find/bookmarks_dialog.h"
#include "find/goto_dialog.h"
#include "find/goto_messages.h"
#include "find/search_dialog.h"
#include "find/statistics_dialog.h"
#include "open/open_file_dialog.h"
#include "platform/qt/twips.h"
#include "support/qt_fixture.h"
#include "support/qt_fonts.h"
#include "transfer/export_dialog.h"
#include "transfer/set_sys_date_dialog.h"
#include "ui/colours.h"

namespace qb::test {
namespace {

// Opens real dialogs over a small diary and checks what they do with keys and where they appear.
// Each test registers a handler with the runner under a dialog's object name and then runs the
// dialog; the handler works on the open window and either rejects it or sends the key that closes
// it. What must be measured while the window is up goes into locals captured by reference and is
// checked after the run returns. The fixture shows the second entry, record 3, with a bookmark on
// it, so a move to the first entry, record 2, can be seen in the state.
struct DiaryFixture : WindowFixture {
  DiaryFixture() {
    row = addDiary("Ann Lee", "ANNLEE.QBJ", "", 250,
                   {{"03-13-1996", "A day at the office."}, {"03-14-1996", "Coffee at the office."}});
    addDiary("Bob Ray", "BOBRAY.QBJ");
    state.CurrentDiary = row;
    state.RecordNumber = 3;
    EXPECT_TRUE(ReadCurrentEntry(state, services).ok());
    state.BookmarkCount = 1;
    state.Bookmarks[0] = Bookmark{"Coffee", "3"};
  }
  int row = 0;
};

// Keys reach a focused field as a user's would only in the active window, so handlers call this
// before they type. A failed ASSERT leaves this helper alone; the calling handler carries on.
void Activate(QDialog& d) {
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
}

// ---- Alt with a letter -------------------------------------------------------

TEST(AltLetters, TypeNothingWhereTheyAreNoMnemonic) {
  struct Case {
    // The dialog is made by a function because it needs the context of a fixture that is built
    // afresh for each row.
    const char* name;
    std::function<std::unique_ptr<QDialog>(AppContext&)> make;
    const char* field;
    Qt::Key key;
  } cases[] = {
      {"Go-to, Alt+B", [](AppContext& c) { return std::make_unique<GotoDialog>(c); }, "txtSpecificDate",
       Qt::Key_B},
      {"Change Password, Alt+Z", [](AppContext& c) { return std::make_unique<ChangePasswordDialog>(c); },
       "txtNameChange", Qt::Key_Z},
      {"Search, Alt+Q", [](AppContext& c) { return std::make_unique<SearchDialog>(c); }, "txtSearch",
       Qt::Key_Q},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the dialog, so the dialog is destroyed first, while the context it was given
    // is still there.
    DiaryFixture f;
    std::unique_ptr<QDialog> d = c.make(f.ctx);
    f.runner.on(d->objectName(), [&](QDialog& w) {
      Activate(w);
      auto* field = w.findChild<QLineEdit*>(QString::fromLatin1(c.field));
      field->setFocus();
      // Moves the cursor to the end and drops any selection; otherwise the later "x" could replace
      // text and the expected before + "x" would not hold.
      field->end(false);
      const QString before = field->text();
      QTest::keyClick(field, c.key, Qt::AltModifier);
      EXPECT_EQ(field->text().toStdString(), before.toStdString());
      // Shows that the field does take letters; without it, a field that had lost the focus would
      // pass the Alt check too.
      QTest::keyClick(field, Qt::Key_X);
      EXPECT_EQ(field->text().toStdString(), (before + QStringLiteral("x")).toStdString())
          << "a plain letter still types";
      w.reject();
    });
    f.runner.run(*d);
  }
}

// Go-to, Alt+B and then a date: the date is gone to, with no "Invalid Date".
TEST(AltLetters, LeaveTheDateBoxAsTyped) {
  DiaryFixture f;
  GotoDialog d(f.ctx);
  // This handler never rejects the dialog: Return in the box has to close it.
  f.runner.on(QStringLiteral("frmGoto"), [](QDialog& w) {
    Activate(w);
    auto* box = w.findChild<QLineEdit*>(QStringLiteral("txtSpecificDate"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_B, Qt::AltModifier);
    QTest::keyClicks(box, QStringLiteral("03-13-1996"));
    QTest::keyClick(box, Qt::Key_Return);
  });
  f.runner.run(d);
  // The fixture started on record 3, so record 2 proves that the typed date was acted on.
  EXPECT_EQ(f.state.RecordNumber, 2);
  EXPECT_EQ(f.state.EntryDate, "03-13-1996");
}

TEST(AltLetters, AMnemonicStillPressesItsButton) {
  DiaryFixture f;
  GotoDialog d(f.ctx);
  f.runner.on(QStringLiteral("frmGoto"), [](QDialog& w) {
    Activate(w);
    // Sent to whatever has the focus when the dialog opens, as the mnemonic should work from
    // there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);  // "&First"
    // A mnemonic presses its button as a click does, a moment later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isVisible(); }, 2000));
  });
  f.runner.run(d);
  EXPECT_EQ(f.state.EntryDate, "03-13-1996");
}

// ---- placement ---------------------------------------------------------------

struct MainShown : DiaryFixture {
  // The base fixture is built before the members, so its context is ready when the main window
  // takes it. The events are processed so that showing and layout are done before a test measures.
  MainShown() : window(std::make_unique<MainWindow>(ctx)) {
    window->setGeometry(90, 70, 620, 460);
    window->show();
    window->Buttons();
    QApplication::processEvents();
  }
  // Runs before the window and then the base fixture are destroyed, so the window is hidden while
  // its context still exists.
  ~MainShown() { window->hide(); }
  std::unique_ptr<MainWindow> window;
};

// Five rows build the dialog from the context alone and two also pass the main window; the
// placement must come out the same for both kinds.
TEST(Placement, EveryDialogOpensCentredOnTheMainWindow) {
  struct Case {
    // Serves as the trace text and as the object name the handler is registered under.
    const char* name;
    std::function<std::unique_ptr<QDialog>(AppContext&, QWidget*)> make;
  } cases[] = {
      {"frmGoto", [](AppContext& c, QWidget*) { return std::make_unique<GotoDialog>(c); }},
      {"frmBookmarks", [](AppContext& c, QWidget*) { return std::make_unique<BookmarksDialog>(c); }},
      {"frmSearch", [](AppContext& c, QWidget*) { return std::make_unique<SearchDialog>(c); }},
      {"frmExport", [](AppContext& c, QWidget*) { return std::make_unique<ExportDialog>(c); }},
      {"frmSetSysDate", [](AppContext& c, QWidget*) { return std::make_unique<SetSysDateDialog>(c); }},
      {"frmChangePassword",
       [](AppContext& c, QWidget* main) { return std::make_unique<ChangePasswordDialog>(c, main); }},
      {"frmKeyDisk", [](AppContext& c, QWidget* main) { return std::make_unique<KeyDiskDialog>(c, main); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainShown f;
    std::unique_ptr<QDialog> d = c.make(f.ctx, f.window.get());
    QPoint centre;
    f.runner.on(QString::fromLatin1(c.name), [&](QDialog& w) {
      // Taken while the dialog is open, and with the window frame, as for the main window below.
      centre = w.frameGeometry().center();
      w.reject();
    });
    f.runner.run(*d);
    const QPoint main = f.window->frameGeometry().center();
    // The length is the sideways and downward distances added up, so 1 and 1 pass and 2 and 1
    // fail. The slack absorbs rounding of halved sizes.
    EXPECT_LE((centre - main).manhattanLength(), 2) << "dialog centre " << centre.x() << "," << centre.y()
                                                    << ", main window " << main.x() << "," << main.y();
  }
}

// A window wider than the main window near the screen's edge still opens
// wholly on the screen.
TEST(Placement, AWindowWiderThanTheMainWindowOpensInsideTheScreen) {
  // The larger font widens the dialog, and it must be set before any window is made.
  ScopedAppLook look(QFont(QStringLiteral("Noto Sans"), 14));
  MainShown f;
  // With its left edge at 20 and a width of 620, the main window's middle is near 330, so a dialog
  // wider than about 660 would start left of the screen if it were merely centred.
  f.window->move(20, 30);
  QApplication::processEvents();
  StatisticsDialog d(f.ctx);
  QRect shown;
  f.runner.on(QStringLiteral("frmStatistics"), [&](QDialog& w) {
    shown = w.frameGeometry();
    w.reject();
  });
  f.runner.run(d);
  const QRect screen = f.window->screen()->availableGeometry();
  // Keeps the test meaningful: a narrower dialog would fit on the screen without being moved.
  EXPECT_GT(shown.width(), f.window->frameGeometry().width());
  EXPECT_TRUE(screen.contains(shown))
      << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
}

// The open-diary dialog keeps the place it gives itself: centred across the
// screen, its middle 3500 twips from the top.
TEST(Placement, TheOpenDiaryDialogKeepsItsOwnPlace) {
  MainShown f;
  OpenFileDialog d(f.ctx);
  QRect shown;
  f.runner.on(QStringLiteral("frmOpenFile"), [&](QDialog& w) {
    shown = w.geometry();
    w.reject();
  });
  f.runner.run(d);
  const QRect screen = f.window->screen()->geometry();
  EXPECT_NEAR(shown.center().x(), screen.center().x(), 2);
  // A twip is 1/1440 inch, so at 96 pixels an inch 3500 twips come to about 233 pixels below the
  // screen's top.
  EXPECT_NEAR(shown.top() + shown.height() / 2, screen.top() + TwipsToPixelsY(3500), 2);
}

// ---- the calendar ------------------------------------------------------------

int PixelsOf(const QImage& image, const QColor& colour) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y) == colour) ++n;
  return n;
}

TEST(Calendar, ABookmarkedDayStaysMarkedWhenSelected) {
  struct Case {
    const char* name;
    // The fixture's bookmark is on record 3, the entry of 03-14-1996, so the second row selects
    // the bookmarked day itself.
    QDate selected;
  } cases[] = {{"another day selected", QDate(1996, 3, 13)},
               {"the bookmarked day selected", QDate(1996, 3, 14)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DiaryFixture f;
    GotoDialog d(f.ctx);
    int marked = 0;
    f.runner.on(QStringLiteral("frmGoto"), [&](QDialog& w) {
      auto* calendar = w.findChild<QCalendarWidget*>(QStringLiteral("calEntries"));
      calendar->setSelectedDate(c.selected);
      // Worked out with the application's palette, so the colour looked for follows the palette in
      // use.
      const QColor bookmark = TintPair(QColor(255, 214, 102), Qt::black, QApplication::palette()).background;
      marked = PixelsOf(calendar->grab().toImage(), bookmark);
      w.reject();
    });
    f.runner.run(d);
    // If the selection were painted over the tint, the second row would fall short while the first
    // still passed.
    EXPECT_GT(marked, 30) << "the bookmark's colour shows on the calendar";
  }
}

}  // namespace
}  // namespace qb::test
