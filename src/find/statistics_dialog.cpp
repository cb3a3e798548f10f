/*
 * Builds a window of writing figures for one year at a time, from a single read of the open diary.
 * The controls are laid out once in the constructor; activate() then fills stats_, and every later
 * change of year or day is answered from that memory without reading the diary again. Picking a
 * year runs showYear(), which refreshes the figures, the bars and the map, while moving the map's
 * focus square runs describeDay(). The window ends by choosing a day with an entry, by a failed
 * read or by a plain close; the first two set finished_, which turns later activations and choices
 * into no-ops.
 */
#include "find/statistics_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "data/entries.h"
#include "data/failure.h"
#include "find/statistics_charts.h"
#include "find/statistics_messages.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/report.h"

namespace qb {

namespace {

QString Latin(const char* text) {
  return Translated(text);
}

// Only exactly 1 takes the singular text, so 0 reads as "0 days". The number is put into the
// text's %1 already formatted for the locale, so 12345 may appear with a group separator.
QString Counted(long long n, const char* one, const char* many) {
  return Latin(n == 1 ? one : many).arg(QLocale().toString(n));
}

QDate ToQDate(const Date& d) {
  return {d.year, d.month, d.day};
}

}  // namespace

StatisticsDialog::StatisticsDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmStatistics"));
  setWindowTitle(Latin(find::msg::statistics::kCaption));
  setModal(true);
  buildControls();
}

StatisticsDialog::~StatisticsDialog() = default;

void StatisticsDialog::buildControls() {
  yearLabel_ = MakeLabel(this, "lblYear", find::msg::statistics::kYearLabel);
  yearCombo_ = new QComboBox(this);
  yearCombo_->setObjectName(QStringLiteral("cboYear"));
  LabelFor(yearLabel_, yearCombo_);
  daysLabel_ = MakeLabel(this, "lblDays", find::msg::statistics::kDaysLabel);
  yearMap_ = new YearMap(this);
  yearMap_->setObjectName(QStringLiteral("picYear"));
  // The buddy link lets the mnemonic in the label's text move the keyboard focus to the map.
  daysLabel_->setBuddy(yearMap_);
  dayLabel_ = MakeLabel(this, "lblDay", "");
  dayLabel_->setWordWrap(true);

  // The figures start empty, since the diary has not been read yet; showYear() fills them. They
  // can be selected with the mouse for copying.
  auto value = [this](const char* name) {
    QLabel* l = MakeLabel(this, name, "");
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
  };
  QLabel* lblEntries = MakeLabel(this, "lblEntries", find::msg::statistics::kEntriesLabel);
  entriesValueLabel_ = value("lblEntriesValue");
  QLabel* lblWords = MakeLabel(this, "lblWords", find::msg::statistics::kWordsLabel);
  wordsValueLabel_ = value("lblWordsValue");
  QLabel* lblLongestRun = MakeLabel(this, "lblLongestRun", find::msg::statistics::kLongestRunLabel);
  longestRunValueLabel_ = value("lblLongestRunValue");
  QLabel* lblCurrentRun = MakeLabel(this, "lblCurrentRun", find::msg::statistics::kCurrentRunLabel);
  currentRunValueLabel_ = value("lblCurrentRunValue");
  monthsLabel_ = MakeLabel(this, "lblMonths", find::msg::statistics::kMonthsLabel);
  monthBars_ = new MonthBars(this);
  monthBars_->setObjectName(QStringLiteral("picMonths"));
  monthBars_->setAccessibleName(Latin(find::msg::statistics::kMonthsLabel));
  gaugeLabel_ = MakeLabel(this, "lblGaugeStatistics", find::msg::statistics::kGaugeLabel);
  gaugeBar_ = new QProgressBar(this);
  gaugeBar_->setObjectName(QStringLiteral("GaugeStatistics"));
  gaugeBar_->setAccessibleName(Latin(find::msg::statistics::kGaugeLabel));
  gauge_ = std::make_unique<ProgressGauge>(gaugeBar_);
  gauge_->setVisible(false);
  gaugeLabel_->hide();
  closeButton_ = MakeButton(this, "cmdStatisticsClose", find::msg::statistics::kClose);

  // Laid out rather than placed: the squares and the figures grow with the
  // font in use, so nothing is clipped at any size.
  auto* figures = new QGridLayout;
  const std::array<std::pair<QLabel*, QLabel*>, 4> rows = {{{lblEntries, entriesValueLabel_},
                                                            {lblWords, wordsValueLabel_},
                                                            {lblLongestRun, longestRunValueLabel_},
                                                            {lblCurrentRun, currentRunValueLabel_}}};
  for (size_t i = 0; i < rows.size(); ++i) {
    figures->addWidget(rows[i].first, static_cast<int>(i), 0);
    figures->addWidget(rows[i].second, static_cast<int>(i), 1);
    // A reader speaks the figure itself, labelled by its heading: named by
    // the heading, the number was never read out.
    rows[i].first->setBuddy(rows[i].second);
    rows[i].second->setAccessibleDescription(rows[i].first->text());
  }
  figures->addWidget(monthsLabel_, 4, 0, 1, 2);
  figures->addWidget(monthBars_, 5, 0, 1, 2);
  // Row 6 holds nothing and takes the spare height, which keeps the figures together at the top
  // when the map's side is taller.
  figures->setRowStretch(6, 1);

  auto* yearRow = new QHBoxLayout;
  yearRow->addWidget(yearLabel_);
  yearRow->addWidget(yearCombo_);
  yearRow->addStretch(1);

  auto* left = new QVBoxLayout;
  left->addLayout(yearRow);
  left->addWidget(daysLabel_);
  left->addWidget(yearMap_);
  left->addWidget(dayLabel_);
  left->addStretch(1);

  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addSpacing(fontMetrics().height());
  body->addLayout(figures);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(gaugeLabel_);
  bottom->addWidget(gaugeBar_, 1);
  bottom->addStretch(0);
  bottom->addWidget(closeButton_);

  auto* all = new QVBoxLayout(this);
  all->addLayout(body);
  all->addLayout(bottom);
  // The window follows its layout's size hint and cannot be resized by hand, so a change in the
  // size of the squares changes the window's width too.
  all->setSizeConstraint(QLayout::SetFixedSize);

  // The activated signal comes only from a choice by the user. Filling the list in fillYears() and
  // selecting a year in showYear() therefore do not call showYear() again.
  connect(yearCombo_, &QComboBox::activated, this,
          [this](int index) { showYear(yearCombo_->itemData(index).toInt()); });
  connect(yearMap_, &YearMap::focusDayChanged, this, [this](QDate d) { describeDay(d); });
  connect(yearMap_, &YearMap::dayChosen, this, [this](QDate d) { chooseDay(d); });
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::reject);
  setTabOrder(yearCombo_, yearMap_);
  setTabOrder(yearMap_, closeButton_);
  // This has to come last: it measures the finished layout.
  fitTheScreen();
}

