// The memory search driven through its controls: frmSearch and the
// frmSearching pass it runs, over small diaries made in the test.

#include "find/search_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include "data/messages.h"
#include "find/search_messages.h"
#include "find/search_progress_dialog.h"
#include "platform/qt/qt_text.h"
#include "support/daily_dates.h"
#include "support/qt_fixture.h"
#include "support/qt_keys.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/find/find_fixture.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;
using test::Box;
using test::Button;
using test::child;
using test::Option;

using Entries = std::vector<std::pair<std::string, std::string>>;

QListWidget* List(QWidget& w) {
  return child<QListWidget>(w, "lstSearchDates");
}
QTextEdit* EntryBox(QWidget& w) {
  return child<QTextEdit>(w, "txtSearchEntry");
}
QCheckBox* PrintTick(QWidget& w) {
  return child<QCheckBox>(w, "chkPrint");
}

// The rows are read from top to bottom, so comparing the result checks the order of the list as
// well as its dates.
QStringList ListedDates(QWidget& w) {
  QStringList out;
  for (int i = 0; i < List(w)->count(); ++i) out << List(w)->item(i)->text();
  return out;
}

// keyClicks adds to what the box already holds, so a caller that wants just this text clears the
// box first. An empty text sends no key, yet the focus still moves.
void TypeInto(QWidget* w, const QString& text) {
  w->setFocus();
  QTest::keyClicks(w, text);
}

// Alt with a letter, as the keyboard sends it to the focused control; a
// mnemonic's button releases after its short press animation.
void PressAlt(QDialog& d, Qt::Key key) {
  // focusWidget() is null when no widget of the application has the focus; the dialog then takes
  // the key itself. Otherwise the key starts at the focused control, so a mnemonic that does not
  // work from inside a text box is noticed.
  QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &d;
  qb::test::PressMnemonic(target, key);
}

void PressEnter(QWidget* w) {
  QTest::keyClick(w, Qt::Key_Return);
}

// One entry a day from March 1st, 1996.
Entries Daily(const std::vector<std::string>& texts) {
  // Text i gets date i, so the number of texts sets the span: four of them run from 03-01-1996 to
  // 03-04-1996. A gap in the matches is made with another text on that day, since the days
  // themselves have no gaps.
  const std::vector<std::string> dates = test::DailyDates(texts.size());
  Entries out;
  for (size_t i = 0; i < texts.size(); ++i) out.emplace_back(dates[i], texts[i]);
  return out;
}

// Types the text and presses Enter in the search box.
void SearchFor(QDialog& d, const QString& text) {
  QLineEdit* box = Box(d, "txtSearch");
  // Without the clear, a second search in the same window could add to the first and turn "rose"
  // into "roserose". With an empty text just the Enter is sent, which is how the EmptyText refusal
  // is reached.
  box->clear();
  TypeInto(box, text);
  PressEnter(box);
}
void SearchRange(QDialog& d, const QString& from, const QString& to, const QString& text) {
  // The option has to be chosen before the dates are set: switching to the range empties both
  // boxes, so dates put in earlier would be lost. The search starts from a click on cmdSearchNow
  // here, not from Enter.
  QTest::mouseClick(Option(d, "optSearchFromTo"), Qt::LeftButton);
  Box(d, "txtSearchFrom")->setText(from);
  Box(d, "txtSearchTo")->setText(to);
  Box(d, "txtSearch")->setText(text);
  QTest::mouseClick(Button(d, "cmdSearchNow"), Qt::LeftButton);
}

