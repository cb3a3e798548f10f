// The go-to dialog driven as the user drives it: First, Last, a typed date
// or bookmark name with the Date button or Enter, the bookmark list with a
// double click or Enter, the calendar of entries, and the failure path.

#include "find/goto_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCharFormat>
#include <cstdio>
#include <string_view>

#include <gtest/gtest.h>

#include "data/bookmarks.h"
#include "data/date_search.h"
#include "data/diary_file.h"
#include "data/messages.h"
#include "find/goto_messages.h"
#include "support/qt_keys.h"
#include "support/qt_screenshot.h"
#include "support/replace_record.h"
#include "support/table_rows.h"
#include "ui/find/find_fixture.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Drives a GotoDialog over a diary file on disk and checks where the record number and the entry
// fields of the state end up. Run opens the dialog through the scripted runner, the lambda given
// to it acts as the user, and stayedOpen tells afterwards whether the dialog closed by itself.
// Entries are numbered from record 2, so kMarchEntries fills records 2 to 6 and 7 stands for a new
// entry of today. Bookmarks hold their record numbers as text. The diary, the bookmarks and the
// expected messages have to be set before Run, because the dialog is built inside it.
QLineEdit* DateBox(QDialog& d) {
  return child<QLineEdit>(d, "txtSpecificDate");
}
QListWidget* List(QDialog& d) {
  return child<QListWidget>(d, "lstBookmarks");
}
QCalendarWidget* Calendar(QDialog& d) {
  return child<QCalendarWidget>(d, "calEntries");
}

// Types key by key, so the box reacts as it does to a user. It is cleared first because typed keys
// are added to the text already there, such as a date the calendar filled in.
void TypeDate(QDialog& d, const QString& text) {
  DateBox(d)->setFocus();
  DateBox(d)->clear();
  QTest::keyClicks(DateBox(d), text);
}

// Runs the dialog with `drive` as the user and returns whether it closed.
class GotoTest : public ::testing::Test {
 protected:
  // Registers the handler before the dialog runs, then closes the dialog if `drive` left it open,
  // so that run() can return. A failing ASSERT inside `drive` leaves only the lambda: the dialog
  // is still closed here and the checks after Run still execute.
  void Run(std::function<void(QDialog&)> drive) {
    // Reset on each call, since some tests call Run several times in a loop.
    stayedOpen = false;
    f.runner.on(QStringLiteral("frmGoto"), [&](QDialog& d) {
      drive(d);
      if (d.isVisible()) {
        // Noted before reject(), which hides the dialog and would make both outcomes look the
        // same.
        stayedOpen = true;
        d.reject();
      }
    });
    // Built after the test has set up its state, and anew for each Run.
    GotoDialog dlg(f.ctx);
    f.runner.run(dlg);
  }
  // GoogleTest makes a new GotoTest for each test, so no diary, bookmark or expected message
  // carries over.
  FindFixture f;
  bool stayedOpen = false;
};

