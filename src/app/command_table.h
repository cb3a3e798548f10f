#pragma once
// The command table: every command of the main window is one record here,
// its name, caption, key, place, the rule that enables it and what it runs.
// The menus, the handlers, the enabling in Buttons and the windows the
// commands open are all built from it; code names a command by its
// `Command` value, so a misspelt command does not compile.

#include <QKeySequence>
#include <span>

#include "platform/date.h"

namespace qb {

class MainWindow;
struct AppContext;
struct OpenDiaryState;

enum class Command {
  New,
  Open,
  Configure,
  RemoveDiary,
  Import,
  ImportJournal,
  Export,
  SaveText,
  BackUpArchive,
  RestoreArchive,
  PrintEntry,
  CreateKey,
  Exit,
  Undo,
  Redo,
  Cut,
  Copy,
  Paste,
  SelectAll,
  FindInEntry,
  FindNext,
  FindPrevious,
  Bookmark,
  Statistics,
  ChangePassword,
  Font,
  Spelling,
  SysDate,
  Settings,
  ProgHelp,
  About,
  Goto,
  Search,
  AboutInfo,
  Count  // not a command: how many there are, so the table is checked whole
};

// Where a command stands: a menu, or outside the menus (a button of the main
// window, the about box's Info).
enum class Menu { None, File, Edit, Options, Help };

struct MenuRecord {
  Menu id;
  const char* name;
  const char* caption;
};

// Whether a command is offered for this state of the open diary and this day.
using EnableRule = bool (*)(const OpenDiaryState& s, const Date& today);
// A window a command shows; it returns when the window closes.
using WindowRun = void (*)(AppContext& ctx, MainWindow& window);

// What a toggle shows, asked of the main window by every Buttons: whether it
// is on, and why it cannot be used when it cannot (the item's tooltip).
struct ToggleState {
  bool on = false;
  const char* unavailable = nullptr;  // null: it can be used
};

// What an Edit command does to the editor. These act on the editor as it
// stands and never record the entry first: recording may set the editor's
// text anew, and that empties its undo history.
enum class EditorEdit { None, Undo, Redo, Cut, Copy, Paste, SelectAll, Find, FindNext, FindPrevious };

// The help page that explains a command, by its title (the page's <title>
// and heading). Every command has one: a record without it does not compile,
// and the help test fails when no page carries the title.
struct HelpPage {
  consteval HelpPage(const char* page_title) : title(page_title) {
    if (page_title == nullptr || page_title[0] == '\0') throw "a command names the title of its help page";
  }
  const char* title;
};

// The window a command opens, by its objectName ("frmStatistics"): the window
// tests keep a scene for each such window and fail on a command whose window
// has none. A command that opens no window of ours says so with
// `OpensWindow::None`, and why; a record without either does not compile.
struct OpensWindow {
  consteval OpensWindow(const char* window_name) : name(window_name) {
    if (window_name == nullptr || window_name[0] != 'f' || window_name[1] != 'r' || window_name[2] != 'm')
      throw "a command names the objectName (frm...) of the window it opens";
  }
  static consteval OpensWindow none(const char* why) {
    if (why == nullptr || why[0] == '\0') throw "a command that opens no window says why";
    return OpensWindow();
  }
  const char* name;  // null: no window of ours

 private:
  consteval OpensWindow() : name(nullptr) {}
};

struct CommandRecord {
  Command id;
  const char* name;     // the objectName
  const char* caption;  // with its mnemonic
  HelpPage help;
  OpensWindow opens;
  Menu menu = Menu::None;
  int key = 0;  // the shortcut, a Qt key combination; 0 for none
  // The desktop's keys for a standard command (Ctrl+C, Shift+Delete, ...),
  // in place of `key`.
  QKeySequence::StandardKey standardKey = QKeySequence::UnknownKey;
  // The separator line above the command, by its objectName.
  const char* separatorBefore = nullptr;
  // Re-evaluated by every Buttons and wherever the state it reads changes
  // under a shown menu; none means always enabled.
  EnableRule enabled = nullptr;
  // What the command runs: the main window's own operation, or a window.
  void (MainWindow::*operation)() = nullptr;
  WindowRun window = nullptr;
  // A toggle: the item is checkable and shows this state; the operation
  // turns it over.
  ToggleState (MainWindow::*toggle)() const = nullptr;
  // An edit of the entry: enabled as the editor allows it, not by a rule.
  EditorEdit edit = EditorEdit::None;
};

// The records in menu order, then those outside the menus.
std::span<const CommandRecord> CommandTable();
const CommandRecord& CommandOf(Command c);
// The menus of the menu bar, left to right.
std::span<const MenuRecord> MenuTable();

// The shown entry is one of an earlier day, stored: it cannot be changed.
bool ShowsPermanentEntry(const OpenDiaryState& s, const Date& today);

// Gives the main window the windows of the commands that show one.
void RegisterCommands(MainWindow& window, AppContext& ctx);

}  // namespace qb
