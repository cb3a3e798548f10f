#include "find/goto_dialog.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTextCharFormat>
#include <algorithm>
#include <vector>

#include "data/bookmarks.h"
#include "data/date_search.h"
#include "data/diary_file.h"
#include "data/entries.h"
#include "data/failure.h"
#include "find/goto_messages.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/colours.h"
#include "ui/report.h"

namespace qb {

namespace {

// The layout, in twips: the date box, the four buttons and the bookmark list
// in a column on the left, the month calendar beside them.
constexpr int kWidth = 7020;
constexpr int kHeight = 4080;
constexpr int kMargin = twips::kMargin;
constexpr int kColumnWidth = 2400;
constexpr int kLabelHeight = twips::kLabelHeight;
constexpr int kBoxTop = 400;
constexpr int kBoxHeight = twips::kFieldHeight;
constexpr int kButtonWidth = 1140;
constexpr int kButtonHeight = twips::kButtonHeight;
constexpr int kButtonRow1 = 840;
constexpr int kButtonRow2 = 1320;
constexpr int kButtonColumn2 = kMargin + kColumnWidth - kButtonWidth;
constexpr int kListLabelTop = 1860;
constexpr int kListTop = 2140;
constexpr int kCalendarLeft = kMargin + kColumnWidth + 180;

// Days with an entry stand out in bold; a bookmarked day also gets a warm
// background, so the two kinds of mark read apart at a glance.
const QColor kBookmarkBackground(255, 214, 102);

QDate ToQDate(const Date& d) {
  return QDate(d.year, d.month, d.day);
}

// The month calendar. The selection paints over a day's own background, so a
// selected bookmarked day is ringed in the bookmark's colour as well.
class EntryCalendar : public QCalendarWidget {
 public:
  EntryCalendar(QWidget* parent, const QSet<QDate>& bookmarked, const QColor& ring)
      : QCalendarWidget(parent), bookmarked_(bookmarked), ring_(ring) {}

 protected:
  void paintCell(QPainter* painter, const QRect& rect, QDate date) const override {
    QCalendarWidget::paintCell(painter, rect, date);
    if (date != selectedDate() || !bookmarked_.contains(date)) return;
    painter->save();
    QPen pen(ring_, 3);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(rect.adjusted(2, 2, -2, -2));
    painter->restore();
  }

 private:
  const QSet<QDate>& bookmarked_;
  QColor ring_;
};

// The calendar is read by a screen reader through the parts that take the
// focus: its grid of days and the year box of its title.
void NameCalendar(QCalendarWidget& calendar) {
  const QString name = Translated(find::msg::go_to::kCalendarName);
  NameField(&calendar, name);
  for (QAbstractItemView* days : calendar.findChildren<QAbstractItemView*>()) NameField(days, name);
  for (QAbstractSpinBox* year : calendar.findChildren<QAbstractSpinBox*>()) {
    NameField(year, Translated(find::msg::go_to::kCalendarYearName));
    for (QLineEdit* box : year->findChildren<QLineEdit*>())
      NameField(box, Translated(find::msg::go_to::kCalendarYearName));
  }
  // The arrows that turn the months show a picture only.
  const std::pair<const char*, const char*> buttons[] = {
      {"qt_calendar_prevmonth", find::msg::go_to::kCalendarPreviousMonth},
      {"qt_calendar_nextmonth", find::msg::go_to::kCalendarNextMonth},
      {"qt_calendar_monthbutton", find::msg::go_to::kCalendarMonthName}};
  for (const auto& [name, text] : buttons)
    if (auto* b = calendar.findChild<QWidget*>(QString::fromLatin1(name))) NameField(b, Translated(text));
}

}  // namespace

GotoDialog::GotoDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmGoto"));
  setWindowTitle(Translated(find::msg::go_to::kGotoCaption));
  setModal(true);
  buildControls();
  placeControls();
  gotoDateButton_->setEnabled(false);
  fillBookmarks();
  if (const std::optional<Date> shown = ParseDiaryDate(ctx_.state.EntryDate))
    entryCalendar_->setSelectedDate(ToQDate(*shown));
  specificDateEdit_->setFocus();
}

