// The date dialog driven through its real fields: keys go to whichever field
// has the focus, and the results are read from the fields, the program's
// clock and the open-diary state.
#include "transfer/set_sys_date_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/qt_fake_main.h"
#include "support/qt_fixture.h"
#include "support/qt_keys.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "transfer/date_messages.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;

using test::WindowFixture;

// Passes everything to the fixture's FixedClock, remembers what it was asked
// to set, and refuses on request.
class RecordingClock : public Clock {
 public:
  // Only a reference is kept, so the inner clock has to outlive this one.
  explicit RecordingClock(FixedClock& inner) : inner_(inner) {}
  DateTime Now() const override { return inner_.Now(); }
  Status SetDate(std::string_view d) override {
    // The request is noted before it is refused or passed on, so a refused date still shows up in
    // the list. The characters are copied, since the view need not stay valid after the call. On
    // refusal the inner clock is left as it was.
    dates.emplace_back(d);
    return refuse_date ? Status::Error(err::kBadFileName, "refused") : inner_.SetDate(d);
  }
  Status SetTime(std::string_view t) override {
    // Same order as for the date: noted first, then refused or passed on. The dialog hands the
    // time over without a space, as in "02:06PM".
    times.emplace_back(t);
    return refuse_time ? Status::Error(err::kBadFileName, "refused") : inner_.SetTime(t);
  }

  // Kept in order of the calls, which lets a test see a date being set and then taken back.
  std::vector<std::string> dates, times;
  bool refuse_date = false, refuse_time = false;

 private:
  FixedClock& inner_;
};

// Records each repaint and whether the dialog was still showing at the time.
struct FakeMain : test::FakeMainWindow {
  FakeMain() {
    // The hook holds this object's address, so a FakeMain must stay where it was made. A dialog
    // pointer that was not set counts as hidden.
    onRepaint = [this] { shownAtRepaint.push_back(dialog != nullptr && dialog->isVisible()); };
  }
  // Filled in after the dialog is built, because the dialog's context needs the main window first.
  QWidget* dialog = nullptr;
  std::vector<bool> shownAtRepaint;  // one entry per repaint: dialog visible then?
};

// Gives null when the dialog has no line edit of that name; the test that walks the fields with
// Enter relies on this for the OK button.
QLineEdit* Field(QWidget& dlg, const char* name) {
  return test::child<QLineEdit>(dlg, name);
}
QPushButton* Button(QWidget& dlg, const char* name) {
  return test::child<QPushButton>(dlg, name);
}

// The order matters: FieldTexts joins the texts in it, and the tests compare them as one string
// such as "03 15 1996 02 05 PM".
const char* const kFieldNames[] = {"txtMonth", "txtDay", "txtYear", "txtHour", "txtMinute", "txtAMPM"};

// The six fields as "mm dd yyyy hh mm AP".
std::string FieldTexts(QWidget& dlg) {
  std::string out;
  for (const char* name : kFieldNames) {
    if (!out.empty()) out += ' ';
    out += Field(dlg, name)->text().toStdString();
  }
  return out;
}

std::string FocusName() {
  QWidget* w = QApplication::focusWidget();
  // A text that is no control's name, so a lost focus fails the comparison readably instead of
  // through a null pointer.
  return w ? w->objectName().toStdString() : std::string("<none>");
}

QColor Background(QLineEdit* field) {
  // Base is the palette role a line edit paints behind its text, so this is the colour the user
  // sees as its background.
  return field->palette().color(QPalette::Base);
}

// Types into whichever widget has the focus, as a user would. A few control
// characters stand for their keys: '\n' Enter, '\b' Backspace, '\x7f' Delete,
// '\x1b' Escape.
void Press(const std::string& keys) {
  for (char c : keys) {
    // Looked up again for every key, because a key can move the focus: after Enter the next
    // character belongs to the next field.
    QWidget* w = QApplication::focusWidget();
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but carries
    // on.
    ASSERT_NE(w, nullptr) << "no widget has the focus";
    switch (c) {
      case '\n':
        test::PressKey(w, Qt::Key_Return);
        break;
      case '\b':
        test::PressKey(w, Qt::Key_Backspace);
        break;
      case '\x7f':
        test::PressKey(w, Qt::Key_Delete);
        break;
      case '\x1b':
        test::PressKey(w, Qt::Key_Escape);
        break;
      default:
        QTest::keyClick(w, c);
    }
  }
}

// Puts the focus on a field, then types into it.
void PressIn(QWidget& dlg, const char* field, const std::string& keys) {
  // Focus is checked before typing, since keys go to whatever has the focus and would otherwise
  // step some other field.
  Field(dlg, field)->setFocus();
  ASSERT_EQ(FocusName(), field);
  Press(keys);
}

