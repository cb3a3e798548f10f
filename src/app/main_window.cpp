#include "app/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QDate>
#include <QFontDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

#include "admin/new_file_dialog.h"
#include "app/about_dialog.h"
#include "app/app_messages.h"
#include "app/draft_keeper.h"
#include "app/entry_editor.h"
#include "app/exit.h"
#include "app/startup.h"
#include "data/bookmarks.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/header_font.h"
#include "data/messages.h"
#include "data/registry.h"
#include "open/open_file_dialog.h"
#include "open/password_dialog.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"
#include "transfer/set_sys_date_dialog.h"

namespace qb {

namespace {

QString LongDate(const std::string& diary_date) {
  auto d = ParseDiaryDate(diary_date);
  if (!d) return {};
  return QLocale().toString(QDate(d->year, d->month, d->day), QLocale::LongFormat);
}

// The header's colour number: red + 256 * green + 65536 * blue.
QColor StoredColour(long c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

}  // namespace

MainWindow::MainWindow(AppContext& ctx, QWidget* parent) : QMainWindow(parent), ctx_(ctx), s_(ctx.state) {
  setObjectName(QStringLiteral("frmQuillbook"));
  // Window creation values of the shared state.
  s_.EntryEditable = 0;
  s_.FirstRun = 0;
  s_.GaugeThresholdWords = 500;
  for (Bookmark& b : s_.Bookmarks) b = Bookmark{};
  buildControls();
  buildMenus();
  drafts_ = new DraftKeeper(ctx_, txtEntry_, this);
  // Until the load has run Buttons, the window shows nothing to act on, so
  // the first-run prompts never sit over buttons that seem to work.
  for (QPushButton* b : {cmdGoto_, cmdPrevious_, cmdNext_, cmdSearch_, cmdHide_}) b->setEnabled(false);
  picOpenDiary_->hide();
  lblOpenDiary_->hide();
  txtEntry_->setReadOnly(true);
  paintEditor(QColor(192, 192, 192));
  gauge1_ = std::make_unique<ProgressGauge>(gauge1Bar_);
  ctx_.services.gauge1 = gauge1_.get();
  ctx_.services.view = this;
  ctx_.main = this;
  chooseFont = [this](const EditorFont& current) { return ChooseFontAndColour(current); };
  setWindowTitle(QStringLiteral("Quillbook"));
  setWindowIcon(QuillbookIcon());
  setInitialSize();
}

MainWindow::~MainWindow() {
  if (ctx_.main == this) ctx_.main = nullptr;
  if (ctx_.services.view == this) ctx_.services.view = nullptr;
  if (ctx_.services.gauge1 == gauge1_.get()) ctx_.services.gauge1 = nullptr;
}

QAction* MainWindow::action(const char* objectName) const {
  auto it = actions_.find(QString::fromLatin1(objectName));
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::setEnabled(const char* name, bool on) {
  if (QAction* a = action(name)) a->setEnabled(on);
}

// ---- MainView / MainWindowApi -------------------------------------------

void MainWindow::repaintMain() {
  repaint();
}

void MainWindow::showGaugeLabel(bool visible) {
  lblGauge1_->setVisible(visible);
  // The gauge and its label take the place of the words estimate while shown.
  lblWordsLeft_->setVisible(!visible);
  lblWordsLeftCounter_->setVisible(!visible);
}

void MainWindow::applyEditorFont(const EditorFont& font) {
  SetFonts(font);
}

void MainWindow::SetFonts(const EditorFont& f) {
  QFont font = txtEntry_->font();
  font.setFamily(ToQString(f.Name));
  bool ok = false;
  const double size = QString::fromStdString(f.Size).toDouble(&ok);
  if (ok && size > 0) font.setPointSizeF(size);
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  font.setStrikeOut(f.Strikethrough);
  txtEntry_->setFont(font);
  QPalette p = txtEntry_->palette();
  p.setColor(QPalette::Text, StoredColour(f.Colour));
  txtEntry_->setPalette(p);
}

void MainWindow::fillEditor(const std::string& cp1252) {
  // A programmatic fill is not an edit. The flag is cleared again even when
  // the text was already there, so that it never swallows the user's first
  // keystroke.
  if (EditorToStored(txtEntry_->toPlainText()) != cp1252) {
    s_.SuppressChangeOnce = 1;
    setEditorText(cp1252);
  }
  s_.SuppressChangeOnce = 0;
}

void MainWindow::setEditorText(const std::string& cp1252) {
  txtEntry_->setPlainText(StoredToEditor(cp1252));
}

void MainWindow::setEditorGrey() {
  paintEditor(QColor(192, 192, 192));
}

void MainWindow::paintEditor(const QColor& background) {
  QPalette p = txtEntry_->palette();
  p.setColor(QPalette::Base, background);
  txtEntry_->setPalette(p);
}

void MainWindow::setEditorMaxLength(int n) {
  txtEntry_->setMaxLength(n);
}

// ---- Buttons --------------------------------------------------------------

void MainWindow::Buttons() {
  const auto offerDraft = qScopeGuard([this] { drafts_->afterButtons(); });
  const Date today = ctx_.clock().Today();
  if (closeOnAClockBehindTheDiary(today)) return;
  resetMovesAndMarks();
  const bool open = s_.CurrentDiary > 0;
  if (open) {
    showBookmarkOfTheEntry();
    showOpenDiary();
  } else {
    showNoDiary(FormatDiaryDate(today));
  }
  enableDiaryListCommands();
  // The date cannot change under an edit that is not recorded yet.
  setEnabled("mnuSysDate", s_.EntryModified != 1);
  if (!ParseDiaryDate(s_.EntryDate)) s_.EntryDate = FormatDiaryDate(today);
  showCaptionAndCounts(open);
  enableMovesAndEditing(open, today);
}

// A last entry after today means the clock is wrong: the diary is closed
// rather than let entries go out of order, and the user may set the date.
bool MainWindow::closeOnAClockBehindTheDiary(const Date& today) {
  if (s_.CurrentDiary <= 0) return false;
  auto last = ParseDiaryDate(s_.LastEntryDate);
  if (!last || !(*last > today)) return false;
  const int remembered = s_.CurrentDiary;
  CloseDiaryState(s_);
  const Answer a = ctx_.messages().show(msg::SystemClockFailure(s_.LastEntryDate));
  setEditorText({});
  if (a != Answer::Yes) return false;
  ShowDateDialog();
  repaintMain();
  s_.CurrentDiary = remembered;
  // A failure has been shown and has closed the diary again.
  AlreadyReported(ReadCurrentEntry(s_, ctx_.services));
  Buttons();
  return true;
}

void MainWindow::resetMovesAndMarks() {
  gauge1Bar_->hide();
  showGaugeLabel(false);
  for (QPushButton* b : {cmdSearch_, cmdPrevious_, cmdNext_, cmdGoto_, cmdHide_}) b->setEnabled(false);
  setEnabled("mnuPrintEntry", false);
  setEnabled("mnuExport", false);
  lblEntryMarked_->hide();
}

void MainWindow::showBookmarkOfTheEntry() {
  if (s_.BookmarkCount <= 0) return;
  // The same reading of a slot's number as the go-to and bookmark dialogs.
  if (const int slot = BookmarkOfRecord(s_, s_.RecordNumber); slot > 0) {
    lblEntryMarked_->setText(ToQString(TrimSpaces(BookmarkSlot(s_, slot).Name)));
    lblEntryMarked_->show();
  }
}

namespace {
// The commands that act on the open diary.
constexpr const char* kDiaryCommands[] = {"mnuImport", "mnuChangePassword", "mnuConfigure", "mnuRemoveDiary",
                                          "mnuFont"};
}  // namespace

void MainWindow::showNoDiary(const std::string& todayText) {
  s_.LastEntryDate = todayText;
  s_.EntryDate = todayText;
  fillEditor({});
  txtEntry_->setMaxLength(0);
  txtEntry_->setReadOnly(true);
  for (const char* c : kDiaryCommands) setEnabled(c, false);
}

void MainWindow::showOpenDiary() {
  // An edit that could not be stored stays in the editor instead of the
  // stored text, so a later Record tries it again.
  if (s_.EntryModified == 1 && unstoredEdit_ == std::pair(s_.CurrentDiary, s_.RecordNumber))
    s_.SuppressChangeOnce = 0;
  else
    fillEditor(s_.EntryText);
  txtEntry_->setReadOnly(false);
  for (const char* c : kDiaryCommands) setEnabled(c, true);
  txtEntry_->setMaxLength(EditorMaxLength(s_.Row(s_.CurrentDiary).WordsSetting));
  cmdHide_->setEnabled(true);
  if (s_.EntryCount > 0) {
    setEnabled("mnuPrintEntry", true);
    setEnabled("mnuExport", true);
  }
}

void MainWindow::enableDiaryListCommands() {
  setEnabled("mnuOpen", s_.DiaryCount != 0);
  setEnabled("mnuCreateKey", s_.DiaryCount != 0);
  // The only diary, open already, leaves nothing to open.
  if (s_.DiaryCount == 1 && s_.CurrentDiary == 1) setEnabled("mnuOpen", false);
  const bool offerOpen = s_.CurrentDiary <= 0 && s_.DiaryCount > 0;
  lblOpenDiary_->setVisible(offerOpen);
  picOpenDiary_->setVisible(offerOpen);
}

void MainWindow::showCaptionAndCounts(bool open) {
  const QString title = open ? ToQString(s_.Row(s_.CurrentDiary).OwnerName) + QStringLiteral("'s Diary")
                             : QStringLiteral("No diary in use");
  setWindowTitle(QStringLiteral("Quillbook - ") + title);
  lblWordsLeftCounter_->setText(QString::number(wordsLeft()));
  lblCurrentDate_->setText(LongDate(s_.EntryDate));
}

// An entry is editable (white) only when it is the current day's; a stored
// entry of an earlier day is permanent and stays grey. Moving back needs an
// entry before this one, moving on a permanent entry to go to.
void MainWindow::enableMovesAndEditing(bool open, const Date& today) {
  s_.EntryEditable = 0;
  paintEditor(QColor(192, 192, 192));
  if (txtEntry_->isEnabled() && txtEntry_->isVisible()) txtEntry_->setFocus();
  setEnabled("mnuBookmark", open && !s_.EntryText.empty());
  if (s_.RecordNumber > 2 && open) {
    cmdPrevious_->setEnabled(true);
    cmdGoto_->setEnabled(true);
    cmdSearch_->setEnabled(true);
  }
  auto shown = ParseDiaryDate(s_.EntryDate);
  if (shown && *shown < today && !s_.EntryText.empty()) {
    cmdNext_->setEnabled(true);
    cmdGoto_->setEnabled(true);
    cmdSearch_->setEnabled(true);
    return;
  }
  if (open) {
    s_.EntryEditable = 1;
    paintEditor(Qt::white);
  }
}

// ---- the editor -----------------------------------------------------------

int MainWindow::wordsLeft() const {
  if (s_.CurrentDiary <= 0) return 0;
  const int room = EditorMaxLength(s_.Row(s_.CurrentDiary).WordsSetting) - txtEntry_->storedLength();
  return std::max(0, room) / 8;
}

void MainWindow::onTxtEntryChanged() {
  const std::string editorText = EditorToStored(txtEntry_->toPlainText());
  const bool differ = TrimSpaces(editorText) != TrimSpaces(s_.EntryText);
  if (differ) {
    setEnabled("mnuSysDate", false);
    if (s_.SuppressChangeOnce != 1) s_.EntryModified = 1;
  } else {
    setEnabled("mnuSysDate", true);
    s_.EntryModified = 0;
  }
  if (s_.SuppressChangeOnce != 1 && s_.EntryEditable == 0 && differ) {
    setEditorText(s_.EntryText);  // nested notification: texts equal again
    ctx_.messages().show(msg::PermanentEntry());
  }
  lblWordsLeftCounter_->setText(QString::number(wordsLeft()));
  s_.SuppressChangeOnce = 0;
}

bool MainWindow::onTxtEntryKey(QKeyEvent* e) {
  if (s_.EntryEditable == 0) return false;
  if (IsEnterKey(e) && txtEntry_->toPlainText().isEmpty()) {
    // An entry cannot begin with empty lines typed into an empty editor.
    s_.EntryModified = 0;
    return false;
  }
  return true;
}

void MainWindow::Record() {
  const auto settleDraft = qScopeGuard([this] { drafts_->afterRecord(); });
  unstoredEdit_ = {0, 0};
  const int countBefore = s_.EntryCount;
  const int recordBefore = s_.RecordNumber;
  const std::string textBefore = s_.EntryText;
  std::string text = EditorToStored(txtEntry_->toPlainText());
  // Only spaces, line breaks and control characters: nothing to keep.
  const bool blank =
      std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 32; });
  if (blank) {
    fillEditor({});
    text.clear();
  }
  // A stored entry has been emptied: it goes only when the user says so.
  if (TrimSpaces(text).empty() && !s_.EntryText.empty()) {
    if (ctx_.messages().show(msg::EntryErased()) != Answer::Yes) {
      fillEditor(TrimSpaces(s_.EntryText));
      s_.EntryModified = 0;
      return;
    }
    s_.EntryCount -= 1;
    if (!WriteCurrentEntry(s_, ctx_.services).ok()) {
      keepUnstoredEdit(countBefore, recordBefore, textBefore);
      return;
    }
    setEnabled("mnuSysDate", true);
    s_.EntryModified = 0;
    return;
  }
  if (!blank) {
    const Date today = ctx_.clock().Today();
    if (s_.EntryCount == 0) {
      s_.EntryCount = 1;
    } else {
      auto last = ParseDiaryDate(s_.LastEntryDate);
      auto shown = ParseDiaryDate(s_.EntryDate);
      if (last && *last < today && shown != last) s_.EntryCount += 1;
    }
    if (s_.EntryCount > kMaxEntries) {
      // The header cannot count a 10,000th entry; keep the text in the editor.
      ctx_.messages().show(msg::DiaryFull());
      keepUnstoredEdit(countBefore, recordBefore, textBefore);
      return;
    }
    s_.RecordNumber = s_.EntryCount + 1;
    s_.EntryText = TrimSpaces(text);
    if (!WriteCurrentEntry(s_, ctx_.services).ok()) {
      keepUnstoredEdit(countBefore, recordBefore, textBefore);
      return;
    }
    setEnabled("mnuSysDate", true);
  }
  s_.EntryModified = 0;
}

void MainWindow::RecordPendingEdit() {
  if (s_.EntryModified == 1) Record();
}

void MainWindow::keepUnstoredEdit(int count, int record, const std::string& text) {
  if (s_.CurrentDiary <= 0) {
    // The failure closed the diary; the text went with it.
    s_.EntryModified = 0;
    return;
  }
  // Refused, or a full disk: the file holds what it held, so the state goes
  // back to that. Counting the entry anyway would put the next store one
  // record too far, over a record never written. The editor keeps the text
  // as an edit still to be recorded, so a later Record (at the exit at the
  // latest) tries again.
  s_.EntryCount = count;
  s_.RecordNumber = record;
  s_.EntryText = text;
  s_.EntryModified = 1;
  unstoredEdit_ = {s_.CurrentDiary, s_.RecordNumber};
}

// ---- buttons ------------------------------------------------------------

void MainWindow::onCmdPreviousClicked() {
  RecordPendingEdit();
  s_.RecordNumber -= 1;
  AlreadyReported(ReadCurrentEntry(s_, ctx_.services));
  Buttons();
}

void MainWindow::onCmdNextClicked() {
  s_.RecordNumber += 1;
  AlreadyReported(ReadCurrentEntry(s_, ctx_.services));
  Buttons();
}

void MainWindow::onCmdGotoClicked() {
  RecordPendingEdit();
  runRegistered(QStringLiteral("cmdGoto"), "Goto");
}

void MainWindow::onCmdSearchClicked() {
  RecordPendingEdit();
  Buttons();
  runRegistered(QStringLiteral("cmdSearch"), "Search");
}

void MainWindow::onOpenDiaryClicked() {
  RecordPendingEdit();
  ShowOpenDialog();
  Buttons();
}

void MainWindow::onCmdHideClicked() {
  RecordPendingEdit();
  const int remembered = s_.CurrentDiary;
  s_.EntryText.clear();
  s_.CurrentDiary = 0;
  s_.RecordNumber = 0;
  s_.EntryCount = 0;
  Buttons();
  if (remembered > 0 && !s_.Row(remembered).PasswordCode.empty()) {
    s_.CurrentDiary = remembered;
    ShowPasswordPrompt(ctx_, this);
    if (s_.CurrentDiary > 0) {
      s_.SuppressChangeOnce = 1;
      AlreadyReported(ReadCurrentEntry(s_, ctx_.services));
    }
    Buttons();
  }
}

void MainWindow::onCmdMainExitClicked() {
  close();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if ((watched == picOpenDiary_ || watched == lblOpenDiary_) && e->type() == QEvent::MouseButtonRelease) {
    if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      onOpenDiaryClicked();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  // A command's key reaches nothing while the command waits for the entry
  // to be recorded (Bookmark and Print Entry on a first entry): the key
  // records it, as opening the menu would, and the command follows once that
  // enables it.
  if (s_.EntryModified == 1) {
    const QKeySequence pressed(e->keyCombination());
    for (const auto& [name, a] : actions_) {
      if (a->isEnabled() || a->shortcut().isEmpty() || a->shortcut() != pressed) continue;
      e->accept();
      Record();
      Buttons();
      if (a->isEnabled()) a->trigger();
      return;
    }
  }
  QMainWindow::keyPressEvent(e);
}

// ---- menus --------------------------------------------------------------

void MainWindow::onMenuAboutToShow() {
  RecordPendingEdit();
  Buttons();
}

void MainWindow::runRegistered(const QString& name, const std::string& caption) {
  auto it = commands.find(name);
  if (it != commands.end() && it->second) {
    it->second();
  } else {
    ctx_.messages().show(msg::NotAvailable(caption));
  }
  Buttons();
}

void MainWindow::onMnuNewClicked() {
  if (s_.DiaryCount >= kMaxDiaries) {
    ctx_.messages().show(msg::QuillbookFull());
    Buttons();
    return;
  }
  ShowNewDiaryWizard();
  Buttons();
}

void MainWindow::onMnuOpenClicked() {
  onOpenDiaryClicked();
}

void MainWindow::onMnuExitClicked() {
  close();
}

void MainWindow::onMnuSysDateClicked() {
  ShowDateDialog();
  if (s_.SystemDateUnchanged == 0 && s_.CurrentDiary > 0) {
    // The current day is worked out again for the new date.
    const int remembered = s_.CurrentDiary;
    CloseDiaryState(s_);
    s_.CurrentDiary = remembered;
    AlreadyReported(ReadCurrentEntry(s_, ctx_.services));
  }
  Buttons();
}

void MainWindow::onMnuFontClicked() {
  if (s_.CurrentDiary <= 0) return;
  std::optional<EditorFont> chosen = chooseFont ? chooseFont(s_.Font) : std::nullopt;
  if (!chosen) return;
  Status st = WriteHeaderFont(s_, *chosen, ctx_.services);
  if (!st.ok()) {
    ReportDataFileFailure(s_, ctx_.services, st.code());
    Buttons();
    return;
  }
  s_.Font = *chosen;
  SetFonts(*chosen);
  Buttons();
}

// The font, then its colour: the header keeps both. The two standard
// dialogs run through the dialog runner, so tests drive them like any other
// window; Cancel in either leaves the font as it was.
std::optional<EditorFont> MainWindow::ChooseFontAndColour(const EditorFont& current) {
  QFont initial = txtEntry_->font();
  initial.setFamily(ToQString(current.Name));
  QFontDialog fonts(initial, this);
  fonts.setObjectName(QStringLiteral("dlgFont"));
  fonts.setWindowTitle(QStringLiteral("Font"));
  if (ctx_.runner.run(fonts) != QDialog::Accepted) return std::nullopt;
  const QFont f = fonts.selectedFont();
  QColorDialog colours(StoredColour(current.Colour), this);
  colours.setObjectName(QStringLiteral("dlgColor"));
  colours.setWindowTitle(QStringLiteral("Color"));
  if (ctx_.runner.run(colours) != QDialog::Accepted) return std::nullopt;
  const QColor c = colours.selectedColor();
  EditorFont chosen = current;
  chosen.Name = FromQString(f.family()).substr(0, 40);
  chosen.Size = QString::number(f.pointSizeF(), 'g', 5).toStdString();
  chosen.Bold = f.bold();
  chosen.Italic = f.italic();
  chosen.Underline = f.underline();
  chosen.Strikethrough = f.strikeOut();
  chosen.Colour = c.red() + 256L * c.green() + 65536L * c.blue();
  return chosen;
}

void MainWindow::onMnuProgHelpClicked() {
  if (ctx_.help) ctx_.help->showContents();
}

void MainWindow::onMnuAboutClicked() {
  AboutDialog dlg(ctx_, this);
  dlg.onInfo = [this] { runRegistered(QStringLiteral("cmdAboutInfo"), "Info"); };
  ctx_.runner.run(dlg);
  Buttons();
}

void MainWindow::ShowDateDialog() {
  SetSysDateDialog dlg(ctx_, this);
  ctx_.runner.run(dlg);
}

void MainWindow::ShowNewDiaryWizard() {
  NewFileDialog dlg(ctx_, this);
  ctx_.runner.run(dlg);
}

void MainWindow::ShowOpenDialog() {
  OpenFileDialog dlg(ctx_, this);
  ctx_.runner.run(dlg);
}

// ---- start-up and exit ----------------------------------------------------

bool MainWindow::Load() {
  return StartUp(ctx_, *this).Run();
}

// ---- closing ------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* e) {
  ExitProgram();
  e->accept();
}

void MainWindow::ExitProgram() {
  if (exited_) return;
  exited_ = true;
  RecordPendingEdit();
  drafts_->atExit();
  RunExitSteps(ctx_);
  emit exited();
}

}  // namespace qb