void GotoDialog::buildControls() {
  specificDateLabel_ = MakeLabel(this, "lblSpecificDate", find::msg::go_to::kSpecificDateLabel);
  specificDateEdit_ = new QLineEdit(this);
  specificDateEdit_->setObjectName(QStringLiteral("txtSpecificDate"));
  ShowDateFormat(specificDateEdit_);
  specificDateEdit_->setMaxLength(find::msg::go_to::kSpecificDateMaxLength);
  specificDateEdit_->installEventFilter(this);
  gotoDateButton_ = MakeButton(this, "cmdGotoDate", find::msg::go_to::kGotoDate);
  firstEntryButton_ = MakeButton(this, "cmdGotoFirst", find::msg::go_to::kGotoFirst);
  lastEntryButton_ = MakeButton(this, "cmdGotoLast", find::msg::go_to::kGotoLast);
  cancelButton_ = MakeButton(this, "cmdGotoCancel", find::msg::go_to::kGotoCancel);
  bookmarksLabel_ = MakeLabel(this, "lnlBookmark", find::msg::go_to::kBookmarksLabel);
  bookmarksList_ = new QListWidget(this);
  bookmarksList_->setObjectName(QStringLiteral("lstBookmarks"));
  bookmarksList_->setSelectionMode(QAbstractItemView::SingleSelection);
  bookmarksList_->installEventFilter(this);

  const QPalette desktop = QApplication::palette(this);
  bookmarkColours_ = TintPair(kBookmarkBackground, Qt::black, desktop);
  entryCalendar_ = new EntryCalendar(this, bookmarkDays_, bookmarkColours_.background);
  entryCalendar_->setObjectName(QStringLiteral("calEntries"));
  entryCalendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
  entryCalendar_->setGridVisible(true);
  entryCalendar_->setToolTip(Translated(find::msg::go_to::kCalendarToolTip));
  LabelFor(specificDateLabel_, specificDateEdit_);
  LabelFor(bookmarksLabel_, bookmarksList_);
  NameCalendar(*entryCalendar_);
  // Weekends keep their red, in a shade that reads on the calendar's page
  // and on its row of day names.
  for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
    QTextCharFormat weekend = entryCalendar_->weekdayTextFormat(day);
    const QColor on_page = ReadableOn(desktop.color(QPalette::Base), weekend.foreground().color());
    weekend.setForeground(ReadableOn(desktop.color(QPalette::AlternateBase), on_page));
    entryCalendar_->setWeekdayTextFormat(day, weekend);
  }

  connect(specificDateEdit_, &QLineEdit::textChanged, this, [this] { onTxtSpecificDateChanged(); });
  connect(gotoDateButton_, &QPushButton::clicked, this, [this] { GotoADate(); });
  connect(firstEntryButton_, &QPushButton::clicked, this, [this] { onCmdGotoFirstClicked(); });
  connect(lastEntryButton_, &QPushButton::clicked, this, [this] { onCmdGotoLastClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdGotoCancelClicked(); });
  connect(bookmarksList_, &QListWidget::itemDoubleClicked, this, [this] { gotoSelectedBookmark(); });
  // A click with the mouse, or Enter on the day the keyboard has moved to.
  connect(entryCalendar_, &QCalendarWidget::clicked, this, [this](QDate d) { onCalEntriesClicked(d); });
  connect(entryCalendar_, &QCalendarWidget::activated, this, [this](QDate d) { onCalEntriesClicked(d); });

  setTabOrder(specificDateEdit_, gotoDateButton_);
  setTabOrder(gotoDateButton_, firstEntryButton_);
  setTabOrder(firstEntryButton_, lastEntryButton_);
  setTabOrder(lastEntryButton_, cancelButton_);
  setTabOrder(cancelButton_, bookmarksList_);
  setTabOrder(bookmarksList_, entryCalendar_);
}

