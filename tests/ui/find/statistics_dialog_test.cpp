/*
 * Drives the writing statistics window over small diaries and checks its figures, its year map,
 * its keyboard and mouse handling and what it leaves in the state. A StatisticsTest opens a diary
 * in the fixture first and then calls Run, which builds the dialog and works it from a handler of
 * the runner; stayedOpen, result and the state are read after that. Many expected numbers come
 * from kTwoYears with the clock at 03-15-1996, so a change to an entry there changes counts, runs,
 * shades and record numbers together. The shade and font tests need neither a diary nor a runner.
 */
#include "find/statistics_dialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "data/date_search.h"
#include "data/messages.h"
#include "find/statistics_charts.h"
#include "find_fixture.h"
#include "support/daily_dates.h"
#include "support/qt_keys.h"
#include "support/qt_screenshot.h"
#include "support/replace_record.h"
#include "ui/desktop/every_window.h"

namespace qb::test {
namespace {

// The window in the walk every window takes (contrast, accessible names,
// focus, languages, fonts), registered beside its own tests.
const SceneRegistration kScene{OnOpenDiary<StatisticsDialog>("frmStatistics")};

// Entries over two years; today is 03-15-1996 (the fixture's clock).
const std::vector<std::pair<std::string, std::string>> kTwoYears = {
    {"12-30-1995", "Almost the new year."},                      // record 2, 4 words
    {"12-31-1995", "Last day."},                                 // record 3, 2 words
    {"01-01-1996", "A new year, a new diary page."},             // record 4, 7 words
    {"03-04-1996", "Monday."},                                   // record 5, 1 word
    {"03-13-1996", "Three days\r\nin a row now."},               // record 6, 6 words
    {"03-14-1996", "Two."},                                      // record 7, 1 word
    {"03-15-1996", "Today I wrote a little more than usual."}};  // record 8, 8 words

class StatisticsTest : public ::testing::Test {
 protected:
  // Runs the window on the open diary; `drive` works it and must close it.
  void Run(const std::function<void(StatisticsDialog&)>& drive) {
    // The handler runs while the window is open. Whether `drive` closed it is noted first, because
    // the reject() after it closes a window that was left open and would hide the difference.
    // `result` is taken once run() has returned, when the dialog has its final code.
    StatisticsDialog dlg(f.ctx);
    f.runner.on(QStringLiteral("frmStatistics"), [&](QDialog& d) {
      drive(static_cast<StatisticsDialog&>(d));
      stayedOpen = d.isVisible();
      if (d.isVisible()) d.reject();
    });
    f.runner.run(dlg);
    result = dlg.result();
  }
  static YearMap* Map(QDialog& d) { return child<YearMap>(d, "picYear"); }
  static QString Text(QDialog& d, const char* name) { return child<QLabel>(d, name)->text(); }