class SearchDialogTest : public ::testing::Test {
 protected:
  // Makes the diary and sets the state as if it were open. The entries must be in date order,
  // since the date of the last one becomes LastEntryDate; an empty list falls back to 03-15-1996.
  // `words` is the size the records are made for, and a test that computes a file offset has to
  // give the same number to RecordLength. The printer source is set here too, so a test that
  // prints must call this first.
  void OpenDiary(const Entries& entries, int words = 250) {
    f.addDiary("Jo Tester", "JOTESTER.QBJ", "", words, entries);
    f.state.CurrentDiary = 1;
    f.state.EntryCount = static_cast<int>(entries.size());
    f.state.LastEntryDate = entries.empty() ? "03-15-1996" : entries.back().first;
    f.state.EntryDate = "03-15-1996";
    f.ctx.printers = &printers;
  }
  // Opens frmSearch through the runner and lets `drive` work it; the window
  // is closed with Done unless `drive` closed it.
  void Run(const std::function<void(QDialog&)>& drive) {
    // The dialog is built after the test has opened its diary and lives just for this call. Checks
    // on its controls therefore belong inside `drive`; afterwards the runner's list of opened
    // windows, the state, the messages and the printers can still be read.
    SearchDialog dlg(f.ctx);
    test::RunThenClose(f.runner, dlg, "frmSearch", "cmdSearchCancel", drive);
  }
  test::WindowFixture f;
  // Records instead of printing: `chosen` stays 0 when nothing is printed, and the printed lines
  // are kept page by page in `device.pages`.
  RecordingPrintSource printers;
};

// The state before anything is touched: the whole diary is chosen, so the From box is grey and
// disabled. The gauge checks mean something because the window is open at this point; in a closed
// window isVisible() is false for its children in any case.
TEST_F(SearchDialogTest, OpensWithItsTextsAndTheFocusInTheSearchBox) {
  OpenDiary(Daily({"one"}));
  Run([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Quillbook Memory Search");
    EXPECT_EQ(child<QLabel>(d, "Label1")->text(), "Search for: ");
    EXPECT_EQ(Button(d, "cmdSearchNow")->text(), "&Search");
    EXPECT_EQ(Button(d, "cmdSearchCancel")->text(), "&Done");
    EXPECT_EQ(Option(d, "optSearchAll")->text(), "Search &all entries");
    EXPECT_EQ(Option(d, "optSearchFromTo")->text(), "Search only &entries from:");
    EXPECT_EQ(child<QLabel>(d, "lblSearchTo")->text(), "to:");
    EXPECT_EQ(child<QLabel>(d, "lblMatchDatesList")->text(), "Matching Dates:");
    EXPECT_EQ(child<QLabel>(d, "lblEntryBox")->text(), "Entry:");
    EXPECT_EQ(PrintTick(d)->text(), "Check to &print when you click 'DONE'");
    EXPECT_EQ(Button(d, "cmdClearAll")->text(), "<- &Clear All Checked Entries");
    EXPECT_EQ(child<QLabel>(d, "lblGauge4")->text(), "Encryption Process... Please wait");
    EXPECT_FALSE(child<QProgressBar>(d, "Gauge4")->isVisible());
    EXPECT_FALSE(child<QLabel>(d, "lblGauge4")->isVisible());
    EXPECT_TRUE(Option(d, "optSearchAll")->isChecked());
    EXPECT_EQ(Box(d, "txtSearchFrom")->text(), "FIRST");
    EXPECT_EQ(Box(d, "txtSearchTo")->text(), "LAST");
    EXPECT_FALSE(Box(d, "txtSearchFrom")->isEnabled());
    EXPECT_EQ(Box(d, "txtSearchFrom")->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_EQ(QApplication::focusWidget(), Box(d, "txtSearch"));
    EXPECT_TRUE(EntryBox(d)->isReadOnly());
    test::SaveScreenshot(d, QStringLiteral("frmSearch"));
  });
}

// The two options share the date boxes. Choosing the range empties and enables them; choosing all
// entries writes FIRST and LAST back and disables them, so a date typed in between is not kept.
TEST_F(SearchDialogTest, RangeOptionsByMnemonicSwitchTheDateBoxes) {
  OpenDiary(Daily({"one"}));
  Run([&](QDialog& d) {
    PressAlt(d, Qt::Key_E);
    EXPECT_TRUE(Option(d, "optSearchFromTo")->isChecked());
    EXPECT_EQ(Box(d, "txtSearchFrom")->text(), "");
    EXPECT_EQ(Box(d, "txtSearchTo")->text(), "");
    EXPECT_TRUE(Box(d, "txtSearchFrom")->isEnabled());
    EXPECT_TRUE(Box(d, "txtSearchTo")->isEnabled());
    EXPECT_EQ(Box(d, "txtSearchTo")->palette().color(QPalette::Base), QColor(255, 255, 255));
    EXPECT_EQ(QApplication::focusWidget(), Box(d, "txtSearchFrom"));
    // A date typed loosely is written out in full when the box is left;
    // Enter in the From box moves on to the To box.
    QTest::keyClicks(Box(d, "txtSearchFrom"), "3/1/96");
    // Enter takes the focus away from the From box, and that is when the date is rewritten: 3/1/96
    // gets its zeros and its century and becomes 03-01-1996. The check of the text therefore has
    // to come after the key.
    PressEnter(Box(d, "txtSearchFrom"));
    EXPECT_EQ(QApplication::focusWidget(), Box(d, "txtSearchTo"));
    EXPECT_EQ(Box(d, "txtSearchFrom")->text(), "03-01-1996");
    PressAlt(d, Qt::Key_A);
    EXPECT_TRUE(Option(d, "optSearchAll")->isChecked());
    EXPECT_EQ(Box(d, "txtSearchFrom")->text(), "FIRST");
    EXPECT_EQ(Box(d, "txtSearchTo")->text(), "LAST");
    EXPECT_FALSE(Box(d, "txtSearchTo")->isEnabled());
  });
}

// The arrow keys step between the two options as a click does: Down into
// the range puts the focus in the From box, Up back to the whole diary
// leaves it on that option.
TEST_F(SearchDialogTest, ArrowKeysStepBetweenTheRangeOptionsFocusAndAll) {
  OpenDiary(Daily({"one"}));
  Run([&](QDialog& d) {
    Option(d, "optSearchAll")->setFocus();
    QTest::keyClick(Option(d, "optSearchAll"), Qt::Key_Down);
    EXPECT_TRUE(Option(d, "optSearchFromTo")->isChecked());
    EXPECT_TRUE(Box(d, "txtSearchFrom")->isEnabled());
    EXPECT_EQ(Box(d, "txtSearchFrom")->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), Box(d, "txtSearchFrom"));
    // Choosing the range has moved the focus into the From box. Qt steps from the radio button
    // that has the focus, so the option needs it back before Up can do anything.
    Option(d, "optSearchFromTo")->setFocus();
    QTest::keyClick(Option(d, "optSearchFromTo"), Qt::Key_Up);
    EXPECT_TRUE(Option(d, "optSearchAll")->isChecked());
    EXPECT_EQ(Box(d, "txtSearchFrom")->text(), "FIRST");
    EXPECT_FALSE(Box(d, "txtSearchFrom")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Option(d, "optSearchAll"));
  });
}