void GotoDialog::placeControls() {
  setFixedSize(TwipsSize(kWidth, kHeight));
  PlaceTwips(specificDateLabel_, kMargin, kMargin, kColumnWidth, kLabelHeight);
  PlaceTwips(specificDateEdit_, kMargin, kBoxTop, kColumnWidth, kBoxHeight);
  PlaceTwips(gotoDateButton_, kMargin, kButtonRow1, kButtonWidth, kButtonHeight);
  PlaceTwips(firstEntryButton_, kButtonColumn2, kButtonRow1, kButtonWidth, kButtonHeight);
  PlaceTwips(lastEntryButton_, kMargin, kButtonRow2, kButtonWidth, kButtonHeight);
  PlaceTwips(cancelButton_, kButtonColumn2, kButtonRow2, kButtonWidth, kButtonHeight);
  PlaceTwips(bookmarksLabel_, kMargin, kListLabelTop, kColumnWidth, kLabelHeight);
  PlaceTwips(bookmarksList_, kMargin, kListTop, kColumnWidth, kHeight - kListTop - kMargin);
  PlaceTwips(entryCalendar_, kCalendarLeft, kMargin, kWidth - kCalendarLeft - kMargin, kHeight - 2 * kMargin);
}

void GotoDialog::fillBookmarks() {
  // List line i is table slot i + 1; gotoSelectedBookmark relies on that.
  const OpenDiaryState& s = ctx_.state;
  for (int i = 1; i <= BookmarksInUse(s); ++i)
    bookmarksList_->addItem(ToQString(TrimSpaces(BookmarkSlot(s, i).Name)));
}

void GotoDialog::activate() {
  if (BookmarksInUse(ctx_.state) == 0) bookmarksList_->setEnabled(false);
  if (!markCalendar()) return;
  // Each page the user turns to is marked when it is shown.
  connect(entryCalendar_, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
    if (!finished_) markShownMonth(year, month);
  });
  specificDateEdit_->setFocus();
}

bool GotoDialog::markCalendar() {
  return markShownMonth(entryCalendar_->yearShown(), entryCalendar_->monthShown());
}

bool GotoDialog::markShownMonth(int year, int month) {
  // The page shows six weeks around the month: the days of the weeks before
  // and after it are marked too. Only those days' records are read, through
  // the date search, so a page costs the same in a diary of any size.
  const QDate first_of_month(year, month, 1);
  if (!first_of_month.isValid()) return true;
  const QDate from_day = first_of_month.addDays(-7);
  const QDate to_day = first_of_month.addDays(6 * 7 + 7);
  if (markedPages_.contains(year * 12 + month)) return true;
  const Date from{from_day.year(), from_day.month(), from_day.day()};
  const Date to{to_day.year(), to_day.month(), to_day.day()};
  const Result<std::vector<DatedRecord>> read = ReadEntryDatesBetween(ctx_.state, ctx_.env(), from, to);
  if (!read.ok()) {
    failed(read.code());
    return false;
  }
  const std::vector<DatedRecord>& entries = *read;
  QTextCharFormat entry;
  entry.setFontWeight(QFont::Bold);
  for (const DatedRecord& e : entries) {
    const QDate day = ToQDate(e.date);
    if (entryDays_.contains(day)) continue;
    entryDays_.insert(day);
    entryCalendar_->setDateTextFormat(day, entry);
  }
  // Bookmarks name records; a record the diary no longer counts marks nothing,
  // and one outside the page waits for its own page.
  const OpenDiaryState& s = ctx_.state;
  for (int i = 1; i <= BookmarksInUse(s); ++i) {
    const int record = BookmarkRecordNumber(BookmarkSlot(s, i));
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [record](const DatedRecord& e) { return e.record == record; });
    if (found == entries.end()) continue;
    const QDate day = ToQDate(found->date);
    QTextCharFormat marked = entry;
    marked.setBackground(bookmarkColours_.background);
    marked.setForeground(bookmarkColours_.text);
    marked.setToolTip(ToQString(TrimSpaces(BookmarkSlot(s, i).Name)));
    // The first bookmark of a day names it, as the main window shows it.
    if (!bookmarkDays_.contains(day)) entryCalendar_->setDateTextFormat(day, marked);
    bookmarkDays_.insert(day);
  }
  markedPages_.insert(year * 12 + month);
  return true;
}