// The keys typed into one field. Cases hold a list of these, played in order, so a later step
// starts from what the earlier ones left.
struct FieldKeys {
  const char* field;
  std::string keys;
};

class SetSysDateTest : public ::testing::Test {
 protected:
  // The body runs after all members are built, so the clock already exists when its address is
  // handed to the services.
  SetSysDateTest() { f.services.clock = &clock; }

  // Opens the dialog through the runner; `drive` types and clicks and must
  // leave it closed.
  int open(SetSysDateDialog& dlg, std::function<void(SetSysDateDialog&)> drive) {
    // The runner finds the handler by the dialog's object name. The downcast holds because open()
    // takes a SetSysDateDialog and registers the handler just before running it. The callback is
    // moved into the lambda, which must own it until the dialog is shown.
    f.runner.on(QStringLiteral("frmSetSysDate"),
                [drive = std::move(drive)](QDialog& d) { drive(static_cast<SetSysDateDialog&>(d)); });
    // Returns the dialog's result code, Accepted or Rejected, once the callback has closed it.
    return f.runner.run(dlg);
  }

  // Must be declared before the recording clock, which binds to the clock inside it: members are
  // built in this order and destroyed in the reverse one.
  WindowFixture f;
  RecordingClock clock{f.clock};
};

// ---- activation ------------------------------------------------------------

struct OpenCase {
  const char* name;
  DateTime now;
  const char* fields;
  const char* new_date;
  // The dialog's own text has a space before AM or PM, as in "02:05 PM"; the clock is later given
  // the time without it.
  const char* new_time;
  // 1 when February has a 29th in the year shown, 0 when it has not.
  int max_feb;
};

class SetSysDateOpenTest : public SetSysDateTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(SetSysDateOpenTest, FillsTheFieldsFromTheClockWithTheFocusOnTheMonth) {
  const OpenCase& c = GetParam();
  // Set on the inner clock directly, so that this preparation does not appear among the recorded
  // requests.
  f.clock.Set(c.now);
  SetSysDateDialog dlg(f.ctx);
  open(dlg, [&](SetSysDateDialog& d) {
    EXPECT_EQ(FieldTexts(d), c.fields);
    EXPECT_EQ(d.NewDate, c.new_date);
    EXPECT_EQ(d.NewTime, c.new_time);
    EXPECT_EQ(d.MaxFeb, c.max_feb);
    EXPECT_EQ(d.TimeAlt, 0) << "filling the fields is not a change of the time";
    EXPECT_EQ(FocusName(), "txtMonth");
    // Checks all six fields, so a second yellow one would be noticed as well as a missing one.
    for (const char* name : kFieldNames)
      EXPECT_EQ(Background(Field(d, name)), QColor(name == std::string("txtMonth") ? Qt::yellow : Qt::white))
          << name;
    Button(d, "cmdDateCancel")->click();
  });
}

// Hour 14 shows as 02 PM, hour 0 as 12 AM and hour 12 as 12 PM. The years cover the century rule:
// 1900 divides by 100 but not by 400 and has no February 29, while 2000 divides by 400 and has
// one.
INSTANTIATE_TEST_SUITE_P(Activation, SetSysDateOpenTest,
                         ::testing::Values(OpenCase{"AfternoonInALeapYear",
                                                    {{1996, 3, 15}, 14, 5, 0},
                                                    "03 15 1996 02 05 PM",
                                                    "03-15-1996",
                                                    "02:05 PM",
                                                    1},
                                           OpenCase{"MidnightIsTwelveAm",
                                                    {{1997, 1, 1}, 0, 0, 0},
                                                    "01 01 1997 12 00 AM",
                                                    "01-01-1997",
                                                    "12:00 AM",
                                                    0},
                                           OpenCase{"NoonIsTwelvePm",
                                                    {{2000, 12, 31}, 12, 30, 0},
                                                    "12 31 2000 12 30 PM",
                                                    "12-31-2000",
                                                    "12:30 PM",
                                                    1},
                                           OpenCase{"MorningOfACenturyThatIsNoLeapYear",
                                                    {{1900, 7, 4}, 9, 7, 0},
                                                    "07 04 1900 09 07 AM",
                                                    "07-04-1900",
                                                    "09:07 AM",
                                                    0}),
                         ::qb::test::RowName());

