#pragma once
// The two pictures of the statistics window, drawn with QPainter in the
// palette's colours: a year as a square a day (a column a week, a row a
// weekday), shaded by the words written that day, with a focus square the
// arrow keys move; and the words of each month as bars.

#include <QDate>
#include <QWidget>
#include <array>

namespace qb {

class WritingStatistics;

class YearMap : public QWidget {
  Q_OBJECT
 public:
  explicit YearMap(QWidget* parent = nullptr);

  // Shows year `year` of `stats` (kept by the caller while shown), with the
  // focus square on `focus` (moved into the year when outside it).
  void setYear(int year, const WritingStatistics* stats, QDate focus);
  QDate focusDay() const { return focus_; }
  void setFocusDay(QDate day);
  // The day under a point of the widget; invalid between squares or outside
  // the year.
  QDate dayAt(QPoint p) const;
  // Where a day's square is drawn.
  QRect squareOf(QDate day) const;
  // 0 for a day without an entry, else 1..4 by its share of the year's
  // busiest day.
  int shadeOf(QDate day) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  // Squares no larger than this many pixels (gap included), so that the year
  // fits a narrow screen at a large font; 0 for the font's own size.
  void setLargestCell(int pixels);
  int cellSize() const { return cell(); }
  static int columnCount();

 signals:
  void focusDayChanged(QDate day);
  // A click, or Enter or Space, on a day; the window decides whether it has
  // an entry to go to.
  void dayChosen(QDate day);

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  int cell() const;  // a square and the gap after it, from the font
  int left() const;  // room for the weekday names
  int top() const;   // room for the month names
  // The column (week) and row (weekday) of a day of the shown year.
  QPoint gridOf(QDate day) const;

  int year_ = 0;
  const WritingStatistics* stats_ = nullptr;
  QDate focus_;
  int most_ = 0;
  int largest_cell_ = 0;
};

class MonthBars : public QWidget {
 public:
  explicit MonthBars(QWidget* parent = nullptr);
  void setWords(const std::array<long long, 12>& words);
  const std::array<long long, 12>& words() const { return words_; }
  // The bar of month m (1..12).
  QRect barOf(int month) const;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::array<long long, 12> words_{};
};

// The colour of a shade 1..4: the palette's highlight over its base, stronger
// with each step; 0 is the base itself (an empty day).
QColor ShadeColour(const QPalette& palette, int shade);

}  // namespace qb
