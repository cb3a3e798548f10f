#pragma once
// The program's clock. The machine's clock is never changed: setting the date
// or time only moves an offset that the program adds to the system time for
// the rest of the run. Tests use a FixedClock.

#include <string>
#include <string_view>

#include "platform/date.h"
#include "platform/status.h"

namespace qb {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  // Sets the date from "mm-dd-yyyy", keeping the time of day.
  virtual Status SetDate(std::string_view mmddyyyy) = 0;
  // Sets the time from "hh:mm" followed directly by "AM" or "PM".
  virtual Status SetTime(std::string_view hhmm_ampm) = 0;

  Date Today() const { return Now().date; }
  std::string TodayText() const { return FormatDiaryDate(Today()); }
};

// System local time plus an offset in seconds.
class ProgramClock : public Clock {
 public:
  DateTime Now() const override;
  Status SetDate(std::string_view mmddyyyy) override;
  Status SetTime(std::string_view hhmm_ampm) override;
  long long offset_seconds() const { return offset_; }

 private:
  long long offset_ = 0;
};

// A clock that stands still unless told otherwise.
class FixedClock : public Clock {
 public:
  explicit FixedClock(const DateTime& now = {{1996, 3, 15}, 14, 5, 0}) : now_(now) {}
  DateTime Now() const override { return now_; }
  Status SetDate(std::string_view mmddyyyy) override;
  Status SetTime(std::string_view hhmm_ampm) override;
  void Set(const DateTime& now) { now_ = now; }
  void SetToday(Date d) { now_.date = d; }

 private:
  DateTime now_;
};

// Parses "hh:mmAM"/"hh:mm PM" into a 24-hour hour and minute.
bool ParseTwelveHourTime(std::string_view text, int* hour24, int* minute);
// Seconds since 1970 for a local date and time, and back; used by the offset.
long long ToEpochSecondsLocal(const DateTime& t);
DateTime FromEpochSecondsLocal(long long seconds);

}  // namespace qb