TEST_F(SearchDialogTest, ArrowKeysBetweenTheRangeOptionsLeaveTheFocusWhereTypingGoes) {
  // An arrow key clicks the next option and then gives that option the
  // focus, after the click handler has run.
  OpenDiary(Daily({"one"}));
  Run([&](QDialog& d) {
    test::StepFromOption(Option(d, "optSearchAll"), Qt::Key_Right);
    EXPECT_TRUE(Option(d, "optSearchFromTo")->isChecked());
    // ASSERT leaves the lambda here if the focus is wrong, because the next line types into
    // whatever has it. Sending the keys there, and not to the From box by name, shows that a date
    // can be typed straight after the arrow key.
    ASSERT_EQ(QApplication::focusWidget(), Box(d, "txtSearchFrom"));
    QTest::keyClicks(QApplication::focusWidget(), "03-01-1996");
    EXPECT_EQ(Box(d, "txtSearchFrom")->text(), "03-01-1996");
    // Back to all entries: the focus stays on the option that was chosen.
    test::StepFromOption(Option(d, "optSearchFromTo"), Qt::Key_Left);
    EXPECT_TRUE(Option(d, "optSearchAll")->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Option(d, "optSearchAll"));
    EXPECT_EQ(Box(d, "txtSearchFrom")->text(), "FIRST");
  });
}