void GotoDialog::onTxtSpecificDateChanged() {
  gotoDateButton_->setEnabled(!specificDateEdit_->text().isEmpty());
}

void GotoDialog::onCmdGotoFirstClicked() {
  ctx_.state.RecordNumber = 2;
  Finished();
}

void GotoDialog::onCmdGotoLastClicked() {
  ctx_.state.RecordNumber = 0;
  Finished();
}

void GotoDialog::onCalEntriesClicked(const QDate& day) {
  if (finished_) return;
  // An unmarked day only fills the box: Date then shows the latest entry
  // before it. A marked day is gone to at once.
  specificDateEdit_->setText(day.toString(QStringLiteral("MM-dd-yyyy")));
  if (entryDays_.contains(day)) GotoADate();
}

void GotoDialog::GotoADate() {
  if (finished_) return;
  OpenDiaryState& s = ctx_.state;
  const std::string text = FromQString(specificDateEdit_->text());
  // A name is tried before the text is taken for a date.
  if (const int slot = BookmarkContaining(s, text); slot > 0) {
    s.RecordNumber = BookmarkRecordNumber(BookmarkSlot(s, slot));
    Finished();
    return;
  }
  const std::optional<Date> wanted = ParseUserDate(text);
  if (!wanted) {
    ctx_.messages().show(find::msg::go_to::InvalidDate());
    specificDateEdit_->setFocus();
    return;
  }
  const Result<int> record = SearchDiaryForDate(s, ctx_.env(), *wanted);  // the file is closed on return
  if (!record.ok()) {
    failed(record.code());
    return;
  }
  s.RecordNumber = *record;
  Finished();
}

void GotoDialog::gotoSelectedBookmark() {
  if (finished_) return;
  const QList<QListWidgetItem*> selected = bookmarksList_->selectedItems();
  // Enter with nothing selected names no bookmark; it does nothing rather
  // than jump to the current day.
  if (selected.isEmpty()) return;
  const int slot = bookmarksList_->row(selected.front()) + 1;
  if (slot < 1 || slot > BookmarksInUse(ctx_.state)) return;
  ctx_.state.RecordNumber = BookmarkRecordNumber(BookmarkSlot(ctx_.state, slot));
  Finished();
}

void GotoDialog::Finished() {
  if (finished_) return;
  finished_ = true;
  repaintMain();
  hide();
  accept();
  // A failure has been shown and has closed the diary.
  AlreadyReported(ReadCurrentEntry(ctx_));
}

void GotoDialog::failed(int code) {
  finished_ = true;
  hide();
  repaintMain();
  reject();
  ReportDataFileFailure(ctx_, code);
}

bool GotoDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter is taken in the date box and in the list; it reaches no button.
  if (watched == specificDateEdit_ && IsEnterKey(event)) {
    GotoADate();
    return true;
  }
  if (watched == bookmarksList_ && IsEnterKey(event)) {
    gotoSelectedBookmark();
    return true;
  }
  // Tabbing in shows a focus on a line without selecting it, and Down or Up
  // cannot select the only one; the line that shows the focus is selected,
  // so Enter goes to the bookmark the user sees.
  if (watched == bookmarksList_ && event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
        bookmarksList_->selectedItems().isEmpty() && bookmarksList_->count() > 0)
      bookmarksList_->setCurrentRow(std::max(bookmarksList_->currentRow(), 0));
  }
  return QDialog::eventFilter(watched, event);
}

void GotoDialog::repaintMain() {
  ctx_.mainWindow().repaintMain();
}

}  // namespace qb
