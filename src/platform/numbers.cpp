/*
 * Reads numbers by hand, with a point as the decimal sign whatever the locale. LeadingNumber takes
 * what it can and ignores the rest, LeadingWholeNumber narrows that result to int, and WholeNumber
 * scans on its own and refuses anything left over.
 */
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace qb {

namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
}  // namespace

double LeadingNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  double value = 0;
  while (i < text.size() && IsDigit(text[i])) value = value * 10 + (text[i++] - '0');
  if (i < text.size() && text[i] == '.') {
    // The worth of the next decimal digit: "2.75" adds 7 * 0.1, then 5 * 0.01.
    double scale = 0.1;
    for (++i; i < text.size() && IsDigit(text[i]); ++i, scale /= 10) value += (text[i] - '0') * scale;
  }
  return negative ? -value : value;
}

int LeadingWholeNumber(std::string_view text) {
  const double v = LeadingNumber(text);
  if (std::isnan(v)) return 0;
  // The clamp comes before the cast because converting a double outside int's range is undefined.
  // "-3.9" gives -3.
  return static_cast<int>(std::clamp(std::trunc(v), -2147483647.0, 2147483647.0));
}

std::optional<long long> WholeNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  long long value = 0;
  size_t digits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i, ++digits) {
    // A thirteenth digit ends the read, leading zeros included, so value cannot overflow.
    if (digits >= 12) return std::nullopt;  // far beyond any value these files hold
    value = value * 10 + (text[i] - '0');
  }
  while (i < text.size() && text[i] == ' ') ++i;
  // "-" fails for want of digits, "12a" for the letter left over.
  if (digits == 0 || i != text.size()) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace qb