// At a large font the year's squares alone can be wider than a small
// screen: they give up what the window needs to fit, the rest stays as
// laid out.
void StatisticsDialog::fitTheScreen() {
  // Brings the layout up to date first, because the size hint read next would otherwise not be
  // settled before the window is shown.
  layout()->activate();
  const int over = sizeHint().width() - ScreenRoom(this).width();
  if (over <= 0) return;
  const int columns = YearMap::columnCount();
  // The excess is divided among the columns and rounded up, so that the squares give up at least
  // that much. With 54 columns and 60 pixels too many, (60 + 53) / 54 = 2 pixels go from each
  // square, 108 in all; rounding down would take 1 and leave 6 too many.
  yearMap_->setLargestCell(yearMap_->cellSize() - (over + columns - 1) / columns);
  layout()->activate();
}

void StatisticsDialog::activate() {
  if (finished_) return;
  OpenDiaryState& s = ctx_.state;
  const bool long_diary = s.EntryCount >= kGaugeEntries;
  if (long_diary) {
    gauge_->setMax(s.EntryCount + 1);
    gauge_->setValue(0);
    gauge_->setVisible(true);
    gaugeLabel_->show();
    // The read below keeps the event loop waiting, so the gauge and its label are painted now; an
    // ordinary update would not show until the read was over. The gauge repaints itself at each
    // step for the same reason.
    repaint();
  }
  const Status st = GatherWritingStatistics(
      s, ctx_.env(),
      [&](int record) {
        if (!long_diary) return;
        gauge_->setValue(record);
        gauge_->repaint();
      },
      &stats_);
  gauge_->setVisible(false);
  gaugeLabel_->hide();
  if (!st.ok()) {
    failed(st.code());
    return;
  }
  fillYears();
  yearMap_->setFocus();
}

