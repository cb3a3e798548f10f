// The menu bar as the user sees it (names, captions, keys, separators, in
// order) and which commands each state of the open diary offers, written out
// by hand so that a change to a command of the table shows here. A command
// not written out here stands among them with its own record: its caption,
// mnemonic and key are held to the README by
// CommandTable.TheReadmeKeysNameEveryCommand, its enabling to its rule here
// and to its window's behaviour in that window's tests, so adding a command
// edits no list of this file.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/app_messages.h"
#include "app/command_table.h"
#include "ui/app/main_window_fixture.h"

namespace qb::test {
namespace {

// One line per menu and per item: "mnuFile &File", "mnuNew &New Diary Ctrl+N",
// "mnuFileSpace3 -" for a separator.
std::vector<std::string> MenuBarLines(MainWindow& window) {
  // The walk reads the live bar, so the result follows the order on screen; a moved item changes
  // the vector as surely as a renamed one.
  std::vector<std::string> lines;
  for (QAction* top : window.menuBar()->actions()) {
    QMenu* menu = top->menu();
    if (menu == nullptr) continue;
    lines.push_back((menu->objectName() + QLatin1Char(' ') + menu->title()).toStdString());
    for (QAction* a : menu->actions()) {
      // The two leading spaces tell an item from a menu title, so an item that slipped out of its
      // menu would not compare equal.
      QString line = QStringLiteral("  ") + a->objectName();
      if (a->isSeparator()) {
        line += QStringLiteral(" -");
      } else {
        line += QLatin1Char(' ') + a->text();
        // The key is added only when there is one, so "mnuExit E&xit" ends without a trailing
        // blank. toString() gives the portable form by default, which keeps "Ctrl+N" the same on
        // every platform and in every language.
        if (!a->shortcut().isEmpty()) line += QLatin1Char(' ') + a->shortcut().toString();
      }
      lines.push_back(line.toStdString());
    }
  }
  return lines;
}

// The menu bar as documented.
std::vector<std::string> DocumentedMenuBar() {
  return {
      "mnuFile &File",
      "  mnuNew &New Diary Ctrl+N",
      "  mnuOpen &Open Diary Ctrl+O",
      "  mnuConfigure Re&configure",
      "  mnuRemoveDiary &Remove Diary",
      "  mnuFileSpace3 -",
      "  mnuImport &Import Entries",
      "  mnuImportJournal Import from Another &Journal...",
      "  mnuExport &Export Entries",
      "  mnuSaveText Save Entries as &Text...",
      "  mnuBackUpArchive Back Up to &Archive...",
      "  mnuRestoreArchive Restore from Arc&hive...",
      "  mnuFileSpace4 -",
      "  mnuPrintEntry &Print Entry Ctrl+P",
      "  mnuCreateKey Create a &KeyDisk",
      "  mnuFileSpace -",
      "  mnuExit E&xit",
      "mnuEdit &Edit",
      "  mnuUndo &Undo Ctrl+Z",
      // The desktop's own key for Redo: Ctrl+Y on some, Ctrl+Shift+Z on others.
      "  mnuRedo &Redo " + QKeySequence(QKeySequence::Redo).toString().toStdString(),
      "  mnuEditSpace -",
      "  mnuCut Cu&t Ctrl+X",
      "  mnuCopy &Copy Ctrl+C",
      "  mnuPaste &Paste Ctrl+V",
      "  mnuSelectAll Select &All Ctrl+A",
      "  mnuEditSpace2 -",
      "  mnuFindInEntry &Find in Entry... Ctrl+F",
      "  mnuFindNext Find &Next F3",
      "  mnuFindPrevious Find Pre&vious Shift+F3",
      "mnuOptions &Options",
      "  mnuBookmark &Bookmark Ctrl+B",
      "  mnuStatistics Statis&tics...",
      "  mnuChangePassword Change &Password",
      "  mnuFont Change &Font",
      "  mnuSpelling Check Spe&lling",
      "  mnuOptionsSpace -",
      "  mnuSysDate &Change Date/Time",
      "  mnuSettings &Settings...",
      "mnuHelp &Help",
      "  mnuProgHelp &Help   -   F1",
      "  mnuAbout &About Quillbook",
  };
}

// The objectName a menu bar line starts with.
std::string LineName(const std::string& line) {
  const size_t from = line.find_first_not_of(' ');
  return line.substr(from, line.find(' ', from) - from);
}

bool IsDocumented(const std::string& name) {
  for (const std::string& line : DocumentedMenuBar())
    if (LineName(line) == name) return true;
  return false;
}

const CommandRecord* RecordNamed(const std::string& name) {
  for (const CommandRecord& c : CommandTable())
    if (name == c.name) return &c;
  return nullptr;
}

TEST(MenuBar, ShowsEveryCommandWithItsCaptionAndKeyInItsPlace) {
  MainWindowFixture f;
  std::vector<std::string> documented;
  for (const std::string& line : MenuBarLines(*f.window)) {
    const std::string name = LineName(line);
    if (IsDocumented(name)) {
      documented.push_back(line);
      continue;
    }
    // Anything else is a command of the table, or the separator its record
    // asks for.
    const bool separator = std::any_of(
        CommandTable().begin(), CommandTable().end(),
        [&](const CommandRecord& c) { return c.separatorBefore != nullptr && name == c.separatorBefore; });
    EXPECT_TRUE(RecordNamed(name) != nullptr || separator) << line << " is no command of the table";
  }
  EXPECT_EQ(documented, DocumentedMenuBar());
  auto* f1 = f.window->findChild<QAction*>(QStringLiteral("actHelpKey"));
  ASSERT_NE(f1, nullptr);
  EXPECT_EQ(f1->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST(MenuBar, TheMoveButtonsKeepTheirCaptions) {
  MainWindowFixture f;
  const std::pair<const char*, const char*> buttons[] = {{"cmdGoto", "&Goto"}, {"cmdPrevious", "&Previous"},
                                                         {"cmdNext", "&Next"}, {"cmdSearch", "&Search"},
                                                         {"cmdHide", "H&ide"}, {"cmdMainExit", "E&xit"}};
  for (const auto& [name, caption] : buttons) {
    // ASSERT ends the test here, because the next line dereferences the button.
    ASSERT_NE(f.button(name), nullptr) << name;
    EXPECT_EQ(f.button(name)->text(), QString::fromLatin1(caption)) << name;
  }
}

// The commands (menu items and the two buttons that open a window) that are
// enabled, in menu order.
std::vector<std::string> EnabledCommands(MainWindowFixture& f) {
  std::vector<std::string> on;
  for (QAction* top : f.window->menuBar()->actions()) {
    if (top->menu() == nullptr) continue;
    // A separator is an action too and is enabled by default, so it has to be left out by kind and
    // not by its state.
    for (QAction* a : top->menu()->actions())
      if (!a->isSeparator() && a->isEnabled()) on.push_back(a->objectName().toStdString());
  }
  for (const char* b : {"cmdGoto", "cmdSearch"})
    if (f.button(b)->isEnabled()) on.push_back(b);
  return on;
}

TEST(MenuBar, EachStateOfTheDiaryEnablesItsCommands) {
  using Entries = std::vector<std::pair<std::string, std::string>>;
  const std::vector<std::string> always = {"mnuNew",      "mnuRestoreArchive", "mnuExit",
                                           "mnuSettings", "mnuProgHelp",       "mnuAbout"};
  struct Row {
    const char* name;
    int diaries;
    Entries entries;  // of the first diary
    bool open;
    const char* typed;            // typed into the editor after opening
    int previousClicks;           // to an earlier entry
    std::vector<std::string> on;  // besides `always`
  } rows[] = {
      {"no diary at all", 0, {}, false, "", 0, {"mnuSysDate"}},
      {"two diaries, none open",
       2,
       {},
       false,
       "",
       0,
       {"mnuOpen", "mnuBackUpArchive", "mnuCreateKey", "mnuSysDate"}},
      {"the only diary open, no entry yet",
       1,
       {},
       true,
       "",
       0,
       {"mnuPaste", "mnuConfigure", "mnuRemoveDiary", "mnuImport", "mnuImportJournal", "mnuBackUpArchive",
        "mnuCreateKey", "mnuStatistics", "mnuChangePassword", "mnuFont", "mnuSysDate"}},
      {"an entry of yesterday, today's new one shown",
       2,
       {{"03-14-1996", "Yesterday"}},
       true,
       "",
       0,
       {"mnuPaste", "mnuOpen", "mnuConfigure", "mnuRemoveDiary", "mnuImport", "mnuImportJournal",
        "mnuBackUpArchive", "mnuExport", "mnuSaveText", "mnuPrintEntry", "mnuCreateKey", "mnuStatistics",
        "mnuChangePassword", "mnuFont", "mnuSysDate", "cmdGoto", "cmdSearch"}},
      {"today's entry being typed",
       2,
       {{"03-14-1996", "Yesterday"}},
       true,
       "words",
       0,
       {"mnuUndo",          "mnuPaste",         "mnuSelectAll",      "mnuFindInEntry", "mnuFindNext",
        "mnuFindPrevious",  "mnuOpen",          "mnuConfigure",      "mnuRemoveDiary", "mnuImport",
        "mnuImportJournal", "mnuBackUpArchive", "mnuExport",         "mnuSaveText",    "mnuPrintEntry",
        "mnuCreateKey",     "mnuStatistics",    "mnuChangePassword", "mnuFont",        "cmdGoto",
        "cmdSearch"}},
      // Nothing changes a permanent entry: no undo, cut or paste.
      {"a permanent entry shown",
       2,
       {{"03-14-1996", "Yesterday"}},
       true,
       "",
       1,
       {"mnuSelectAll",  "mnuFindInEntry",    "mnuFindNext",   "mnuFindPrevious",  "mnuOpen",
        "mnuConfigure",  "mnuRemoveDiary",    "mnuImport",     "mnuImportJournal", "mnuBackUpArchive",
        "mnuExport",     "mnuSaveText",       "mnuPrintEntry", "mnuCreateKey",     "mnuBookmark",
        "mnuStatistics", "mnuChangePassword", "mnuFont",       "mnuSysDate",       "cmdGoto",
        "cmdSearch"}},
      {"a single entry dated today",
       1,
       {{"03-15-1996", "Today"}},
       true,
       "",
       0,
       {"mnuPaste", "mnuSelectAll", "mnuFindInEntry", "mnuFindNext", "mnuFindPrevious", "mnuConfigure",
        "mnuRemoveDiary", "mnuImport", "mnuImportJournal", "mnuBackUpArchive", "mnuExport", "mnuSaveText",
        "mnuPrintEntry", "mnuCreateKey", "mnuBookmark", "mnuStatistics", "mnuChangePassword", "mnuFont",
        "mnuSysDate"}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    MainWindowFixture f;
    for (int i = 0; i < r.diaries; ++i)
      f.addDiary("Owner " + std::to_string(i), "OWNER" + std::to_string(i) + ".QBJ", "", 250,
                 i == 0 ? r.entries : Entries{});
    if (r.open) {
      f.open(1);
    } else {
      f.window->show();
      f.window->Buttons();
    }
    for (int i = 0; i < r.previousClicks; ++i) f.button("cmdPrevious")->click();
    if (*r.typed != '\0') f.type(QString::fromLatin1(r.typed));
    std::vector<std::string> expected;
    for (QAction* top : f.window->menuBar()->actions()) {
      if (top->menu() == nullptr) continue;
      for (QAction* a : top->menu()->actions()) {
        const std::string name = a->objectName().toStdString();
        const auto in = [&](const std::vector<std::string>& v) {
          return std::find(v.begin(), v.end(), name) != v.end();
        };
        if (!a->isSeparator() && (in(always) || in(r.on))) expected.push_back(name);
      }
    }
    for (const char* b : {"cmdGoto", "cmdSearch"})
      if (std::find(r.on.begin(), r.on.end(), b) != r.on.end()) expected.push_back(b);
    std::vector<std::string> enabled;
    for (const std::string& name : EnabledCommands(f))
      if (IsDocumented(name) || name == "cmdGoto" || name == "cmdSearch") enabled.push_back(name);
    EXPECT_EQ(enabled, expected);
    // A command not written out above is enabled by its rule.
    for (const CommandRecord& c : CommandTable()) {
      if (IsDocumented(c.name) || c.menu == Menu::None || c.edit != EditorEdit::None) continue;
      QAction* a = f.window->action(c.id);
      ASSERT_NE(a, nullptr) << c.name;
      EXPECT_EQ(a->isEnabled(), c.enabled == nullptr || c.enabled(f.state, f.ctx.clock().Today())) << c.name;
    }
  }
}

// Each command's control carries its name, and the window finds it by its
// value.
TEST(MenuBar, EveryCommandIsTheControlOfItsName) {
  MainWindowFixture f;
  for (const CommandRecord& c : CommandTable()) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    if (c.menu != Menu::None) {
      ASSERT_NE(f.window->action(c.id), nullptr);
      EXPECT_EQ(f.window->action(c.id)->objectName(), name);
      // A count of one also shows that no second action in the window shares the name, which a
      // lookup by name could otherwise return.
      EXPECT_EQ(f.window->findChildren<QAction*>(name).size(), 1);
    } else if (QPushButton* b = f.button(c.name)) {
      // A command outside the menus need not have a button; without one there is nothing to
      // compare.
      EXPECT_EQ(b->text(), QString::fromLatin1(c.caption));
    }
  }
}

// A window that was never given to the main window is "not available" under
// the command's caption as a sentence names it.
TEST(MenuBar, ACommandWithoutItsWindowIsNotAvailable) {
  struct Row {
    Command command;
    const char* said;
  } rows[] = {{Command::Configure, "Reconfigure"},
              {Command::RemoveDiary, "Remove Diary"},
              {Command::Import, "Import Entries"},
              {Command::Export, "Export Entries"},
              {Command::SaveText, "Save Entries as Text"},
              {Command::PrintEntry, "Print Entry"},
              {Command::CreateKey, "Create a KeyDisk"},
              {Command::Bookmark, "Bookmark"},
              {Command::ChangePassword, "Change Password"},
              {Command::Settings, "Settings"},
              {Command::Goto, "Goto"},
              {Command::Search, "Search"}};
  MainWindowFixture f;
  f.open(f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Yesterday"}, {"03-15-1996", "Today"}}));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.said);
    f.messages.expect(app::msg::NotAvailable(r.said));
    if (QAction* a = f.window->action(r.command)) {
      ASSERT_TRUE(a->isEnabled());
      a->trigger();
    } else {
      ASSERT_TRUE(f.button(CommandOf(r.command).name)->isEnabled());
      f.button(CommandOf(r.command).name)->click();
    }
    EXPECT_TRUE(f.messages.done());
  }
}

}  // namespace
}  // namespace qb::test
