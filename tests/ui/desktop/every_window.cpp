/*
 * Builds the list of scenes that open each window on a test installation, and the helpers those
 * scenes share. A scene fills the fixture with a diary, sets the current diary and record in the
 * fixture's state, constructs its window on the stack and calls the look callback once per state.
 * Modal windows go through LookAtModal, progress windows through Progress. Scenes registered from
 * elsewhere are collected before main and joined to the built-in ones on the first call of
 * EveryWindow. The window dies when its scene returns, so a callback must not keep a pointer to
 * it.
 */
#include "ui/desktop/every_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTest>
#include <QTextEdit>
#include <algorithm>

#include <gtest/gtest.h>

#include "admin/change_password_dialog.h"
#include "admin/info_dialog.h"
#include "admin/key_disk_dialog.h"
#include "admin/new_file_dialog.h"
#include "admin/options_dialog.h"
#include "admin/remove_diary_dialog.h"
#include "app/about_dialog.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "data/entries.h"
#include "find/bookmarks_dialog.h"
#include "find/goto_dialog.h"
#include "find/print_entry_dialog.h"
#include "find/print_job_dialog.h"
#include "find/search_dialog.h"
#include "find/search_progress_dialog.h"
#include "open/open_file_dialog.h"
#include "open/password_dialog.h"
#include "transfer/archive_dialog.h"
#include "transfer/export_dialog.h"
#include "transfer/import_dialog.h"
#include "transfer/journal_import_dialog.h"
#include "transfer/reconfigure_dialog.h"
#include "transfer/restore_archive_dialog.h"
#include "transfer/save_text_dialog.h"
#include "transfer/set_sys_date_dialog.h"

