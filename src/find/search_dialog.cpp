/*
 * Searches the diary for a text, lists the dates of the matching entries and shows the selected
 * one with the found places marked. The Search button checks the input and runs SearchingDialog,
 * which gets this window passed in; the matches are then listed by showResults, and selecting a
 * row reads and unscrambles that record. The list's rows, search_.matches and search_.marks share
 * one index, so they have to change together. Ticked matches are printed when the window is closed
 * with its Done button. After a failed read failed_ stays set and stops further work here.
 */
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
#include "ui/report.h"
#include "ui/stored_font.h"

namespace qb {

namespace {

// The window's layout, in twips.
constexpr int kWidth = 9645;
// With the window at this height the list gets 6390 - 2070 = 4320 twips and the entry box 6390 -
// 2365 = 4025, which leaves room under the box for the tick and the Clear button.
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
  // The colours start from the application's palette and not the box's own, so what the box was
  // given for the other shade plays no part.
  const QPalette desktop = QApplication::palette(box);
  const QColor text =
      shade == Shade::ClosedPage ? desktop.color(QPalette::Disabled, QPalette::Text) : QColor();
  SetColours(*box, PairFor(shade, desktop, text));
}

}  // namespace

// Gives each occurrence as start and length, narrowed to int because showEntryText uses them as
// QTextCursor positions.
std::vector<std::pair<int, int>> SearchTextOccurrences(const std::string& text, const std::string& search) {
  std::vector<std::pair<int, int>> out;
  for (const auto& [at, length] : FindOccurrences(text, search))
    out.emplace_back(static_cast<int>(at), static_cast<int>(length));
  return out;
}

SearchDialog::SearchDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmSearch"));
  setWindowTitle(Translated(find::msg::search::kCaption));
  setModal(true);
  buildControls();
  applyEntryFont();
  setDateBoxesForAll();
  // Qt measures a window without its caption, while kMinHeight includes it, hence the frame height
  // is taken off here and added again in placeControls.
  setMinimumHeight(TwipsToPixelsY(kMinHeight - twips::kDialogFrameHeight));
  setFixedWidth(TwipsToPixelsX(kWidth));
  resize(TwipsSize(kWidth, kMinHeight - twips::kDialogFrameHeight));
  // A resize before the window is shown does not deliver its resize event yet, so the first layout
  // is done by hand.
  placeControls();
}

SearchDialog::~SearchDialog() {
  // The list may announce a last change of row while it is taken down, when
  // nothing of this window is left to show it.
  matchDatesList_->disconnect(this);
}

