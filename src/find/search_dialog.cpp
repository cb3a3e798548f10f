#include "find/search_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>
#include <new>

#include "data/diary_file.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/scramble.h"
#include "data/search_engine.h"
#include "find/print_job_dialog.h"
#include "find/search_messages.h"
#include "find/search_progress_dialog.h"
#include "platform/cp1252.h"
#include "platform/date.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/colours.h"
#include "ui/date_range_form.h"
#include "ui/next_field.h"
#include "ui/stored_font.h"

namespace qb {

namespace {

// The window's layout, in twips.
constexpr int kWidth = 9645;
constexpr int kMinHeight = 6390;
constexpr int kListHeightLess = 2070;   // lstSearchDates: the window's height less this
constexpr int kEntryHeightLess = 2365;  // txtSearchEntry: the same
constexpr int kListTop = 1440;
constexpr int kEntryLeft = 2280;
constexpr int kEntryWidth = 7185;

// The date boxes are grey (12632256) while the whole diary is searched and
// white while they take a range; "FIRST" and "LAST" stay readable on the
// grey of a disabled box.
void SetBackground(QLineEdit* box, Shade shade) {
  const QPalette desktop = QApplication::palette(box);
  const QColor text =
      shade == Shade::ClosedPage ? desktop.color(QPalette::Disabled, QPalette::Text) : QColor();
  SetColours(*box, PairFor(shade, desktop, text));
}

}  // namespace

std::vector<std::pair<int, int>> SearchTextOccurrences(const std::string& text, const std::string& search) {
  std::vector<std::pair<int, int>> out;
  for (const auto& [at, length] : FindOccurrences(text, search))
    out.emplace_back(static_cast<int>(at), static_cast<int>(length));
  return out;
}

SearchDialog::SearchDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmSearch"));
  setWindowTitle(Translated(searchmsg::kCaption));
  setModal(true);
  buildControls();
  applyEntryFont();
  setDateBoxesForAll();
  setMinimumHeight(TwipsToPixelsY(kMinHeight - twips::kDialogFrameHeight));
  setFixedWidth(TwipsToPixelsX(kWidth));
  resize(TwipsSize(kWidth, kMinHeight - twips::kDialogFrameHeight));
  placeControls();
}

SearchDialog::~SearchDialog() {
  // The list may announce a last change of row while it is taken down, when
  // nothing of this window is left to show it.
  lstSearchDates_->disconnect(this);
}

