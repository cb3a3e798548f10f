// The main window reaches the search and printing windows through the
// command table: its Search button and its Print Entry command.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/command_table.h"
#include "app/main_window.h"
#include "data/entries.h"
#include "support/qt_fixture.h"
#include "ui/app/main_window_fixture.h"

namespace qb {
namespace {

// Puts the main window in the state where both controls are expected to be enabled: commands
// registered, a two-entry diary open, the window shown.
struct WiredMain : test::MainWindowFixture {
  WiredMain() {
    RegisterCommands(*window, ctx);
    ctx.printers = &printers;
    addDiary("Jo Tester", "JOTESTER.QBJ", "", 250, {{"03-01-1996", "garden"}, {"03-02-1996", "rain"}});
    // The diary is chosen before the read, which works on the current diary, and Buttons() comes
    // last so that it sees the loaded entry.
    state.CurrentDiary = 1;
    state.RecordNumber = 0;
    EXPECT_TRUE(ReadCurrentEntry(state, services).ok());
    window->show();
    window->Buttons();
  }
  RecordingPrintSource printers;
};

TEST(FindCommands, TheSearchButtonOpensTheMemorySearch) {
  WiredMain f;
  // The click below does not return until the search window is closed, so the handler has to be
  // registered first.
  f.runner.on("frmSearch", [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Quillbook Memory Search");
    QLineEdit* text = d.findChild<QLineEdit*>(QStringLiteral("txtSearch"));
    QTest::keyClicks(text, "garden");
    QTest::keyClick(text, Qt::Key_Return);
    d.findChild<QPushButton*>(QStringLiteral("cmdSearchCancel"))->click();
  });
  QPushButton* search = f.window->findChild<QPushButton*>(QStringLiteral("cmdSearch"));
  ASSERT_TRUE(search->isEnabled());
  search->click();
  // frmSearching has no handler and is listed all the same: Return in the text field opened it,
  // and it ended without the user.
  EXPECT_EQ(f.runner.opened(), (QStringList{"frmSearch", "frmSearching"}));
  EXPECT_EQ(f.state.CurrentDiary, 1) << "searching never closes the diary";
}

TEST(FindCommands, PrintEntryOpensThePrintDialog) {
  WiredMain f;
  f.runner.on("frmPrintEntry", [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Print Entry");
    d.findChild<QPushButton*>(QStringLiteral("cmdPrintCancel"))->click();
  });
  QAction* print = f.window->findChild<QAction*>(QStringLiteral("mnuPrintEntry"));
  ASSERT_TRUE(print->isEnabled());
  print->trigger();
  EXPECT_EQ(f.runner.opened(), (QStringList{"frmPrintEntry"}));
  // Cancel must leave this at 0.
  EXPECT_EQ(f.printers.chosen, 0);
}

}  // namespace
}  // namespace qb
