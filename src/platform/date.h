#pragma once
// Calendar dates and times as the diary uses them. A diary date is stored as
// the text "mm-dd-yyyy" and compared by calendar value, never as text.

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace qb {

struct Date {
  int year = 1900, month = 1, day = 1;
  auto operator<=>(const Date&) const = default;
};

struct DateTime {
  Date date;
  int hour = 0, minute = 0, second = 0;  // 24-hour clock
  auto operator<=>(const DateTime&) const = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
bool IsValidDate(int year, int month, int day);

// Strict form "mm-dd-yyyy" as stored in records.
std::optional<Date> ParseDiaryDate(std::string_view text);
std::string FormatDiaryDate(const Date& d);

// What a user may type into a date box: month, day and year separated by '-',
// '/' or '.', one or two digits for month and day, four digits (or two, taken
// as 19xx/20xx below/above 30) for the year. Surrounding spaces are ignored.
std::optional<Date> ParseUserDate(std::string_view text);

}  // namespace qb