void StatisticsDialog::fillYears() {
  const Date today = ctx_.clock().Today();
  const int last = today.year;
  // Without a first year the list holds just the current one. The upper limit matters when the
  // clock is behind the entries: with a first year of 2031 and today in 2030, first becomes 2030
  // and the list still has one line.
  const int first = std::min(stats_.firstYear().value_or(last), last);
  yearCombo_->clear();
  for (int y = first; y <= last; ++y) yearCombo_->addItem(QString::number(y), y);
  // The year of the entry shown in the main window, when the chooser has it.
  const auto shown = ParseDiaryDate(ctx_.state.EntryDate);
  const int year = shown && shown->year >= first && shown->year <= last ? shown->year : last;
  showYear(year);
}

void StatisticsDialog::showYear(int year) {
  year_ = year;
  // A year outside the list is still shown, with the chooser left as it was.
  const int index = yearCombo_->findData(year);
  if (index >= 0) yearCombo_->setCurrentIndex(index);
  const YearSummary y = stats_.year(year);
  entriesValueLabel_->setText(QLocale().toString(y.entries));
  wordsValueLabel_->setText(QLocale().toString(y.words));
  const Date today = ctx_.clock().Today();
  // Counted from today, not from the year on show, so this figure stays the same whichever year is
  // chosen.
  const int current = stats_.currentRun(today);
  // On New Year's Day, before its entry, the run still going ends in the old
  // year; it is this year's run all the same.
  const int longest = year == today.year ? std::max(y.longest_run, current) : y.longest_run;
  longestRunValueLabel_->setText(Counted(longest, find::msg::statistics::kDay, find::msg::statistics::kDays));
  currentRunValueLabel_->setText(Counted(current, find::msg::statistics::kDay, find::msg::statistics::kDays));
  std::array<long long, 12> months{};
  QStringList described;
  for (size_t m = 0; m < 12; ++m) {
    months[m] = y.month_words[m];
    described << QLocale().standaloneMonthName(static_cast<int>(m) + 1) + QStringLiteral(": ") +
                     Counted(months[m], find::msg::statistics::kWord, find::msg::statistics::kWords);
  }
  monthBars_->setWords(months);
  monthBars_->setAccessibleDescription(described.join(QStringLiteral(", ")));
  yearMap_->setAccessibleName(Latin(find::msg::statistics::kDaysOf).arg(year));
  // The focus square starts on the shown entry's day, else on the year's
  // first entry.
  QDate focus;
  if (const auto shown = ParseDiaryDate(ctx_.state.EntryDate); shown && shown->year == year)
    focus = ToQDate(*shown);
  // A focus already set by the shown entry ends the loop at once. In a year without entries it
  // stays invalid, and the map settles on a day of its own.
  for (const EntryWords& e : stats_.entries()) {
    if (focus.isValid()) break;
    if (e.date.year == year) focus = ToQDate(e.date);
  }
  yearMap_->setYear(year, &stats_, focus);
  // The day is read back from the map, since the one passed in may have been moved into the year.
  describeDay(yearMap_->focusDay());
}

void StatisticsDialog::describeDay(QDate day) {
  if (!day.isValid()) return;
  QString text = QLocale().toString(day, QLocale::LongFormat) + QStringLiteral(": ");
  if (const EntryWords* e = stats_.entryOn(Date{day.year(), day.month(), day.day()}))
    text += Counted(e->words, find::msg::statistics::kWord, find::msg::statistics::kWords);
  else
    text += Latin(find::msg::statistics::kNoEntry);
  dayLabel_->setText(text);
  yearMap_->setAccessibleDescription(text + QLatin1Char(' ') + Latin(find::msg::statistics::kGoHint));
  yearMap_->setToolTip(Latin(find::msg::statistics::kGoHint));
}

void StatisticsDialog::chooseDay(QDate day) {
  if (finished_ || !day.isValid()) return;
  const EntryWords* e = stats_.entryOn(Date{day.year(), day.month(), day.day()});
  if (e == nullptr) {
    yearMap_->setFocusDay(day);
    return;
  }
  // As the go-to dialog finishes: the main window repainted, this window
  // gone, then the entry read for the main window to show.
  finished_ = true;
  // Set before the read at the end, which is given no record of its own and works from the shared
  // state.
  ctx_.state.RecordNumber = e->record;
  repaintMain();
  hide();
  accept();
  AlreadyReported(ReadCurrentEntry(ctx_));
}

// Marks the window finished and takes it off the screen before the report, so the message appears
// over the repainted main window.
void StatisticsDialog::failed(int code) {
  finished_ = true;
  hide();
  repaintMain();
  reject();
  ReportDataFileFailure(ctx_, code);
}

void StatisticsDialog::repaintMain() {
  ctx_.mainWindow().repaintMain();
}

}  // namespace qb
