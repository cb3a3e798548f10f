// The commands of the administration windows, reached from the main window's
// menus, the about box and the first run, with the table registered as the
// program registers it.

#include "app/command_table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "admin/admin_messages.h"
#include "app/app_messages.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/entries.h"
#include "data/registry.h"
#include "support/qt_fixture.h"
#include "support/qt_folder_chooser.h"

namespace qb::test {
namespace {

// Key tests send their presses to the focus widget, so the dialog has to be the active window
// first. A failed ASSERT_TRUE leaves this helper alone; the caller's handler goes on.
void Activate(QDialog& d) {
  d.activateWindow();
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  QApplication::processEvents();
}

// The name is the button's object name, looked up through all levels of children. Events are
// processed before returning, so work queued by the click is done when the next check runs.
void Click(QDialog& d, const char* name) {
  QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
  QApplication::processEvents();
}

// Builds the main window and fills its commands through RegisterCommands. The context learns of
// the window before the commands are registered with that context.
struct CommandFixture : WindowFixture {
  CommandFixture() {
    window = std::make_unique<MainWindow>(ctx);
    ctx.main = window.get();
    RegisterCommands(*window, ctx);
  }
  // Hides rather than closes, since closing goes through the program's own exit, which records an
  // entry. The window goes while the context, state and services of the base still exist.
  ~CommandFixture() {
    window->hide();
    window.reset();
  }
  // Puts row r in use directly, without Load and its start-up questions. The entry is read before
  // the window is shown, and Buttons() then brings the window in line with the state.
  void open(int r) {
    state.CurrentDiary = r;
    state.RecordNumber = 0;
    ASSERT_TRUE(ReadCurrentEntry(state, services).ok());
    window->show();
    window->Buttons();
  }
  // QAction::trigger() does nothing on a disabled action, so the enabled state is asserted first.
  // Handlers for the dialogs a command opens must be registered before this call.
  void trigger(Command c) {
    QAction* a = window->action(c);
    ASSERT_NE(a, nullptr) << CommandOf(c).name;
    ASSERT_TRUE(a->isEnabled()) << CommandOf(c).name;
    a->trigger();
    QApplication::processEvents();
  }
  std::unique_ptr<MainWindow> window;
};

TEST(AdministrationCommands, EachMenuCommandOpensItsWindow) {
  struct Case {
    Command action;
    const char* window;
    const char* cancel;
  };
  for (const Case& c : {Case{Command::ChangePassword, "frmChangePassword", "cmdChangePassCancel"},
                        Case{Command::RemoveDiary, "frmRemoveDiary", "cmdRemoveCancel"},
                        Case{Command::CreateKey, "frmKeyDisk", "cmdKeyCancel"}}) {
    SCOPED_TRACE(CommandOf(c.action).name);
    // A new fixture for each case keeps the list of opened dialogs and the scripted handlers of
    // one command out of the next.
    CommandFixture f;
    f.open(f.addDiary("Ann Lee", "ANNLEE.QBJ"));
    f.runner.on(QString::fromLatin1(c.window), [&](QDialog& d) { Click(d, c.cancel); });
    f.trigger(c.action);
    EXPECT_EQ(f.runner.opened(), QStringList{QString::fromLatin1(c.window)});
    // Row 1 is still in use after Cancel, which matters most for the removal.
    EXPECT_EQ(f.state.CurrentDiary, 1);
  }
}

TEST(AdministrationCommands, RemovingTheOpenDiaryLeavesTheWindowWithNone) {
  CommandFixture f;
  f.addDiary("Ann Lee", "ANNLEE.QBJ");
  // Bob takes row 2 and is the open diary, so the removal hits the one in use and leaves Ann as
  // the single row.
  f.open(f.addDiary("Bob Ray", "BOBRAY.QBJ"));
  f.saveRegistry();
  f.messages.expect(adminmsg::AreYouSure("Bob Ray"), Answer::Yes).expect(adminmsg::DiaryRemoved("Bob Ray"));
  f.runner.on(QStringLiteral("frmRemoveDiary"), [](QDialog& d) { Click(d, "cmdRemoveOK"); });
  f.trigger(Command::RemoveDiary);
  EXPECT_EQ(f.state.DiaryCount, 1);
  EXPECT_EQ(f.window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
  EXPECT_EQ(f.window->editor()->toPlainText(), QString());
  EXPECT_EQ(f.state.EntryModified, 0) << "emptying the editor is no edit";
}

TEST(AdministrationCommands, SettingsAreStoredFromTheMenu) {
  CommandFixture f;
  f.addDiary("Ann Lee", "ANNLEE.QBJ");
  f.saveRegistry();
  // No entry is read here: open() is not called, so the settings command must be enabled without
  // it.
  f.window->show();
  f.window->Buttons();
  f.runner.on(QStringLiteral("frmOptions"), [](QDialog& d) {
    d.findChild<QCheckBox*>(QStringLiteral("chkAutoDate"))->setChecked(true);
    Click(d, "cmdOptionOK");
  });
  f.trigger(Command::Settings);
  EXPECT_EQ(f.state.VerifyDateAtStartup, 1);
  // Decoding the file into a separate state shows that the setting reached the disk and not just
  // the state in memory.
  OpenDiaryState disk;
  ASSERT_TRUE(DecodeRegistry(ReadFile(f.state.RegistryPath()), &disk).ok());
  EXPECT_EQ(disk.VerifyDateAtStartup, 1);
}

TEST(AdministrationCommands, TheAboutBoxLeadsToTheInformationView) {
  CommandFixture f;
  f.open(f.addDiary("Ann Lee", "ANNLEE.QBJ"));
  // The two handlers form a chain: the click in the about box opens the information view, which
  // the second handler closes.
  f.runner.on(QStringLiteral("frmAbout"), [](QDialog& d) { Click(d, "cmdAboutInfo"); });
  f.runner.on(QStringLiteral("frmInfo"), [](QDialog& d) { Click(d, "cmdOK"); });
  f.trigger(Command::About);
  EXPECT_EQ(f.runner.opened(), (QStringList{QStringLiteral("frmAbout"), QStringLiteral("frmInfo")}));
}

// A new user says yes to the key disk on the very first start, into a drive
// folder holding an old file and a folder: one given on the command line, or
// none, as scripts/run starts the program, when the folder chooser asks.
TEST(AdministrationCommands, TheFirstRunOffersTheKeyDisk) {
  for (const bool given : {true, false}) {
    SCOPED_TRACE(given ? "drive folder given" : "drive folder chosen");
    CommandFixture f;
    TempDir floppy;
    WriteFile(floppy.file("OLD.TXT"), "old");
    const std::string kept = floppy.subdir("KEEP");
    if (given) f.drives.SetDrive('A', floppy.path());
    // Only the installation folder is carried over, so Load() starts from a state that has read
    // nothing.
    OpenDiaryState fresh;
    fresh.AppPath = f.state.AppPath;
    f.state = fresh;

    f.messages.expect(msg::VerifyDateFirstRun());
    f.runner.on(QStringLiteral("frmSetSysDate"), [](QDialog& d) {
      Activate(d);
      // Six presses walk through the fields to OK and the seventh presses it.
      for (int i = 0; i < 7; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    // Expected in this order: the offer, the warning that drive A's contents go, then the
    // confirmation.
    f.messages.expect(msg::CreateKeyDiskQuestion(), Answer::Yes)
        .expect(adminmsg::ContentsErased('A'), Answer::Ok)
        .expect(adminmsg::KeyDiskCreated());
    f.runner.on(QStringLiteral("frmKeyDisk"), [&](QDialog& d) {
      Activate(d);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Make Disk has the focus
    });
    if (!given) AnswerChooser(f.runner, floppy.path());
    // Declining the new diary ends the first run with no further dialog, which keeps the list of
    // opened windows exact.
    f.messages.expect(msg::CreateNewDiaryQuestion(), Answer::No);
    ASSERT_TRUE(f.window->Load());

    QStringList opened = {QStringLiteral("frmSetSysDate"), QStringLiteral("frmKeyDisk")};
    if (!given) opened << QString::fromLatin1(kDriveFolderChooser);
    EXPECT_EQ(f.runner.opened(), opened);
    EXPECT_FALSE(Exists(floppy.file("OLD.TXT")));
    // Making the disk clears the old file but leaves the subfolder.
    EXPECT_TRUE(Exists(kept));
    const std::string registry = ReadFile(f.state.RegistryPath());
    const std::string disk = ReadFile(floppy.file("GenInfo.qbg"));
    size_t key_end = 0;
    // Each round finds the next line end and steps over its two characters, so key_end stops just
    // past the twentieth line. With a first line "ab", find gives 2 and the next search starts at
    // 4. The registry must have 20 line ends: npos + 2 would wrap round to 1.
    for (int i = 0; i < 20; ++i) key_end = registry.find("\r\n", key_end) + 2;
    EXPECT_EQ(disk.substr(0, key_end), registry.substr(0, key_end)) << "the key lines of this installation";
    EXPECT_EQ(registry.find(floppy.path()), std::string::npos) << "the drive folder is no registry line";
  }
}

TEST(AdministrationCommands, WithoutADriveFolderTheKeyDiskIsNotReady) {
  CommandFixture f;
  f.open(f.addDiary("Ann Lee", "ANNLEE.QBJ"));
  f.runner.on(QStringLiteral("frmKeyDisk"), [&](QDialog& d) {
    // The folder chooser comes first; cancelled, the disk is not ready.
    AnswerChooser(f.runner, "");
    f.messages.expect(adminmsg::DiskNotReady());
    Click(d, "cmdMakeDisk");
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open for another try";
    Click(d, "cmdKeyCancel");
  });
  // The handler runs inside this call, so the chooser's answer and the message are scripted before
  // the click that needs them.
  f.trigger(Command::CreateKey);
}

}  // namespace
}  // namespace qb::test
