#pragma once
// What the tests of the find windows share: a diary with gaps between its
// entry dates, opened as the openers open it, a main window that records what
// the dialogs ask of it, controls by name, a window run and closed, and keys
// as a real keyboard sends them.

#include <QCalendarWidget>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "data/entries.h"
#include "support/qt_fake_main.h"
#include "support/qt_fixture.h"

namespace qb::test {

// Entries of March 1996, today being the 15th (the fixture's clock): the 1st,
// 4th, 5th, 9th and 12th; nothing is dated today.
inline const std::vector<std::pair<std::string, std::string>> kMarchEntries = {
    {"03-01-1996", "The first of March."},
    {"03-04-1996", "Monday."},
    {"03-05-1996", "Tuesday."},
    {"03-09-1996", "Saturday."},
    {"03-12-1996", "Tuesday again."}};

struct FindFixture : WindowFixture {
  FindFixture() {
    ctx.main = &main;
    main.gauges = &progress;
    services.progress = &main;
  }

  // Adds the diary and opens it at the current day.
  void OpenDiary(const std::vector<std::pair<std::string, std::string>>& entries = kMarchEntries,
                 int words = 250) {
    const int row = addDiary("Ann Lee", "ANNLEE.QBJ", "", words, entries);
    state.CurrentDiary = row;
    state.RecordNumber = 0;
    state.BookmarkCount = 0;
    ASSERT_TRUE(ReadCurrentEntry(state, services).ok());
  }

  void SetBookmarks(const std::vector<std::pair<std::string, std::string>>& table) {
    state.BookmarkCount = static_cast<int>(table.size());
    for (size_t i = 0; i < table.size(); ++i) state.Bookmarks[i] = Bookmark{table[i].first, table[i].second};
  }

  FakeMainWindow main;
};

inline QLineEdit* Box(QWidget& w, const char* name) {
  return child<QLineEdit>(w, name);
}
inline QPushButton* Button(QWidget& w, const char* name) {
  return child<QPushButton>(w, name);
}
inline QRadioButton* Option(QWidget& w, const char* name) {
  return child<QRadioButton>(w, name);
}

// Runs `dlg` through the scripted runner, which hands the window named
// `window` to `drive`; the button `close` shuts it unless `drive` did.
inline void RunThenClose(ScriptedRunner& runner, QDialog& dlg, const char* window, const char* close,
                         const std::function<void(QDialog&)>& drive) {
  runner.on(QString::fromLatin1(window), [&](QDialog& d) {
    drive(d);
    if (d.isVisible()) QTest::mouseClick(Button(d, close), Qt::LeftButton);
  });
  runner.run(dlg);
}

inline void PressEnter(QWidget* w) {
  QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
}

inline void PressSpace(QWidget* w) {
  QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
}

// A button's Alt key presses it the way a click does, but animated: its
// click arrives a moment later, so the test waits for `done` (at most 2 s).
inline void PressAlt(QWidget* w, Qt::Key key, const std::function<bool()>& done) {
  QTest::keyClick(w, key, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor(done, 2000)) << "the Alt key pressed nothing";
}

// The calendar's day grid.
inline QTableView* CalendarView(QCalendarWidget* cal) {
  return cal->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// Clicks the cell of `day` on the calendar's shown month, the way the grid
// lays out a month: a header row, then weeks from the first day of the week,
// with at least one day of the month before shown in the first week.
inline void ClickDay(QCalendarWidget* cal, const QDate& day) {
  ASSERT_EQ(day.month(), cal->monthShown());
  const QDate first(day.year(), day.month(), 1);
  int offset = (first.dayOfWeek() - static_cast<int>(cal->firstDayOfWeek()) + 7) % 7;
  if (offset < 1) offset += 7;
  const int cell = offset + day.day() - 1;
  QTableView* view = CalendarView(cal);
  ASSERT_NE(view, nullptr);
  const QModelIndex index = view->model()->index(1 + cell / 7, cell % 7);
  ASSERT_EQ(view->model()->data(index).toString(), QString::number(day.day()));
  const QPoint centre = view->visualRect(index).center();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

}  // namespace qb::test
