/*
 * Draws two charts of writing statistics: a year as a grid of day squares shaded by words written,
 * and twelve bars for the months. In YearMap, painting, mouse and keys share one geometry built
 * from the font and the cell size, and the day with the focus is changed through setFocusDay(),
 * which repaints and signals. Until setYear() has supplied a year, painting and input do nothing.
 * MonthBars only scales the twelve totals it was given to its height.
 */
#include "find/statistics_charts.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "data/writing_statistics.h"
#include "platform/qt/keys.h"

namespace qb {

namespace {

constexpr int kGap = 2;     // between two squares
// A leap year that starts on a Sunday needs them all: its last day has index 365 + 6 = 371, which
// is column 53 counted from 0.
constexpr int kWeeks = 54;  // the most columns a year can touch

Date ToDate(QDate d) {
  return Date{d.year(), d.month(), d.day()};
}

// Linear blend of the three colour channels: t = 0 gives a, t = 1 gives b. Alpha is not carried
// over.
QColor Mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace

// Shade 0 is the plain base; 1 to 4 mix in 2/5, 3/5, 4/5 and all of the highlight colour, and
// higher shades count as 4.
QColor ShadeColour(const QPalette& palette, int shade) {
  const QColor base = palette.color(QPalette::Base);
  if (shade <= 0) return base;
  // The faintest shade still stands apart from the base on a dark scheme.
  return Mix(base, palette.color(QPalette::Highlight), (std::min(shade, 4) + 1) / 5.0);
}

// ---- YearMap -----------------------------------------------------------------

YearMap::YearMap(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// The statistics are not copied: the pointer is kept and read at each painting, so the object must
// outlive its use here. A focus day outside the year becomes 1 January.
void YearMap::setYear(int year, const WritingStatistics* stats, QDate focus) {
  year_ = year;
  stats_ = stats;
  most_ = stats != nullptr ? stats->mostWordsInADay(year) : 0;
  if (!focus.isValid() || focus.year() != year) focus = QDate(year, 1, 1);
  // Cleared so that setFocusDay() neither skips an unchanged day nor looks up the old day's square
  // in the new year's grid; the signal therefore goes out for any valid year.
  focus_ = QDate();
  setFocusDay(focus);
  update();
}

void YearMap::setFocusDay(QDate day) {
  if (!day.isValid() || day.year() != year_ || day == focus_) return;
  const QDate before = focus_;
  focus_ = day;
  // The focus ring is drawn outside the square, so the gap around it has to be repainted too.
  if (before.isValid()) update(squareOf(before).adjusted(-kGap, -kGap, kGap, kGap));
  update(squareOf(day).adjusted(-kGap, -kGap, kGap, kGap));
  emit focusDayChanged(day);
}

// The step from one square to the next, gap included. With a font 16 pixels high it is 12 + 2 =
// 14; a largest cell of 30 leaves it at 14, one of 5 gives 9, and 0 sets no limit.
int YearMap::cell() const {
  const int own = std::max(9, fontMetrics().height() * 3 / 4) + kGap;
  // A square smaller than 7 pixels cannot show its shade or the focus ring.
  return largest_cell_ > 0 ? std::clamp(largest_cell_, 7 + kGap, own) : own;
}

void YearMap::setLargestCell(int pixels) {
  largest_cell_ = pixels;
  updateGeometry();
  update();
}

int YearMap::columnCount() {
  return kWeeks;
}

int YearMap::left() const {
  const QLocale locale;
  int widest = 0;
  for (int d = 1; d <= 7; ++d)
    widest = std::max(widest, fontMetrics().horizontalAdvance(locale.dayName(d, QLocale::ShortFormat)));
  return widest + 6;
}

int YearMap::top() const {
  return fontMetrics().height() + 4;
}

QSize YearMap::sizeHint() const {
  return {left() + kWeeks * cell() + kGap, top() + 7 * cell() + kGap};
}

// The day must lie in year_, which supplies the offset. If 1 January is a Wednesday the offset is
// 2, so Monday the 6th has index 5 + 2 = 7: column 1, row 0.
QPoint YearMap::gridOf(QDate day) const {
  // A column a week from Monday, a row a weekday; the first column holds 1
  // January and the days of its week before it stay empty.
  const int offset = QDate(year_, 1, 1).dayOfWeek() - 1;
  const int index = day.dayOfYear() - 1 + offset;
  return {index / 7, day.dayOfWeek() - 1};
}

QRect YearMap::squareOf(QDate day) const {
  const QPoint g = gridOf(day);
  const int c = cell();
  return {left() + g.x() * c + kGap, top() + g.y() * c + kGap, c - kGap, c - kGap};
}

// The reverse of gridOf(), giving an invalid date for a point on no day.
QDate YearMap::dayAt(QPoint p) const {
  if (year_ == 0) return {};
  const int c = cell();
  // Tested before dividing, because integer division would round a point just left of or above the
  // grid into column or row 0.
  if (p.x() < left() || p.y() < top()) return {};
  const int column = (p.x() - left()) / c;
  const int row = (p.y() - top()) / c;
  if (row > 6 || column >= kWeeks) return {};
  const int offset = QDate(year_, 1, 1).dayOfWeek() - 1;
  const QDate day = QDate(year_, 1, 1).addDays(column * 7 + row - offset);
  // Empty cells fall into a neighbouring year: with an offset of 2 the top left one is 30
  // December. The square test turns away points in the gaps.
  if (day.year() != year_ || !squareOf(day).contains(p)) return {};
  return day;
}

// No entry gives 0, while an entry without words still gives 1. With a busiest day of 1000 words,
// 333 words give 1, 334 give 2, 667 give 3, and only 1000 gives 4. The long long factor keeps the
// product from overflowing.
int YearMap::shadeOf(QDate day) const {
  if (stats_ == nullptr || !day.isValid()) return 0;
  const EntryWords* e = stats_->entryOn(ToDate(day));
  if (e == nullptr) return 0;
  if (most_ <= 0) return 1;
  return 1 + static_cast<int>((3LL * e->words) / most_);
}

void YearMap::paintEvent(QPaintEvent*) {
  if (year_ == 0) return;
  QPainter p(this);
  const QPalette& pal = palette();
  const QLocale locale;
  p.setPen(pal.color(QPalette::WindowText));
  // The weekday names of the first, third and fifth rows, and each month's
  // name above the week of its first day.
  const int c = cell();
  for (int row : {0, 2, 4})
    p.drawText(QRect(0, top() + row * c, left() - 4, c), Qt::AlignRight | Qt::AlignVCenter,
               locale.dayName(row + 1, QLocale::ShortFormat));
  for (int m = 1; m <= 12; ++m) {
    const QDate first(year_, m, 1);
    const int x = left() + gridOf(first).x() * c + kGap;
    p.drawText(QRect(x, 0, 4 * c, top()), Qt::AlignLeft | Qt::AlignVCenter,
               locale.standaloneMonthName(m, QLocale::ShortFormat));
  }
  const QColor outline = pal.color(QPalette::Mid);
  for (QDate d(year_, 1, 1); d.year() == year_; d = d.addDays(1)) {
    const QRect r = squareOf(d);
    const int shade = shadeOf(d);
    p.fillRect(r, ShadeColour(pal, shade));
    if (shade == 0) {
      p.setPen(outline);
      // With a one-pixel pen drawRect() covers one pixel more than the rectangle's size, hence the
      // -1.
      p.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }
  // Drawn after all the squares, so that no neighbour is painted over the ring.
  if (focus_.isValid() && hasFocus()) {
    QPen pen(pal.color(QPalette::WindowText));
    pen.setWidth(2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(squareOf(focus_).adjusted(-1, -1, 0, 0));
  }
}

void YearMap::mousePressEvent(QMouseEvent* e) {
  const QDate day = dayAt(e->position().toPoint());
  if (!day.isValid()) return;
  setFocus(Qt::MouseFocusReason);
  setFocusDay(day);
  // Any button moves the focus, but only the left one chooses the day, after the focus has moved.
  if (e->button() == Qt::LeftButton) emit dayChosen(day);
}

void YearMap::keyPressEvent(QKeyEvent* e) {
  if (year_ == 0) return QWidget::keyPressEvent(e);
  // The focus moves as the picture is laid out: up and down to the day
  // before and after, left and right a week, within the year shown.
  int step = 0;
  switch (e->key()) {
    case Qt::Key_Up:
      step = -1;
      break;
    case Qt::Key_Down:
      step = 1;
      break;
    case Qt::Key_Left:
      step = -7;
      break;
    case Qt::Key_Right:
      step = 7;
      break;
    case Qt::Key_Home:
      setFocusDay(QDate(year_, 1, 1));
      return;
    case Qt::Key_End:
      setFocusDay(QDate(year_, 12, 31));
      return;
    case Qt::Key_Space:
      emit dayChosen(focus_);
      return;
    default:
      if (IsEnterKey(e)) {
        emit dayChosen(focus_);
        return;
      }
      QWidget::keyPressEvent(e);
      return;
  }
  const QDate to = focus_.addDays(step);
  // A step out of the year stops at its edge: left from 3 January goes to 1 January, right from 28
  // December to the 31st.
  setFocusDay(to.year() == year_ ? to : (step < 0 ? QDate(year_, 1, 1) : QDate(year_, 12, 31)));
}

void YearMap::changeEvent(QEvent* e) {
  // The cell size and the label margins come from the font, so the size hint changes with it.
  if (e->type() == QEvent::FontChange) updateGeometry();
  QWidget::changeEvent(e);
}

// ---- MonthBars ---------------------------------------------------------------

MonthBars::MonthBars(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void MonthBars::setWords(const std::array<long long, 12>& words) {
  words_ = words;
  update();
}

QSize MonthBars::sizeHint() const {
  const QFontMetrics fm = fontMetrics();
  const QLocale locale;
  int widest = 0;
  for (int m = 1; m <= 12; ++m)
    widest = std::max(widest, fm.horizontalAdvance(locale.standaloneMonthName(m, QLocale::NarrowFormat)));
  return {12 * std::max(widest + 6, fm.height()), fm.height() * 6};
}

// Month is 1 to 12. Heights are relative to the largest month and rounded up, so that a month with
// few words still shows: with an area of 60 and a maximum of 30000, one word gives (60 + 29999) /
// 30000 = 1 pixel. A year without words gives bars of height 0.
QRect MonthBars::barOf(int month) const {
  const int column = width() / 12;
  const int area = height() - fontMetrics().height() - 4;
  const long long most = *std::max_element(words_.begin(), words_.end());
  const long long w = words_[static_cast<size_t>(month - 1)];
  const int h = most > 0 ? static_cast<int>((area * w + most - 1) / most) : 0;
  return {(month - 1) * column + 2, area - h, column - 4, h};
}

void MonthBars::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPalette& pal = palette();
  const QLocale locale;
  const int column = width() / 12;
  // Column and area must be worked out as in barOf(), or the bars leave the base line and their
  // letters.
  const int area = height() - fontMetrics().height() - 4;
  p.setPen(pal.color(QPalette::Mid));
  p.drawLine(0, area, width(), area);
  for (int m = 1; m <= 12; ++m) {
    p.fillRect(barOf(m), pal.color(QPalette::Highlight));
    p.setPen(pal.color(QPalette::WindowText));
    p.drawText(QRect((m - 1) * column, area + 2, column, fontMetrics().height()), Qt::AlignHCenter,
               locale.standaloneMonthName(m, QLocale::NarrowFormat));
  }
}

}  // namespace qb
