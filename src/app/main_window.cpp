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

#include "admin/new_file_dialog.h"
#include "app/about_dialog.h"
#include "app/app_messages.h"
#include "app/entry_editor.h"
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

// The window's extent in the measures the layout rules use: the client area
// plus the frame, caption and menu bar of a classic window.
constexpr int kFrameWidthTwips = 120;
constexpr int kFrameHeightTwips = 690;
constexpr int kMinWidthTwips = 6975;
constexpr int kMinHeightTwips = 4155;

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

QPixmap DiaryPicture() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(128, 0, 0));
  p.setPen(QPen(QColor(64, 0, 0), 1.5));
  p.drawRoundedRect(QRectF(5, 3, 22, 26), 2, 2);
  p.setBrush(QColor(240, 230, 200));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(23, 5, 3, 22));
  p.setPen(QPen(QColor(230, 190, 60), 2));
  p.drawLine(QPointF(10, 10), QPointF(20, 10));
  return pm;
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
  setMinimumSize(TwipsToPixels(kMinWidthTwips - kFrameWidthTwips),
                 TwipsToPixels(kMinHeightTwips - kFrameHeightTwips));
  resize(TwipsToPixels(10500), TwipsToPixels(7200));
}

MainWindow::~MainWindow() {
  if (ctx_.main == this) ctx_.main = nullptr;
  if (ctx_.services.view == this) ctx_.services.view = nullptr;
  if (ctx_.services.gauge1 == gauge1_.get()) ctx_.services.gauge1 = nullptr;
}

void MainWindow::buildControls() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralWidget"));
  setCentralWidget(central);
  auto label = [central](const char* name, const QString& text) {
    auto* l = new QLabel(text, central);
    l->setObjectName(QString::fromLatin1(name));
    return l;
  };
  auto button = [central](const char* name, const QString& text) {
    auto* b = new QPushButton(text, central);
    b->setObjectName(QString::fromLatin1(name));
    return b;
  };
  txtEntry_ = new EntryEditor(central);
  txtEntry_->setObjectName(QStringLiteral("txtEntry"));
  txtEntry_->acceptKey = [this](QKeyEvent* e) { return onTxtEntryKey(e); };
  connect(txtEntry_, &QPlainTextEdit::textChanged, this, &MainWindow::onTxtEntryChanged);

  lblEntry_ = label("lblEntry", QStringLiteral("Entry:"));
  lblCurrentDate_ = label("lblCurrentDate", QString());
  lblEntryMarked_ = label("lblEntryMarked", QString());
  lblEntryMarked_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Bookmark names are the user's text, never markup.
  lblEntryMarked_->setTextFormat(Qt::PlainText);
  lblEntryMarked_->hide();
  QFont bold = lblCurrentDate_->font();
  bold.setBold(true);
  lblCurrentDate_->setFont(bold);
  lblEntryMarked_->setFont(bold);
  lblWordsLeft_ = label("lblWordsLeft", QStringLiteral("Estimated words remaining:"));
  lblWordsLeftCounter_ = label("lblWordsLeftCounter", QStringLiteral("0"));
  lblWordsLeftCounter_->setFont(bold);
  gauge1Bar_ = new QProgressBar(central);
  gauge1Bar_->setObjectName(QStringLiteral("Gauge1"));
  gauge1Bar_->hide();
  lblGauge1_ = label("lblGauge1", QStringLiteral("Encryption Process...please wait"));
  lblGauge1_->hide();
  picOpenDiary_ = label("picOpenDiary", QString());
  picOpenDiary_->setPixmap(DiaryPicture());
  picOpenDiary_->setCursor(Qt::PointingHandCursor);
  picOpenDiary_->installEventFilter(this);
  lblOpenDiary_ = label("lblOpenDiary", QStringLiteral("<-- Click to open your diary."));
  lblOpenDiary_->setCursor(Qt::PointingHandCursor);
  lblOpenDiary_->installEventFilter(this);

  cmdGoto_ = button("cmdGoto", QStringLiteral("&Goto"));
  cmdPrevious_ = button("cmdPrevious", QStringLiteral("&Previous"));
  cmdNext_ = button("cmdNext", QStringLiteral("&Next"));
  cmdSearch_ = button("cmdSearch", QStringLiteral("&Search"));
  cmdHide_ = button("cmdHide", QStringLiteral("H&ide"));
  cmdMainExit_ = button("cmdMainExit", QStringLiteral("E&xit"));
  connect(cmdGoto_, &QPushButton::clicked, this, &MainWindow::onCmdGotoClicked);
  connect(cmdPrevious_, &QPushButton::clicked, this, &MainWindow::onCmdPreviousClicked);
  connect(cmdNext_, &QPushButton::clicked, this, &MainWindow::onCmdNextClicked);
  connect(cmdSearch_, &QPushButton::clicked, this, &MainWindow::onCmdSearchClicked);
  connect(cmdHide_, &QPushButton::clicked, this, &MainWindow::onCmdHideClicked);
  connect(cmdMainExit_, &QPushButton::clicked, this, &MainWindow::onCmdMainExitClicked);
  setTabOrder(txtEntry_, cmdGoto_);
  setTabOrder(cmdGoto_, cmdPrevious_);
  setTabOrder(cmdPrevious_, cmdNext_);
  setTabOrder(cmdNext_, cmdSearch_);
  setTabOrder(cmdSearch_, cmdHide_);
  setTabOrder(cmdHide_, cmdMainExit_);
}

