#pragma once
// The date dialog's rules for its six fields, free of widgets so that every
// step and wrap is checked on its own: a field is never typed into, only
// stepped with + and -, and wraps at its ends.

#include <string>
#include <string_view>

namespace qb {

enum class SteppedField { Month, Day, Year, Hour, Minute };

// A field's range and where a step past either end lands. The ends are not
// always each other: the year wraps from below 1900 to 2000, not to 9999.
struct StepRange {
  int low;
  int high;
  int below_low;
  int above_high;
};

// The day count the dialog uses: February by the leap flag it keeps for the
// year shown, 30 for April, June, September and November, 31 otherwise.
int LastDayOfMonth(int month, bool february_has_29);
StepRange RangeOf(SteppedField field, int month, bool february_has_29);
// value + delta, wrapped when it leaves the range. A value already past the
// end (day 29 of a February that lost its leap day) steps out of the range
// and wraps like any other, so up gives 1 and down gives the last day.
int StepWrapped(int value, int delta, const StepRange& range);
// -1 for '-' or '_', +1 for '+' or '=' (the same keys with and without Shift),
// 0 for anything else.
int StepDirection(char32_t key);
// Two digits with a leading zero; the year as it is.
std::string SteppedFieldText(SteppedField field, int value);
// One step of a field's text: its number, moved, wrapped and written back.
std::string StepFieldText(SteppedField field, std::string_view text, int delta, int month,
                          bool february_has_29);
// "hh:mm AM" on a 12-hour clock from a 24-hour hour.
std::string TwelveHourTimeText(int hour24, int minute);

}  // namespace qb
