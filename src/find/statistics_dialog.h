#pragma once
// frmStatistics: a year of the open diary at a glance. One pass over every
// entry (the search's block reader, every stored byte checked) gives the
// words of each day; the window shows a year as a square a day, shaded by
// those words, with the year's entries, words, longest run of days in a row,
// the current run and the words of each month. A click, Enter or Space on a
// day with an entry closes the window and shows that entry, as the go-to
// dialog does. The diary file is never changed.

#include <QDialog>
#include <memory>

#include "data/writing_statistics.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/progress_gauge.h"
#include "ui/context.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace qb {

class MonthBars;
class YearMap;

class StatisticsDialog : public QDialog, public Activatable {
 public:
  // Diaries with at least this many entries show the gauge while they are
  // read.
  static constexpr int kGaugeEntries = 1000;

  explicit StatisticsDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~StatisticsDialog() override;

  // Reads the diary (a failure is reported and closes the diary), then
  // shows the year of the shown entry.
  void activate() override;

  const WritingStatistics& statistics() const { return stats_; }
  int shownYear() const { return year_; }
  void showYear(int year);
  // Goes to the entry of `day` when it has one; otherwise only moves the
  // focus square there.
  void chooseDay(QDate day);

 private:
  void buildControls();
  void fillYears();
  void describeDay(QDate day);
  void fitTheScreen();
  void failed(int code);
  void repaintMain();

  AppContext& ctx_;
  WritingStatistics stats_;
  int year_ = 0;
  bool finished_ = false;
  QLabel* yearLabel_ = nullptr;
  QComboBox* yearCombo_ = nullptr;
  QLabel* daysLabel_ = nullptr;
  YearMap* yearMap_ = nullptr;
  QLabel* dayLabel_ = nullptr;
  QLabel* entriesValueLabel_ = nullptr;
  QLabel* wordsValueLabel_ = nullptr;
  QLabel* longestRunValueLabel_ = nullptr;
  QLabel* currentRunValueLabel_ = nullptr;
  QLabel* monthsLabel_ = nullptr;
  MonthBars* monthBars_ = nullptr;
  QLabel* gaugeLabel_ = nullptr;
  QProgressBar* gaugeBar_ = nullptr;
  std::unique_ptr<ProgressGauge> gauge_;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace qb
