// The File menu's Export Entries, Import Entries and Reconfigure, run from the
// real main window with the command table: each opens its window, and the
// main window rebuilds itself afterwards with the diary's new shape.
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "app/command_table.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/entries.h"
#include "support/qt_fixture.h"
#include "transfer/transfer_messages.h"
#include "ui/app/main_window_fixture.h"

namespace qb::test {
namespace {

namespace tm = transfer::msg;

// Puts the real window, the command table and a two-entry diary together, so a test only has to
// script the dialogs and trigger a command.
struct CommandFixture : MainWindowFixture {
  CommandFixture() {
    ctx.main = window.get();
    RegisterCommands(*window, ctx);
    drives.SetDrive('A', floppy.path());
    addDiary("Jo", "JO.QBJ", "", 250, {{"03-01-1996", "First."}, {"03-02-1996", "Second."}});
    saveRegistry();
    state.CurrentDiary = 1;
    state.RecordNumber = 0;
    EXPECT_TRUE(ReadCurrentEntry(state, services).ok());
    window->show();
    window->Buttons();
  }
  // An ASSERT here returns from this helper only, so the calling test goes on after a failure. The
  // enabled check matters because QAction::trigger() does nothing on a disabled action.
  void trigger(Command c) {
    QAction* a = window->action(c);
    ASSERT_NE(a, nullptr) << CommandOf(c).name;
    ASSERT_TRUE(a->isEnabled()) << CommandOf(c).name;
    a->trigger();
  }
  // Built before the constructor body runs, so its path exists when drive A is pointed at it.
  TempDir floppy;
};

TEST(TransferCommands, ExportThenImportThenReconfigureFromTheMenu) {
  CommandFixture fx;
  // Messages and dialog handlers are set up before the trigger, because the export runs to its end
  // inside it.
  fx.messages.expect(tm::InsertBlankDisk("03-01-1996", "03-02-1996", 'A'), Answer::Ok);
  fx.messages.expect(tm::ExportSuccessful());
  fx.runner.on(QStringLiteral("frmExport"), [](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("txtExportFrom"))->setText("03-01-1996");
    d.findChild<QLineEdit*>(QStringLiteral("txtExportTo"))->setText("03-02-1996");
    d.findChild<QPushButton*>(QStringLiteral("cmdExportOK"))->click();
  });
  fx.trigger(Command::Export);
  EXPECT_TRUE(Exists(fx.floppy.file("TempFile.mrg")));

  // Stays on for the rest of the test, so later messages are checked through shown().back() rather
  // than expected beforehand.
  fx.messages.setLenient(true);  // the space estimate and "Nothing Imported"
  fx.runner.on(QStringLiteral("frmImport"),
               [](QDialog& d) { d.findChild<QPushButton*>(QStringLiteral("cmdImportOK"))->click(); });
  fx.trigger(Command::Import);
  EXPECT_EQ(fx.messages.shown().back().title, "Nothing Imported");
  EXPECT_EQ(fx.state.CurrentDiary, 1);

  fx.runner.on(QStringLiteral("frmReconfigure"), [](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("txtMaxWords"))->setText("100");
    d.findChild<QPushButton*>(QStringLiteral("cmdReconfigure"))->click();
  });
  fx.trigger(Command::Configure);
  EXPECT_EQ(fx.messages.shown().back(), tm::Reconfigured(100));
  // Three commands open four windows: Reconfigure brings up frmReconfiguring as well, which needs
  // no handler here.
  EXPECT_EQ(fx.runner.opened(),
            (QStringList{"frmExport", "frmImport", "frmReconfigure", "frmReconfiguring"}));
  // The rewritten file is checked by exact size, 816 * 3 = 2448 bytes at the limit of 100.
  EXPECT_EQ(ReadFile(fx.state.DiaryPath(1)).size(), 816u * 3);
  EXPECT_EQ(fx.window->editor()->maxLength(), EditorMaxLength(100)) << "the window follows the new setting";
}

}  // namespace
}  // namespace qb::test
