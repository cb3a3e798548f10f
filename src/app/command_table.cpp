/*
 * Holds the fixed list of commands and menus and connects the dialogs to them. Each record pairs a
 * command with one way of running it: an operation of the main window, an edit of the editor, or a
 * function here that builds a dialog, runs it and returns when it closes. The enabling rules only
 * read the diary state and the day they are handed and change nothing, so they can be asked in any
 * order and as often as needed. CommandOf finds a record by its Command value through an index
 * built from the table, and RegisterCommands hands the dialog functions to the main window.
 */
#include "app/command_table.h"

#include <QKeyCombination>
#include <array>
#include <cstdlib>

#include "admin/change_password_dialog.h"
#include "admin/info_dialog.h"
#include "admin/key_disk_dialog.h"
#include "admin/options_dialog.h"
#include "admin/remove_diary_dialog.h"
#include "app/main_window.h"
#include "find/bookmarks_dialog.h"
#include "find/goto_dialog.h"
#include "find/print_entry_dialog.h"
#include "find/search_dialog.h"
#include "find/statistics_dialog.h"
#include "transfer/archive_dialog.h"
#include "transfer/export_dialog.h"
#include "transfer/import_dialog.h"
#include "transfer/journal_import_dialog.h"
#include "transfer/reconfigure_dialog.h"
#include "transfer/restore_archive_dialog.h"
#include "transfer/save_text_dialog.h"

