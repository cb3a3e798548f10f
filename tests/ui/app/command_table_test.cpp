// The commands of the administration windows, reached from the main window's
// menus, the about box and the first run, with the table registered as the
// program registers it.

#include "app/command_table.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>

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

// Makes the dialog the active window and waits until it really is, because keys sent to
// QApplication::focusWidget() only reach the dialog's own controls once it has the focus. A failed
// wait ends this helper alone; the calling handler goes on.
void Activate(QDialog& d) {
  d.activateWindow();
  QApplication::setActiveWindow(&d);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
  QApplication::processEvents();
}

// The name must be that of a push button inside the dialog, since the search result goes straight
// to mouseClick. Pending events are processed before returning, so the caller can check the
// outcome on its next line.
void Click(QDialog& d, const char* name) {
  QTest::mouseClick(d.findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
  QApplication::processEvents();
}

// A main window with its commands registered, built over the state, services and dialog runner
// inherited from WindowFixture. The window has to exist before ctx.main can point at it and before
// commands can be registered on it.
struct CommandFixture : WindowFixture {
  CommandFixture() {
    window = std::make_unique<MainWindow>(ctx);
    ctx.main = window.get();
    RegisterCommands(*window, ctx);
  }
  ~CommandFixture() {
    window->hide();
    window.reset();
  }
  // Takes the registry row that addDiary returned. The entry is read before the window is shown
  // and Buttons() is called, so both work on loaded state. A failed read leaves this function
  // only, with the window still hidden.
  void open(int r) {
    state.CurrentDiary = r;
    state.RecordNumber = 0;
    ASSERT_TRUE(ReadCurrentEntry(state, services).ok());
    window->show();
    window->Buttons();
  }
  // Qt ignores trigger() on a disabled action, so the enabled check tells a greyed-out item from a
  // command that ran and did nothing. The slot runs inside trigger(), so dialog handlers and
  // expected messages must be set up beforehand.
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
    CommandFixture f;
    f.open(f.addDiary("Ann Lee", "ANNLEE.QBJ"));
    // Cancelling lets the modal dialog end, so that trigger() can return. The exact list below
    // also fails if a second window opens, and CurrentDiary must still be row 1 afterwards.
    f.runner.on(QString::fromLatin1(c.window), [&](QDialog& d) { Click(d, c.cancel); });
    f.trigger(c.action);
    EXPECT_EQ(f.runner.opened(), QStringList{QString::fromLatin1(c.window)});
    EXPECT_EQ(f.state.CurrentDiary, 1);
  }
}

TEST(AdministrationCommands, RemovingTheOpenDiaryLeavesTheWindowWithNone) {
  CommandFixture f;
  f.addDiary("Ann Lee", "ANNLEE.QBJ");
  // Bob is added second and opened, so the diary being removed is the one in use, while Ann's
  // stays registered: the count goes from 2 to 1.
  f.open(f.addDiary("Bob Ray", "BOBRAY.QBJ"));
  f.saveRegistry();
  f.messages.expect(admin::msg::AreYouSure("Bob Ray"), Answer::Yes)
      .expect(admin::msg::DiaryRemoved("Bob Ray"));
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
  // No diary is opened here, so the window is shown by hand rather than through open(), which
  // needs an entry to read.
  f.window->show();
  f.window->Buttons();
  f.runner.on(QStringLiteral("frmOptions"), [](QDialog& d) {
    d.findChild<QCheckBox*>(QStringLiteral("chkAutoDate"))->setChecked(true);
    Click(d, "cmdOptionOK");
  });
  f.trigger(Command::Settings);
  EXPECT_EQ(f.state.VerifyDateAtStartup, 1);
  // The file is decoded into a separate state, so the second check sees what was stored and not
  // the value already held in memory.
  OpenDiaryState disk;
  ASSERT_TRUE(DecodeRegistry(ReadFile(f.state.RegistryPath()), &disk).ok());
  EXPECT_EQ(disk.VerifyDateAtStartup, 1);
}