// The match ignores case and need not be a whole word: "garden" finds Garden, GARDEN and gardens
// and passes over March 2nd. The search selects the first match by itself, and that fills the
// entry box.
TEST_F(SearchDialogTest, ListsTheMatchesAndShowsTheFirstWithTheTextMarked) {
  OpenDiary(Daily({"The garden gate", "nothing here", "Garden party\r\nin the GARDEN", "gardens"}));
  Run([&](QDialog& d) {
    SearchFor(d, "garden");
    EXPECT_EQ(ListedDates(d), (QStringList{"03-01-1996", "03-03-1996", "03-04-1996"}));
    EXPECT_EQ(List(d)->currentRow(), 0);
    EXPECT_EQ(EntryBox(d)->toPlainText(), "The garden gate");
    ASSERT_EQ(EntryBox(d)->extraSelections().size(), 1);
    EXPECT_EQ(EntryBox(d)->extraSelections()[0].cursor.selectedText(), "garden");

    List(d)->setCurrentRow(1);
    EXPECT_EQ(EntryBox(d)->toPlainText(), "Garden party\nin the GARDEN");
    const auto marks = EntryBox(d)->extraSelections();
    ASSERT_EQ(marks.size(), 2);
    EXPECT_EQ(marks[0].cursor.selectionStart(), 0);
    // The document counts the line break as one position although the entry was written with two
    // characters: "Garden party" takes 0 to 11, the break is 12, "in the " takes 13 to 19, and the
    // second mark starts at 20.
    EXPECT_EQ(marks[1].cursor.selectionStart(), 20);
    EXPECT_EQ(marks[1].cursor.selectedText(), "GARDEN");
    test::SaveScreenshot(d, QStringLiteral("frmSearch_matches"));
  });
  // One search opens one frmSearching. Choosing another date in the list adds no window, and Done
  // without ticks does not open frmPrintEntries.
  EXPECT_EQ(f.runner.opened(), (QStringList{"frmSearch", "frmSearching"}));
}

// Eighty lines push the needle below the visible part, so a view left at the top would fail the
// checks. cursorRect() is given in the viewport's coordinates, hence the comparison with the
// viewport's own rectangle.
TEST_F(SearchDialogTest, TheFirstMarkOfALongEntryIsScrolledIntoView) {
  std::string text;
  for (int i = 0; i < 80; ++i) text += "line " + std::to_string(i) + "\r\n";
  text += "the needle";
  OpenDiary(Daily({text}));
  Run([&](QDialog& d) {
    SearchFor(d, "NEEDLE");
    ASSERT_EQ(EntryBox(d)->extraSelections().size(), 1);
    EXPECT_GT(EntryBox(d)->verticalScrollBar()->value(), 0);
    const QRect shown = EntryBox(d)->viewport()->rect();
    EXPECT_TRUE(shown.contains(EntryBox(d)->cursorRect().center()));
  });
}

// One way for a search to end in a message: `act` starts the search, `message` is the one
// expected, and `focus` is an object name that is looked up in the dialog.
struct Refusal {
  const char* name;
  std::function<void(QDialog&)> act;
  Message message;
  const char* focus;  // where the focus is afterwards
};

class SearchRefusal : public SearchDialogTest, public ::testing::WithParamInterface<Refusal> {};

// The message is registered before the run, since it comes up while `act` is still working. The
// list must stay empty, so a refused range may not show matches from elsewhere in the diary.
TEST_P(SearchRefusal, ShowsItsMessageAndPutsTheFocusBack) {
  OpenDiary(Daily({"apple", "pear", "plum"}));  // March 1st to 3rd, 1996
  f.messages.expect(GetParam().message);
  Run([&](QDialog& d) {
    GetParam().act(d);
    EXPECT_EQ(QApplication::focusWidget(), d.findChild<QWidget*>(QString::fromLatin1(GetParam().focus)));
    EXPECT_EQ(List(d)->count(), 0);
  });
  f.messages.verify();
}