QAction* MainWindow::addCommand(QMenu* menu, const char* name, const QString& caption,
                                const QKeySequence& key, void (MainWindow::*slot)()) {
  QAction* a = menu->addAction(caption);
  a->setObjectName(QString::fromLatin1(name));
  if (!key.isEmpty()) a->setShortcut(key);
  connect(a, &QAction::triggered, this, [this, a, slot] {
    // A shortcut reaches the command without its menu being opened; the
    // pending entry is stored all the same, so no command can lose it.
    if (s_.EntryModified == 1) {
      Record();
      Buttons();
      if (!a->isEnabled()) return;
    }
    (this->*slot)();
  });
  actions_[a->objectName()] = a;
  return a;
}

void MainWindow::addSeparator(QMenu* menu, const char* name) {
  QAction* a = menu->addSeparator();
  a->setObjectName(QString::fromLatin1(name));
}

void MainWindow::buildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  addCommand(file, "mnuNew", QStringLiteral("&New Diary"), QKeySequence(Qt::CTRL | Qt::Key_N),
             &MainWindow::onMnuNewClicked);
  addCommand(file, "mnuOpen", QStringLiteral("&Open Diary"), QKeySequence(Qt::CTRL | Qt::Key_O),
             &MainWindow::onMnuOpenClicked);
  addCommand(file, "mnuConfigure", QStringLiteral("Re&configure"), {}, &MainWindow::onMnuConfigureClicked);
  addCommand(file, "mnuRemoveDiary", QStringLiteral("&Remove Diary"), {},
             &MainWindow::onMnuRemoveDiaryClicked);
  addSeparator(file, "mnuFileSpace3");
  addCommand(file, "mnuImport", QStringLiteral("&Import Entries"), {}, &MainWindow::onMnuImportClicked);
  addCommand(file, "mnuExport", QStringLiteral("&Export Entries"), {}, &MainWindow::onMnuExportClicked);
  addSeparator(file, "mnuFileSpace4");
  addCommand(file, "mnuPrintEntry", QStringLiteral("&Print Entry"), QKeySequence(Qt::CTRL | Qt::Key_P),
             &MainWindow::onMnuPrintEntryClicked);
  addCommand(file, "mnuCreateKey", QStringLiteral("Create a &KeyDisk"), {},
             &MainWindow::onMnuCreateKeyClicked);
  addSeparator(file, "mnuFileSpace");
  addCommand(file, "mnuExit", QStringLiteral("E&xit"), {}, &MainWindow::onMnuExitClicked);

  QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
  options->setObjectName(QStringLiteral("mnuOptions"));
  addCommand(options, "mnuBookmark", QStringLiteral("&Bookmark"), QKeySequence(Qt::CTRL | Qt::Key_B),
             &MainWindow::onMnuBookmarkClicked);
  addCommand(options, "mnuChangePassword", QStringLiteral("Change &Password"), {},
             &MainWindow::onMnuChangePasswordClicked);
  addCommand(options, "mnuFont", QStringLiteral("Change &Font"), {}, &MainWindow::onMnuFontClicked);
  addSeparator(options, "mnuOptionsSpace");
  addCommand(options, "mnuSysDate", QStringLiteral("&Change Date/Time"), {},
             &MainWindow::onMnuSysDateClicked);
  addCommand(options, "mnuSettings", QStringLiteral("&Settings..."), {}, &MainWindow::onMnuSettingsClicked);

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
  help->setObjectName(QStringLiteral("mnuHelp"));
  // The caption names F1; the key opens the same help directly.
  QAction* progHelp = addCommand(help, "mnuProgHelp", QStringLiteral("&Help   -   F1"), {},
                                 &MainWindow::onMnuProgHelpClicked);
  auto* f1 = new QAction(this);
  f1->setObjectName(QStringLiteral("actHelpKey"));
  f1->setShortcut(QKeySequence(Qt::Key_F1));
  f1->setShortcutContext(Qt::ApplicationShortcut);
  connect(f1, &QAction::triggered, progHelp, &QAction::trigger);
  addAction(f1);
  addCommand(help, "mnuAbout", QStringLiteral("&About Quillbook"), {}, &MainWindow::onMnuAboutClicked);

  for (QMenu* m : {file, options, help})
    connect(m, &QMenu::aboutToShow, this, &MainWindow::onMenuAboutToShow);
}

