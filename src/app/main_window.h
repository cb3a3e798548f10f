#pragma once
// The main window frmQuillbook: shows one entry of the open diary, is the only
// place where entries are written, and rebuilds its buttons, menus and
// captions from the open-diary state after every action (Buttons).

#include <QElapsedTimer>
#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "app/command_table.h"
#include "app/not_stored.h"
#include "platform/date.h"
#include "platform/qt/progress_gauge.h"
#include "ui/colours.h"
#include "ui/context.h"

class QAction;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;

namespace qb {

class DraftKeeper;
class EntryEditor;
class FindBar;
class SpellingController;

class MainWindow : public QMainWindow, public MainWindowApi {
  Q_OBJECT
 public:
  // Window creation: prepares the state's start-up values and the controls.
  explicit MainWindow(AppContext& ctx, QWidget* parent = nullptr);
  ~MainWindow() override;

  // The load: registry, first-run prompts, reopening the last diary, Buttons.
  // False when the process must end at once (disk full creating the registry).
  bool load();

  // MainWindowApi (Record stores the pending edit, Buttons refreshes every
  // command's enabling and the labels: see ui/context.h)
  void Record() override;
  void Buttons() override;
  void setEditorText(const std::string& cp1252) override;
  void setEditorGrey() override;
  void setEditorMaxLength(int n) override;
  // Progress
  Gauge& entryGauge() override;
  void repaintMain() override;
  void showEntryGaugeLabel(bool visible) override;
  void applyEditorFont(const EditorFont& font) override;

  // Copies the chosen font to the editor.
  void SetFonts(const EditorFont& font);

  // Closing the program: the pending edit recorded, then the exit steps
  // (exit.h). Runs once; the window then closes and `exited` is emitted.
  void exitProgram();

  // Opens the window where the person last left it and keeps its place at
  // the exit (the program does; a test window keeps its design size).
  void rememberPlace();

  // Records the editor's text when it has been changed, as every command does
  // before it acts, so that no command can lose an edit.
  void recordPendingEdit();

  // The windows that start-up and the menus open.
  void showDateDialog();
  void showNewDiaryWizard();
  void showOpenDialog();

  // The font chooser; the program's uses QFontDialog, tests replace it.
  // Returns nothing when the user cancels.
  std::function<std::optional<EditorFont>(const EditorFont& current)> chooseFont;

  // The windows of the commands that show one (RegisterCommands); a command
  // whose window is missing says it is not available.
  std::map<Command, std::function<void()>> commands;

  // The line under the editor (lblNotStored): what an insertion into the
  // entry could not bring in. Reports that follow one another with no change
  // of the text between add up; the next change of the text, or another
  // entry shown, clears it. The editor's own insertions come here; so may
  // any other writer into the entry (a replaced word).
  void showNotStored(const QString& left_out, int not_fitted = 0, bool pasted = false);
  // A notice of the program's own on the same line, with the same life: what
  // the start found, a word the personal word list did not take.
  void showNotice(const QString& text);
  void clearNotStored();

  EntryEditor* editor() const { return entryEdit_; }
  FindBar* findBar() const { return findBar_; }
  // Spelling in the editor; null while no spelling service is given.
  SpellingController* spelling() const { return spelling_; }
  // Checks the editor's spelling with ctx.spelling from now on (the
  // program gives it once the window is shown, so start-up does not wait
  // for the dictionaries).
  void useSpelling();
  QAction* action(Command c) const;

 signals:
  void exited();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  // Layout (main_window_layout.cpp)
  void buildControls();
  void buildMenus();
  void placeControls();
  void setInitialSize();
  void addCommand(QMenu* menu, const CommandRecord& c);
  QPushButton* addCommandButton(QWidget* parent, Command c);
  // The enabled state of a command by its rule, for the state as it is now.
  void enableCommand(const CommandRecord& c, const Date& today);
  void enableCommand(Command c);
  // Shows a toggle's state on its item; false when it cannot be used.
  bool showToggle(const CommandRecord& c);

  // Spelling (main_window_spelling.cpp)
  ToggleState spellingToggle() const;
  void onMnuSpellingClicked();

