/*
 * Checks, reads and writes calendar dates under the Gregorian leap-year rule. Both parsers move an
 * index through the text with ReadDigits and finish with IsValidDate, so a date they return exists
 * in the calendar. One accepts just the stored form, the other the looser forms a user types.
 */
#include "platform/date.h"

#include <cstdio>

namespace qb {

// 1900 is not a leap year, 2000 is.
bool IsLeapYear(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Keeps the table index in range; callers see 0 for a month that does not exist.
  if (month < 1 || month > 12) return 0;
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[month - 1];
}

bool IsValidDate(int year, int month, int day) {
  return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DaysInMonth(year, month);
}

namespace {

// Stops after `max` digits, which also keeps the value from overflowing. On failure `value` is
// untouched, but `i` may have moved.
bool ReadDigits(std::string_view s, size_t& i, size_t min, size_t max, int* value) {
  size_t start = i;
  int v = 0;
  while (i < s.size() && i - start < max && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
  if (i - start < min) return false;
  *value = v;
  return true;
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

std::optional<Date> ParseDiaryDate(std::string_view t) {
  // With length and hyphens fixed, the three numbers can start only at 0, 3 and 6.
  if (t.size() != 10 || t[2] != '-' || t[5] != '-') return std::nullopt;
  size_t i = 0;
  int m = 0, d = 0, y = 0;
  if (!ReadDigits(t, i, 2, 2, &m)) return std::nullopt;
  i = 3;
  if (!ReadDigits(t, i, 2, 2, &d)) return std::nullopt;
  i = 6;
  if (!ReadDigits(t, i, 4, 4, &y)) return std::nullopt;
  if (!IsValidDate(y, m, d)) return std::nullopt;
  return Date{y, m, d};
}

std::string FormatDiaryDate(const Date& d) {
  char buf[16];
  // The remainders hold non-negative parts to their width, so the text stays ten characters.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
  return buf;
}

std::optional<Date> ParseUserDate(std::string_view text) {
  std::string_view t = TrimBlanks(text);
  size_t i = 0;
  int m = 0, d = 0, y = 0;
  auto sep = [&](char first) {
    if (i < t.size() && t[i] == first) {
      ++i;
      return true;
    }
    return false;
  };
  if (!ReadDigits(t, i, 1, 2, &m)) return std::nullopt;
  if (i >= t.size()) return std::nullopt;
  const char s = t[i];
  if (s != '-' && s != '/' && s != '.') return std::nullopt;
  ++i;
  if (!ReadDigits(t, i, 1, 2, &d)) return std::nullopt;
  // The second separator must repeat the first: "3/5/96" is accepted, "3/5-96" is not.
  if (!sep(s)) return std::nullopt;
  const size_t year_start = i;
  if (!ReadDigits(t, i, 2, 4, &y)) return std::nullopt;
  if (i != t.size()) return std::nullopt;
  const size_t year_len = i - year_start;
  // ReadDigits lets two to four digits through, so three are refused here.
  if (year_len == 3) return std::nullopt;
  // 29 becomes 2029, 30 becomes 1930.
  if (year_len == 2) y += (y < 30) ? 2000 : 1900;
  if (!IsValidDate(y, m, d)) return std::nullopt;
  return Date{y, m, d};
}

}  // namespace qb