namespace qb {

namespace {

// The administration windows sit over the main window; the others are top
// level.
enum class Parent { TopLevel, MainWindow };

// The command that opens one window modally and returns when it closes.
template <typename Dialog, Parent P = Parent::TopLevel>
void RunsDialog(AppContext& ctx, MainWindow& window) {
  // The parent is part of the function's type, so a record settles it by naming the function:
  // RunsDialog<ExportDialog> passes null, RunsDialog<OptionsDialog, Parent::MainWindow> passes the
  // window. A fresh dialog is built on every run, so nothing typed into its fields carries over
  // through the object itself.
  Dialog d(ctx, P == Parent::MainWindow ? &window : nullptr);
  // This call has to last as long as the window is shown, because d is a local and is destroyed as
  // soon as the function returns.
  ctx.runner.run(d);
}

// "Disk Error" ends the program at once, as it says; every file is closed by
// then and the registry on disk is whole.
void EndProgramAtOnce() {
  // Unlike std::exit, this runs no static destructors and no atexit handlers, and it does not
  // unwind the stack, so windows still open further up are never destroyed in the usual way.
  // Anything that must reach the disk has to be written before the call.
  std::_Exit(EXIT_FAILURE);
}

// Written out in place of RunsDialog because this dialog needs its handler set between
// construction and running. It keeps the WindowRun signature, so the table can hold it like the
// others.
void RunsKeyDisk(AppContext& ctx, MainWindow& window) {
  KeyDiskDialog d(ctx, &window);
  // The handler has to be in place before the dialog runs. It does not return, so whatever follows
  // its call inside the dialog is not reached.
  d.onEndProgram = EndProgramAtOnce;
  ctx.runner.run(d);
}

// Joins the modifier and the key into the single int that CommandRecord::key holds:
// Ctrl(Qt::Key_N) is 0x04000000 | 0x4E, which gives 0x0400004E. It must stay constexpr, because
// the table calling it is a compile-time constant.
constexpr int Ctrl(Qt::Key key) {
  return (Qt::CTRL | key).toCombined();
}

// ---- the rules that enable commands -----------------------------------------

bool DiaryOpen(const OpenDiaryState& s, const Date&) {
  // Diaries are numbered from 1, so zero or less means that none is open.
  return s.CurrentDiary > 0;
}

// An open diary may still be empty: with CurrentDiary 2 and EntryCount 0 this is false, and
// exporting, saving as text and printing are not offered.
bool DiaryHasEntries(const OpenDiaryState& s, const Date&) {
  return s.CurrentDiary > 0 && s.EntryCount > 0;
}

// Looks at how many diaries there are and not at which is open, so the archive backup and the
// KeyDisk are offered even while no diary is open.
bool AnyDiary(const OpenDiaryState& s, const Date&) {
  return s.DiaryCount != 0;
}

// The only diary, open already, leaves nothing to open.
bool ADiaryToOpen(const OpenDiaryState& s, const Date&) {
  // With one diary this is true while CurrentDiary is 0 and false once it is 1. With three diaries
  // it stays true whichever is open, since the other two can still be chosen. With none, the first
  // test already makes it false.
  return s.DiaryCount != 0 && !(s.DiaryCount == 1 && s.CurrentDiary == 1);
}

// The shown entry is stored, so there is a day to mark.
bool EntryStored(const OpenDiaryState& s, const Date&) {
  // EntryText is the stored text, the one DraftKeeper compares the editor with. Typing into a day
  // that has nothing stored therefore does not make this true by itself.
  return s.CurrentDiary > 0 && !s.EntryText.empty();
}

// The date cannot change under an edit that is not recorded yet.
bool NoPendingEdit(const OpenDiaryState& s, const Date&) {
  // Only the edit flag counts, so the date can also be changed while no diary is open.
  return !s.EntryModified;
}

// An entry before this one, or a permanent entry to move on from.
bool OtherEntriesToReach(const OpenDiaryState& s, const Date& today) {
  // Entry n stands in record n + 1 (DraftKeeper reads the last one at EntryCount + 1), so record 2
  // is the first entry and a higher number has one before it. At record 3 the first half is true.
  // At record 2 only the second half can enable the command, when that first entry belongs to an
  // earlier day and there is a later day to go to.
  return (s.CurrentDiary > 0 && s.RecordNumber > 2) || ShowsPermanentEntry(s, today);
}

// N is deduced from the array itself, so the length compared is always the real one. The right
// length together with no id used twice means that no command is left out, as none of the ids is
// Count.
template <size_t N>
constexpr bool EachCommandOnce(const CommandRecord (&table)[N]) {
  // There are 34 commands, so Count is 34. A new enumerator before Count makes it 35, and the
  // build stops here until the table has its 35th record.
  if (N != static_cast<size_t>(Command::Count)) return false;
  // Compares each pair once, 34 * 33 / 2 = 561 comparisons, all made by the compiler and none at
  // run time.
  for (size_t i = 0; i < N; ++i)
    for (size_t j = i + 1; j < N; ++j)
      if (table[i].id == table[j].id) return false;
  return true;
}

}  // namespace

// A new command takes an enumerator before Count and a record here, at the place where its menu
// should show it, since the order of the records is the order in the menu. Each record sets
// exactly one of `operation`, `window` and `edit`. The span refers to static storage, so pointers
// to the records stay valid for the whole run.
std::span<const CommandRecord> CommandTable() {
  using W = MainWindow;
  // Being constexpr lets the static_assert below read the records. The initialisers must follow
  // the order in which CommandRecord declares its members, and a member left out keeps its
  // default: without `menu` a command stands outside the menus, without `key` it has no shortcut
  // of its own.
  static constexpr CommandRecord kCommands[] = {
      {.id = Command::New,
       .name = "mnuNew",
       .caption = QB_TR_NOOP("Quillbook", "&New Diary"),
       .help = "Creating a New Diary",
       .opens = "frmNewFile",
       .menu = Menu::File,
       .key = Ctrl(Qt::Key_N),
       .operation = &W::onMnuNewClicked},
      {.id = Command::Open,
       .name = "mnuOpen",
       .caption = QB_TR_NOOP("Quillbook", "&Open Diary"),
       .help = "Opening a Diary",
       .opens = "frmOpenFile",
       .menu = Menu::File,
       .key = Ctrl(Qt::Key_O),
       .enabled = ADiaryToOpen,
       .operation = &W::onMnuOpenClicked},
      {.id = Command::Configure,
       .name = "mnuConfigure",
       .caption = QB_TR_NOOP("Quillbook", "Re&configure"),
       .help = "Reconfiguring a Diary File",
       .opens = "frmReconfigure",
       .menu = Menu::File,
       .enabled = DiaryOpen,
       .window = RunsDialog<ReconfigureDialog>},
      {.id = Command::RemoveDiary,
       .name = "mnuRemoveDiary",
       .caption = QB_TR_NOOP("Quillbook", "&Remove Diary"),
       .help = "Removing a diary from Quillbook",
       .opens = "frmRemoveDiary",
       .menu = Menu::File,
       .enabled = DiaryOpen,
       .window = RunsDialog<RemoveDiaryDialog, Parent::MainWindow>},
      {.id = Command::Import,
       .name = "mnuImport",
       .caption = QB_TR_NOOP("Quillbook", "&Import Entries"),
       .help = "Importing Entries",
       .opens = "frmImport",
       .menu = Menu::File,
       .separatorBefore = "mnuFileSpace3",
       .enabled = DiaryOpen,
       .window = RunsDialog<ImportDialog>},
      {.id = Command::ImportJournal,
       .name = "mnuImportJournal",
       .caption = QB_TR_NOOP("Quillbook", "Import from Another &Journal..."),
       .help = "Importing from Another Journal",
       .opens = "frmImportJournal",
       .menu = Menu::File,
       .enabled = DiaryOpen,
       .window = RunsDialog<JournalImportDialog>},
      {.id = Command::Export,
       .name = "mnuExport",
       .caption = QB_TR_NOOP("Quillbook", "&Export Entries"),
       .help = "Exporting Entries",
       .opens = "frmExport",
       .menu = Menu::File,
       .enabled = DiaryHasEntries,
       .window = RunsDialog<ExportDialog>},
      {.id = Command::SaveText,
       .name = "mnuSaveText",
       .caption = QB_TR_NOOP("Quillbook", "Save Entries as &Text..."),
       .help = "Saving Entries as Text",
       .opens = "frmSaveText",
       .menu = Menu::File,
       .enabled = DiaryHasEntries,
       .window = RunsDialog<SaveTextDialog>},
      {.id = Command::BackUpArchive,
       .name = "mnuBackUpArchive",
       .caption = QB_TR_NOOP("Quillbook", "Back Up to &Archive..."),
       .help = "Encrypted Archives",
       .opens = "frmArchive",
       .menu = Menu::File,
       .enabled = AnyDiary,
       .window = RunsDialog<ArchiveDialog>},
      {.id = Command::RestoreArchive,
       .name = "mnuRestoreArchive",
       .caption = QB_TR_NOOP("Quillbook", "Restore from Arc&hive..."),
       .help = "Restoring an Archive",
       .opens = "frmRestoreArchive",
       .menu = Menu::File,
       .window = RunsDialog<RestoreArchiveDialog>},
      {.id = Command::PrintEntry,
       .name = "mnuPrintEntry",
       .caption = QB_TR_NOOP("Quillbook", "&Print Entry"),
       .help = "Printing Entries",
       .opens = "frmPrintEntry",
       .menu = Menu::File,
       .key = Ctrl(Qt::Key_P),
       .separatorBefore = "mnuFileSpace4",
       .enabled = DiaryHasEntries,
       .window = RunsDialog<PrintEntryDialog>},
      {.id = Command::CreateKey,
       .name = "mnuCreateKey",
       .caption = QB_TR_NOOP("Quillbook", "Create a &KeyDisk"),
       .help = "Creating a KeyDisk",
       .opens = "frmKeyDisk",
       .menu = Menu::File,
       .enabled = AnyDiary,
       .window = RunsKeyDisk},
      {.id = Command::Exit,
       .name = "mnuExit",
       .caption = QB_TR_NOOP("Quillbook", "E&xit"),
       .help = "Exiting Quillbook",
       .opens = OpensWindow::none("it ends the program"),
       .menu = Menu::File,
       .separatorBefore = "mnuFileSpace",
       .operation = &W::onMnuExitClicked},
      {.id = Command::Undo,
       .name = "mnuUndo",
       .caption = QB_TR_NOOP("Quillbook", "&Undo"),
       .help = "Editing an Entry",
       .opens = OpensWindow::none("it edits the entry in the main window"),
       .menu = Menu::Edit,
       .standardKey = QKeySequence::Undo,
       .edit = EditorEdit::Undo},
      {.id = Command::Redo,
       .name = "mnuRedo",
       .caption = QB_TR_NOOP("Quillbook", "&Redo"),
       .help = "Editing an Entry",
       .opens = OpensWindow::none("it edits the entry in the main window"),
       .menu = Menu::Edit,
       .standardKey = QKeySequence::Redo,
       .edit = EditorEdit::Redo},
      {.id = Command::Cut,
       .name = "mnuCut",
       .caption = QB_TR_NOOP("Quillbook", "Cu&t"),
       .help = "Editing an Entry",
       .opens = OpensWindow::none("it edits the entry in the main window"),
       .menu = Menu::Edit,
       .standardKey = QKeySequence::Cut,
       .separatorBefore = "mnuEditSpace",
       .edit = EditorEdit::Cut},
      {.id = Command::Copy,
       .name = "mnuCopy",
       .caption = QB_TR_NOOP("Quillbook", "&Copy"),
       .help = "Editing an Entry",
       .opens = OpensWindow::none("it edits the entry in the main window"),
       .menu = Menu::Edit,
       .standardKey = QKeySequence::Copy,
       .edit = EditorEdit::Copy},
      {.id = Command::Paste,
       .name = "mnuPaste",
       .caption = QB_TR_NOOP("Quillbook", "&Paste"),
       .help = "Editing an Entry",
       .opens = OpensWindow::none("it edits the entry in the main window"),
       .menu = Menu::Edit,
       .standardKey = QKeySequence::Paste,
       .edit = EditorEdit::Paste},
      {.id = Command::SelectAll,
       .name = "mnuSelectAll",
       .caption = QB_TR_NOOP("Quillbook", "Select &All"),
       .help = "Editing an Entry",
       .opens = OpensWindow::none("it edits the entry in the main window"),
       .menu = Menu::Edit,
       .standardKey = QKeySequence::SelectAll,
       .edit = EditorEdit::SelectAll},
      {.id = Command::FindInEntry,
       .name = "mnuFindInEntry",
       .caption = QB_TR_NOOP("Quillbook", "&Find in Entry..."),
       .help = "Finding in the Entry",
       .opens = OpensWindow::none("the find bar under the editor"),
       .menu = Menu::Edit,
       .standardKey = QKeySequence::Find,
       .separatorBefore = "mnuEditSpace2",
       .edit = EditorEdit::Find},
      {.id = Command::FindNext,
       .name = "mnuFindNext",
       .caption = QB_TR_NOOP("Quillbook", "Find &Next"),
       .help = "Finding in the Entry",
       .opens = OpensWindow::none("the find bar under the editor"),
       .menu = Menu::Edit,
       .key = Qt::Key_F3,
       .edit = EditorEdit::FindNext},
      {.id = Command::FindPrevious,
       .name = "mnuFindPrevious",
       .caption = QB_TR_NOOP("Quillbook", "Find Pre&vious"),
       .help = "Finding in the Entry",
       .opens = OpensWindow::none("the find bar under the editor"),
       .menu = Menu::Edit,
       .key = (Qt::SHIFT | Qt::Key_F3).toCombined(),
       .edit = EditorEdit::FindPrevious},
      {.id = Command::Bookmark,
       .name = "mnuBookmark",
       .caption = QB_TR_NOOP("Quillbook", "&Bookmark"),
       .help = "Bookmarks",
       .opens = "frmBookmarks",
       .menu = Menu::Options,
       .key = Ctrl(Qt::Key_B),
       .enabled = EntryStored,
       .window = RunsDialog<BookmarksDialog>},
      {.id = Command::Statistics,
       .name = "mnuStatistics",
       .caption = QB_TR_NOOP("Quillbook", "Statis&tics..."),
       .help = "Writing Statistics",
       .opens = "frmStatistics",
       .menu = Menu::Options,
       .enabled = DiaryOpen,
       .window = RunsDialog<StatisticsDialog>},
      {.id = Command::ChangePassword,
       .name = "mnuChangePassword",
       .caption = QB_TR_NOOP("Quillbook", "Change &Password"),
       .help = "Changing Your Name or Password",
       .opens = "frmChangePassword",
       .menu = Menu::Options,
       .enabled = DiaryOpen,
       .window = RunsDialog<ChangePasswordDialog, Parent::MainWindow>},
      {.id = Command::Font,
       .name = "mnuFont",
       .caption = QB_TR_NOOP("Quillbook", "Change &Font"),
       .help = "Changing the Font",
       .opens = OpensWindow::none("the desktop's font chooser"),
       .menu = Menu::Options,
       .enabled = DiaryOpen,
       .operation = &W::onMnuFontClicked},
      {.id = Command::Spelling,
       .name = "mnuSpelling",
       .caption = QB_TR_NOOP("Quillbook", "Check Spe&lling"),
       .help = "Checking Spelling",
       .opens = OpensWindow::none("it turns the checking on or off"),
       .menu = Menu::Options,
       .operation = &W::onMnuSpellingClicked,
       .toggle = &W::spellingToggle},
      {.id = Command::SysDate,
       .name = "mnuSysDate",
       .caption = QB_TR_NOOP("Quillbook", "&Change Date/Time"),
       .help = "Changing the Date and Time",
       .opens = "frmSetSysDate",
       .menu = Menu::Options,
       .separatorBefore = "mnuOptionsSpace",
       .enabled = NoPendingEdit,
       .operation = &W::onMnuSysDateClicked},
      {.id = Command::Settings,
       .name = "mnuSettings",
       .caption = QB_TR_NOOP("Quillbook", "&Settings..."),
       .help = "Optional Settings",
       .opens = "frmOptions",
       .menu = Menu::Options,
       .window = RunsDialog<OptionsDialog, Parent::MainWindow>},
      // The caption names F1; the main window gives the key to this command.
      {.id = Command::ProgHelp,
       .name = "mnuProgHelp",
       .caption = QB_TR_NOOP("Quillbook", "&Help   -   F1"),
       .help = "Using Help",
       .opens = "frmHelp",
       .menu = Menu::Help,
       .operation = &W::onMnuProgHelpClicked},
      {.id = Command::About,
       .name = "mnuAbout",
       .caption = QB_TR_NOOP("Quillbook", "&About Quillbook"),
       .help = "About Quillbook",
       .opens = "frmAbout",
       .menu = Menu::Help,
       .operation = &W::onMnuAboutClicked},
      // Buttons of the main window; their clicks record the pending edit
      // first (main_window_moves.cpp).
      {.id = Command::Goto,
       .name = "cmdGoto",
       .caption = QB_TR_NOOP("Quillbook", "&Goto"),
       .help = "Going to an Entry",
       .opens = "frmGoto",
       .enabled = OtherEntriesToReach,
       .window = RunsDialog<GotoDialog>},
      {.id = Command::Search,
       .name = "cmdSearch",
       .caption = QB_TR_NOOP("Quillbook", "&Search"),
       .help = "Searching Your Diary",
       .opens = "frmSearch",
       .enabled = OtherEntriesToReach,
       .window = RunsDialog<SearchDialog>},
      // The about box's Info; the box itself enables it.
      {.id = Command::AboutInfo,
       .name = "cmdAboutInfo",
       .caption = QB_TR_NOOP("Quillbook", "&Info"),
       .help = "Diary Information",
       .opens = "frmInfo",
       .window = RunsDialog<InfoDialog, Parent::MainWindow>},
  };
  // CommandOf relies on this: a missing record would leave a null pointer in its index, which it
  // dereferences without a test, and of two records with one id the later would hide the earlier.
  static_assert(EachCommandOnce(kCommands), "every Command has exactly one record");
  return kCommands;
}

// The argument must be a real command; Count would index one past the end of the array. The
// reference leads into the static table, so a caller may keep it.
const CommandRecord& CommandOf(Command c) {
  // Built once, on the first call. Looking up by id and not by position lets a record move within
  // its menu without its enumerator having to move too.
  static const auto kByCommand = [] {
    std::array<const CommandRecord*, static_cast<size_t>(Command::Count)> by{};
    // The loop variable has to be a reference: the address of a copy would dangle as soon as the
    // loop went on.
    for (const CommandRecord& r : CommandTable()) by[static_cast<size_t>(r.id)] = &r;
    return by;
  }();
  return *kByCommand[static_cast<size_t>(c)];
}

// Menu::None has no record, as it marks the commands that stand outside the menu bar. The fields
// are given by position, and the name and the caption are both plain strings, so swapping them
// would still compile.
std::span<const MenuRecord> MenuTable() {
  static constexpr MenuRecord kMenus[] = {
      {Menu::File, "mnuFile", QB_TR_NOOP("Quillbook", "&File")},
      {Menu::Edit, "mnuEdit", QB_TR_NOOP("Quillbook", "&Edit")},
      {Menu::Options, "mnuOptions", QB_TR_NOOP("Quillbook", "&Options")},
      {Menu::Help, "mnuHelp", QB_TR_NOOP("Quillbook", "&Help")},
  };
  return kMenus;
}

// A date that cannot be parsed counts as not permanent: the first test fails and the empty result
// is not dereferenced. The day comes from the caller, so the answer follows whichever clock the
// caller uses.
bool ShowsPermanentEntry(const OpenDiaryState& s, const Date& today) {
  auto shown = ParseDiaryDate(s.EntryDate);
  // With today 5 March, a stored entry of 4 March gives true, while 4 March without text and 5
  // March itself both give false.
  return shown && *shown < today && !s.EntryText.empty();
}

// Records that run an operation or an edit have no `window` and are passed over, so they get no
// entry in `commands` from here.
void RegisterCommands(MainWindow& window, AppContext& ctx) {
  // The function pointer is copied into the closure, but ctx and window are held by reference, so
  // both must outlive every call made through `commands`.
  for (const CommandRecord& r : CommandTable())
    if (r.window != nullptr) window.commands[r.id] = [run = r.window, &ctx, &window] { run(ctx, window); };
}

}  // namespace qb