  // The parts of Buttons (main_window_buttons.cpp)
  bool closeOnAClockBehindTheDiary(const Date& today);
  void resetMovesAndMarks();
  void showBookmarkOfTheEntry();
  void showNoDiary(const std::string& todayText);
  void showOpenDiary();
  void showOpenDiaryOffer();
  void enableCommands(const Date& today);
  void showCaptionAndCounts(bool open);
  void enableMovesAndEditing(bool open, const Date& today);

  // The editor (main_window_editor.cpp): its notifications, the words-left
  // estimate, filling and painting it, and an edit Record could not store.
  void onTxtEntryChanged();
  bool onTxtEntryKey(QKeyEvent* e);
  int wordsLeft() const;
  void fillEditor(const std::string& cp1252);
  void paintEditor(Shade shade);
  void keepUnstoredEdit(int count, int record, const std::string& text);
  void showNotStoredLine();
  void forgetBookmarksOf(int record);

  // Buttons (main_window_moves.cpp)
  void onCmdPreviousClicked();
  void onCmdNextClicked();
  void onCmdGotoClicked();
  void onCmdSearchClicked();
  void onCmdHideClicked();
  void onCmdMainExitClicked();
  void onOpenDiaryClicked();

  // Running a command (main_window_commands.cpp): the pending edit first,
  // Buttons after; its operation, its registered window or "not available".
  void runMenuCommand(QAction* a, const CommandRecord& c);
  void runWindow(Command c);
  void onMenuAboutToShow();

  // The Edit menu (main_window_edit.cpp): the edits of the entry, enabled
  // as the editor allows them; the clipboard is asked only when asked for.
  bool editorAllows(EditorEdit edit, bool askClipboard) const;
  void enableEditCommands(bool askClipboard);
  void onEditMenuAboutToShow();
  void runEdit(EditorEdit edit);

  // The commands the main window carries out itself (main_window.cpp); the
  // command table names them.
  friend std::span<const CommandRecord> CommandTable();
  void onMnuNewClicked();
  void onMnuOpenClicked();
  void onMnuExitClicked();
  void onMnuFontClicked();
  void onMnuSysDateClicked();
  void onMnuProgHelpClicked();
  void onMnuAboutClicked();

  AppContext& ctx_;
  OpenDiaryState& s_;

  EntryEditor* entryEdit_ = nullptr;
  QLabel* entryLabel_ = nullptr;
  QLabel* currentDateLabel_ = nullptr;
  QLabel* entryMarkedLabel_ = nullptr;
  QLabel* notStoredLabel_ = nullptr;
  QLabel* wordsLeftLabel_ = nullptr;
  QLabel* wordsLeftCountLabel_ = nullptr;
  QProgressBar* entryGaugeBar_ = nullptr;
  QLabel* entryGaugeLabel_ = nullptr;
  QLabel* openDiaryPicture_ = nullptr;
  QLabel* openDiaryLabel_ = nullptr;
  QPushButton* gotoButton_ = nullptr;
  QPushButton* previousButton_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  QPushButton* searchButton_ = nullptr;
  QPushButton* hideButton_ = nullptr;
  QPushButton* exitButton_ = nullptr;
  FindBar* findBar_ = nullptr;
  std::unique_ptr<ProgressGauge> entryGauge_;
  // The progress the services reported to before this window took them.
  Progress* outerProgress_ = nullptr;
  DraftKeeper* drafts_ = nullptr;
  SpellingController* spelling_ = nullptr;
  std::map<Command, QAction*> actions_;
  std::map<Command, QPushButton*> commandButtons_;
  bool exited_ = false;
  bool rememberPlace_ = false;
  // Since the window last painted at once (or was shown): repaintMain paints
  // at most once a frame.
  QElapsedTimer sinceRepaint_;
  // The entry (diary row, record number) whose edit could not be stored:
  // Buttons leaves that edit in the editor rather than the stored text.
  std::pair<int, int> unstoredEdit_{0, 0};
  // What lblNotStored tells, and of which entry (diary row, date).
  NotStored notStored_;
  std::pair<int, std::string> notStoredEntry_;
};

}  // namespace qb