TEST_F(SetSysDateTest, EveryActivationReadsTheClockAgain) {
  // One dialog object is opened twice, so anything left over from the first showing would be seen
  // in the second.
  SetSysDateDialog dlg(f.ctx);
  open(dlg, [](SetSysDateDialog& d) {
    // Leaves a stepped minute and a raised TimeAlt behind; the second opening has to drop both.
    PressIn(d, "txtMinute", "+");
    Button(d, "cmdDateCancel")->click();
  });
  // The clock moves while the dialog is closed. Hour 23 must come out as 11 PM, and 1998 has no
  // February 29.
  f.clock.Set({{1998, 6, 30}, 23, 59, 0});
  open(dlg, [](SetSysDateDialog& d) {
    EXPECT_EQ(FieldTexts(d), "06 30 1998 11 59 PM");
    EXPECT_EQ(d.NewDate, "06-30-1998");
    EXPECT_EQ(d.MaxFeb, 0);
    EXPECT_EQ(d.TimeAlt, 0);
    EXPECT_EQ(FocusName(), "txtMonth");
    Button(d, "cmdDateCancel")->click();
  });
}

TEST_F(SetSysDateTest, ControlsCarryTheirNamesAndCaptions) {
  // The dialog is never shown here: names, captions and field properties must be there as soon as
  // it is constructed.
  SetSysDateDialog dlg(f.ctx);
  EXPECT_EQ(dlg.objectName(), "frmSetSysDate");
  EXPECT_EQ(dlg.windowTitle(), transfer::msg::date::kWindowCaption);
  const std::pair<const char*, const char*> labels[] = {
      {"lblDateInstructions", transfer::msg::date::kInstructions},
      {"lblTodaysDate", transfer::msg::date::kTodaysDate},
      {"lblDateHeader", transfer::msg::date::kDateHeader},
      {"lblCurrTime", transfer::msg::date::kCurrTime},
      {"lblTimeHeader", transfer::msg::date::kTimeHeader},
  };
  for (const auto& [name, text] : labels) {
    QLabel* l = test::child<QLabel>(dlg, name);
    // Ends the test before a missing label is dereferenced.
    ASSERT_NE(l, nullptr) << name;
    EXPECT_EQ(l->text().toStdString(), text) << name;
  }
  // The loop above only compares the labels with the constants, so a changed constant would pass
  // it. The literals here pin the wording itself, including the runs of spaces that place the
  // headings over the fields.
  EXPECT_EQ(std::string(transfer::msg::date::kInstructions),
            "Please use the +/- keys to set the date and time below.  If they are correct, click 'OK'.");
  EXPECT_EQ(std::string(transfer::msg::date::kDateHeader), "Month     Day      Year");
  EXPECT_EQ(std::string(transfer::msg::date::kTimeHeader), " Hour       Min    AM/PM");
  for (const char* name : kFieldNames) {
    ASSERT_NE(Field(dlg, name), nullptr) << name;
    // Read-only keeps ordinary typing and pasting out, which leaves the dialog's own key handling
    // to change the text. Strong focus keeps the fields reachable by Tab and by mouse all the
    // same.
    EXPECT_TRUE(Field(dlg, name)->isReadOnly()) << name;
    EXPECT_EQ(Field(dlg, name)->focusPolicy(), Qt::StrongFocus) << name;
  }
  ASSERT_NE(Button(dlg, "cmdDateOK"), nullptr);
  ASSERT_NE(Button(dlg, "cmdDateCancel"), nullptr);
  // The ampersand gives the button its Alt shortcut and is part of the text compared.
  EXPECT_EQ(Button(dlg, "cmdDateOK")->text(), "&OK");
  EXPECT_EQ(Button(dlg, "cmdDateCancel")->text(), "&Cancel");
}

// ---- stepping --------------------------------------------------------------

struct StepCase {
  const char* name;
  // The steps start from this time, so a wrap is tested by opening on its edge, such as minute 59
  // or December.
  DateTime now;
  std::vector<FieldKeys> steps;
  const char* fields;
  // Follows the year as it is stepped: 1996 up to 1997 turns it from 1 to 0, 1995 up to 1996 from
  // 0 to 1.
  int max_feb;   // -1: not checked
  // Becomes 1 with the first key that changes a time field and stays 1 even if later keys undo the
  // change; date keys and keys without effect leave it at 0.
  int time_alt;  // TimeAlt afterwards
};

class SetSysDateStepTest : public SetSysDateTest, public ::testing::WithParamInterface<StepCase> {};