// The entries end on 03-03-1996. A From date after that has a message naming the last date, while
// a range that ends before the first entry gets NoEntryInRange, also when typed backwards. LAST is
// what the box shows for the whole diary, yet it is refused as a typed date. The text "a" would
// match apple and pear, so these refusals come from the dates and not from the text. In the last
// row the leading space counts, and no entry holds " apple".
INSTANTIATE_TEST_SUITE_P(
    Search, SearchRefusal,
    ::testing::Values(Refusal{"EmptyText", [](QDialog& d) { SearchFor(d, ""); },
                              find::msg::search::NothingToSearchFor(), "txtSearch"},
                      Refusal{"NoMatch", [](QDialog& d) { SearchFor(d, "banana"); },
                              find::msg::search::NoMatches(), "txtSearch"},
                      Refusal{"FromNotADate",
                              [](QDialog& d) { SearchRange(d, "13-01-1996", "03-03-1996", "a"); },
                              find::msg::search::InvalidDateFormat(), "txtSearchFrom"},
                      Refusal{"ToNotADate", [](QDialog& d) { SearchRange(d, "03-01-1996", "LAST", "a"); },
                              find::msg::search::InvalidDateFormat(), "txtSearchTo"},
                      Refusal{"FromAfterTheLastEntry",
                              [](QDialog& d) { SearchRange(d, "04-01-1996", "05-01-1996", "a"); },
                              find::msg::search::FromAfterLastEntry("03-03-1996"), "txtSearchFrom"},
                      Refusal{"RangeBeforeTheFirstEntry",
                              [](QDialog& d) { SearchRange(d, "01-01-1996", "02-01-1996", "a"); },
                              find::msg::search::NoEntryInRange(), "txtSearchFrom"},
                      Refusal{"RangeBeforeTheFirstEntryTypedBackwards",
                              [](QDialog& d) { SearchRange(d, "2/1/1996", "1/1/1996", "a"); },
                              find::msg::search::NoEntryInRange(), "txtSearchFrom"},
                      Refusal{"TheTextIsNotTrimmed", [](QDialog& d) { SearchFor(d, " apple"); },
                              find::msg::search::NoMatches(), "txtSearch"}),
    ::qb::test::RowName());

// The range 03-02 to 03-04 lies inside the diary's span of 03-01 to 03-05 but holds no entry. That
// ends in NoMatches, not in the NoEntryInRange of a range that lies wholly before the diary.
TEST_F(SearchDialogTest, ARangeBetweenTwoEntriesFindsNothing) {
  OpenDiary({{"03-01-1996", "apple"}, {"03-05-1996", "apple"}});
  f.messages.expect(find::msg::search::NoMatches());
  Run([&](QDialog& d) { SearchRange(d, "03-02-1996", "03-04-1996", "apple"); });
}

// `from` and `to` go into the boxes as they stand, loose forms included. `dates` is the complete
// list expected, in diary order even when the two ends are exchanged.
struct RangeSearch {
  const char* name;
  const char* from;
  const char* to;
  QStringList dates;
};

class SearchInRange : public SearchDialogTest, public ::testing::WithParamInterface<RangeSearch> {};

// March 3rd says coffee, so it is missing from a result whose range covers it: 03-02 to 03-04
// gives two dates and not three. The search text is in capitals and the entries are not.
TEST_P(SearchInRange, FindsOnlyTheEntriesOfTheRange) {
  OpenDiary(Daily({"tea", "tea", "coffee", "tea", "tea"}));  // March 1st to 5th
  Run([&](QDialog& d) {
    SearchRange(d, QString::fromLatin1(GetParam().from), QString::fromLatin1(GetParam().to), "TEA");
    EXPECT_EQ(ListedDates(d), GetParam().dates);
  });
}

