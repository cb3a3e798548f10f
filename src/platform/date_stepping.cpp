/*
 * Steps one part of a date or time up or down and wraps it at its limits. StepFieldText takes the
 * number at the start of the text, finds the field's range, moves the value and formats it again.
 */
#include "platform/date_stepping.h"

#include <cstdio>

#include "platform/numbers.h"

namespace qb {

int LastDayOfMonth(int month, bool february_has_29) {
  switch (month) {
    case 2:
      return february_has_29 ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    // A month outside 1..12 also gets 31.
    default:
      return 31;
  }
}

StepRange RangeOf(SteppedField field, int month, bool february_has_29) {
  switch (field) {
    case SteppedField::Month:
      return {1, 12, 12, 1};
    case SteppedField::Day: {
      const int last = LastDayOfMonth(month, february_has_29);
      return {1, last, last, 1};
    }
    case SteppedField::Year:
      // The year does not wrap to its far end: a step down from 1900 gives 2000, one up from 9999
      // gives 1900.
      return {1900, 9999, 2000, 1900};
    case SteppedField::Hour:
      return {1, 12, 12, 1};
    case SteppedField::Minute:
      return {0, 59, 59, 0};
  }
  return {0, 0, 0, 0};
}

// A value past a limit lands on a fixed value, not on a remainder: day 31 plus 1 gives 1, and so
// does a typed 99.
int StepWrapped(int value, int delta, const StepRange& range) {
  const int moved = value + delta;
  if (moved < range.low) return range.below_low;
  if (moved > range.high) return range.above_high;
  return moved;
}

int StepDirection(char32_t key) {
  // On a US keyboard these pairs share a key, so Shift makes no difference.
  if (key == U'-' || key == U'_') return -1;
  if (key == U'+' || key == U'=') return 1;
  return 0;
}

std::string SteppedFieldText(SteppedField field, int value) {
  if (field == SteppedField::Year) return std::to_string(value);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", value);
  return buf;
}

std::string StepFieldText(SteppedField field, std::string_view text, int delta, int month,
                          bool february_has_29) {
  const StepRange range = RangeOf(field, month, february_has_29);
  return SteppedFieldText(field, StepWrapped(LeadingWholeNumber(text), delta, range));
}

std::string TwelveHourTimeText(int hour24, int minute) {
  // Hours 0 and 12 both show as 12: 0:05 gives "12:05 AM", 13:05 gives "01:05 PM".
  const int hour12 = hour24 % 12 == 0 ? 12 : hour24 % 12;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d %s", hour12, minute, hour24 < 12 ? "AM" : "PM");
  return buf;
}

}  // namespace qb
