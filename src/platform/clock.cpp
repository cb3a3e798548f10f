/*
 * Reads and sets the program's date and time without touching the machine's clock. ProgramClock
 * adds offset_ to the system time; its setters take Now, replace one part and add the difference
 * in seconds to the offset, so successive settings build on each other. FixedClock applies the
 * same parsing to its stored value. Text that does not parse leaves either clock as it was.
 */
#include "platform/clock.h"

#include <cctype>
#include <ctime>

namespace qb {

long long ToEpochSecondsLocal(const DateTime& t) {
  std::tm tm{};
  tm.tm_year = t.date.year - 1900;
  tm.tm_mon = t.date.month - 1;
  tm.tm_mday = t.date.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  // -1 lets mktime work out daylight saving for that date; a fixed 0 would shift summer times by
  // an hour.
  tm.tm_isdst = -1;
  return static_cast<long long>(std::mktime(&tm));
}

DateTime FromEpochSecondsLocal(long long seconds) {
  std::time_t tt = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return DateTime{{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// "02:05 PM" gives 14 and 5, "12:30AM" gives 0 and 30, because 12 counts as 0 before the PM half
// adds 12. The outputs are written only on success.
bool ParseTwelveHourTime(std::string_view text, int* hour24, int* minute) {
  size_t i = 0;
  auto digits = [&](int* v) {
    size_t start = i;
    int n = 0;
    while (i < text.size() && i - start < 2 && std::isdigit(static_cast<unsigned char>(text[i])))
      n = n * 10 + (text[i++] - '0');
    *v = n;
    return i > start;
  };
  int h = 0, m = 0;
  if (!digits(&h) || i >= text.size() || text[i++] != ':' || !digits(&m)) return false;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string_view rest = text.substr(i);
  // Exactly two characters must remain, so trailing blanks or other text are refused.
  if (rest.size() != 2 || (rest[1] != 'M' && rest[1] != 'm')) return false;
  const char ap = static_cast<char>(std::toupper(static_cast<unsigned char>(rest[0])));
  if ((ap != 'A' && ap != 'P') || h < 1 || h > 12 || m < 0 || m > 59) return false;
  *hour24 = (h % 12) + (ap == 'P' ? 12 : 0);
  *minute = m;
  return true;
}

namespace {

Status ApplyDate(DateTime& t, std::string_view mmddyyyy) {
  auto d = ParseDiaryDate(mmddyyyy);
  if (!d) return Status::Error(err::kBadFileName, "not a date: " + std::string(mmddyyyy));
  t.date = *d;
  return Status::Ok();
}

Status ApplyTime(DateTime& t, std::string_view text) {
  int h = 0, m = 0;
  if (!ParseTwelveHourTime(text, &h, &m))
    return Status::Error(err::kBadFileName, "not a time: " + std::string(text));
  t.hour = h;
  t.minute = m;
  // A set time starts on the full minute.
  t.second = 0;
  return Status::Ok();
}

}  // namespace

DateTime ProgramClock::Now() const {
  return FromEpochSecondsLocal(static_cast<long long>(std::time(nullptr)) + offset_);
}

Status ProgramClock::SetDate(std::string_view mmddyyyy) {
  DateTime now = Now();
  DateTime wanted = now;
  Status s = ApplyDate(wanted, mmddyyyy);
  if (!s.ok()) return s;
  offset_ += ToEpochSecondsLocal(wanted) - ToEpochSecondsLocal(now);
  return Status::Ok();
}

Status ProgramClock::SetTime(std::string_view hhmm_ampm) {
  DateTime now = Now();
  DateTime wanted = now;
  Status s = ApplyTime(wanted, hhmm_ampm);
  if (!s.ok()) return s;
  // Set to 03:00PM at 14:00:20, the offset grows by 3580 seconds.
  offset_ += ToEpochSecondsLocal(wanted) - ToEpochSecondsLocal(now);
  return Status::Ok();
}

Status FixedClock::SetDate(std::string_view mmddyyyy) {
  return ApplyDate(now_, mmddyyyy);
}
Status FixedClock::SetTime(std::string_view hhmm_ampm) {
  return ApplyTime(now_, hhmm_ampm);
}

}  // namespace qb
