#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "admin/new_file_dialog.h"
#include "app/about_dialog.h"
#include "app/app_messages.h"
#include "app/draft_keeper.h"
#include "app/entry_editor.h"
#include "app/exit.h"
#include "app/font_command.h"
#include "app/startup.h"
#include "app/window_place.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/header_font.h"
#include "data/messages.h"
#include "open/open_file_dialog.h"
#include "platform/qt/progress_gauge.h"
#include "transfer/set_sys_date_dialog.h"
#include "ui/report.h"

// The window's life (creation, load, exit) and its menu commands. The rest
// of the class is in the files named for what they do: main_window_layout.cpp
// (controls, menus, places), main_window_buttons.cpp (Buttons),
// main_window_editor.cpp (the editor and Record), main_window_moves.cpp
// (Previous, Next, Goto, Search, Hide), main_window_commands.cpp (running a
// command); the font dialogs are in font_command.cpp.

namespace qb {

MainWindow::MainWindow(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx), s_(ctx.state) {
  setObjectName(QStringLiteral("frmQuillbook"));
  // Window creation values of the shared state.
  s_.EntryEditable = false;
  s_.FirstRun = false;
  s_.GaugeThresholdWords = 500;
  for (Bookmark& b : s_.Bookmarks) b = Bookmark{};
  buildControls();
  buildMenus();
  drafts_ = new DraftKeeper(ctx_, entryEdit_, this);
  // Until the load has run Buttons, the window shows nothing to act on, so
  // the first-run prompts never sit over buttons that seem to work.
  for (QPushButton* b : {gotoButton_, previousButton_, nextButton_, searchButton_, hideButton_})
    b->setEnabled(false);
  openDiaryPicture_->hide();
  openDiaryLabel_->hide();
  entryEdit_->setReadOnly(true);
  paintEditor(Shade::ClosedPage);
  entryGauge_ = std::make_unique<ProgressGauge>(entryGaugeBar_);
  outerProgress_ = ctx_.services.progress;
  ctx_.services.progress = this;
  ctx_.main = this;
  chooseFont = [this](const EditorFont& current) {
    return ChooseFontAndColour(ctx_, this, entryEdit_->font(), current);
  };
  setWindowTitle(QStringLiteral("Quillbook"));
  setWindowIcon(QuillbookIcon());
  useSpelling();
  setInitialSize();
}

MainWindow::~MainWindow() {
  if (ctx_.main == this) ctx_.main = nullptr;
  if (ctx_.services.progress == this) ctx_.services.progress = outerProgress_;
}

QAction* MainWindow::action(Command c) const {
  auto it = actions_.find(c);
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::enableCommand(const CommandRecord& c, const Date& today) {
  if (c.edit != EditorEdit::None) {
    if (QAction* a = action(c.id)) a->setEnabled(editorAllows(c.edit, false));
    return;
  }
  bool on = c.enabled == nullptr || c.enabled(s_, today);
  if (c.toggle != nullptr) on = on && showToggle(c);
  if (QAction* a = action(c.id)) a->setEnabled(on);
  if (auto b = commandButtons_.find(c.id); b != commandButtons_.end()) b->second->setEnabled(on);
}

void MainWindow::enableCommand(Command c) {
  enableCommand(CommandOf(c), ctx_.clock().Today());
}

// ---- Progress / MainWindowApi -------------------------------------------

namespace {
// About one frame of the screen.
constexpr qint64 kFrameMs = 16;
}  // namespace

// Long passes call this at every step. A paint within a frame of the last one
// would never be seen, only slow the pass, so it is left to the event loop,
// which paints the latest state at its next turn.
void MainWindow::repaintMain() {
  if (sinceRepaint_.isValid() && sinceRepaint_.elapsed() < kFrameMs) {
    update();
    return;
  }
  repaint();
  sinceRepaint_.start();
}

void MainWindow::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  // The first paint of a window just shown is already on its way.
  sinceRepaint_.start();
}

Gauge& MainWindow::entryGauge() {
  return *entryGauge_;
}

void MainWindow::showEntryGaugeLabel(bool visible) {
  entryGaugeLabel_->setVisible(visible);
  // The gauge and its label take the place of the words estimate while shown.
  wordsLeftLabel_->setVisible(!visible);
  wordsLeftCountLabel_->setVisible(!visible);
  // Shown as a long scramble starts: painted now, before the scramble holds
  // the event loop.
  if (visible) repaintMain();
}

void MainWindow::applyEditorFont(const EditorFont& font) {
  SetFonts(font);
}

void MainWindow::SetFonts(const EditorFont& f) {
  ApplyStoredFont(*entryEdit_, f);
}

void MainWindow::onMnuNewClicked() {
  if (s_.DiaryCount >= kMaxDiaries) {
    ctx_.messages().show(data::msg::QuillbookFull());
    Buttons();
    return;
  }
  showNewDiaryWizard();
  Buttons();
}

void MainWindow::onMnuOpenClicked() {
  onOpenDiaryClicked();
}

void MainWindow::onMnuExitClicked() {
  close();
}

void MainWindow::onMnuSysDateClicked() {
  showDateDialog();
  if (!s_.SystemDateUnchanged && s_.CurrentDiary > 0) {
    // The current day is worked out again for the new date.
    const int remembered = s_.CurrentDiary;
    CloseDiaryState(s_);
    s_.CurrentDiary = remembered;
    AlreadyReported(ReadCurrentEntry(ctx_));
  }
  Buttons();
}

void MainWindow::onMnuFontClicked() {
  if (s_.CurrentDiary <= 0) return;
  std::optional<EditorFont> chosen = chooseFont ? chooseFont(s_.Font) : std::nullopt;
  if (!chosen) return;
  Status st = WriteHeaderFont(s_, *chosen, ctx_.services);
  if (!st.ok()) {
    ReportDataFileFailure(ctx_, st.code());
    Buttons();
    return;
  }
  s_.Font = *chosen;
  SetFonts(*chosen);
  Buttons();
}

void MainWindow::onMnuProgHelpClicked() {
  if (ctx_.help) ctx_.help->showContents();
}

void MainWindow::onMnuAboutClicked() {
  AboutDialog dlg(ctx_, this);
  dlg.onInfo = [this] { runWindow(Command::AboutInfo); };
  ctx_.runner.run(dlg);
  Buttons();
}

void MainWindow::showDateDialog() {
  SetSysDateDialog dlg(ctx_, this);
  ctx_.runner.run(dlg);
}

void MainWindow::showNewDiaryWizard() {
  NewFileDialog dlg(ctx_, this);
  ctx_.runner.run(dlg);
}

void MainWindow::showOpenDialog() {
  OpenFileDialog dlg(ctx_, this);
  ctx_.runner.run(dlg);
}

bool MainWindow::load() {
  return StartUp(ctx_, *this).run();
}

void MainWindow::rememberPlace() {
  rememberPlace_ = true;
  RestoreWindowPlace(*this);
}

void MainWindow::closeEvent(QCloseEvent* e) {
  exitProgram();
  e->accept();
}

void MainWindow::exitProgram() {
  if (exited_) return;
  exited_ = true;
  if (rememberPlace_ && isVisible()) KeepWindowPlace(*this);
  recordPendingEdit();
  drafts_->atExit();
  RunExitSteps(ctx_);
  emit exited();
}

}  // namespace qb