// Stepping the year leaves the day alone, so February 29, 1996 plus a year reads 02 29 1997 for a
// while. From there the day key leads back to a real date: up gives 01, down gives 28.
TEST_P(SetSysDateStepTest, StepsAndWrapsTheFocusedField) {
  const StepCase& c = GetParam();
  f.clock.Set(c.now);
  SetSysDateDialog dlg(f.ctx);
  open(dlg, [&](SetSysDateDialog& d) {
    for (const FieldKeys& s : c.steps) PressIn(d, s.field, s.keys);
    EXPECT_EQ(FieldTexts(d), c.fields);
    if (c.max_feb >= 0) {
      EXPECT_EQ(d.MaxFeb, c.max_feb);
    }
    EXPECT_EQ(d.TimeAlt, c.time_alt);
    EXPECT_TRUE(d.isVisible()) << "no key in a field closes the dialog";
    Button(d, "cmdDateCancel")->click();
  });
}

// Takes the month first, as the dialog shows it, while Date wants the year first. The default time
// is 2:05 PM, so At(3, 15, 1996) equals the fixture's starting clock.
constexpr DateTime At(int month, int day, int year, int hour = 14, int minute = 5) {
  return {{year, month, day}, hour, minute, 0};
}

// clang-format off
// Rows: name; clock at opening; keys per field; the six fields afterwards; MaxFeb (-1: not checked); TimeAlt.
using S = StepCase;
// Each field wraps without carrying into its neighbour: December 31 up gives December 1, and 12 PM
// up gives 01 PM. A month step sets the day to 1, so no day 31 is carried into a shorter month.
// The year wraps unevenly: 9999 up gives 1900, but 1900 down gives 2000. In the AM/PM field any
// printable key switches, plus and minus included, so the three keys "a+-" turn PM into AM, PM and
// AM again.
INSTANTIATE_TEST_SUITE_P(Stepping, SetSysDateStepTest, ::testing::Values(
    S{"MonthTwelveUpGivesJanuaryAndDayOne",
      At(12, 15, 1996), {{"txtMonth", "+"}}, "01 01 1996 02 05 PM", -1, 0},
    S{"MonthOneDownGivesDecemberAndDayOne",
      At(1, 15, 1996), {{"txtMonth", "-"}}, "12 01 1996 02 05 PM", -1, 0},
    S{"MonthStepWithinTheYearAlsoSetsDayOne",
      At(3, 15, 1996), {{"txtMonth", "+"}}, "04 01 1996 02 05 PM", -1, 0},
    S{"DayOneOfFebruaryDownInALeapYear",
      At(2, 1, 1996), {{"txtDay", "-"}}, "02 29 1996 02 05 PM", 1, 0},
    S{"DayOneOfFebruaryDownInAnotherYear",
      At(2, 1, 1997), {{"txtDay", "-"}}, "02 28 1997 02 05 PM", 0, 0},
    S{"DayOneOfAprilDown",
      At(4, 1, 1996), {{"txtDay", "-"}}, "04 30 1996 02 05 PM", -1, 0},
    S{"DayOneOfJanuaryDown",
      At(1, 1, 1996), {{"txtDay", "-"}}, "01 31 1996 02 05 PM", -1, 0},
    S{"Day28OfFebruaryUpInALeapYear",
      At(2, 28, 1996), {{"txtDay", "+"}}, "02 29 1996 02 05 PM", -1, 0},
    S{"Day28OfFebruaryUpInAnotherYear",
      At(2, 28, 1997), {{"txtDay", "+"}}, "02 01 1997 02 05 PM", -1, 0},
    S{"Day30OfSeptemberUp",
      At(9, 30, 1996), {{"txtDay", "+"}}, "09 01 1996 02 05 PM", -1, 0},
    S{"Day31OfDecemberUpKeepsTheMonth",
      At(12, 31, 1996), {{"txtDay", "+"}}, "12 01 1996 02 05 PM", -1, 0},
    S{"DaySteppedSeveralTimes",
      At(3, 15, 1996), {{"txtDay", "+++-"}}, "03 17 1996 02 05 PM", -1, 0},
    S{"YearUpOutOfALeapYear",
      At(3, 15, 1996), {{"txtYear", "+"}}, "03 15 1997 02 05 PM", 0, 0},
    S{"YearUpIntoALeapYear",
      At(3, 15, 1995), {{"txtYear", "+"}}, "03 15 1996 02 05 PM", 1, 0},
    S{"Year1900DownGives2000",
      At(3, 15, 1900), {{"txtYear", "-"}}, "03 15 2000 02 05 PM", 1, 0},
    S{"Year9999UpGives1900",
      At(3, 15, 9999), {{"txtYear", "+"}}, "03 15 1900 02 05 PM", 0, 0},
    S{"Day29LeftInANonLeapYearStepsUpTo01",
      At(2, 29, 1996), {{"txtYear", "+"}, {"txtDay", "+"}}, "02 01 1997 02 05 PM", 0, 0},
    S{"Day29LeftInANonLeapYearStepsDownTo28",
      At(2, 29, 1996), {{"txtYear", "+"}, {"txtDay", "-"}}, "02 28 1997 02 05 PM", 0, 0},
    S{"MinuteFiftyNineUpGivesZero",
      At(3, 15, 1996, 14, 59), {{"txtMinute", "+"}}, "03 15 1996 02 00 PM", -1, 1},
    S{"MinuteZeroDownGivesFiftyNine",
      At(3, 15, 1996, 14, 0), {{"txtMinute", "-"}}, "03 15 1996 02 59 PM", -1, 1},
    S{"HourTwelveUpGivesOneAndKeepsPm",
      At(3, 15, 1996, 12, 5), {{"txtHour", "+"}}, "03 15 1996 01 05 PM", -1, 1},
    S{"HourTwelveUpGivesOneAndKeepsAm",
      At(3, 15, 1996, 0, 5), {{"txtHour", "+"}}, "03 15 1996 01 05 AM", -1, 1},
    S{"HourOneDownGivesTwelve",
      At(3, 15, 1996, 13, 5), {{"txtHour", "-"}}, "03 15 1996 12 05 PM", -1, 1},
    S{"UnderscoreStepsDownAsMinus",
      At(3, 15, 1996), {{"txtDay", "_"}, {"txtMinute", "_"}}, "03 14 1996 02 04 PM", -1, 1},
    S{"EqualsStepsUpAsPlus",
      At(3, 15, 1996), {{"txtDay", "="}, {"txtHour", "="}}, "03 16 1996 03 05 PM", -1, 1},
    S{"UnderscoreAndEqualsInTheMonth",
      At(3, 15, 1996), {{"txtMonth", "==_"}}, "04 01 1996 02 05 PM", -1, 0},
    S{"LettersDigitsAndOtherKeysChangeNoDateField",
      At(3, 15, 1996), {{"txtMonth", "a7Z *\b\x7f"}, {"txtDay", "q9./"}, {"txtYear", "x0!\b"}},
      "03 15 1996 02 05 PM", 1, 0},
    S{"LettersAndDigitsChangeNoTimeField",
      At(3, 15, 1996), {{"txtHour", "b3\b"}, {"txtMinute", "m5\x7f"}}, "03 15 1996 02 05 PM", -1, 0},
    S{"LetterSwitchesPmToAm",
      At(3, 15, 1996), {{"txtAMPM", "p"}}, "03 15 1996 02 05 AM", -1, 1},
    S{"DigitSwitchesAmToPm",
      At(3, 15, 1996, 9, 5), {{"txtAMPM", "4"}}, "03 15 1996 09 05 PM", -1, 1},
    S{"EveryKeySwitchesAgain",
      At(3, 15, 1996), {{"txtAMPM", "a+-"}}, "03 15 1996 02 05 AM", -1, 1}),
    ::qb::test::RowName());