namespace qb::test {

namespace {

// Windows' own test files register into this, before main.
std::vector<Scene>& RegisteredScenes() {
  // A function-local static is built on first use. Registrations run while other source files
  // initialise their globals, in no fixed order between files, so a plain global vector might not
  // exist yet.
  static std::vector<Scene> scenes;
  return scenes;
}

}  // namespace

// The word "office" stands in both entries, which gives SearchScene two texts to match.
int AddSceneDiary(WindowFixture& f, const std::string& password) {
  return f.addDiary("Ann Lee", "ANNLEE.QBJ", password, 250,
                    {{"03-13-1996", "A day at the office."}, {"03-14-1996", "Coffee at the office."}});
}

// The row and record must be set before the read, which takes them from the state. A failed read
// leaves only this function: the scene goes on, but without the bookmark. The bookmark's "3" is
// the record of the later entry, 03-14-1996; a second call overwrites it, so the count stays 1.
void OpenSceneDiary(WindowFixture& f, int row, int record) {
  f.state.CurrentDiary = row;
  f.state.RecordNumber = record;
  f.state.SuppressChangeOnce = true;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  f.state.BookmarkCount = 1;
  f.state.Bookmarks[0] = Bookmark{"Coffee", "3"};
}

// The dialog is shown without exec(), so no nested event loop holds up the scene. If it closes
// itself on opening, neither callback runs. At the end it is hidden, which emits no finished
// signal, and its result is set as if it had been cancelled.
void LookAtModal(QDialog& d, const Look& look, const std::function<void()>& more) {
  ASSERT_TRUE(ShowAndActivate(d)) << d.objectName().toStdString() << " closed on opening";
  QApplication::processEvents();
  look(d, "opened");
  if (more) more();
  d.hide();
  d.setResult(QDialog::Rejected);
}

// This has to run before the first call of EveryWindow, which copies the list once and does not
// look at it again.
SceneRegistration::SceneRegistration(Scene scene) {
  RegisteredScenes().push_back(std::move(scene));
}

namespace {

void Settle() {
  QApplication::processEvents();
}

// Shows a modal window as the program does and hands it to `look` once per
// state; `more` takes it through further states.
template <typename Dialog>
void Modal(Dialog& d, const Look& look, const std::function<void(Dialog&)>& more = {}) {
  // An absent callback is passed on as an empty function; wrapping it in the lambda would make it
  // look present, and calling it would throw. Callers that pass a lambda must write out the dialog
  // type, since the compiler cannot deduce it through std::function.
  LookAtModal(d, look, more ? std::function<void()>([&] { more(d); }) : std::function<void()>());
}

// A progress window, shown without the activation that would do its work.
void Progress(QDialog& d, const Look& look) {
  d.show();
  Settle();
  look(d, "shown");
  d.hide();
}

// A missing control ends only this helper, so the loops in the scenes go on to the next name. For
// txtDay the state reads "focus in txtDay".
void FocusAndLook(QWidget& window, const char* name, const Look& look) {
  QWidget* w = window.findChild<QWidget*>(QString::fromLatin1(name));
  ASSERT_NE(w, nullptr) << name;
  w->setFocus();
  Settle();
  look(window, std::string("focus in ") + name);
}

// The first look needs an installation without a diary, so the diary is added only after it.
// Buttons() follows each change of the state and comes before the look that depends on it.
void MainWindowScene(WindowFixture& f, const Look& look) {
  MainWindow w(f.ctx);
  w.show();
  w.Buttons();
  Settle();
  look(w, "no diary");
  const int row = AddSceneDiary(f);
  w.Buttons();
  look(w, "a diary to open");
  OpenSceneDiary(f, row);
  w.Buttons();
  Settle();
  look(w, "today's entry");
  OpenSceneDiary(f, row, 2);
  w.Buttons();
  Settle();
  look(w, "a permanent entry");
  w.hide();
}

void WizardScene(WindowFixture& f, const Look& look) {
  NewFileDialog d(f.ctx);
  Modal<NewFileDialog>(d, look, [&](NewFileDialog& w) {
    auto* name = w.findChild<QLineEdit*>(QStringLiteral("txtEnterName"));
    name->setFocus();
    // Key clicks reach the field as typing does, with key events and textEdited, which setText
    // would not send.
    QTest::keyClicks(name, QStringLiteral("Ann Lee"));
    look(w, "step 1");
    for (const char* step : {"txtUserFileName", "txtMaxWords", "txtPassword", "txtPasswordAgain",
                             "cmdNewFileOK", "cmdReinstate"})
      FocusAndLook(w, step, look);
  });
}

void DateScene(WindowFixture& f, const Look& look) {
  SetSysDateDialog d(f.ctx);
  Modal<SetSysDateDialog>(d, look, [&](SetSysDateDialog& w) {
    for (const char* field : {"txtDay", "txtYear", "txtHour", "txtMinute", "txtAMPM", "cmdDateOK"})
      FocusAndLook(w, field, look);
  });
}

void SearchScene(WindowFixture& f, const Look& look) {
  OpenSceneDiary(f, AddSceneDiary(f));
  SearchDialog d(f.ctx);
  Modal<SearchDialog>(d, look, [&](SearchDialog& w) {
    w.findChild<QRadioButton*>(QStringLiteral("optSearchFromTo"))->click();
    Settle();
    look(w, "a range");
    // The choice goes back to all entries before the search, so the range picked for the previous
    // look does not narrow the matches.
    w.findChild<QRadioButton*>(QStringLiteral("optSearchAll"))->click();
    w.findChild<QLineEdit*>(QStringLiteral("txtSearch"))->setText(QStringLiteral("office"));
    w.GotoSearchNow();
    w.findChild<QCheckBox*>(QStringLiteral("chkPrint"))->click();
    Settle();
    look(w, "matches, one ticked");
  });
  // The progress window is given the search dialog, so it is declared after it and destroyed
  // before it.
  SearchingDialog searching(f.ctx, d);
  Progress(searching, look);
}

void GotoScene(WindowFixture& f, const Look& look) {
  OpenSceneDiary(f, AddSceneDiary(f));
  GotoDialog d(f.ctx);
  Modal<GotoDialog>(d, look, [&](GotoDialog& w) {
    // The day of record 3, which OpenSceneDiary has bookmarked.
    w.findChild<QCalendarWidget*>(QStringLiteral("calEntries"))->setSelectedDate(QDate(1996, 3, 14));
    Settle();
    look(w, "the bookmarked day selected");
  });
}

void ImportScene(WindowFixture& f, const Look& look) {
  OpenSceneDiary(f, AddSceneDiary(f));
  ImportDialog d(f.ctx);
  Modal<ImportDialog>(d, look, [&](ImportDialog& w) {
    QWidget* lost = w.findChild<QWidget*>(QStringLiteral("fraImportLost"));
    // The panel is brought up by hand, without running an import. The unchecked cast relies on the
    // dialog's layout being a QStackedLayout with this panel as one of its pages.
    static_cast<QStackedLayout*>(w.layout())->setCurrentWidget(lost);
    auto* list = w.findChild<QListWidget*>(QStringLiteral("lstLostEntries"));
    list->addItem(QStringLiteral("03-14-1996"));
    // As the dialog fills it: the first date current.
    list->setCurrentRow(0);
    Settle();
    look(w, "lost entries");
  });
}

}  // namespace

const std::vector<Scene>& EveryWindow() {
  static const std::vector<Scene> scenes = {
      {"frmQuillbook", MainWindowScene},
      {"frmOpenFile",
       [](WindowFixture& f, const Look& look) {
         AddSceneDiary(f);
         f.addDiary("Bob Ray", "BOBRAY.QBJ");
         OpenFileDialog d(f.ctx);
         Modal<OpenFileDialog>(d, look);
       }},
      {"frmPassword",
       [](WindowFixture& f, const Look& look) {
         // The diary is only made current; no entry is read, unlike in the scenes that call
         // OpenSceneDiary.
         f.state.CurrentDiary = AddSceneDiary(f, "SECRET");
         PasswordDialog d(f.ctx);
         Modal<PasswordDialog>(d, look);
       }},
      {"frmNewFile", WizardScene},
      OnOpenDiary<ChangePasswordDialog>("frmChangePassword", true),
      OnOpenDiary<RemoveDiaryDialog>("frmRemoveDiary", true),
      OnOpenDiary<InfoDialog>("frmInfo"),
      OnOpenDiary<KeyDiskDialog>("frmKeyDisk"),
      OnOpenDiary<OptionsDialog>("frmOptions"),
      OnOpenDiary<AboutDialog>("frmAbout"),
      {"frmGoto", GotoScene},
      {"frmBookmarks",
       [](WindowFixture& f, const Look& look) {
         OpenSceneDiary(f, AddSceneDiary(f), 3);
         BookmarksDialog d(f.ctx);
         Modal<BookmarksDialog>(d, look);
       }},
      {"frmSearch", SearchScene},
      {"frmPrintEntry",
       [](WindowFixture& f, const Look& look) {
         OpenSceneDiary(f, AddSceneDiary(f), 2);
         PrintEntryDialog d(f.ctx);
         Modal<PrintEntryDialog>(d, look);
       }},
      {"frmPrintEntries",
       [](WindowFixture& f, const Look& look) {
         OpenSceneDiary(f, AddSceneDiary(f), 2);
         // An empty job is enough, as Progress shows the window without the activation that would
         // start the work.
         PrintEntriesDialog d(f.ctx, PrintJob{});
         Progress(d, look);
       }},
      OnOpenDiary<ExportDialog>("frmExport"),
      OnOpenDiary<SaveTextDialog>("frmSaveText"),
      OnOpenDiary<ArchiveDialog>("frmArchive"),
      OnOpenDiary<RestoreArchiveDialog>("frmRestoreArchive"),
      {"frmImport", ImportScene},
      OnOpenDiary<JournalImportDialog>("frmImportJournal"),
      OnOpenDiary<ReconfigureDialog>("frmReconfigure"),
      {"frmReconfiguring",
       [](WindowFixture& f, const Look& look) {
         OpenSceneDiary(f, AddSceneDiary(f));
         ReconfiguringDialog d(f.ctx, 300);
         Progress(d, look);
       }},
      {"frmSetSysDate", DateScene},
      {"frmHelp",
       [](WindowFixture&, const Look& look) {
         HelpWindow w;
         w.show();
         Settle();
         look(w, "contents");
         w.hide();
       }},
  };
  // Built once, on the first call, so the returned reference stays valid and later calls give the
  // same list.
  static const std::vector<Scene> every = [] {
    std::vector<Scene> all = scenes;
    std::vector<Scene> registered = RegisteredScenes();
    // Registration order depends on how the program was linked; sorting by name keeps the walk the
    // same from build to build. The names are C strings, so they are turned into std::string to
    // compare their letters and not their addresses.
    std::sort(registered.begin(), registered.end(),
              [](const Scene& a, const Scene& b) { return std::string(a.name) < std::string(b.name); });
    all.insert(all.end(), registered.begin(), registered.end());
    return all;
  }();
  return every;
}

std::vector<QWidget*> TextBearingControls(QWidget& window) {
  std::vector<QWidget*> out;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    bool text = false;
    // A label showing a pixmap or picture is left out, but one with neither counts even when its
    // text is empty.
    if (auto* l = qobject_cast<QLabel*>(w)) {
      text = l->pixmap().isNull() && l->picture().isNull();
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
      text = !g->title().isEmpty();
    } else {
      // These count by class, whatever they hold: an empty line edit is returned, while a group
      // box needs a title. Header views are included here as item views.
      text = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
             qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
             qobject_cast<QAbstractItemView*>(w) || qobject_cast<QComboBox*>(w) ||
             qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QMenuBar*>(w);
    }
    if (text) out.push_back(w);
  }
  return out;
}

}  // namespace qb::test