// Checks the dialog as it opens. The bookmarks are neither in alphabetical order nor in order of
// record, so a sorted list would fail, and "Zebra day" is padded with blanks to show that the list
// trims them.
TEST_F(GotoTest, OpensWithItsTextsTheListInTableOrderAndTheFocusInTheDateBox) {
  f.OpenDiary();
  f.SetBookmarks({{"Zebra day           ", "    3"}, {"Apple", "5"}, {"Middle", "4"}});
  Run([&](QDialog& d) {
    EXPECT_EQ(d.objectName(), "frmGoto");
    EXPECT_EQ(d.windowTitle(), "Goto...");
    EXPECT_EQ(child<QLabel>(d, "lblSpecificDate")->text(), "Specific date:");
    EXPECT_EQ(child<QLabel>(d, "lnlBookmark")->text(), "Bookmarks:");
    EXPECT_EQ(Button(d, "cmdGotoDate")->text(), "&Date");
    EXPECT_EQ(Button(d, "cmdGotoFirst")->text(), "&First");
    EXPECT_EQ(Button(d, "cmdGotoLast")->text(), "&Last");
    EXPECT_EQ(Button(d, "cmdGotoCancel")->text(), "&Cancel");
    EXPECT_EQ(DateBox(d)->maxLength(), 20);
    // The box is still empty, and the Date button needs text in it.
    EXPECT_FALSE(Button(d, "cmdGotoDate")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), DateBox(d));
    ASSERT_EQ(List(d)->count(), 3);
    EXPECT_EQ(List(d)->item(0)->text(), "Zebra day");
    EXPECT_EQ(List(d)->item(1)->text(), "Apple");
    EXPECT_EQ(List(d)->item(2)->text(), "Middle");
    EXPECT_TRUE(List(d)->isEnabled());
    EXPECT_TRUE(List(d)->selectedItems().isEmpty());
    // Tab order: the date box, the four buttons, the list, the calendar.
    const char* order[] = {"cmdGotoDate", "cmdGotoFirst", "cmdGotoLast", "cmdGotoCancel", "lstBookmarks"};
    // Tab passes over a disabled button, so a letter is typed to enable Date before the order is
    // walked.
    QTest::keyClicks(DateBox(d), "x");
    for (const char* name : order) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // isAncestorOf is false for the calendar itself: the focus has to be on a widget inside it.
    EXPECT_TRUE(Calendar(d)->isAncestorOf(QApplication::focusWidget()));
    // Takes the typed letter out again, so that the picture shows an empty box.
    DateBox(d)->clear();
    SaveScreenshot(d, QStringLiteral("frmGoto"));
  });
  // Nothing above closes the dialog, so it was Run that did.
  EXPECT_TRUE(stayedOpen);
}

TEST_F(GotoTest, WithoutBookmarksTheListIsDisabled) {
  // OpenDiary sets BookmarkCount to 0, which is the case tested here.
  f.OpenDiary();
  Run([&](QDialog& d) {
    EXPECT_FALSE(List(d)->isEnabled());
    EXPECT_EQ(List(d)->count(), 0);
  });
}

// The button looks only at whether the box is empty, not at what the text means: a single space
// enables it, and so does the unfinished "03-0". Whether the text names a place to go is decided
// when the button is pressed.
TEST_F(GotoTest, DateButtonIsEnabledExactlyWhileTheBoxHoldsText) {
  f.OpenDiary();
  Run([&](QDialog& d) {
    QTest::keyClicks(DateBox(d), " ");
    EXPECT_TRUE(Button(d, "cmdGotoDate")->isEnabled()) << "a space is text";
    QTest::keyClick(DateBox(d), Qt::Key_Backspace);
    EXPECT_FALSE(Button(d, "cmdGotoDate")->isEnabled());
    QTest::keyClicks(DateBox(d), "03-0");
    EXPECT_TRUE(Button(d, "cmdGotoDate")->isEnabled());
  });
}

// ---- First, Last, Cancel ----

struct ButtonCase {
  const char* label;
  const char* button;  // clicked, or pressed by its Alt key
  Qt::Key alt;
  int record;        // RecordNumber afterwards
  const char* date;  // EntryDate afterwards
  const char* text;  // EntryText afterwards
  int reads;         // repaints: Finished's, and the read entry's
};

class GotoButtons : public GotoTest, public ::testing::WithParamInterface<ButtonCase> {};

// Runs each row twice on the same diary, by mouse and by Alt key. The first pass may have moved
// the entry, so both start again from record 4.
TEST_P(GotoButtons, MoveToTheirEntryOrStay) {
  f.OpenDiary();
  for (bool by_key : {false, true}) {
    SCOPED_TRACE(by_key ? "Alt key" : "click");
    f.state.RecordNumber = 4;  // the 5th of March is shown
    ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
    // The counter runs on through both passes and the read above, so only the difference belongs
    // to the dialog.
    const int repaints = f.main.repaints;
    Run([&](QDialog& d) {
      if (by_key) {
        // The Alt key's click arrives later. Without the wait for the dialog to close, Run would
        // find it still visible and reject it before the button had acted.
        PressAlt(QApplication::focusWidget(), GetParam().alt, [&] { return !d.isVisible(); });
      } else
        QTest::mouseClick(Button(d, GetParam().button), Qt::LeftButton);
    });
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(f.state.RecordNumber, GetParam().record);
    EXPECT_EQ(f.state.EntryDate, GetParam().date);
    EXPECT_EQ(f.state.EntryText, GetParam().text);
    EXPECT_EQ(f.state.CurrentDiary, 1);
    // First repaints twice, for finishing and for the entry read. Last goes to a new entry with
    // nothing to read, so once, and Cancel not at all.
    EXPECT_EQ(f.main.repaints - repaints, GetParam().reads);
  }
}