void SearchDialog::buildControls() {
  Shape1_ = new QFrame(this);
  Shape1_->setObjectName(QStringLiteral("Shape1"));
  Shape1_->setFrameShape(QFrame::Box);
  Label1_ = MakeLabel(this, "Label1", searchmsg::kSearchFor);
  txtSearch_ = new QLineEdit(this);
  txtSearch_->setObjectName(QStringLiteral("txtSearch"));
  cmdSearchNow_ = MakeNonDefaultButton(this, "cmdSearchNow", searchmsg::kSearchNow);
  cmdSearchCancel_ = MakeNonDefaultButton(this, "cmdSearchCancel", searchmsg::kDone);
  optSearchAll_ = MakeOption(this, "optSearchAll", searchmsg::kSearchAll);
  optSearchAll_->setChecked(true);
  optSearchFromTo_ = MakeOption(this, "optSearchFromTo", searchmsg::kSearchFromTo);
  txtSearchFrom_ = new QLineEdit(this);
  txtSearchFrom_->setObjectName(QStringLiteral("txtSearchFrom"));
  ShowDateFormat(txtSearchFrom_);
  lblSearchTo_ = MakeLabel(this, "lblSearchTo", searchmsg::kTo);
  txtSearchTo_ = new QLineEdit(this);
  txtSearchTo_->setObjectName(QStringLiteral("txtSearchTo"));
  ShowDateFormat(txtSearchTo_);
  lblMatchDatesList_ = MakeLabel(this, "lblMatchDatesList", searchmsg::kMatchingDates);
  lstSearchDates_ = new QListWidget(this);
  lstSearchDates_->setObjectName(QStringLiteral("lstSearchDates"));
  lblEntryBox_ = MakeLabel(this, "lblEntryBox", searchmsg::kEntry);
  txtSearchEntry_ = new QTextEdit(this);
  txtSearchEntry_->setObjectName(QStringLiteral("txtSearchEntry"));
  // Shown, never changed: a past entry is permanent.
  txtSearchEntry_->setReadOnly(true);
  txtSearchEntry_->setAcceptRichText(false);
  txtSearchEntry_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  chkPrint_ = MakeCheckBox(this, "chkPrint", searchmsg::kCheckToPrint);
  cmdClearAll_ = MakeNonDefaultButton(this, "cmdClearAll", searchmsg::kClearAll);
  Gauge4_ = new QProgressBar(this);
  Gauge4_->setObjectName(QStringLiteral("Gauge4"));
  Gauge4_->setVisible(false);
  gauge4_ = std::make_unique<ProgressGauge>(Gauge4_);
  lblGauge4_ = MakeLabel(this, "lblGauge4", searchmsg::kEncryption);
  // Shown over the entry box: it covers the text under it.
  lblGauge4_->setAutoFillBackground(true);
  lblGauge4_->setVisible(false);

  LabelFor(Label1_, txtSearch_);
  NameField(txtSearchFrom_, Translated(searchmsg::kFromName));
  LabelFor(lblSearchTo_, txtSearchTo_);
  LabelFor(lblMatchDatesList_, lstSearchDates_);
  LabelFor(lblEntryBox_, txtSearchEntry_);
  for (QWidget* w : std::initializer_list<QWidget*>{txtSearch_, txtSearchFrom_, txtSearchTo_, optSearchAll_,
                                                    optSearchFromTo_})
    w->installEventFilter(this);

  setTabOrder(txtSearch_, cmdSearchNow_);
  setTabOrder(cmdSearchNow_, cmdSearchCancel_);
  setTabOrder(cmdSearchCancel_, optSearchAll_);
  setTabOrder(optSearchAll_, optSearchFromTo_);
  setTabOrder(optSearchFromTo_, txtSearchFrom_);
  setTabOrder(txtSearchFrom_, txtSearchTo_);
  setTabOrder(txtSearchTo_, lstSearchDates_);
  setTabOrder(lstSearchDates_, txtSearchEntry_);
  setTabOrder(txtSearchEntry_, chkPrint_);
  setTabOrder(chkPrint_, cmdClearAll_);

  connect(cmdSearchNow_, &QPushButton::clicked, this, [this] { onCmdSearchNowClicked(); });
  connect(cmdSearchCancel_, &QPushButton::clicked, this, [this] { onCmdSearchCancelClicked(); });
  connect(optSearchAll_, &QRadioButton::clicked, this, [this] { onOptSearchAllClicked(); });
  connect(optSearchFromTo_, &QRadioButton::clicked, this, [this] { onOptSearchFromToClicked(); });
  connect(chkPrint_, &QCheckBox::clicked, this, [this] { onChkPrintClicked(); });
  connect(cmdClearAll_, &QPushButton::clicked, this, [this] { onCmdClearAllClicked(); });
  connect(lstSearchDates_, &QListWidget::currentRowChanged, this, [this](int row) { onMatchSelected(row); });
}