// Both ends belong to the range, as OneDay shows with the same date twice. Exchanged gives the
// later date first and expects what Inside expects. Ends outside the diary are no error as long as
// the range reaches an entry: 01-01-1990 to 12-31-1999 gives the four tea days.
INSTANTIATE_TEST_SUITE_P(
    Search, SearchInRange,
    ::testing::Values(RangeSearch{"Inside", "03-02-1996", "03-04-1996", {"03-02-1996", "03-04-1996"}},
                      RangeSearch{"Exchanged", "3/4/1996", "3/2/1996", {"03-02-1996", "03-04-1996"}},
                      RangeSearch{"WiderThanTheDiary",
                                  "01-01-1990",
                                  "12-31-1999",
                                  {"03-01-1996", "03-02-1996", "03-04-1996", "03-05-1996"}},
                      RangeSearch{
                          "FromBeforeTheFirst", "02-01-1996", "03-02-1996", {"03-01-1996", "03-02-1996"}},
                      RangeSearch{"OneDay", "03-05-1996", "03-05-1996", {"03-05-1996"}}),
    ::qb::test::RowName());

// None of the texts contains 1995, so the two matches come from the entry dates, which are
// searched along with the text.
TEST_F(SearchDialogTest, AYearFindsEveryEntryOfThatYear) {
  OpenDiary({{"12-30-1995", "a"}, {"12-31-1995", "b"}, {"01-01-1996", "c"}});
  Run([&](QDialog& d) {
    SearchFor(d, "1995");
    EXPECT_EQ(ListedDates(d), (QStringList{"12-30-1995", "12-31-1995"}));
  });
}

class SearchLimit : public SearchDialogTest, public ::testing::WithParamInterface<int> {};

// With 251 entries one record is left over when the limit is reached; with 250 the limit and the
// end of the diary fall together, and the message must still come. The matches found up to there
// stay in the list.
TEST_P(SearchLimit, The250thMatchStopsTheSearchEvenOnTheLastRecord) {
  OpenDiary(Daily(std::vector<std::string>(static_cast<size_t>(GetParam()), "word")), 100);
  f.messages.expect(find::msg::search::TooManyMatches());
  Run([&](QDialog& d) {
    SearchFor(d, "word");
    EXPECT_EQ(List(d)->count(), 250);
    // The 250th day counted from 03-01-1996, which is 11-05-1996. It comes from the same Daily()
    // that made the diary, so the two cannot drift apart.
    const std::string last_found = Daily(std::vector<std::string>(250, "word")).back().first;
    EXPECT_EQ(List(d)->item(249)->text(), QString::fromStdString(last_found));
  });
  f.messages.verify();
}

INSTANTIATE_TEST_SUITE_P(Search, SearchLimit, ::testing::Values(251, 250),
                         [](const auto& info) { return std::to_string(info.param) + "Entries"; });

// The list's ticks, one character a line: 'x' ticked, '.' not.
std::string Ticks(QWidget& d) {
  // The loop uses EXPECT because a failing ASSERT returns without a value, which does not compile
  // in a function that returns a string.
  std::string out;
  for (int i = 0; i < List(d)->count(); ++i) {
    EXPECT_FALSE(List(d)->item(i)->flags().testFlag(Qt::ItemIsUserCheckable))
        << "ticked through chkPrint only";
    out += List(d)->item(i)->checkState() == Qt::Checked ? 'x' : '.';
  }
  return out;
}

// chkPrint shows the tick of the selected date, so it has to change with the row. Going from row 2
// back to 0 and 1 shows that each tick was kept with its date and not just left standing in the
// box.
TEST_F(SearchDialogTest, TicksStayWithTheirDatesAndANewSearchClearsThem) {
  OpenDiary(Daily({"rose", "tulip", "rose", "rose"}));
  Run([&](QDialog& d) {
    SearchFor(d, "rose");
    ASSERT_EQ(List(d)->count(), 3);
    PressAlt(d, Qt::Key_P);  // ticks the first
    EXPECT_TRUE(PrintTick(d)->isChecked());
    List(d)->setCurrentRow(1);
    EXPECT_FALSE(PrintTick(d)->isChecked());
    QTest::mouseClick(PrintTick(d), Qt::LeftButton);
    List(d)->setCurrentRow(2);
    EXPECT_FALSE(PrintTick(d)->isChecked());
    List(d)->setCurrentRow(0);
    EXPECT_TRUE(PrintTick(d)->isChecked());
    List(d)->setCurrentRow(1);
    EXPECT_TRUE(PrintTick(d)->isChecked());
    EXPECT_EQ(Ticks(d), "xx.") << "the list shows which dates are ticked";

    // The same text finds the same three dates again, so ticks carried over by date or by row
    // would show up here.
    SearchFor(d, "rose");
    EXPECT_EQ(Ticks(d), "...");
    EXPECT_FALSE(PrintTick(d)->isChecked());
    List(d)->setCurrentRow(1);
    EXPECT_FALSE(PrintTick(d)->isChecked());
  });
  EXPECT_EQ(printers.chosen, 0) << "Done without ticks prints nothing";
}

