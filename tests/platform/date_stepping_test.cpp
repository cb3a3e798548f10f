// The date dialog's stepping and wrap rules, without the dialog.
#include <gtest/gtest.h>

#include "platform/date_stepping.h"

namespace qb {
namespace {

TEST(DateStepping, LastDayOfEachMonth) {
  // One table serves both checks, since February is the only month that differs. Months count from
  // 1 and the array from 0.
  const int leap[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(LastDayOfMonth(m, true), leap[m - 1]) << m;
    EXPECT_EQ(LastDayOfMonth(m, false), m == 2 ? 28 : leap[m - 1]) << m;
  }
}

TEST(DateStepping, FieldTextSteps) {
  struct Row {
    SteppedField field;
    const char* text;
    int delta;
    int month;
    bool leap;
    const char* expected;
  };
  // A step wraps inside its own field, and two-digit fields keep their leading zero. Days wrap at
  // the end of the given month: 01 down in February gives 29 or 28 by the leap flag. Year wraps
  // are not mirror images: 9999 up gives 1900, but 1900 down gives 2000.
  const Row rows[] = {
      {SteppedField::Month, "09", 1, 9, false, "10"},     {SteppedField::Month, "12", 1, 12, false, "01"},
      {SteppedField::Day, "29", -1, 2, false, "28"},      {SteppedField::Day, "29", 1, 2, false, "01"},
      {SteppedField::Day, "30", 1, 4, false, "01"},       {SteppedField::Year, "2000", -1, 1, true, "1999"},
      {SteppedField::Year, "1900", -1, 1, false, "2000"}, {SteppedField::Year, "9999", 1, 1, false, "1900"},
      {SteppedField::Minute, "09", 1, 1, false, "10"},    {SteppedField::Hour, "01", -1, 1, false, "12"},
      {SteppedField::Minute, "59", 1, 1, false, "00"},    {SteppedField::Minute, "00", -1, 1, false, "59"},
      {SteppedField::Hour, "12", 1, 1, false, "01"},      {SteppedField::Day, "31", 1, 1, false, "01"},
      {SteppedField::Day, "01", -1, 2, true, "29"},       {SteppedField::Day, "01", -1, 2, false, "28"},
      {SteppedField::Month, "01", -1, 1, false, "12"},    {SteppedField::Year, "1999", 1, 1, false, "2000"},
  };
  for (const Row& r : rows)
    EXPECT_EQ(StepFieldText(r.field, r.text, r.delta, r.month, r.leap), r.expected)
        << r.text << " " << r.delta << " in month " << r.month;
}

// On a US keyboard each of these pairs shares a key, so Shift makes no difference. A result of 0
// means the key does not step.
TEST(DateStepping, KeysThatStep) {
  EXPECT_EQ(StepDirection(U'-'), -1);
  EXPECT_EQ(StepDirection(U'_'), -1);
  EXPECT_EQ(StepDirection(U'+'), 1);
  EXPECT_EQ(StepDirection(U'='), 1);
  for (char32_t c : {U'a', U'0', U' ', U'*', U'.'}) EXPECT_EQ(StepDirection(c), 0) << static_cast<int>(c);
}

// Hours 0 and 12 both show as 12, and later hours lose 12: 23 becomes 11 PM, with minute 7 padded
// to 07.
TEST(DateStepping, TwelveHourTime) {
  EXPECT_EQ(TwelveHourTimeText(0, 0), "12:00 AM");
  EXPECT_EQ(TwelveHourTimeText(11, 59), "11:59 AM");
  EXPECT_EQ(TwelveHourTimeText(12, 0), "12:00 PM");
  EXPECT_EQ(TwelveHourTimeText(23, 7), "11:07 PM");
}

}  // namespace
}  // namespace qb