void SearchDialog::placeControls() {
  // The heights of the list and the entry box are the whole window's less a
  // measure, caption and borders included.
  const int h = PixelsToTwipsY(height()) + twips::kDialogFrameHeight;
  PlaceTwips(Shape1_, 60, 60, kWidth - 120, 1005);
  // A longer "Search for:" pushes the box's left edge over, never its right.
  const int search_for = WidthForTextTwips(Label1_, 1080);
  PlaceTwips(Label1_, 180, 195, search_for, 255);
  const int search_left = std::max(1260, 180 + search_for);
  PlaceTwips(txtSearch_, search_left, 150, 6180 - search_left, twips::kFieldHeight);
  PlaceTwips(cmdSearchNow_, 6360, 120, 1455, twips::kButtonHeight);
  PlaceTwips(cmdSearchCancel_, 7965, 120, 1455, twips::kButtonHeight);
  PlaceTwips(optSearchAll_, 180, 630, 2400, 285);
  PlaceTwips(optSearchFromTo_, 2700, 630, 2700, 285);
  PlaceTwips(txtSearchFrom_, 5460, 600, 1455, twips::kFieldHeight);
  PlaceTwips(lblSearchTo_, 7020, 645, 360, 255);
  PlaceTwips(txtSearchTo_, 7440, 600, 1455, twips::kFieldHeight);
  PlaceTwips(lblMatchDatesList_, 120, 1170, 2000, 255);
  PlaceTwips(lblEntryBox_, kEntryLeft, 1170, 1000, 255);
  const int entry_height = std::max(h - kEntryHeightLess, 300);
  PlaceTwips(lstSearchDates_, 120, kListTop, 2040, std::max(h - kListHeightLess, 300));
  PlaceTwips(txtSearchEntry_, kEntryLeft, kListTop, kEntryWidth, entry_height);
  const int below = kListTop + entry_height + 60;
  // The tick's caption is shown whole, whatever the font; the button keeps
  // to the window's right edge.
  const int tick_width = std::max(3600, PixelsToTwipsX(chkPrint_->sizeHint().width()) + 30);
  const int clear_left = std::max(6000, kEntryLeft + tick_width + 60);
  PlaceTwips(chkPrint_, kEntryLeft, below + 45, tick_width, 285);
  PlaceTwips(cmdClearAll_, clear_left, below, kEntryLeft + kEntryWidth - clear_left, twips::kButtonHeight);
  // The gauge comes up only while a long entry is unscrambled into the box,
  // so it lies over the foot of the box rather than keeping a row of its own.
  const int gauge_top = kListTop + entry_height - 360;
  PlaceTwips(Gauge4_, kEntryLeft + 120, gauge_top, 3000, 240);
  PlaceTwips(lblGauge4_, kEntryLeft + 3240, gauge_top - 8, kEntryWidth - 3600, 255);
  Gauge4_->raise();
  lblGauge4_->raise();
}

void SearchDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeControls();
}

void SearchDialog::applyEntryFont() {
  ApplyStoredFont(*txtSearchEntry_, ctx_.state.Font);
}

void SearchDialog::activate() {
  txtSearchFrom_->setEnabled(optSearchFromTo_->isChecked());
  txtSearchTo_->setEnabled(optSearchFromTo_->isChecked());
  if (initialised_ == 0) {
    search_ = SearchState{};
    if (!tryMemory()) {
      hide();
      ctx_.mainWindow().repaintMain();
      ctx_.messages().show(searchmsg::OutOfMemory());
      reject();
      return;
    }
    initialised_ = 1;
  }
  txtSearch_->setFocus();
}