TEST_F(SearchDialogTest, ClearAllUnticksEverything) {
  OpenDiary(Daily({"rose", "rose"}));
  Run([&](QDialog& d) {
    SearchFor(d, "rose");
    QTest::mouseClick(PrintTick(d), Qt::LeftButton);
    List(d)->setCurrentRow(1);
    QTest::mouseClick(PrintTick(d), Qt::LeftButton);
    EXPECT_EQ(Ticks(d), "xx");
    PressAlt(d, Qt::Key_C);
    EXPECT_EQ(Ticks(d), "..");
    EXPECT_FALSE(PrintTick(d)->isChecked());
    // The clearing happened while row 1 was selected. Going to row 0 shows that its tick is gone
    // as well, and not just the one on screen.
    List(d)->setCurrentRow(0);
    EXPECT_FALSE(PrintTick(d)->isChecked());
  });
  EXPECT_EQ(printers.chosen, 0);
}

// Before a search there is no date a tick could belong to, so the click is taken back and the
// focus goes to the search box, where a search can be started.
TEST_F(SearchDialogTest, TickingWithoutMatchesIsUndone) {
  OpenDiary(Daily({"rose"}));
  Run([&](QDialog& d) {
    QTest::mouseClick(PrintTick(d), Qt::LeftButton);
    EXPECT_FALSE(PrintTick(d)->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), Box(d, "txtSearch"));
  });
}