void SearchDialog::buildControls() {
  Shape1_ = new QFrame(this);
  Shape1_->setObjectName(QStringLiteral("Shape1"));
  Shape1_->setFrameShape(QFrame::Box);
  Label1_ = MakeLabel(this, "Label1", find::msg::search::kSearchFor);
  searchTextEdit_ = new QLineEdit(this);
  searchTextEdit_->setObjectName(QStringLiteral("txtSearch"));
  searchNowButton_ = MakeNonDefaultButton(this, "cmdSearchNow", find::msg::search::kSearchNow);
  cancelButton_ = MakeNonDefaultButton(this, "cmdSearchCancel", find::msg::search::kDone);
  allEntriesOption_ = MakeOption(this, "optSearchAll", find::msg::search::kSearchAll);
  allEntriesOption_->setChecked(true);
  dateRangeOption_ = MakeOption(this, "optSearchFromTo", find::msg::search::kSearchFromTo);
  searchFromEdit_ = new QLineEdit(this);
  searchFromEdit_->setObjectName(QStringLiteral("txtSearchFrom"));
  ShowDateFormat(searchFromEdit_);
  searchToLabel_ = MakeLabel(this, "lblSearchTo", find::msg::search::kTo);
  searchToEdit_ = new QLineEdit(this);
  searchToEdit_->setObjectName(QStringLiteral("txtSearchTo"));
  ShowDateFormat(searchToEdit_);
  matchDatesLabel_ = MakeLabel(this, "lblMatchDatesList", find::msg::search::kMatchingDates);
  matchDatesList_ = new QListWidget(this);
  matchDatesList_->setObjectName(QStringLiteral("lstSearchDates"));
  entryLabel_ = MakeLabel(this, "lblEntryBox", find::msg::search::kEntry);
  entryView_ = new QTextEdit(this);
  entryView_->setObjectName(QStringLiteral("txtSearchEntry"));
  // Shown, never changed: a past entry is permanent.
  entryView_->setReadOnly(true);
  entryView_->setAcceptRichText(false);
  entryView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  printMatchesCheckBox_ = MakeCheckBox(this, "chkPrint", find::msg::search::kCheckToPrint);
  clearAllButton_ = MakeNonDefaultButton(this, "cmdClearAll", find::msg::search::kClearAll);
  searchGaugeBar_ = new QProgressBar(this);
  searchGaugeBar_->setObjectName(QStringLiteral("Gauge4"));
  searchGaugeBar_->setVisible(false);
  searchGauge_ = std::make_unique<ProgressGauge>(searchGaugeBar_);
  searchGaugeLabel_ = MakeLabel(this, "lblGauge4", find::msg::search::kEncryption);
  // Shown over the entry box: it covers the text under it.
  searchGaugeLabel_->setAutoFillBackground(true);
  searchGaugeLabel_->setVisible(false);

  LabelFor(Label1_, searchTextEdit_);
  NameField(searchFromEdit_, Translated(find::msg::search::kFromName));
  LabelFor(searchToLabel_, searchToEdit_);
  LabelFor(matchDatesLabel_, matchDatesList_);
  LabelFor(entryLabel_, entryView_);
  for (QWidget* w : std::initializer_list<QWidget*>{searchTextEdit_, searchFromEdit_, searchToEdit_,
                                                    allEntriesOption_, dateRangeOption_})
    w->installEventFilter(this);

  setTabOrder(searchTextEdit_, searchNowButton_);
  setTabOrder(searchNowButton_, cancelButton_);
  setTabOrder(cancelButton_, allEntriesOption_);
  setTabOrder(allEntriesOption_, dateRangeOption_);
  setTabOrder(dateRangeOption_, searchFromEdit_);
  setTabOrder(searchFromEdit_, searchToEdit_);
  setTabOrder(searchToEdit_, matchDatesList_);
  setTabOrder(matchDatesList_, entryView_);
  setTabOrder(entryView_, printMatchesCheckBox_);
  setTabOrder(printMatchesCheckBox_, clearAllButton_);

  connect(searchNowButton_, &QPushButton::clicked, this, [this] { onCmdSearchNowClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdSearchCancelClicked(); });
  connect(allEntriesOption_, &QRadioButton::clicked, this, [this] { onOptSearchAllClicked(); });
  connect(dateRangeOption_, &QRadioButton::clicked, this, [this] { onOptSearchFromToClicked(); });
  // Uses clicked, which setChecked does not emit. The code can therefore set the tick for a newly
  // selected match without onChkPrintClicked writing to the marks.
  connect(printMatchesCheckBox_, &QCheckBox::clicked, this, [this] { onChkPrintClicked(); });
  connect(clearAllButton_, &QPushButton::clicked, this, [this] { onCmdClearAllClicked(); });
  // Follows the current row, so the keyboard and the mouse both show an entry. Code that refills
  // the list has to block the list's signals, or entries would be read while the rows are being
  // changed.
  connect(matchDatesList_, &QListWidget::currentRowChanged, this, [this](int row) { onMatchSelected(row); });
}