QAction* MainWindow::action(const char* objectName) const {
  auto it = actions_.find(QString::fromLatin1(objectName));
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::setEnabled(const char* name, bool on) {
  if (QAction* a = action(name)) a->setEnabled(on);
}

// ---- layout -------------------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (!isMinimized()) placeControls();
}

void MainWindow::placeControls() {
  QWidget* c = centralWidget();
  const int W = PixelsToTwips(c->width()) + kFrameWidthTwips;
  const int H = PixelsToTwips(c->height()) + kFrameHeightTwips;
  const auto place = PlaceTwips;
  place(lblEntry_, 120, 90, 600, 285);
  place(lblCurrentDate_, 720, 90, 4200, 285);
  place(lblEntryMarked_, W - 3000, 90, 2760, 285);
  place(txtEntry_, 120, 420, W - 360, H - 2340);
  const int row = H - 1860;
  place(picOpenDiary_, 120, row - 30, 540, 540);
  place(lblOpenDiary_, 720, row + 90, 3000, 285);
  // The heading starts where the layout rule puts it unless this screen's
  // font needs more room; then it grows to the left, never under the counter.
  const int headingRight = W - 780;
  const int headingLeft = std::min(W - 2655, headingRight - PixelsToTwips(lblWordsLeft_->sizeHint().width()));
  place(lblWordsLeft_, headingLeft, row, headingRight - headingLeft, 285);
  lblWordsLeft_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(lblWordsLeftCounter_, W - 735, row, 600, 285);
  const int gaugeLabelLeft = std::min(W - 2625, W - 120 - PixelsToTwips(lblGauge1_->sizeHint().width()));
  place(lblGauge1_, gaugeLabelLeft, row, W - 120 - gaugeLabelLeft, 285);
  place(gauge1Bar_, W - 2655, row + 300, 2535, 225);
  const int top = H - 1245;
  QPushButton* row_buttons[] = {cmdGoto_, cmdPrevious_, cmdNext_, cmdSearch_, cmdHide_};
  for (int i = 0; i < 5; ++i) place(row_buttons[i], 120 + i * 1095, top, 1035, 375);
  place(cmdMainExit_, W - 1215, top, 1035, 375);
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
  const Date today = ctx_.clock().Today();
  const std::string todayText = FormatDiaryDate(today);

  // 1. A last entry after today means the clock is wrong: close the diary
  // rather than let entries go out of order.
  if (s_.CurrentDiary > 0) {
    auto last = ParseDiaryDate(s_.LastEntryDate);
    if (last && *last > today) {
      const int remembered = s_.CurrentDiary;
      CloseDiaryState(s_);
      const Answer a = ctx_.messages().show(msg::SystemClockFailure(s_.LastEntryDate));
      setEditorText({});
      if (a == Answer::Yes) {
        showDateDialog();
        repaintMain();
        s_.CurrentDiary = remembered;
        AlreadyReported(ReadCurrentEntry(s_, ctx_.services));
        Buttons();
        return;
      }
    }
  }

  // 2.
  gauge1Bar_->hide();
  showGaugeLabel(false);
  for (QPushButton* b : {cmdSearch_, cmdPrevious_, cmdNext_, cmdGoto_, cmdHide_}) b->setEnabled(false);
  setEnabled("mnuPrintEntry", false);
  setEnabled("mnuExport", false);
  lblEntryMarked_->hide();

  const bool open = s_.CurrentDiary > 0;
  // 3.
  if (open && s_.BookmarkCount > 0) {
    for (int i = 0; i < s_.BookmarkCount && i < kMaxBookmarks; ++i) {
      const Bookmark& b = s_.Bookmarks[static_cast<size_t>(i)];
      if (std::atoi(b.RecordNumber.c_str()) == s_.RecordNumber && !TrimSpaces(b.RecordNumber).empty()) {
        lblEntryMarked_->setText(ToQString(TrimSpaces(b.Name)));
        lblEntryMarked_->show();
        break;
      }
    }
  }

  // 4.
  QString title;
  const char* diaryCommands[] = {"mnuImport", "mnuChangePassword", "mnuConfigure", "mnuRemoveDiary",
                                 "mnuFont"};
  if (!open) {
    title = QStringLiteral("No diary in use");
    s_.LastEntryDate = todayText;
    s_.EntryDate = todayText;
    fillEditor({});
    txtEntry_->setMaxLength(0);
    txtEntry_->setReadOnly(true);
    for (const char* c : diaryCommands) setEnabled(c, false);
  } else {
    title = ToQString(s_.Row(s_.CurrentDiary).OwnerName) + QStringLiteral("'s Diary");
    if (s_.EntryModified == 1 && unstoredEdit_ == std::pair(s_.CurrentDiary, s_.RecordNumber))
      s_.SuppressChangeOnce = 0;
    else
      fillEditor(s_.EntryText);
    txtEntry_->setReadOnly(false);
    for (const char* c : diaryCommands) setEnabled(c, true);
    txtEntry_->setMaxLength(EditorMaxLength(s_.Row(s_.CurrentDiary).WordsSetting));
    cmdHide_->setEnabled(true);
    if (s_.EntryCount > 0) {
      setEnabled("mnuPrintEntry", true);
      setEnabled("mnuExport", true);
    }
  }
  // 5.
  setEnabled("mnuOpen", s_.DiaryCount != 0);
  setEnabled("mnuCreateKey", s_.DiaryCount != 0);
  if (s_.DiaryCount == 1 && s_.CurrentDiary == 1) setEnabled("mnuOpen", false);
  // 6.
  const bool offerOpen = !open && s_.DiaryCount > 0;
  lblOpenDiary_->setVisible(offerOpen);
  picOpenDiary_->setVisible(offerOpen);
  // 7.
  setEnabled("mnuSysDate", s_.EntryModified != 1);
  // 8.
  if (!ParseDiaryDate(s_.EntryDate)) s_.EntryDate = todayText;
  // 9.
  setWindowTitle(QStringLiteral("Quillbook - ") + title);
  // 10.
  lblWordsLeftCounter_->setText(QString::number(wordsLeft()));
  // 11.
  lblCurrentDate_->setText(LongDate(s_.EntryDate));
  // 12.
  s_.EntryEditable = 0;
  paintEditor(QColor(192, 192, 192));
  if (txtEntry_->isEnabled() && txtEntry_->isVisible()) txtEntry_->setFocus();
  // 13.
  setEnabled("mnuBookmark", open && !s_.EntryText.empty());
  // 14.
  if (s_.RecordNumber > 2 && open) {
    cmdPrevious_->setEnabled(true);
    cmdGoto_->setEnabled(true);
    cmdSearch_->setEnabled(true);
  }
  // 15. A permanent entry stays grey.
  auto shown = ParseDiaryDate(s_.EntryDate);
  if (shown && *shown < today && !s_.EntryText.empty()) {
    cmdNext_->setEnabled(true);
    cmdGoto_->setEnabled(true);
    cmdSearch_->setEnabled(true);
    return;
  }
  // 16.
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
  unstoredEdit_ = {0, 0};
  const int countBefore = s_.EntryCount;
  const int recordBefore = s_.RecordNumber;
  const std::string textBefore = s_.EntryText;
  std::string text = EditorToStored(txtEntry_->toPlainText());
  // 1. Only spaces, line breaks and control characters: nothing to keep.
  const bool blank =
      std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 32; });
  if (blank) {
    fillEditor({});
    text.clear();
  }
  // 2. A stored entry has been emptied.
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
  // 3.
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
  if (s_.EntryModified == 1) Record();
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
  if (s_.EntryModified == 1) Record();
  runRegistered(QStringLiteral("cmdGoto"), "Goto");
}