TEST(AdministrationCommands, TheAboutBoxLeadsToTheInformationView) {
  CommandFixture f;
  f.open(f.addDiary("Ann Lee", "ANNLEE.QBJ"));
  // Both handlers are registered before the trigger because the click on Info leads to the second
  // window before control comes back to the test.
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
    // Only the folder path survives from the fixture's state; everything else starts at its
    // defaults, as on a first start.
    OpenDiaryState fresh;
    fresh.AppPath = f.state.AppPath;
    f.state = fresh;

    f.messages.expect(app::msg::VerifyDateFirstRun());
    f.runner.on(QStringLiteral("frmSetSysDate"), [](QDialog& d) {
      Activate(d);
      // The focused widget is looked up again for each of the seven presses, so the keys follow
      // the focus as it moves through the dialog.
      for (int i = 0; i < 7; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    f.messages.expect(app::msg::CreateKeyDiskQuestion(), Answer::Yes)
        .expect(admin::msg::ContentsErased('A'), Answer::Ok)
        .expect(admin::msg::KeyDiskCreated());
    f.runner.on(QStringLiteral("frmKeyDisk"), [&](QDialog& d) {
      Activate(d);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Make Disk has the focus
    });
    if (!given) AnswerChooser(f.runner, floppy.path());
    f.messages.expect(app::msg::CreateNewDiaryQuestion(), Answer::No);
    // load() runs the whole first-run sequence in one call: the date, the key disk, then the
    // question about a new diary. Every answer therefore has to be queued above this line.
    ASSERT_TRUE(f.window->load());

    QStringList opened = {QStringLiteral("frmSetSysDate"), QStringLiteral("frmKeyDisk")};
    if (!given) opened << QString::fromLatin1(kDriveFolderChooser);
    EXPECT_EQ(f.runner.opened(), opened);
    EXPECT_FALSE(Exists(floppy.file("OLD.TXT")));
    EXPECT_TRUE(Exists(kept));
    const std::string registry = ReadFile(f.state.RegistryPath());
    const std::string disk = ReadFile(floppy.file("GenInfo.qbg"));
    size_t key_end = 0;
    // Each pass moves key_end past one line end, so after the first it is the start of line two
    // and after the twentieth the start of line twenty-one. The registry must hold at least twenty
    // lines. Only that leading part is compared, so later lines may differ between the two files.
    for (int i = 0; i < 20; ++i) key_end = registry.find("\r\n", key_end) + 2;
    EXPECT_EQ(disk.substr(0, key_end), registry.substr(0, key_end)) << "the key lines of this installation";
    EXPECT_EQ(registry.find(floppy.path()), std::string::npos) << "the drive folder is no registry line";
  }
}

TEST(AdministrationCommands, WithoutADriveFolderTheKeyDiskIsNotReady) {
  CommandFixture f;
  f.open(f.addDiary("Ann Lee", "ANNLEE.QBJ"));
  // The fixture is captured by reference because the handler queues the chooser's answer and the
  // message while the dialog is already open. It has to end with Cancel, or trigger() would not
  // return.
  f.runner.on(QStringLiteral("frmKeyDisk"), [&](QDialog& d) {
    // The folder chooser comes first; cancelled, the disk is not ready.
    AnswerChooser(f.runner, "");
    f.messages.expect(admin::msg::DiskNotReady());
    Click(d, "cmdMakeDisk");
    EXPECT_TRUE(d.isVisible()) << "the dialog stays open for another try";
    Click(d, "cmdKeyCancel");
  });
  f.trigger(Command::CreateKey);
}

// ---- what each record promises -------------------------------------------

// Reaches a command as a person does: its menu item, its button on the main
// window, or (the about box's Info) the window it belongs to.
void Reach(CommandFixture& f, const CommandRecord& c) {
  // The menu item is tried first, so a command that has both an item and a button is reached
  // through the menu. The button search relies on the widget's object name being equal to the
  // record's name.
  if (QAction* a = f.window->action(c.id)) {
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
  } else if (auto* b = f.window->findChild<QPushButton*>(QString::fromLatin1(c.name))) {
    ASSERT_TRUE(b->isEnabled());
    QTest::mouseClick(b, Qt::LeftButton);
  } else {
    // With neither an item nor a button, the registered handler is called directly. The count
    // check comes first because at() throws for a missing key.
    ASSERT_EQ(f.window->commands.count(c.id), 1u);
    f.window->commands.at(c.id)();
  }
  QApplication::processEvents();
}

TEST(CommandTable, EachCommandOpensTheWindowItNames) {
  for (const CommandRecord& c : CommandTable()) {
    // A record without a window name promises no window, so there is nothing to check for it.
    if (c.opens.name == nullptr) continue;
    SCOPED_TRACE(c.name);
    CommandFixture f;
    f.addDiary("Bob Ray", "BOBRAY.QBJ");
    f.open(f.addDiary(
        "Ann Lee", "ANNLEE.QBJ", "", 250,
        {{"03-13-1996", "A day at the office."}, {"03-14-1996", "Coffee."}, {"03-15-1996", "Today."}}));
    f.window->Buttons();
    const QString window = QString::fromLatin1(c.opens.name);
    // The help is the one window of ours that is not modal: the help service shows it.
    const bool help = window == QLatin1String("frmHelp");
    // Rejecting the dialog straight away lets Reach return. The handler must be in place before
    // the command runs.
    if (!help) f.runner.on(window, [](QDialog& d) { d.reject(); });
    Reach(f, c);
    // The help does not pass through the dialog runner, so the calls recorded by the help service
    // are the evidence. For the others the window need only be among those opened, which allows a
    // command to open more than one.
    if (help)
      EXPECT_FALSE(f.help.calls.isEmpty()) << "the help was never shown";
    else
      EXPECT_TRUE(f.runner.opened().contains(window))
          << "opened " << f.runner.opened().join(' ').toStdString();
  }
}

// The key list of the README, read against the table, so that a command's
// caption, mnemonic or shortcut cannot change without its line there.
TEST(CommandTable, TheReadmeKeysNameEveryCommand) {
  QFile readme(QStringLiteral(QB_README));
  ASSERT_TRUE(readme.open(QIODevice::ReadOnly)) << QB_README;
  QString text = QString::fromUtf8(readme.readAll());
  const qsizetype keys = text.indexOf(QLatin1String("\n## Keys\n"));
  ASSERT_GE(keys, 0) << "the README has no Keys section";
  // Cuts out the Keys section up to the next heading of the same level; if it is the last section,
  // the length turns negative and mid() takes the rest. simplified() then folds line breaks into
  // single spaces, so an item wrapped over two lines still matches, and the searches below depend
  // on that.
  text = text.mid(keys, text.indexOf(QLatin1String("\n## "), keys + 1) - keys).simplified();
  // One bullet of the list, by its bold title, as one line.
  const auto bullet = [&](const char* title) {
    const qsizetype at = text.indexOf(QStringLiteral("- **%1:**").arg(QLatin1String(title)));
    EXPECT_GE(at, 0) << "no bullet " << title;
    return text.mid(at, text.indexOf(QLatin1String(" - **"), at + 1) - at);
  };
  const QString menus = bullet("Menus");
  const QString shortcuts = bullet("Shortcuts in the main window");
  const QString buttons = bullet("Main window buttons");
  const auto plain = [](const char* caption) {
    QString s = QString::fromLatin1(caption);
    // Without a double space indexOf gives -1, and left(-1) keeps the whole caption. The example
    // becomes "Help"; a caption such as "&Open..." becomes "Open".
    s = s.left(s.indexOf(QLatin1String("  ")));  // "&Help   -   F1"
    if (s.endsWith(QLatin1String("..."))) s.chop(3);
    return s.remove(QLatin1Char('&'));
  };
  const auto mnemonic = [](const char* caption) {
    const QString s = QString::fromLatin1(caption);
    // "E&xit" gives X. A caption without an ampersand gives its first letter, since -1 + 1 is 0.
    return s.at(s.indexOf(QLatin1Char('&')) + 1).toUpper();
  };
  for (const CommandRecord& c : CommandTable()) {
    SCOPED_TRACE(c.name);
    const QString said = plain(c.caption);
    if (c.menu != Menu::None) {
      // The search result is dereferenced at once, so every menu a command names must have its row
      // in MenuTable().
      const MenuRecord& m = *std::find_if(MenuTable().begin(), MenuTable().end(),
                                          [&](const MenuRecord& r) { return r.id == c.menu; });
      const QString in = QStringLiteral("In %1:").arg(plain(m.caption));
      const qsizetype from = menus.indexOf(in);
      ASSERT_GE(from, 0) << "the Menus line has no " << in.toStdString();
      // The part ends where the next " In " begins, so an item listed under the wrong menu fails.
      // For "&Open..." in a menu captioned "&File", the text after "In File:" must contain "O
      // Open".
      const QString part = menus.mid(from, menus.indexOf(QLatin1String(" In "), from + 1) - from);
      const QString item = QStringLiteral("%1 %2").arg(mnemonic(c.caption), said);
      EXPECT_TRUE(part.contains(item)) << "\"" << item.toStdString() << "\" not in: " << part.toStdString();
    } else {
      const QString key = QStringLiteral("Alt+%1").arg(mnemonic(c.caption));
      // Among commands without a menu, names starting with c are looked up in the buttons bullet
      // as key and caption, such as "Alt+H Hide". The about box's button and the rest are looked
      // up in the Menus bullet by key alone.
      const bool onMainWindow = c.name[0] == 'c' && QByteArray(c.name) != "cmdAboutInfo";
      const QString where = onMainWindow ? buttons : menus;
      const QString item = onMainWindow ? key + QLatin1Char(' ') + said : key;
      EXPECT_TRUE(where.contains(item)) << "\"" << item.toStdString() << "\" not in: " << where.toStdString();
    }
    // A key of 0 means no shortcut. This check comes on top of the menu or button check.
    // PortableText spells the keys the same on every platform and in every language, so the README
    // needs only one form.
    if (c.key != 0) {
      const QString item = QKeySequence(c.key).toString(QKeySequence::PortableText) + QLatin1Char(' ') + said;
      EXPECT_TRUE(shortcuts.contains(item))
          << "\"" << item.toStdString() << "\" not in: " << shortcuts.toStdString();
    }
  }
}

}  // namespace
}  // namespace qb::test
