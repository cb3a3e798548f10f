#include "data/writing_statistics.h"

#include <algorithm>
#include <memory>

#include "data/date_search.h"
#include "data/search_engine.h"
#include "platform/cp1252.h"

namespace qb {

namespace {

// The longest run of consecutive day numbers in a sorted list (repeats count
// once).
int LongestRunIn(const std::vector<int>& days) {
  int longest = 0, run = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    if (i > 0 && days[i] == days[i - 1]) continue;
    run = (i > 0 && days[i] == days[i - 1] + 1) ? run + 1 : 1;
    longest = std::max(longest, run);
  }
  return longest;
}

// The longest run of consecutive day numbers in a sorted list that has a day
// in [first, last]: a run is taken whole, also where it crosses into the
// years before or after.
int LongestRunTouching(const std::vector<int>& days, int first, int last) {
  int longest = 0;
  size_t start = 0;
  for (size_t i = 0; i < days.size(); ++i) {
    const bool ends = i + 1 == days.size() || days[i + 1] > days[i] + 1;
    if (!ends) continue;
    int run = 1;
    for (size_t k = start + 1; k <= i; ++k) run += days[k] != days[k - 1] ? 1 : 0;
    if (days[start] <= last && days[i] >= first) longest = std::max(longest, run);
    start = i + 1;
  }
  return longest;
}

std::vector<int> SortedDays(const std::vector<EntryWords>& entries, std::optional<int> only_year) {
  std::vector<int> days;
  days.reserve(entries.size());
  for (const EntryWords& e : entries)
    if (!only_year || e.date.year == *only_year) days.push_back(DayNumber(e.date));
  std::sort(days.begin(), days.end());
  return days;
}

}  // namespace

int DayNumber(const Date& d) {
  // The civil-from-days inverse, with years starting in March so that the
  // leap day falls last.
  const int y = d.year - (d.month <= 2 ? 1 : 0);
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int mp = d.month + (d.month > 2 ? -3 : 9);
  const int doy = (153 * mp + 2) / 5 + d.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

int CountWords(std::string_view text) {
  // The plain form of the statistics pass's vector count, which tests hold
  // it to.
  int words = 0;
  bool holds = false;  // the word so far has a letter or a digit
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (c > ' ') {
      holds = holds || cp1252::IsLetterOrDigit(c);
    } else {
      words += holds ? 1 : 0;
      holds = false;
    }
  }
  return words + (holds ? 1 : 0);
}

WritingStatistics::WritingStatistics(std::vector<EntryWords> entries) : entries_(std::move(entries)) {
  for (const EntryWords& e : entries_) total_words_ += e.words;
}

std::optional<int> WritingStatistics::firstYear() const {
  if (entries_.empty()) return std::nullopt;
  int first = entries_.front().date.year;
  for (const EntryWords& e : entries_) first = std::min(first, e.date.year);
  return first;
}

int WritingStatistics::longestRun() const {
  return LongestRunIn(SortedDays(entries_, std::nullopt));
}

int WritingStatistics::currentRun(const Date& today) const {
  const std::vector<int> days = SortedDays(entries_, std::nullopt);
  const int t = DayNumber(today);
  // Entries after today (a clock set back) are not part of a run up to today.
  auto end = std::upper_bound(days.begin(), days.end(), t);
  if (end == days.begin()) return 0;
  int expected = *(end - 1);
  if (expected != t && expected != t - 1) return 0;
  int run = 0;
  for (auto it = end; it != days.begin();) {
    --it;
    if (*it == expected) {
      ++run;
      --expected;
    } else if (*it != expected + 1) {  // not a repeat of the day just counted
      break;
    }
  }
  return run;
}

YearSummary WritingStatistics::year(int y) const {
  YearSummary out;
  out.year = y;
  for (const EntryWords& e : entries_) {
    if (e.date.year != y) continue;
    ++out.entries;
    out.words += e.words;
    out.month_words[static_cast<size_t>(e.date.month - 1)] += e.words;
  }
  out.longest_run =
      LongestRunTouching(SortedDays(entries_, std::nullopt), DayNumber({y, 1, 1}), DayNumber({y, 12, 31}));
  return out;
}

const EntryWords* WritingStatistics::entryOn(const Date& day) const {
  // Records are in date order, so the day is found by halving.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), day,
                             [](const EntryWords& e, const Date& d) { return e.date < d; });
  if (it != entries_.end() && it->date == day) return &*it;
  // A diary out of order (a foreign file) is still answered, by looking.
  for (const EntryWords& e : entries_)
    if (e.date == day) return &e;
  return nullptr;
}

int WritingStatistics::mostWordsInADay(int y) const {
  int most = 0;
  for (const EntryWords& e : entries_)
    if (e.date.year == y) most = std::max(most, e.words);
  return most;
}

Status GatherWritingStatistics(const OpenDiaryState& s, Env& env, const StatisticsProgress& progress,
                               WritingStatistics* out) {
  *out = WritingStatistics();
  if (s.CurrentDiary < 1 || s.EntryCount < 1) return Status::Ok();
  std::unique_ptr<RandomFile> file;
  Status st = env.OpenRandom(s.DiaryPath(s.CurrentDiary), OpenMode::kReadOnly, &file);
  if (!st.ok()) return st;
  std::vector<EntryWords> entries;
  entries.reserve(static_cast<size_t>(s.EntryCount));
  Status failure = Status::Ok();
  int failed_at = 0;
  st = ScanRecords(
      *file, OpenDiaryPlace(s).record_length, s.ScrambleKey, 2, s.EntryCount + 1,
      [&](int record, std::string_view date, int words) {
        if (date.empty()) {
          failed_at = record;
          failure = Status::Error(err::kInputPastEnd, "record " + std::to_string(record) + " holds no entry");
          return false;
        }
        const std::optional<Date> d = ParseDiaryDate(date);
        if (!d) {
          failed_at = record;
          failure = Status::Error(err::kTypeMismatch,
                                  "record " + std::to_string(record) + " does not begin with a date");
          return false;
        }
        entries.push_back(EntryWords{*d, record, words});
        if (progress) progress(record);
        return true;
      });
  if (!st.ok()) return st;
  if (failed_at != 0) return failure;
  *out = WritingStatistics(std::move(entries));
  return Status::Ok();
}

}  // namespace qb