// clang-format on

// ---- focus -----------------------------------------------------------------

TEST_F(SetSysDateTest, EnterWalksTheFieldsToOkAndMovesTheYellow) {
  SetSysDateDialog dlg(f.ctx);
  open(dlg, [](SetSysDateDialog& d) {
    // Six presses of Enter: the first five go through the remaining fields, the sixth lands on OK
    // without pressing it.
    const char* const order[] = {"txtDay", "txtYear", "txtHour", "txtMinute", "txtAMPM", "cmdDateOK"};
    std::string previous = "txtMonth";
    for (const char* next : order) {
      Press("\n");
      EXPECT_EQ(FocusName(), next);
      // The field just left is a line edit in every round, since the button comes last and never
      // becomes the previous one here.
      EXPECT_EQ(Background(Field(d, previous.c_str())), QColor(Qt::white)) << previous;
      // Null in the last round, where the focus is on the button, so the colour is checked for
      // fields only.
      if (QLineEdit* now = Field(d, next)) {
        EXPECT_EQ(Background(now), QColor(Qt::yellow)) << next;
      }
      previous = next;
    }
    EXPECT_EQ(FieldTexts(d), "03 15 1996 02 05 PM") << "Enter is no character in a field";
    EXPECT_EQ(d.TimeAlt, 0);
    EXPECT_TRUE(d.isVisible()) << "Enter in the fields does not press OK";
    Button(d, "cmdDateCancel")->click();
  });
  // Walking with Enter and then cancelling must not have asked the clock for anything.
  EXPECT_TRUE(clock.dates.empty());
}