void MainWindow::onCmdSearchClicked() {
  if (s_.EntryModified == 1) Record();
  Buttons();
  runRegistered(QStringLiteral("cmdSearch"), "Search");
}

void MainWindow::onOpenDiaryClicked() {
  if (s_.EntryModified == 1) Record();
  OpenFileDialog dlg(ctx_, this);
  ctx_.runner.run(dlg);
  Buttons();
}

void MainWindow::onCmdHideClicked() {
  if (s_.EntryModified == 1) Record();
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
  if (s_.EntryModified == 1) Record();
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

void MainWindow::showDateDialog() {
  SetSysDateDialog dlg(ctx_, this);
  ctx_.runner.run(dlg);
}

void MainWindow::showNewDiaryWizard() {
  NewFileDialog dlg(ctx_, this);
  ctx_.runner.run(dlg);
}

// ---- start-up -------------------------------------------------------------

bool MainWindow::Load() {
  // 1.
  const RegistryLoad loaded = ReadRegistry(s_, ctx_.services);
  if (loaded == RegistryLoad::kEndProcess) return false;
  // A registry that could not be read whole opens no diary: the row it
  // names as current may be cut short, and the diary file was never read, so
  // recording into it would write over its entries.
  if (loaded == RegistryLoad::kFailed) CloseDiaryState(s_);
  // A damaged registry must not name a row it does not have.
  if (s_.CurrentDiary < 0 || s_.CurrentDiary > s_.DiaryCount) s_.CurrentDiary = 0;
  // 2.
  show();
  QApplication::processEvents();
  if (loaded != RegistryLoad::kFailed) {
    // 3. and 4.
    if (s_.FirstRun == 1) ctx_.messages().show(msg::VerifyDateFirstRun());
    if (s_.VerifyDateAtStartup == 1 || s_.FirstRun == 1) showDateDialog();
    // 5.
    if (s_.FirstRun == 1) {
      if (commands.count(QStringLiteral("mnuCreateKey")) &&
          ctx_.messages().show(msg::CreateKeyDiskQuestion()) == Answer::Yes)
        commands[QStringLiteral("mnuCreateKey")]();
      if (ctx_.messages().show(msg::CreateNewDiaryQuestion()) == Answer::Yes) showNewDiaryWizard();
    }
    if (s_.DiaryCount > 0) {
      if (s_.CurrentDiary == 0) {
        // 7.
        OpenFileDialog dlg(ctx_, this);
        ctx_.runner.run(dlg);
      } else {
        // 8.
        bool refused = false;
        if (s_.FirstRun != 1 && !s_.Row(s_.CurrentDiary).PasswordCode.empty()) {
          ShowPasswordPrompt(ctx_, this);
          refused = s_.CurrentDiary == 0;
        }
        if (!refused) {
          s_.FirstRun = 0;
          s_.LastEntryDate = ctx_.clock().TodayText();
          if (s_.CurrentDiary > 0) {
            s_.RecordNumber = 0;
            AlreadyReported(ReadCurrentEntry(s_, ctx_.services));
          }
          s_.SuppressChangeOnce = 1;
        }
      }
    }
  }
  // 9.
  Buttons();
  return true;
}

// ---- closing ------------------------------------------------------------

void MainWindow::closeEvent(QCloseEvent* e) {
  ExitProgram();
  e->accept();
}

void MainWindow::ExitProgram() {
  if (exited_) return;
  exited_ = true;
  if (s_.EntryModified == 1) Record();
  // A registry that could not be read is left as it is: rewriting it from the
  // values read before the failure could replace the installation's key with
  // a part of it, and every diary with it.
  if (s_.RegistryComplete) AlreadyReported(WriteRegistry(s_, ctx_.services));
  if (s_.BackupOnExit == 1) backUpDiaries();
  emit exited();
}

void MainWindow::backUpDiaries() {
  bool failed = false;
  for (int r = 1; r <= s_.DiaryCount; ++r) {
    const std::string& name = s_.Row(r).DiaryFileName;
    const std::string stem = name.size() > 4 ? name.substr(0, name.size() - 4) : name;
    Status st = CopyFileAtomically(ctx_.env(), s_.AppPath + name, s_.AppPath + stem + ".bak");
    if (st.is(err::kDiskFull)) {
      ctx_.messages().show(msg::BackupDiskFull());
      return;
    }
    // One diary that cannot be copied does not keep the others from their
    // back-up; the message comes once, at the end.
    if (!st.ok()) failed = true;
  }
  if (failed) ctx_.messages().show(msg::NoBackUp());
}

}  // namespace qb