  FindFixture f;
  bool stayedOpen = false;
  // -1 is neither Rejected (0) nor Accepted (1), so a run that did not reach its end is not taken
  // for one of them.
  int result = -1;
};

TEST_F(StatisticsTest, ShowsTheYearOfTheShownEntryWithItsFigures) {
  f.OpenDiary(kTwoYears);
  Run([&](StatisticsDialog& d) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Writing Statistics"));
    auto* years = child<QComboBox>(d, "cboYear");
    ASSERT_EQ(years->count(), 2);
    EXPECT_EQ(years->itemText(0), QStringLiteral("1995"));
    EXPECT_EQ(years->itemText(1), QStringLiteral("1996"));
    EXPECT_EQ(years->currentText(), QStringLiteral("1996"));
    // Five of the seven entries are from 1996, with 7 + 1 + 6 + 1 + 8 = 23 words. March 13th to
    // 15th is a run of 3 days that reaches today, so the longest and the current run agree.
    EXPECT_EQ(Text(d, "lblEntriesValue"), QStringLiteral("5"));
    EXPECT_EQ(Text(d, "lblWordsValue"), QStringLiteral("23"));
    EXPECT_EQ(Text(d, "lblLongestRunValue"), QStringLiteral("3 days"));
    EXPECT_EQ(Text(d, "lblCurrentRunValue"), QStringLiteral("3 days"));
    const auto& months = child<MonthBars>(d, "picMonths")->words();
    // Index 0 is January, with the 7 words of its one entry; March has 1 + 6 + 1 + 8 = 16.
    EXPECT_EQ(months[0], 7);
    EXPECT_EQ(months[1], 0);
    EXPECT_EQ(months[2], 16);
    // The focus square starts on the shown entry, today's.
    EXPECT_EQ(Map(d)->focusDay(), QDate(1996, 3, 15));
    EXPECT_EQ(QApplication::focusWidget(), Map(d));
    EXPECT_TRUE(Text(d, "lblDay").endsWith(QStringLiteral(": 8 words")));
    // Shades: empty days blank, the busiest day the strongest.
    EXPECT_EQ(Map(d)->shadeOf(QDate(1996, 3, 5)), 0);
    // The 8 words of March 15th are the most in the year and get shade 4. March 4th has a single
    // word and still gets 1, so it can be told from the empty March 5th.
    EXPECT_EQ(Map(d)->shadeOf(QDate(1996, 3, 15)), 4);
    EXPECT_EQ(Map(d)->shadeOf(QDate(1996, 3, 4)), 1);
    SaveScreenshot(d, QStringLiteral("frmStatistics"));

    // The other year, chosen from the keyboard.
    years->setFocus();
    // The years are listed in rising order, so Up goes from 1996 to 1995.
    PressKey(years, Qt::Key_Up);
    EXPECT_EQ(d.shownYear(), 1995);
    EXPECT_EQ(Text(d, "lblEntriesValue"), QStringLiteral("2"));
    EXPECT_EQ(Text(d, "lblWordsValue"), QStringLiteral("6"));
    // 12-30-1995 to 01-01-1996 counts whole in the year it starts in too.
    EXPECT_EQ(Text(d, "lblLongestRunValue"), QStringLiteral("3 days"));
    // A change of year has to move the square, as today is not in 1995. It lands on December 30th,
    // the earlier of that year's two entries.
    EXPECT_EQ(Map(d)->focusDay(), QDate(1995, 12, 30));
    PressKey(child<QPushButton>(d, "cmdStatisticsClose"), Qt::Key_Space);
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(f.state.RecordNumber, 8);  // nothing moved
}

TEST_F(StatisticsTest, ArrowKeysMoveTheFocusSquareAndEnterGoesToTheEntry) {
  f.OpenDiary(kTwoYears);
  Run([&](StatisticsDialog& d) {
    YearMap* map = Map(d);
    struct Step {
      Qt::Key key;
      QDate to;
    };
    // A step starts where the one before ended, beginning at March 15th, so the order of the rows
    // matters. Left and Right move by seven days: March 15th less 7 is March 8th. At January 1st
    // and December 31st the square stays put instead of leaving the year shown.
    const Step steps[] = {
        {Qt::Key_Up, QDate(1996, 3, 14)},                                      // the day before
        {Qt::Key_Down, QDate(1996, 3, 15)},                                    // the day after
        {Qt::Key_Left, QDate(1996, 3, 8)},                                     // a week before
        {Qt::Key_Right, QDate(1996, 3, 15)},                                   // a week after
        {Qt::Key_Home, QDate(1996, 1, 1)},   {Qt::Key_Up, QDate(1996, 1, 1)},  // the year's edge holds
        {Qt::Key_End, QDate(1996, 12, 31)},  {Qt::Key_Right, QDate(1996, 12, 31)},
    };
    for (const Step& s : steps) {
      PressKey(map, s.key);
      EXPECT_EQ(map->focusDay(), s.to) << s.to.toString().toStdString();
    }
    EXPECT_TRUE(Text(d, "lblDay").endsWith(QStringLiteral(": no entry")));
    // Enter on a day without an entry keeps the window open.
    PressKey(map, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    // Home leads back to January 1st, which has an entry. Enter there accepts the dialog, puts
    // record 4 into the state and has the main window repainted.
    PressKey(map, Qt::Key_Home);
    PressKey(map, Qt::Key_Return);
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(f.state.RecordNumber, 4);
  EXPECT_EQ(f.state.EntryDate, "01-01-1996");
  EXPECT_EQ(f.state.EntryText, "A new year, a new diary page.");
  EXPECT_GE(f.main.repaints, 1);
}

// squareOf() finds the square on the map itself, so the click does not depend on the font or the
// size. March 6th has no entry and March 4th has one, which lets one window show both cases: the
// first click leaves it open, the second closes it with record 5 loaded.
TEST_F(StatisticsTest, AClickOnADayWithAnEntryShowsItAsGotoDoes) {
  f.OpenDiary(kTwoYears);
  Run([&](StatisticsDialog& d) {
    YearMap* map = Map(d);
    // A click between entries only moves the focus square.
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, map->squareOf(QDate(1996, 3, 6)).center());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(map->focusDay(), QDate(1996, 3, 6));
    QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, map->squareOf(QDate(1996, 3, 4)).center());
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(f.state.RecordNumber, 5);
  EXPECT_EQ(f.state.EntryText, "Monday.");
}

// A run across New Year: the longest run of the year shown is never shorter
// than the run still going, also on New Year's Day before its entry.
TEST_F(StatisticsTest, TheLongestRunCountsAcrossTheTurnOfTheYear) {
  // These four days make the run of 4 in the second case; January 1st adds the fifth day for the
  // first case.
  const std::vector<std::pair<std::string, std::string>> old_year = {
      {"12-28-1995", "a"}, {"12-29-1995", "b"}, {"12-30-1995", "c"}, {"12-31-1995", "d"}};
  std::vector<std::pair<std::string, std::string>> into_new_year = old_year;
  into_new_year.emplace_back("01-01-1996", "e");
  struct Case {
    const char* label;
    std::vector<std::pair<std::string, std::string>> entries;
    Date today;
    const char* longest;
    const char* current;
  };
  const Case cases[] = {
      {"the day after the run's last entry", into_new_year, {1996, 1, 2}, "5 days", "5 days"},
      {"New Year's Day, its entry still to write", old_year, {1996, 1, 1}, "4 days", "4 days"},
  };
  for (const Case& c : cases) {
    FindFixture fx;
    // The clock is set before the diary is opened and the window is built. Each case has its own
    // fixture, so neither the day nor the diary carries over to the next.
    fx.clock.SetToday(c.today);
    fx.OpenDiary(c.entries);
    StatisticsDialog dlg(fx.ctx);
    fx.runner.on(QStringLiteral("frmStatistics"), [&](QDialog& d) {
      // In the second case 1996 is shown because of today's date, though the entries are all from
      // 1995. A run that ended yesterday still counts as going, so a year without entries shows 4
      // days for both figures.
      EXPECT_EQ(static_cast<StatisticsDialog&>(d).shownYear(), 1996) << c.label;
      EXPECT_EQ(Text(d, "lblLongestRunValue"), QLatin1String(c.longest)) << c.label;
      EXPECT_EQ(Text(d, "lblCurrentRunValue"), QLatin1String(c.current)) << c.label;
      d.reject();
    });
    fx.runner.run(dlg);
  }
}

// Without entries the one year offered comes from the clock. Enter on the map has no entry to go
// to and must leave both the window and the diary open.
TEST_F(StatisticsTest, ADiaryWithoutEntriesShowsAnEmptyYearOfToday) {
  f.OpenDiary({});
  Run([&](StatisticsDialog& d) {
    auto* years = child<QComboBox>(d, "cboYear");
    ASSERT_EQ(years->count(), 1);
    EXPECT_EQ(years->currentText(), QStringLiteral("1996"));
    EXPECT_EQ(Text(d, "lblEntriesValue"), QStringLiteral("0"));
    EXPECT_EQ(Text(d, "lblCurrentRunValue"), QStringLiteral("0 days"));
    PressKey(Map(d), Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    d.reject();
  });
  EXPECT_EQ(f.state.CurrentDiary, 1);
}

TEST_F(StatisticsTest, ALongDiaryShowsTheGaugeWhileItIsRead) {
  std::vector<std::pair<std::string, std::string>> entries;
  const std::vector<std::string> dates = DailyDates(StatisticsDialog::kGaugeEntries, {1993, 1, 1});
  for (const std::string& d : dates) entries.emplace_back(d, "a b c");
  f.OpenDiary(entries, 100);
  Run([&](StatisticsDialog& d) {
    auto* gauge = child<QProgressBar>(d, "GaugeStatistics");
    // The first entry is record 2, so n entries end at record n + 1, which is the gauge's full
    // scale. Maximum and value outlast the reading and can still be checked once the gauge is
    // hidden.
    EXPECT_EQ(gauge->maximum(), StatisticsDialog::kGaugeEntries + 1);
    EXPECT_EQ(gauge->value(), StatisticsDialog::kGaugeEntries + 1);  // painted at the end
    EXPECT_FALSE(gauge->isVisible());                                // and hidden after
    EXPECT_EQ(d.statistics().totalWords(), 3LL * StatisticsDialog::kGaugeEntries);
    d.reject();
  });
}

TEST_F(StatisticsTest, ADamagedRecordIsReportedAndClosesTheDiary) {
  f.OpenDiary(kTwoYears);
  // Set to 1 so that the 0 at the end shows that the failure reset it.
  f.state.BackupOnExit = 1;
  // Record 4 is the entry of 01-01-1996. The new content is put in with the diary's own key and
  // holds no date, and the failure expected is kTypeMismatch, not the kIllegalShift of a byte that
  // cannot be unscrambled.
  test::ReplaceRecordContent(f.state.DiaryPath(1), f.state.ScrambleKey, RecordLength(250), 4,
                             "garbage!!!and more");
  f.messages.expect(data::msg::DataFileFailure(err::kTypeMismatch));
  StatisticsDialog dlg(f.ctx);
  f.runner.run(dlg);  // closed by its activation: no handler runs
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(f.state.BackupOnExit, 0);
}

TEST_F(StatisticsTest, EveryControlHasANameAReaderCanSay) {
  f.OpenDiary(kTwoYears);
  Run([&](StatisticsDialog& d) {
    EXPECT_EQ(Map(d)->accessibleName(), QStringLiteral("Days of 1996"));
    EXPECT_TRUE(Map(d)->accessibleDescription().contains(QStringLiteral("8 words")));
    // The buddy link gives the year box its name for a screen reader and lets the label's mnemonic
    // move the focus to the box.
    EXPECT_EQ(child<QLabel>(d, "lblYear")->buddy(), child<QComboBox>(d, "cboYear"));
    // Each figure is spoken as its number, labelled by its heading.
    for (const auto& [value, heading] :
         {std::pair{"lblEntriesValue", "Entries:"}, std::pair{"lblWordsValue", "Words written:"}}) {
      QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(child<QLabel>(d, value));
      ASSERT_NE(figure, nullptr);
      EXPECT_EQ(figure->text(QAccessible::Name), child<QLabel>(d, value)->text());
      EXPECT_FALSE(figure->text(QAccessible::Name).isEmpty());
      // A relation is a pair whose first part is the interface of the related widget, here the
      // heading. Exactly one is expected, so a figure is not announced under two headings.
      const auto labels = figure->relations(QAccessible::Label);
      ASSERT_EQ(labels.size(), 1) << value;
      EXPECT_EQ(labels.front().first->text(QAccessible::Name), QString::fromLatin1(heading));
    }
    EXPECT_TRUE(child<MonthBars>(d, "picMonths")
                    ->accessibleDescription()
                    .startsWith(QStringLiteral("January: 7 words, February: 0 words, March: 16 words")));
    d.reject();
  });
}

TEST(StatisticsShades, FollowThePaletteInLightAndDark) {
  QPalette light;
  light.setColor(QPalette::Base, Qt::white);
  light.setColor(QPalette::Highlight, QColor(0, 0, 255));
  QPalette dark;
  dark.setColor(QPalette::Base, QColor(20, 20, 20));
  dark.setColor(QPalette::Highlight, QColor(80, 160, 255));
  // The distance adds up the differences of the three channels. From white to (0, 0, 255) it is
  // 255 + 255 + 0 = 510 at shade 4, and from (20, 20, 20) to (80, 160, 255) it is 60 + 140 + 235 =
  // 435. Shades 1 to 3 have to climb towards that in both palettes, so more words stand out more
  // on a light and on a dark background.
  for (const QPalette& p : {light, dark}) {
    EXPECT_EQ(ShadeColour(p, 0), p.color(QPalette::Base));
    EXPECT_EQ(ShadeColour(p, 4), p.color(QPalette::Highlight));
    // Each step is further from the base than the one before.
    const auto distance = [&](int shade) {
      const QColor c = ShadeColour(p, shade), b = p.color(QPalette::Base);
      return std::abs(c.red() - b.red()) + std::abs(c.green() - b.green()) + std::abs(c.blue() - b.blue());
    };
    for (int s = 1; s <= 4; ++s) EXPECT_GT(distance(s), distance(s - 1));
  }
}

TEST(StatisticsFonts, TheMapGrowsWithTheFont) {
  // The size hints are compared because neither map is shown or laid out, so their actual sizes
  // would say nothing about the font.
  YearMap small, large;
  QFont f = small.font();
  f.setPointSize(8);
  small.setFont(f);
  f.setPointSize(20);
  large.setFont(f);
  EXPECT_GT(large.sizeHint().width(), small.sizeHint().width());
  EXPECT_GT(large.sizeHint().height(), small.sizeHint().height());
}

TEST_F(StatisticsTest, EveryMnemonicReachesItsControl) {
  f.OpenDiary(kTwoYears);
  Run([&](StatisticsDialog& d) {
    // Alt+Y and Alt+D move the focus, and a plain key click is enough for that. Alt+C presses a
    // button and goes through PressMnemonic; it comes last because it closes the window.
    QTest::keyClick(&d, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), child<QComboBox>(d, "cboYear"));
    QTest::keyClick(&d, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), Map(d));
    PressMnemonic(&d, Qt::Key_C);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(result, QDialog::Rejected);
}

}  // namespace
}  // namespace qb::test