void SearchDialog::placeControls() {
  // The heights of the list and the entry box are the whole window's less a
  // measure, caption and borders included.
  const int h = PixelsToTwipsY(height()) + twips::kDialogFrameHeight;
  PlaceTwips(Shape1_, 60, 60, kWidth - 120, 1005);
  // A longer "Search for:" pushes the box's left edge over, never its right.
  const int search_for = WidthForTextTwips(Label1_, 1080);
  PlaceTwips(Label1_, 180, 195, search_for, 255);
  // A label of 1080 twips puts the box at 1260 with a width of 4920; one of 1500 puts it at 1680
  // with 4500. Both end at 6180, clear of the Search button at 6360.
  const int search_left = std::max(1260, 180 + search_for);
  PlaceTwips(searchTextEdit_, search_left, 150, 6180 - search_left, twips::kFieldHeight);
  PlaceTwips(searchNowButton_, 6360, 120, 1455, twips::kButtonHeight);
  PlaceTwips(cancelButton_, 7965, 120, 1455, twips::kButtonHeight);
  PlaceTwips(allEntriesOption_, 180, 630, 2400, 285);
  PlaceTwips(dateRangeOption_, 2700, 630, 2700, 285);
  PlaceTwips(searchFromEdit_, 5460, 600, 1455, twips::kFieldHeight);
  PlaceTwips(searchToLabel_, 7020, 645, 360, 255);
  PlaceTwips(searchToEdit_, 7440, 600, 1455, twips::kFieldHeight);
  PlaceTwips(matchDatesLabel_, 120, 1170, 2000, 255);
  PlaceTwips(entryLabel_, kEntryLeft, 1170, 1000, 255);
  // The floor of 300 keeps the box from getting a height of nothing or less, should the window be
  // lower than the measure taken off.
  const int entry_height = std::max(h - kEntryHeightLess, 300);
  PlaceTwips(matchDatesList_, 120, kListTop, 2040, std::max(h - kListHeightLess, 300));
  PlaceTwips(entryView_, kEntryLeft, kListTop, kEntryWidth, entry_height);
  const int below = kListTop + entry_height + 60;
  // The tick's caption is shown whole, whatever the font; the button keeps
  // to the window's right edge.
  const int tick_width = std::max(3600, PixelsToTwipsX(printMatchesCheckBox_->sizeHint().width()) + 30);
  // With the usual tick width of 3600 the sum is 5940, so the button stays at 6000 and is 3465
  // wide. A tick of 4000 moves it to 6340 and narrows it to 3125, with the right edge at 9465 both
  // times.
  const int clear_left = std::max(6000, kEntryLeft + tick_width + 60);
  PlaceTwips(printMatchesCheckBox_, kEntryLeft, below + 45, tick_width, 285);
  PlaceTwips(clearAllButton_, clear_left, below, kEntryLeft + kEntryWidth - clear_left, twips::kButtonHeight);
  // The gauge comes up only while a long entry is unscrambled into the box,
  // so it lies over the foot of the box rather than keeping a row of its own.
  const int gauge_top = kListTop + entry_height - 360;
  PlaceTwips(searchGaugeBar_, kEntryLeft + 120, gauge_top, 3000, 240);
  PlaceTwips(searchGaugeLabel_, kEntryLeft + 3240, gauge_top - 8, kEntryWidth - 3600, 255);
  searchGaugeBar_->raise();
  searchGaugeLabel_->raise();
}

// The width is fixed, so in practice a resize changes the heights of the list and the entry box
// and moves what lies below them.
void SearchDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  placeControls();
}

void SearchDialog::applyEntryFont() {
  ApplyStoredFont(*entryView_, ctx_.state.Font);
}

void SearchDialog::activate() {
  searchFromEdit_->setEnabled(dateRangeOption_->isChecked());
  searchToEdit_->setEnabled(dateRangeOption_->isChecked());
  // Only the first activation resets the search and claims the memory; a later one must keep the
  // matches and marks already there.
  if (initialised_ == 0) {
    search_ = SearchState{};
    if (!tryMemory()) {
      hide();
      ctx_.mainWindow().repaintMain();
      ctx_.messages().show(find::msg::search::OutOfMemory());
      reject();
      return;
    }
    initialised_ = 1;
  }
  searchTextEdit_->setFocus();
}