// With five entries in records 2 to 6, First gives 2. Last gives 7, one past the 12th of March,
// with today's date and an empty text.
INSTANTIATE_TEST_SUITE_P(
    Buttons, GotoButtons,
    ::testing::Values(
        ButtonCase{"FirstEntry", "cmdGotoFirst", Qt::Key_F, 2, "03-01-1996", "The first of March.", 2},
        // The last entry is not dated today: Last is a new entry for today.
        ButtonCase{"LastIsTheCurrentDay", "cmdGotoLast", Qt::Key_L, 7, "03-15-1996", "", 1},
        ButtonCase{"CancelKeepsTheEntry", "cmdGotoCancel", Qt::Key_C, 4, "03-05-1996", "Tuesday.", 0}),
    ::qb::test::RowName());

TEST_F(GotoTest, SpacePressesTheFocusedButton) {
  f.OpenDiary();
  Run([&](QDialog& d) {
    // Space acts on the widget that has the focus, so the button gets it first.
    Button(d, "cmdGotoFirst")->setFocus();
    PressSpace(Button(d, "cmdGotoFirst"));
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(f.state.RecordNumber, 2);
}

// ---- A typed date ----

struct DateCase {
  const char* label;
  const char* typed;
  int record;
  // EntryDate afterwards. It differs from the typed date when no entry has that day.
  const char* date;
};

class GotoDates : public GotoTest, public ::testing::WithParamInterface<DateCase> {};

// Takes each date three ways over the same diary; they must all end at the same record.
TEST_P(GotoDates, ShowTheEntryTheDateNamesByButtonEnterAndAltKey) {
  f.OpenDiary();
  // The file as it is before the moves, compared with the file after the last of them.
  const std::string bytes = ReadFile(f.state.DiaryPath(1));
  for (const char* way : {"Date button", "Enter", "Alt+D"}) {
    SCOPED_TRACE(way);
    // Goes back to today, so that each way has to move by itself. Otherwise the second and third
    // would pass by staying where the first had gone.
    f.state.RecordNumber = 0;
    ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
    Run([&](QDialog& d) {
      TypeDate(d, QString::fromLatin1(GetParam().typed));
      // `way` is a char pointer; the string_view makes this compare the text and not the address.
      if (way == std::string_view("Enter"))
        PressEnter(DateBox(d));
      else if (way == std::string_view("Alt+D"))
        PressAlt(DateBox(d), Qt::Key_D, [&] { return !d.isVisible(); });
      else
        QTest::mouseClick(Button(d, "cmdGotoDate"), Qt::LeftButton);
    });
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(f.state.RecordNumber, GetParam().record);
    EXPECT_EQ(f.state.EntryDate, GetParam().date);
  }
  EXPECT_EQ(ReadFile(f.state.DiaryPath(1)), bytes) << "going somewhere never writes";
}

// A date without an entry goes to the nearest earlier one: the 7th lies between the 5th (record 4)
// and the 9th (record 5), so it gives 4. Before the first entry there is no earlier one, so
// February gives record 2. Today's date gives the last written entry, record 6, unlike the Last
// button, which gives 7.
INSTANTIATE_TEST_SUITE_P(Dates, GotoDates,
                         ::testing::Values(DateCase{"FirstEntryDate", "03-01-1996", 2, "03-01-1996"},
                                           DateCase{"EntryDate", "03-09-1996", 5, "03-09-1996"},
                                           DateCase{"LastEntryDate", "03-12-1996", 6, "03-12-1996"},
                                           DateCase{"BetweenGivesTheEarlier", "03-07-1996", 4, "03-05-1996"},
                                           DateCase{"DayBeforeTheLast", "03-11-1996", 5, "03-09-1996"},
                                           DateCase{"BeforeTheFirst", "02-10-1996", 2, "03-01-1996"},
                                           DateCase{"AfterTheLastIsTheLastEntry", "03-15-1996", 6,
                                                    "03-12-1996"},
                                           DateCase{"ShortFormWithSlashes", "3/4/96", 3, "03-04-1996"},
                                           DateCase{"SpacesAround", "  03-05-1996 ", 4, "03-05-1996"}),
                         ::qb::test::RowName());

TEST_F(GotoTest, AOneEntryDiaryShowsItsEntryForItsDate) {
  // The only entry is first and last at once, and sits in record 2.
  f.OpenDiary({{"03-10-1996", "Only one."}});
  Run([&](QDialog& d) {
    TypeDate(d, QStringLiteral("03-10-1996"));
    PressEnter(DateBox(d));
  });
  EXPECT_EQ(f.state.RecordNumber, 2);
  EXPECT_EQ(f.state.EntryText, "Only one.");
}

// Refuses text that is neither a bookmark name nor a date. February 30 has the right form but is
// no day of the calendar, so the form alone is not enough.
TEST_F(GotoTest, NeitherANameNorADateIsRefusedAndTheDialogStaysOpen) {
  struct Row {
    const char* name;
    const char* typed;
  };
  // No bookmarks are set here. With some in the table, three spaces would match the first of them,
  // as a row of GotoNames shows, and no message would come.
  f.OpenDiary();
  for (const Row& r :
       {Row{"word", "yesterday"}, Row{"no such day", "02-30-1996"}, Row{"spaces only", "   "}}) {
    SCOPED_TRACE(r.name);
    // Queued anew for each row and verified at its end, so a message missing in one row cannot be
    // made up for by another.
    f.messages.expect(find::msg::go_to::InvalidDate());
    Run([&](QDialog& d) {
      TypeDate(d, QString::fromLatin1(r.typed));
      PressEnter(DateBox(d));
      EXPECT_TRUE(d.isVisible());
      EXPECT_EQ(QApplication::focusWidget(), DateBox(d));
      // The refused text stays in the box for the user to correct.
      EXPECT_EQ(DateBox(d)->text(), QString::fromLatin1(r.typed));
    });
    EXPECT_TRUE(stayedOpen);
    f.messages.verify();
  }
  // Pins the wording, title, icon and buttons once; the loop above only compares the message with
  // itself.
  EXPECT_EQ(find::msg::go_to::InvalidDate(),
            (Message{"Please enter a valid date in the following format: 'mm-dd-yyyy'.", "Invalid Date",
                     Icon::Information, ButtonSet::Ok}));
  // Still today's date, as OpenDiary left it.
  EXPECT_EQ(f.state.EntryDate, "03-15-1996") << "nothing was read";
}

// ---- Bookmark names in the date box ----

struct NameCase {
  const char* label;
  const char* typed;
  int record;
};

class GotoNames : public GotoTest, public ::testing::WithParamInterface<NameCase> {};

// Looks for the typed text inside the bookmark names first, ignoring case, and reads it as a date
// only when no name contains it.
TEST_P(GotoNames, ANameMatchIsTriedBeforeTheDate) {
  f.OpenDiary();
  // The padded name and the number with leading blanks must work like plain ones. The second name
  // contains a whole date on purpose.
  f.SetBookmarks({{"Spring Break        ", "    3"}, {"Break-up 03-05-1996", "5"}, {"Aprils fool", "6"}});
  Run([&](QDialog& d) {
    TypeDate(d, QString::fromLatin1(GetParam().typed));
    QTest::mouseClick(Button(d, "cmdGotoDate"), Qt::LeftButton);
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(f.state.RecordNumber, GetParam().record);
}

// "RIN" is found inside "Spring Break", so record 3. "bReAk" is in the first two names and the
// earlier in the table wins, again 3. "03-05-1996" as a date would be record 4, but it is part of
// the second name, whose record is 5. "03-12-1996" is in no name and so goes by date to record 6.
INSTANTIATE_TEST_SUITE_P(Names, GotoNames,
                         ::testing::Values(NameCase{"MiddleLettersInAnotherCase", "RIN", 3},
                                           NameCase{"TwoMatchTheEarlierWins", "bReAk", 3},
                                           NameCase{"ADateThatIsPartOfANameGoesToTheBookmark", "03-05-1996",
                                                    5},
                                           NameCase{"SpacesOnlyGoToTheFirstBookmark", "   ", 3},
                                           NameCase{"NoNameMatchesSoTheDate", "03-12-1996", 6}),
                         ::qb::test::RowName());

// ---- The bookmark list ----

TEST_F(GotoTest, ADoubleClickOrEnterOnAListedBookmarkGoesToItsEntry) {
  f.OpenDiary();
  // "4.5" tells the rounding rules apart: half to even gives 4, half up would give 5.
  f.SetBookmarks({{"Spring", "3"}, {"Saturday", "  5"}, {"Rounded", "4.5"}});
  struct Row {
    const char* name;
    int line;
    bool enter;
    int record;
  };
  for (const Row& r : {Row{"double click", 1, false, 5}, Row{"Enter", 0, true, 3},
                       Row{"number rounded half to even", 2, true, 4}}) {
    SCOPED_TRACE(r.name);
    Run([&](QDialog& d) {
      QListWidget* list = List(d);
      list->setFocus();
      QListWidgetItem* item = list->item(r.line);
      if (r.enter) {
        // Making the line current also selects it, and Enter needs a selected line.
        list->setCurrentItem(item);
        PressEnter(list);
      } else {
        // visualItemRect is measured in the viewport, so the mouse events go to the viewport and
        // not to the list.
        const QPoint at = list->visualItemRect(item).center();
        // A real double click starts with a plain one, which must not close the dialog or move the
        // entry by itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
      }
    });
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(f.state.RecordNumber, r.record);
  }
}

TEST_F(GotoTest, TabIntoTheListSelectsTheLineItShowsSoEnterGoesThere) {
  // The keyboard's way in: the list shows a focus on its first line, and
  // Enter takes that line, also when it is the only one.
  f.OpenDiary();
  // A single bookmark leaves no other line to move to, so the selection has to come from the Tab
  // itself.
  f.SetBookmarks({{"Spring", "3"}});
  Run([&](QDialog& d) {
    ASSERT_EQ(QApplication::focusWidget(), DateBox(d));
    // The box is empty, so Date is disabled and skipped, and four Tabs reach the list. The bound
    // ends the loop if the focus never gets there.
    for (int i = 0; i < 4 && QApplication::focusWidget() != List(d); ++i)
      PressKey(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), List(d)) << "First, Last, Cancel, then the list";
    EXPECT_EQ(List(d)->selectedItems().size(), 1);
    PressKey(List(d), Qt::Key_Return);
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(f.state.RecordNumber, 3);
}

// The counterpart of the Tab test: a focus set by the program selects no line, and Enter must then
// neither close the dialog nor press one of its buttons.
TEST_F(GotoTest, EnterInTheListWithNothingSelectedDoesNothing) {
  f.OpenDiary();
  f.SetBookmarks({{"Spring", "3"}});
  const int shown = f.state.RecordNumber;
  Run([&](QDialog& d) {
    QListWidget* list = List(d);
    list->setFocus();
    ASSERT_TRUE(list->selectedItems().isEmpty());
    PressEnter(list);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), list);
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(f.state.RecordNumber, shown);
  // Counted from the start of the test: showing today's entry, which has no record, repaints
  // nothing either.
  EXPECT_EQ(f.main.repaints, 0);
}

// ---- The calendar ----

TEST_F(GotoTest, CalendarMarksEveryEntryDayAndTheBookmarkedOnesApart) {
  f.OpenDiary();
  // Two bookmarks share record 3, so they give one day, the 4th. Record 40 is beyond the diary's
  // end and gives none. That leaves the 4th and the 9th.
  f.SetBookmarks({{"Monday", "3"}, {"Gone", "40"}, {"Saturday", "5"}, {"Monday again", "3"}});
  f.state.RecordNumber = 4;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  Run([&](QDialog& d) {
    // The runner hands over the GotoDialog that Run built, as a QDialog; the cast gives access to
    // the sets of marked days.
    auto& dlg = static_cast<GotoDialog&>(d);
    QCalendarWidget* cal = Calendar(d);
    EXPECT_EQ(cal->selectedDate(), QDate(1996, 3, 5)) << "opens on the shown entry";
    EXPECT_EQ(dlg.entryDays(), (QSet<QDate>{QDate(1996, 3, 1), QDate(1996, 3, 4), QDate(1996, 3, 5),
                                            QDate(1996, 3, 9), QDate(1996, 3, 12)}));
    EXPECT_EQ(dlg.bookmarkDays(), (QSet<QDate>{QDate(1996, 3, 4), QDate(1996, 3, 9)}));
    // The 2nd has no entry, the 1st has an entry only, and the 4th has an entry and a bookmark:
    // one sample of each look.
    const QTextCharFormat plain = cal->dateTextFormat(QDate(1996, 3, 2));
    const QTextCharFormat entry = cal->dateTextFormat(QDate(1996, 3, 1));
    const QTextCharFormat marked = cal->dateTextFormat(QDate(1996, 3, 4));
    EXPECT_NE(plain.fontWeight(), QFont::Bold);
    EXPECT_EQ(entry.fontWeight(), QFont::Bold);
    // Bold alone means an entry; the background is kept for bookmarked days.
    EXPECT_FALSE(entry.hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_EQ(marked.fontWeight(), QFont::Bold);
    EXPECT_TRUE(marked.hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_EQ(marked.toolTip(), "Monday") << "the first bookmark of the day names it";
    SaveScreenshot(d, QStringLiteral("frmGoto-calendar"));
  });
}

// Marks are made page by page, and those of pages shown earlier stay. The four entries are records
// 2 to 5, so "July day" at 5 gets its mark only once July is shown.
TEST_F(GotoTest, OnlyTheShownPageIsMarkedAndEachPageTurnedToIsMarkedAsItShows) {
  // Entries in January, March (with a bookmark) and July; the page opens on March.
  f.OpenDiary({{"01-10-1996", "January."},
               {"03-01-1996", "The first of March."},
               {"03-04-1996", "Monday."},
               {"07-20-1996", "July."}});
  f.SetBookmarks({{"July day", "5"}, {"Monday", "4"}});
  // Record 4 is the 4th of March, which decides the page the calendar opens on.
  f.state.RecordNumber = 4;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  Run([&](QDialog& d) {
    auto& dlg = static_cast<GotoDialog&>(d);
    QCalendarWidget* cal = Calendar(d);
    ASSERT_EQ(cal->monthShown(), 3);
    EXPECT_EQ(dlg.entryDays(), (QSet<QDate>{QDate(1996, 3, 1), QDate(1996, 3, 4)}));
    EXPECT_EQ(dlg.bookmarkDays(), (QSet<QDate>{QDate(1996, 3, 4)}));
    cal->setCurrentPage(1996, 7);
    // July is added to March's days and does not replace them.
    EXPECT_EQ(dlg.entryDays(), (QSet<QDate>{QDate(1996, 3, 1), QDate(1996, 3, 4), QDate(1996, 7, 20)}));
    EXPECT_EQ(dlg.bookmarkDays(), (QSet<QDate>{QDate(1996, 3, 4), QDate(1996, 7, 20)}));
    EXPECT_TRUE(cal->dateTextFormat(QDate(1996, 7, 20)).hasProperty(QTextFormat::BackgroundBrush));
    EXPECT_EQ(cal->dateTextFormat(QDate(1996, 7, 20)).toolTip(), "July day");
    cal->setCurrentPage(1996, 1);
    EXPECT_TRUE(dlg.entryDays().contains(QDate(1996, 1, 10)));
    // A day on a page turned to must also work as a target: January 10 is record 2.
    ClickDay(cal, QDate(1996, 1, 10));
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(f.state.RecordNumber, 2);
}

TEST_F(GotoTest, ADamagedRecordOnAPageTurnedToClosesTheDialogAndTheDiaryWithTheReport) {
  // These become records 2 to 5. The default of 250 words in OpenDiary has to agree with
  // RecordLength(250) below, or the replacement would not land on July's record.
  f.OpenDiary({{"01-10-1996", "January."},
               {"03-01-1996", "The first of March."},
               {"05-05-1996", "May."},
               {"07-20-1996", "July."}});
  // July's record loses its date; March's page never reads it.
  test::ReplaceRecordContent(f.state.DiaryPath(1), f.state.ScrambleKey, RecordLength(250), 5,
                             "no date at all here");
  // Record 3 is in March, so the dialog opens on a page without the damaged record.
  f.state.RecordNumber = 3;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  f.messages.expect(data::msg::DataFileFailure(err::kTypeMismatch));
  Run([&](QDialog& d) {
    QCalendarWidget* cal = Calendar(d);
    EXPECT_TRUE(d.isVisible()) << "March's page reads only its own records";
    cal->setCurrentPage(1996, 7);
    // The dialog closes while the page is being turned, before setCurrentPage returns.
    EXPECT_FALSE(d.isVisible());
  });
  // 0 means that no diary is open.
  EXPECT_EQ(f.state.CurrentDiary, 0);
}

TEST_F(GotoTest, ClickingAMarkedDayGoesToItsEntryAndAnUnmarkedOneOnlyFillsTheBox) {
  f.OpenDiary();
  Run([&](QDialog& d) {
    QCalendarWidget* cal = Calendar(d);
    // ClickDay finds the cell from the weekday of the 1st, a Friday. With weeks starting on Sunday
    // the offset is 5, the 7th is cell 5 + 7 - 1 = 11, and that is row 1 + 11 / 7 = 2, column 4.
    ClickDay(cal, QDate(1996, 3, 7));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(DateBox(d)->text(), "03-07-1996");
    // Filling the box counts as typing, so the user can go on with the Date button.
    EXPECT_TRUE(Button(d, "cmdGotoDate")->isEnabled());
    ClickDay(cal, QDate(1996, 3, 9));
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(f.state.RecordNumber, 5);
  EXPECT_EQ(f.state.EntryText, "Saturday.");
}

TEST_F(GotoTest, EnterOnAMarkedDayInTheCalendarGoesThere) {
  f.OpenDiary();
  Run([&](QDialog& d) {
    QCalendarWidget* cal = Calendar(d);
    QTableView* view = CalendarView(cal);
    view->setFocus();
    // Selecting the day by program does not go there yet; Enter does. The key is sent to the grid
    // inside the calendar, which has the focus.
    cal->setSelectedDate(QDate(1996, 3, 4));
    PressEnter(view);
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(f.state.RecordNumber, 3);
}

// ---- Failures ----

TEST_F(GotoTest, AFailedSearchClosesTheDialogAndTheDiaryWithTheReport) {
  f.OpenDiary();
  // Set so that the failure can be seen to clear it.
  f.state.BackupOnExit = 1;
  f.messages.expect(data::msg::DataFileFailure(err::kFileNotFound));
  Run([&](QDialog& d) {
    // Removed only now that the dialog is open: its calendar needs the file on opening, and here
    // the search is what has to fail.
    std::remove(f.state.DiaryPath(1).c_str());
    TypeDate(d, QStringLiteral("03-07-1996"));
    PressEnter(DateBox(d));
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(f.state.BackupOnExit, 0);
  EXPECT_GE(f.main.repaints, 1);
}

// Record 4 is the 5th of March, on the page the dialog opens with, so the damage is met before the
// user can act.
TEST_F(GotoTest, AnEntryThatIsNoDateFailsTheCalendarAtOnce) {
  f.OpenDiary();
  // Record 4 no longer starts with a date.
  test::ReplaceRecordContent(f.state.DiaryPath(1), f.state.ScrambleKey, RecordLength(250), 4,
                             "garbage!!!and more");
  f.messages.expect(data::msg::DataFileFailure(err::kTypeMismatch));
  // Built here and not by Run, whose `drive` would not be called, and because result() is read
  // after the dialog has closed.
  GotoDialog dlg(f.ctx);
  f.runner.run(dlg);  // closed by its activation: no handler runs
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.result(), QDialog::Rejected);
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(data::msg::DataFileFailure(err::kTypeMismatch).title, "Error  13");
}

}  // namespace
}  // namespace qb::test