TEST_F(SetSysDateTest, TabAndShiftTabStillMoveTheFocus) {
  SetSysDateDialog dlg(f.ctx);
  open(dlg, [](SetSysDateDialog& d) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "txtDay");
    EXPECT_EQ(Background(Field(d, "txtDay")), QColor(Qt::yellow));
    EXPECT_EQ(Background(Field(d, "txtMonth")), QColor(Qt::white));
    // Qt delivers Shift+Tab as its own key, Backtab, with the Shift modifier, so a plain Tab with
    // Shift would not imitate a keyboard.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), "txtMonth");
    EXPECT_EQ(FieldTexts(d), "03 15 1996 02 05 PM");
    Button(d, "cmdDateCancel")->click();
  });
}

TEST_F(SetSysDateTest, PastingPutsNothingIntoAField) {
  SetSysDateDialog dlg(f.ctx);
  open(dlg, [](SetSysDateDialog& d) {
    // The clipboard needs a text that would fit the month field, or an unchanged field would prove
    // nothing. Both usual paste shortcuts are then tried.
    QApplication::clipboard()->setText(QStringLiteral("12"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(FieldTexts(d), "03 15 1996 02 05 PM");
    Button(d, "cmdDateCancel")->click();
  });
}

// ---- OK --------------------------------------------------------------------

struct OkCase {
  const char* name;
  std::vector<FieldKeys> steps;
  // Every date handed to the clock, in order. OK sets the date even when it is the same.
  std::vector<std::string> dates_set;
  // Empty when no key changed a time field; the time is then not sent to the clock at all.
  std::vector<std::string> times_set;
  // 1 when the date chosen equals the clock's date at opening, 0 when it differs; a changed time
  // alone leaves it at 1.
  int unchanged;
  DateTime clock_after;
};

class SetSysDateOkTest : public SetSysDateTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(SetSysDateOkTest, SetsTheClockAndReportsWhetherTheDateChanged) {
  const OkCase& c = GetParam();
  f.state.SystemDateUnchanged = !c.unchanged;  // so that every outcome is seen written
  SetSysDateDialog dlg(f.ctx);
  const int result = open(dlg, [&](SetSysDateDialog& d) {
    for (const FieldKeys& s : c.steps) PressIn(d, s.field, s.keys);
    Button(d, "cmdDateOK")->click();
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_EQ(clock.dates, c.dates_set);
  EXPECT_EQ(clock.times, c.times_set);
  EXPECT_EQ(f.state.SystemDateUnchanged, c.unchanged);
  // Read from the inner clock, which shows that the strings passed on were understood, not merely
  // recorded.
  EXPECT_EQ(f.clock.Now(), c.clock_after);
  EXPECT_TRUE(f.messages.shown().empty());
}

// clang-format off
// Rows: name; keys per field; dates and times the clock was given; SystemDateUnchanged; the clock afterwards.
using O = OkCase;
// Date and time are judged differently. A day stepped up and back compares equal, so the result is
// 1; an hour stepped up and back still sends "02:05PM", because TimeAlt stays raised. In the last
// case the month step also sets day 1, and one hour down from 2 PM gives 13:05.
INSTANTIATE_TEST_SUITE_P(Ok, SetSysDateOkTest, ::testing::Values(
    O{"NothingChangedSetsTheSameDateAndNoTime",
      {}, {"03-15-1996"}, {}, 1, At(3, 15, 1996)},
    O{"OnlyTheMinuteChanged",
      {{"txtMinute", "+"}}, {"03-15-1996"}, {"02:06PM"}, 1, At(3, 15, 1996, 14, 6)},
    O{"OnlyAmPmChanged",
      {{"txtAMPM", "x"}}, {"03-15-1996"}, {"02:05AM"}, 1, At(3, 15, 1996, 2, 5)},
    O{"HourSteppedAndBackStillSetsTheTime",
      {{"txtHour", "+-"}}, {"03-15-1996"}, {"02:05PM"}, 1, At(3, 15, 1996)},
    O{"DayChanged",
      {{"txtDay", "+"}}, {"03-16-1996"}, {}, 0, At(3, 16, 1996)},
    O{"DaySteppedAndBackIsTheSameDate",
      {{"txtDay", "+-"}}, {"03-15-1996"}, {}, 1, At(3, 15, 1996)},
    O{"YearChanged",
      {{"txtYear", "-"}}, {"03-15-1995"}, {}, 0, At(3, 15, 1995)},
    O{"DateAndTimeChanged",
      {{"txtMonth", "+"}, {"txtHour", "-"}}, {"04-01-1996"}, {"01:05PM"}, 0, At(4, 1, 1996, 13, 5)}),
    ::qb::test::RowName());
// clang-format on

TEST_F(SetSysDateTest, Day29LeftInANonLeapYearIsRefusedAndTheDialogStaysOpen) {
  // A leap day, so that one step of the year is enough to leave a date that does not exist,
  // 02-29-1997.
  f.clock.Set(At(2, 29, 1996));
  f.state.SystemDateUnchanged = true;  // the opposite of the outcome, so a write shows
  f.messages.expect(transfer::msg::date::InvalidDate());
  SetSysDateDialog dlg(f.ctx);
  const int result = open(dlg, [&](SetSysDateDialog& d) {
    PressIn(d, "txtYear", "+");
    // click() does not move the focus by itself. Starting from the button makes the focus on the
    // month, checked below, the dialog's own doing.
    Button(d, "cmdDateOK")->setFocus();
    Button(d, "cmdDateOK")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(FocusName(), "txtMonth");
    EXPECT_EQ(Background(Field(d, "txtMonth")), QColor(Qt::yellow));
    EXPECT_TRUE(clock.dates.empty()) << "nothing is set for a date that does not exist";
    EXPECT_EQ(f.state.SystemDateUnchanged, true);
    // The user mends the day and tries again.
    PressIn(d, "txtDay", "-");
    // The day went from 29 down to 28, so the second OK has a real date and closes the dialog.
    Button(d, "cmdDateOK")->click();
  });
  EXPECT_EQ(result, QDialog::Accepted);
  // Only the mended date reached the clock; the refused one was stopped before it.
  EXPECT_EQ(clock.dates, std::vector<std::string>{"02-28-1997"});
  EXPECT_EQ(f.state.SystemDateUnchanged, 0);
}

TEST_F(SetSysDateTest, TheInvalidDateMessageIsTheProgramsOwn) {
  // Spelled out in full, because the other tests compare the message only with what this same
  // function returns.
  const Message m = transfer::msg::date::InvalidDate();
  EXPECT_EQ(m.text, "The date you've entered is invalid, please re-enter.");
  EXPECT_EQ(m.title, "Invalid Date");
  EXPECT_EQ(m.icon, Icon::Information);
  EXPECT_EQ(m.buttons, ButtonSet::Ok);
}

TEST_F(SetSysDateTest, ADateTheClockRefusesKeepsTheDialogOpen) {
  // This date, March 16, does exist; the refusal comes from the clock, a different path from the
  // dialog's own check.
  clock.refuse_date = true;
  f.state.SystemDateUnchanged = false;  // the opposite of the outcome, so a write shows
  f.messages.expect(transfer::msg::date::ClockRefusedDate());
  SetSysDateDialog dlg(f.ctx);
  const int result = open(dlg, [&](SetSysDateDialog& d) {
    PressIn(d, "txtDay", "+");
    // The time is changed too, so that an empty list of times shows it was held back and not
    // merely unneeded.
    PressIn(d, "txtMinute", "+");
    Button(d, "cmdDateOK")->click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(FocusName(), "txtMonth");
    EXPECT_TRUE(clock.times.empty()) << "no time is set after a refused date";
    EXPECT_EQ(f.state.SystemDateUnchanged, false);
    Button(d, "cmdDateCancel")->click();
  });
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(f.clock.Now(), At(3, 15, 1996));
  // OK left the flag alone while the date was refused; it is Cancel that writes the 1.
  EXPECT_EQ(f.state.SystemDateUnchanged, 1);
  EXPECT_EQ(f.messages.shown().front().title, "Invalid Date");
}

TEST_F(SetSysDateTest, ATimeTheClockRefusesTakesTheDateBack) {
  // The date is accepted and only then the time refused, so the clock already stands on March 16
  // when the failure comes.
  clock.refuse_time = true;
  f.state.SystemDateUnchanged = false;  // the opposite of the outcome, so a write shows
  f.messages.expect(transfer::msg::date::ClockRefusedTime());
  SetSysDateDialog dlg(f.ctx);
  open(dlg, [&](SetSysDateDialog& d) {
    PressIn(d, "txtDay", "+");
    PressIn(d, "txtMinute", "+");
    Button(d, "cmdDateOK")->click();
    EXPECT_TRUE(d.isVisible());
    // The focus goes to the hour, the first time field, because the time is what was refused.
    EXPECT_EQ(FocusName(), "txtHour");
    EXPECT_EQ(f.state.SystemDateUnchanged, false);
    EXPECT_EQ(f.clock.Now(), At(3, 15, 1996)) << "OK sets both or neither";
    Button(d, "cmdDateCancel")->click();
  });
  // The second entry is the old date being put back; without it the clock would keep the new day
  // although OK failed.
  EXPECT_EQ(clock.dates, (std::vector<std::string>{"03-16-1996", "03-15-1996"}));
  // The refused time is tried once and not sent again when the date is taken back.
  EXPECT_EQ(clock.times, std::vector<std::string>{"02:06PM"});
  EXPECT_EQ(f.state.SystemDateUnchanged, 1);
}

// ---- Cancel and closing ----------------------------------------------------

struct CloseCase {
  const char* name;
  // The action that closes the dialog; it has to leave it closed, or the run would not end.
  std::function<void(SetSysDateDialog&)> close;
};

class SetSysDateCancelTest : public SetSysDateTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SetSysDateCancelTest, LeavesTheClockAloneAndTheDateUnchanged) {
  // The opposite of the expected 1, so the check shows that cancelling writes the flag.
  f.state.SystemDateUnchanged = false;
  SetSysDateDialog dlg(f.ctx);
  const int result = open(dlg, [&](SetSysDateDialog& d) {
    // Both a date and a time change are pending, so any closing that applied them would move the
    // clock.
    PressIn(d, "txtDay", "+");
    PressIn(d, "txtMinute", "+");
    GetParam().close(d);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(result, QDialog::Rejected);
  EXPECT_EQ(f.state.SystemDateUnchanged, 1);
  EXPECT_TRUE(clock.dates.empty());
  EXPECT_TRUE(clock.times.empty());
  EXPECT_EQ(f.clock.Now(), At(3, 15, 1996));
}

// QDialog turns Escape and the close box into a reject, so all four ways must end like the Cancel
// button, with the flag written and the clock untouched.
INSTANTIATE_TEST_SUITE_P(
    Cancel, SetSysDateCancelTest,
    ::testing::Values(CloseCase{"CancelButton",
                                [](SetSysDateDialog& d) { Button(d, "cmdDateCancel")->click(); }},
                      CloseCase{"EscapeInAField",
                                [](SetSysDateDialog& d) {
                                  // The key goes to the line edit first and has to pass from there
                                  // to the dialog, which is why the case with the focus on a
                                  // button is tried separately.
                                  Field(d, "txtDay")->setFocus();
                                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                                }},
                      CloseCase{"EscapeOnAButton",
                                [](SetSysDateDialog& d) {
                                  Button(d, "cmdDateOK")->setFocus();
                                  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                                }},
                      CloseCase{"CloseBox", [](SetSysDateDialog& d) { d.close(); }}),
    ::qb::test::RowName());

struct RepaintCase {
  const char* name;
  const char* button;
  int result;
};

class SetSysDateRepaintTest : public SetSysDateTest, public ::testing::WithParamInterface<RepaintCase> {};

TEST_P(SetSysDateRepaintTest, HidesThenRepaintsTheMainWindowOnce) {
  // Declared before the dialog, so it outlives it, and placed in the context before the dialog is
  // built from that context.
  FakeMain main;
  f.ctx.main = &main;
  SetSysDateDialog dlg(f.ctx);
  main.dialog = &dlg;
  const int result = open(dlg, [&](SetSysDateDialog& d) { Button(d, GetParam().button)->click(); });
  EXPECT_EQ(result, GetParam().result);
  // A list with a single false covers both demands: two repaints would make it longer, and a
  // repaint before hiding would record true.
  EXPECT_EQ(main.shownAtRepaint, std::vector<bool>{false}) << "one repaint, with the dialog already hidden";
}

INSTANTIATE_TEST_SUITE_P(Closing, SetSysDateRepaintTest,
                         ::testing::Values(RepaintCase{"Ok", "cmdDateOK", QDialog::Accepted},
                                           RepaintCase{"Cancel", "cmdDateCancel", QDialog::Rejected}),
                         ::qb::test::RowName());

}  // namespace
}  // namespace qb

// ---- screenshot ------------------------------------------------------------

TEST(Screenshot, SetSysDate) {
  // This test stands outside the namespaces and builds its own fixture, so its names are written
  // out in full.
  qb::test::WindowFixture f;
  qb::SetSysDateDialog dlg(f.ctx);
  f.runner.on(QStringLiteral("frmSetSysDate"), [](QDialog& d) {
    QStringList shown;
    for (const char* name : {"txtMonth", "txtDay", "txtYear", "txtHour", "txtMinute", "txtAMPM"})
      shown << d.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
    // The fixture's starting clock, March 15, 1996 at 14:05. Checking fields and focus first keeps
    // the picture the same from run to run.
    EXPECT_EQ(shown.join(u' '), QStringLiteral("03 15 1996 02 05 PM"));
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txtMonth"));
    qb::test::SaveScreenshot(d, QStringLiteral("frmSetSysDate"));
    // Closes the dialog so that run() below can return.
    d.reject();
  });
  f.runner.run(dlg);
}