bool SearchDialog::tryMemory() {
  // The match table and an entry's worth of text are claimed once, before
  // any search, so that a shortage shows now rather than halfway through.
  try {
    const int words = ctx_.state.CurrentDiary >= 1 && ctx_.state.CurrentDiary <= kMaxDiaries
                          ? ctx_.state.Row(ctx_.state.CurrentDiary).WordsSetting
                          : kDefaultWords;
    // Eight bytes are counted for a word, so a setting of 500 words tries 4000 bytes. The trial
    // string is released on return, while the room reserved for the matches stays. The lower bound
    // of 1 keeps the string from being empty, which would read as a failure.
    std::string trial(static_cast<size_t>(std::max(words, 1)) * 8, ' ');
    search_.matches.reserve(kSearchMatchLimit);
    search_.marks.fill(0);
    return !trial.empty();
  } catch (const std::bad_alloc&) {
    return false;
  }
}

// Puts two fixed words in place of the dates. They are set untranslated, and
// onOptSearchFromToClicked recognises them by comparing with the same constants, so both places
// must change together.
void SearchDialog::setDateBoxesForAll() {
  for (QLineEdit* box : {searchFromEdit_, searchToEdit_}) {
    box->setEnabled(false);
    SetBackground(box, Shade::ClosedPage);
  }
  searchFromEdit_->setText(QString::fromLatin1(find::msg::search::kFirst));
  searchToEdit_->setText(QString::fromLatin1(find::msg::search::kLast));
}

void SearchDialog::onOptSearchAllClicked() {
  setDateBoxesForAll();
}

void SearchDialog::onOptSearchFromToClicked() {
  // Only the placeholder words are cleared. A click on the option when it is already chosen comes
  // through here too, and must not wipe dates the user has typed.
  if (searchFromEdit_->text() == QString::fromLatin1(find::msg::search::kFirst)) searchFromEdit_->clear();
  if (searchToEdit_->text() == QString::fromLatin1(find::msg::search::kLast)) searchToEdit_->clear();
  for (QLineEdit* box : {searchFromEdit_, searchToEdit_}) {
    SetBackground(box, Shade::Page);
    box->setEnabled(true);
  }
  searchFromEdit_->setFocus();
}