bool SearchDialog::tryMemory() {
  // The match table and an entry's worth of text are claimed once, before
  // any search, so that a shortage shows now rather than halfway through.
  try {
    const int words = ctx_.state.CurrentDiary >= 1 && ctx_.state.CurrentDiary <= kMaxDiaries
                          ? ctx_.state.Row(ctx_.state.CurrentDiary).WordsSetting
                          : kDefaultWords;
    std::string trial(static_cast<size_t>(std::max(words, 1)) * 8, ' ');
    search_.matches.reserve(kSearchMatchLimit);
    search_.marks.fill(0);
    return !trial.empty();
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void SearchDialog::setDateBoxesForAll() {
  for (QLineEdit* box : {txtSearchFrom_, txtSearchTo_}) {
    box->setEnabled(false);
    SetBackground(box, Shade::ClosedPage);
  }
  txtSearchFrom_->setText(QString::fromLatin1(searchmsg::kFirst));
  txtSearchTo_->setText(QString::fromLatin1(searchmsg::kLast));
}

void SearchDialog::onOptSearchAllClicked() {
  setDateBoxesForAll();
}

void SearchDialog::onOptSearchFromToClicked() {
  if (txtSearchFrom_->text() == QString::fromLatin1(searchmsg::kFirst)) txtSearchFrom_->clear();
  if (txtSearchTo_->text() == QString::fromLatin1(searchmsg::kLast)) txtSearchTo_->clear();
  for (QLineEdit* box : {txtSearchFrom_, txtSearchTo_}) {
    SetBackground(box, Shade::Page);
    box->setEnabled(true);
  }
  txtSearchFrom_->setFocus();
}

void SearchDialog::normaliseDateBox(QLineEdit* box) {
  if (const auto d = ParseUserDate(FromQString(box->text()))) box->setText(ToQString(FormatDiaryDate(*d)));
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && (watched == txtSearchFrom_ || watched == txtSearchTo_))
    normaliseDateBox(static_cast<QLineEdit*>(watched));
  if ((watched == optSearchAll_ || watched == optSearchFromTo_) && IsOptionStepKey(event)) {
    // The arrow keys choose the other option the way a click does, focus and all.
    QRadioButton* other = watched == optSearchAll_ ? optSearchFromTo_ : optSearchAll_;
    other->setFocus();
    other->click();
    return true;
  }
  if (IsEnterKey(event)) {
    if (watched == txtSearchFrom_) {
      MoveToNextField(txtSearchFrom_);
      return true;
    }
    if (watched == txtSearchTo_ || watched == txtSearch_ || watched == optSearchAll_ ||
        watched == optSearchFromTo_) {
      onCmdSearchNowClicked();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void SearchDialog::onCmdSearchNowClicked() {
  if (optSearchFromTo_->isChecked()) {
    // The boxes keep what was typed; the search takes the range From first.
    DateRangeForm form;
    form.from = txtSearchFrom_;
    form.to = txtSearchTo_;
    form.invalid = searchmsg::InvalidDateFormat;
    form.outside = searchmsg::FromAfterLastEntry;
    form.swap_boxes = false;
    const std::optional<DateRange> range = ReadDateRange(ctx_, form);
    if (!range) return;
    search_.from_date = FormatDiaryDate(range->from);
    search_.to_date = FormatDiaryDate(range->to);
  }
  GotoSearchNow();
}

void SearchDialog::GotoSearchNow() {
  if (txtSearch_->text().isEmpty()) {
    ctx_.messages().show(searchmsg::NothingToSearchFor());
    txtSearch_->setFocus();
    return;
  }
  chkPrint_->setChecked(false);
  search_.marks.fill(0);
  SearchingDialog searching(ctx_, *this, this);
  ctx_.runner.run(searching);
  if (failed_) return;
  // Back from the progress window the keyboard belongs here again: on the
  // matches when there are some, else where the search put it.
  activateWindow();
  QApplication::setActiveWindow(this);
  if (!search_.matches.empty() && lstSearchDates_->count() > 0) lstSearchDates_->setFocus();
  repaint();
}

bool SearchDialog::searchesFromTo() const {
  return optSearchFromTo_->isChecked();
}

std::string SearchDialog::searchText() const {
  return FromQString(txtSearch_->text());
}

void SearchDialog::clearResults() {
  const QSignalBlocker quiet(lstSearchDates_);
  lstSearchDates_->clear();
  txtSearchEntry_->clear();
}

void SearchDialog::showResults() {
  {
    const QSignalBlocker quiet(lstSearchDates_);
    lstSearchDates_->clear();
    for (const SearchMatch& m : search_.matches) {
      auto* item = new QListWidgetItem(ToQString(m.date), lstSearchDates_);
      // The tick shows what chkPrint says of the date; it is set there, not here.
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    if (!search_.matches.empty()) lstSearchDates_->setCurrentRow(0);
  }
  if (!search_.matches.empty()) onMatchSelected(0);
  lstSearchDates_->repaint();
  repaint();
}

void SearchDialog::focusSearchText() {
  txtSearch_->setFocus();
}

void SearchDialog::focusSearchFrom() {
  txtSearchFrom_->setFocus();
}

void SearchDialog::failWith(int code) {
  if (failed_) return;
  failed_ = true;
  hide();
  ctx_.mainWindow().repaintMain();
  ReportDataFileFailure(ctx_.state, ctx_.services, code);
  reject();
}

void SearchDialog::onMatchSelected(int row) {
  if (failed_ || row < 0 || row >= static_cast<int>(search_.matches.size())) return;
  OpenDiaryState& st = ctx_.state;
  if (st.CurrentDiary < 1 || st.CurrentDiary > st.DiaryCount) return;
  const int record = search_.matches[static_cast<size_t>(row)].record;
  Result<std::string> read = ReadStoredRecord(ctx_.env(), st, record);
  if (!read.ok()) {
    failWith(read.code());
    return;
  }
  std::string stored = std::move(read).value();
  chkPrint_->setChecked(search_.marks[static_cast<size_t>(row)] == 1);
  stored = TrimSpaces(stored);
  const bool long_entry =
      st.GaugeThresholdWords > 0 && stored.size() > static_cast<size_t>(st.GaugeThresholdWords) * 8;
  if (long_entry) {
    gauge4_->setMax(static_cast<long>(stored.size()));
    gauge4_->setValue(0);
    gauge4_->setVisible(true);
    lblGauge4_->setVisible(true);
    repaint();
  }
  // The main window's gauge moves too when it shows, as for any entry read.
  GaugeProgress progress(ctx_.services.progress->entryGauge(), *gauge4_);
  std::string content = std::move(stored);
  Status s = Scramble(st.ScrambleKey, ScrambleDirection::kUnscramble, content, progress);
  gauge4_->setVisible(false);
  lblGauge4_->setVisible(false);
  if (!s.ok()) {
    failWith(s.code());
    return;
  }
  showEntryText(
      TrimRightSpaces(content.size() > 10 ? std::string_view(content).substr(10) : std::string_view()));
}

void SearchDialog::showEntryText(const std::string& text) {
  txtSearchEntry_->setPlainText(StoredToEditor(text));
  // The editor's text has LF where the entry has CR LF; the marks are found
  // in the editor's own text so that their positions are its positions.
  const std::string shown = FromQString(txtSearchEntry_->toPlainText());
  QList<QTextEdit::ExtraSelection> marks;
  const ColourPair marked = PairFor(Shade::ActiveField, QApplication::palette(txtSearchEntry_),
                                    txtSearchEntry_->palette().color(QPalette::Text));
  for (const auto& [at, length] : SearchTextOccurrences(shown, searchText())) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(txtSearchEntry_->document());
    mark.cursor.setPosition(at);
    mark.cursor.setPosition(at + length, QTextCursor::KeepAnchor);
    // The search text is marked yellow, with its own text colour, so the
    // mark reads under any palette.
    mark.format.setBackground(marked.background);
    mark.format.setForeground(marked.text);
    marks.append(mark);
  }
  txtSearchEntry_->setExtraSelections(marks);
  QTextCursor start(txtSearchEntry_->document());
  if (!marks.isEmpty()) start.setPosition(marks.front().cursor.selectionEnd());
  txtSearchEntry_->setTextCursor(start);
  if (!marks.isEmpty()) {
    txtSearchEntry_->ensureCursorVisible();
  } else {
    txtSearchEntry_->verticalScrollBar()->setValue(0);
  }
}

void SearchDialog::onChkPrintClicked() {
  const int row = lstSearchDates_->currentRow();
  if (search_.matches.empty() || row < 0) {
    chkPrint_->setChecked(false);
    txtSearch_->setFocus();
    return;
  }
  search_.marks[static_cast<size_t>(row)] = chkPrint_->isChecked() ? 1 : 0;
  showMarks();
}

void SearchDialog::showMarks() {
  const int shown = std::min(lstSearchDates_->count(), static_cast<int>(search_.marks.size()));
  for (int row = 0; row < shown; ++row)
    lstSearchDates_->item(row)->setCheckState(search_.marks[static_cast<size_t>(row)] == 1 ? Qt::Checked
                                                                                           : Qt::Unchecked);
  lstSearchDates_->repaint();
}

void SearchDialog::onCmdClearAllClicked() {
  if (!search_.matches.empty()) {
    search_.marks.fill(0);
    showMarks();
  } else {
    txtSearch_->setFocus();
  }
  chkPrint_->setChecked(false);
}

void SearchDialog::onCmdSearchCancelClicked() {
  PrintJob job;
  job.mode = PrintJob::kSearchMatches;
  for (size_t i = 0; i < search_.matches.size(); ++i)
    if (search_.marks[i] == 1) job.records.push_back(search_.matches[i].record);
  if (!job.records.empty()) {
    PrintEntriesDialog printing(ctx_, job, parentWidget());
    ctx_.runner.run(printing);
  }
  accept();
}

}  // namespace qb