// Row 2 is ticked first and row 0 second, the reverse of the list, so printing in the order of
// ticking would put "rose three" on top.
TEST_F(SearchDialogTest, DonePrintsTheTickedEntriesInListOrder) {
  OpenDiary(Daily({"rose one", "tulip", "rose two", "rose three"}));
  Run([&](QDialog& d) {
    SearchFor(d, "rose");
    List(d)->setCurrentRow(2);
    QTest::mouseClick(PrintTick(d), Qt::LeftButton);
    List(d)->setCurrentRow(0);
    QTest::mouseClick(PrintTick(d), Qt::LeftButton);
    Button(d, "cmdSearchCancel")->setFocus();
    QTest::keyClick(Button(d, "cmdSearchCancel"), Qt::Key_Space);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(f.runner.opened(), (QStringList{"frmSearch", "frmSearching", "frmPrintEntries"}));
  ASSERT_EQ(printers.device.pages.size(), 1u);
  const auto& lines = printers.device.pages[0];
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[0], "The following has been printed from Jo Tester's Diary:");
  EXPECT_EQ(lines[4], "rose one");
  EXPECT_EQ(lines[8], "rose three");
  EXPECT_TRUE(printers.device.ended);
}

TEST_F(SearchDialogTest, ADamagedRecordClosesTheSearchAndTheDiary) {
  OpenDiary(Daily({"fine", "fine", "fine"}));
  // Record 3's stored text gets a byte the key cannot shift up.
  std::string bytes = test::ReadFile(f.dir.file("JOTESTER.QBJ"));
  // Two whole records are skipped to reach the third, and the changed byte lies 14 further on.
  // RecordLength(250) has to agree with the default size in OpenDiary, or the offset would hit
  // another place. The change must come after OpenDiary and before Run, so that the search meets
  // it.
  bytes[2 * RecordLength(250) + 2 + 12] = static_cast<char>(0xFF);
  test::WriteFile(f.dir.file("JOTESTER.QBJ"), bytes);
  f.messages.expect(data::msg::DataFileFailure(err::kIllegalShift));
  Run([&](QDialog& d) {
    SearchFor(d, "fine");
    EXPECT_FALSE(d.isVisible());
  });
  // OpenDiary set this to 1; 0 means that the failure closed the diary along with the window.
  EXPECT_EQ(f.state.CurrentDiary, 0);
}

TEST_F(SearchDialogTest, ALongEntryIsUnscrambledUnderItsOwnGauge) {
  // From 1 word (8 characters) on, the gauge follows the unscrambling; it is
  // hidden again once the text is shown.
  const std::string text(40, 'g');
  for (int threshold : {1, 0}) {
    SCOPED_TRACE(threshold);
    f.state.GaugeThresholdWords = threshold;
    // The second pass reuses the diary made in the first; opening again would add another one to
    // the state.
    if (f.state.DiaryCount == 0) OpenDiary(Daily({text}));
    Run([&](QDialog& d) {
      SearchFor(d, "g");
      QProgressBar* gauge = child<QProgressBar>(d, "Gauge4");
      // The gauge is hidden again by now, so its maximum is the trace to look at: 10 characters of
      // date and 40 of text make 50 once the threshold of 1 word is passed. With threshold 0 it
      // still has 100, the default of a QProgressBar, so the gauge was not set up for this entry.
      EXPECT_EQ(gauge->maximum(), threshold > 0 ? 50 : 100) << "the record's length, date included";
      EXPECT_FALSE(gauge->isVisible());
      EXPECT_FALSE(child<QLabel>(d, "lblGauge4")->isVisible());
      EXPECT_EQ(EntryBox(d)->toPlainText(), QString::fromStdString(text));
    });
  }
}

// Alt+S does what Enter in the search box does, and Alt+D what a click on Done does. Nothing is
// ticked, so closing opens no print window.
TEST_F(SearchDialogTest, SearchAndDoneHaveTheirMnemonics) {
  OpenDiary(Daily({"rose"}));
  Run([&](QDialog& d) {
    QTest::keyClicks(Box(d, "txtSearch"), "rose");
    PressAlt(d, Qt::Key_S);
    EXPECT_EQ(List(d)->count(), 1);
    PressAlt(d, Qt::Key_D);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(f.runner.opened(), (QStringList{"frmSearch", "frmSearching"}));
}

TEST_F(SearchDialogTest, TheProgressWindowShowsItsTexts) {
  OpenDiary(Daily({"one"}));
  SearchDialog search(f.ctx);
  // Built on a search window but not run through the runner, so the match count is still 0.
  // `search` is declared first because the progress window takes it, and it is therefore destroyed
  // last.
  SearchingDialog searching(f.ctx, search);
  EXPECT_EQ(searching.objectName(), "frmSearching");
  EXPECT_EQ(searching.windowTitle(), "Searching");
  EXPECT_EQ(child<QLabel>(searching, "lblSearching")->text(),
            "Quillbook is now searching your diary... please wait");
  EXPECT_EQ(child<QLabel>(searching, "lblMatchesFound")->text(), "Matches Found:");
  EXPECT_EQ(child<QLabel>(searching, "lblMatchCount")->text(), "0");
  EXPECT_NE(child<QProgressBar>(searching, "Gauge3"), nullptr);
  test::SaveScreenshot(searching, QStringLiteral("frmSearching"));
  searching.close();
}

// A pair is the start and length of a match. \xE9 and \xC9 are the small and capital form of one
// letter in Latin-1, so case is ignored beyond ASCII too; the closing "caf" lacks that letter and
// is no match. In "aaaa" the search goes on behind a match, giving 0 and 2 but not 1. An empty
// search text gives no match instead of one at every position.
TEST(SearchTextOccurrences, FindsEveryPlaceCaseBlindWithoutOverlap) {
  EXPECT_EQ(SearchTextOccurrences("Caf\xE9 CAF\xC9 caf", "caf\xE9"),
            (std::vector<std::pair<int, int>>{{0, 4}, {5, 4}}));
  EXPECT_EQ(SearchTextOccurrences("aaaa", "aa"), (std::vector<std::pair<int, int>>{{0, 2}, {2, 2}}));
  EXPECT_TRUE(SearchTextOccurrences("abc", "").empty());
}

}  // namespace
}  // namespace qb
