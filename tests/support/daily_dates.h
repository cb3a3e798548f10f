#pragma once
// Dates for diaries made in tests, which mostly want one entry a day.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/date.h"

namespace qb::test {

inline Date NextDay(Date d) {
  if (++d.day > DaysInMonth(d.year, d.month)) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

// `count` dates as a diary stores them (mm-dd-yyyy), one a day from `first`.
inline std::vector<std::string> DailyDates(size_t count, Date first = {1996, 3, 1}) {
  std::vector<std::string> out;
  for (Date d = first; out.size() < count; d = NextDay(d)) out.push_back(FormatDiaryDate(d));
  return out;
}

}  // namespace qb::test