// Rewrites a readable date in the diary's own form. Anything else is left as typed, so the user
// can correct it; the complaint waits until the search is started.
void SearchDialog::normaliseDateBox(QLineEdit* box) {
  if (const auto d = ParseUserDate(FromQString(box->text()))) box->setText(ToQString(FormatDiaryDate(*d)));
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
  // The event is not used up here: the box still has to see that it lost the focus.
  if (event->type() == QEvent::FocusOut && (watched == searchFromEdit_ || watched == searchToEdit_))
    normaliseDateBox(static_cast<QLineEdit*>(watched));
  if ((watched == allEntriesOption_ || watched == dateRangeOption_) && IsOptionStepKey(event)) {
    // The arrow keys choose the other option the way a click does, focus and all.
    QRadioButton* other = watched == allEntriesOption_ ? dateRangeOption_ : allEntriesOption_;
    // Focus goes first, since the click on the range option moves it on to the From box.
    other->setFocus();
    other->click();
    return true;
  }
  if (IsEnterKey(event)) {
    // Enter in the From box leads on to the To box; in the other watched fields it starts the
    // search, with the same checks as the button.
    if (watched == searchFromEdit_) {
      MoveToNextField(searchFromEdit_);
      return true;
    }
    if (watched == searchToEdit_ || watched == searchTextEdit_ || watched == allEntriesOption_ ||
        watched == dateRangeOption_) {
      onCmdSearchNowClicked();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// The dates in search_ are written only for a range. Under the whole-diary option they keep what
// an earlier search left, so searchesFromTo() has to be asked before they are used.
void SearchDialog::onCmdSearchNowClicked() {
  if (dateRangeOption_->isChecked()) {
    // The boxes keep what was typed; the search takes the range From first.
    DateRangeForm form;
    form.from = searchFromEdit_;
    form.to = searchToEdit_;
    form.invalid = find::msg::search::InvalidDateFormat;
    form.outside = find::msg::search::FromAfterLastEntry;
    form.swap_boxes = false;
    const std::optional<DateRange> range = ReadDateRange(ctx_, form);
    // Without a valid range nothing is touched: the matches, marks and entry of the last search
    // remain.
    if (!range) return;
    search_.from_date = FormatDiaryDate(range->from);
    search_.to_date = FormatDiaryDate(range->to);
  }
  GotoSearchNow();
}

void SearchDialog::GotoSearchNow() {
  if (searchTextEdit_->text().isEmpty()) {
    ctx_.messages().show(find::msg::search::NothingToSearchFor());
    searchTextEdit_->setFocus();
    return;
  }
  printMatchesCheckBox_->setChecked(false);
  // Marks belong to rows, not to records. Left in place, they would tick whichever new matches
  // land in the same rows.
  search_.marks.fill(0);
  SearchingDialog searching(ctx_, *this, this);
  ctx_.runner.run(searching);
  // A failure during the search has already hidden and rejected this window, so it must not be
  // activated again.
  if (failed_) return;
  // Back from the progress window the keyboard belongs here again: on the
  // matches when there are some, else where the search put it.
  activateWindow();
  QApplication::setActiveWindow(this);
  if (!search_.matches.empty() && matchDatesList_->count() > 0) matchDatesList_->setFocus();
  repaint();
}

bool SearchDialog::searchesFromTo() const {
  return dateRangeOption_->isChecked();
}

std::string SearchDialog::searchText() const {
  return FromQString(searchTextEdit_->text());
}

void SearchDialog::clearResults() {
  // Emptying the list can change its current row, which would have onMatchSelected read an entry
  // that is about to vanish.
  const QSignalBlocker quiet(matchDatesList_);
  matchDatesList_->clear();
  entryView_->clear();
}

// Adds the rows in the order of search_.matches, as every later lookup takes the row number for
// the index. Each starts unticked, in line with the marks GotoSearchNow cleared.
void SearchDialog::showResults() {
  {
    const QSignalBlocker quiet(matchDatesList_);
    matchDatesList_->clear();
    for (const SearchMatch& m : search_.matches) {
      auto* item = new QListWidgetItem(ToQString(m.date), matchDatesList_);
      // The tick shows what chkPrint says of the date; it is set there, not here.
      item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
      item->setCheckState(Qt::Unchecked);
    }
    if (!search_.matches.empty()) matchDatesList_->setCurrentRow(0);
  }
  // Row 0 was made current with signals blocked, so its entry is shown by this direct call, once.
  if (!search_.matches.empty()) onMatchSelected(0);
  matchDatesList_->repaint();
  repaint();
}

void SearchDialog::focusSearchText() {
  searchTextEdit_->setFocus();
}

void SearchDialog::focusSearchFrom() {
  searchFromEdit_->setFocus();
}

// The first failure is reported and later ones are dropped. failed_ is set before anything else,
// so a change of row that arrives while the window closes or the report is up reads no more
// records.
void SearchDialog::failWith(int code) {
  if (failed_) return;
  failed_ = true;
  hide();
  ctx_.mainWindow().repaintMain();
  ReportDataFileFailure(ctx_, code);
  reject();
}

void SearchDialog::onMatchSelected(int row) {
  // The list gives row -1 when nothing is current, and that must not become an index.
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
  // The tick is loaded from the marks for the new row, since one check box serves the whole list.
  printMatchesCheckBox_->setChecked(search_.marks[static_cast<size_t>(row)] == 1);
  stored = TrimSpaces(stored);
  // The gauge appears only above the threshold: at 500 words a record of 4000 bytes shows none and
  // one of 4001 does. A threshold of zero or less turns it off.
  const bool long_entry =
      st.GaugeThresholdWords > 0 && stored.size() > static_cast<size_t>(st.GaugeThresholdWords) * 8;
  if (long_entry) {
    searchGauge_->setMax(static_cast<long>(stored.size()));
    searchGauge_->setValue(0);
    searchGauge_->setVisible(true);
    searchGaugeLabel_->setVisible(true);
    // Unscrambling runs within this same call, so the gauge has to be painted now to be seen at
    // its start.
    repaint();
  }
  // The main window's gauge moves too when it shows, as for any entry read.
  GaugeProgress progress(ctx_.services.progress->entryGauge(), *searchGauge_);
  std::string content = std::move(stored);
  Status s = Scramble(st.ScrambleKey, ScrambleDirection::kUnscramble, content, progress);
  // Hidden before the status is looked at, so that success and failure both take the gauge away.
  searchGauge_->setVisible(false);
  searchGaugeLabel_->setVisible(false);
  if (!s.ok()) {
    failWith(s.code());
    return;
  }
  // The unscrambled record starts with its date, "mm-dd-yyyy", which is 10 characters; the text
  // begins after it. A record of 10 characters or fewer shows as an empty entry, and the length
  // test keeps substr within range.
  showEntryText(
      TrimRightSpaces(content.size() > 10 ? std::string_view(content).substr(10) : std::string_view()));
}

void SearchDialog::showEntryText(const std::string& text) {
  entryView_->setPlainText(StoredToEditor(text));
  // The editor's text has LF where the entry has CR LF; the marks are found
  // in the editor's own text so that their positions are its positions.
  const std::string shown = FromQString(entryView_->toPlainText());
  QList<QTextEdit::ExtraSelection> marks;
  const ColourPair marked = PairFor(Shade::ActiveField, QApplication::palette(entryView_),
                                    entryView_->palette().color(QPalette::Text));
  // An occurrence at 12 of length 3 puts the anchor at 12 and the cursor at 15. This needs one
  // byte of the converted text for each character of the editor.
  for (const auto& [at, length] : SearchTextOccurrences(shown, searchText())) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(entryView_->document());
    mark.cursor.setPosition(at);
    mark.cursor.setPosition(at + length, QTextCursor::KeepAnchor);
    // The search text is marked yellow, with its own text colour, so the
    // mark reads under any palette.
    mark.format.setBackground(marked.background);
    mark.format.setForeground(marked.text);
    marks.append(mark);
  }
  // Extra selections only colour the view and leave the document alone. Setting the list even when
  // it is empty removes the marks of the entry shown before.
  entryView_->setExtraSelections(marks);
  QTextCursor start(entryView_->document());
  // The cursor goes to the end of the first mark without selecting it, because a normal selection
  // would cover the mark's colours. ensureCursorVisible then scrolls there; an entry without marks
  // is shown from its top.
  if (!marks.isEmpty()) start.setPosition(marks.front().cursor.selectionEnd());
  entryView_->setTextCursor(start);
  if (!marks.isEmpty()) {
    entryView_->ensureCursorVisible();
  } else {
    entryView_->verticalScrollBar()->setValue(0);
  }
}

// The box has already changed its state when the click arrives, so isChecked() is the new value.
// With no match to apply it to, the tick is taken back.
void SearchDialog::onChkPrintClicked() {
  const int row = matchDatesList_->currentRow();
  if (search_.matches.empty() || row < 0) {
    printMatchesCheckBox_->setChecked(false);
    searchTextEdit_->setFocus();
    return;
  }
  search_.marks[static_cast<size_t>(row)] = printMatchesCheckBox_->isChecked() ? 1 : 0;
  showMarks();
}

void SearchDialog::showMarks() {
  // The marks are a table of fixed size, so the loop stops at whichever ends first, the rows or
  // the table.
  const int shown = std::min(matchDatesList_->count(), static_cast<int>(search_.marks.size()));
  for (int row = 0; row < shown; ++row)
    matchDatesList_->item(row)->setCheckState(search_.marks[static_cast<size_t>(row)] == 1 ? Qt::Checked
                                                                                           : Qt::Unchecked);
  matchDatesList_->repaint();
}

// Clears the ticks, not the search: matches and the shown entry stay. With no matches the focus
// goes to the search text instead.
void SearchDialog::onCmdClearAllClicked() {
  if (!search_.matches.empty()) {
    search_.marks.fill(0);
    showMarks();
  } else {
    searchTextEdit_->setFocus();
  }
  printMatchesCheckBox_->setChecked(false);
}

// Leaves the window and first prints the ticked matches, if there are any, in list order. accept()
// follows even when printing was cancelled or failed.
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
