#pragma once
// A diary's writing over time, for the statistics window: the words of every
// entry, counted as a reader counts them (runs of characters between spaces
// and line breaks that hold a letter or a digit), from one front-to-back pass over the diary file through
// the search's block reader. Only a date and a count per entry are kept, never
// the texts, so the pass takes no more memory for a longer diary than those.

#include <functional>
#include <optional>
#include <vector>

#include "data/state.h"
#include "platform/date.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

// One entry: its date and the words its text holds (the date at its front
// not counted).
struct EntryWords {
  Date date;
  int record = 0;
  int words = 0;
  bool operator==(const EntryWords&) const = default;
};

// What the window shows of one year.
struct YearSummary {
  int year = 0;
  int entries = 0;
  long long words = 0;
  // The most days in a row with an entry, of the runs that have a day in the
  // year: a run across New Year counts whole in both years.
  int longest_run = 0;
  std::vector<long long> month_words = std::vector<long long>(12, 0);  // January first
};

class WritingStatistics {
 public:
  WritingStatistics() = default;
  explicit WritingStatistics(std::vector<EntryWords> entries);

  const std::vector<EntryWords>& entries() const { return entries_; }
  int entryCount() const { return static_cast<int>(entries_.size()); }
  long long totalWords() const { return total_words_; }
  // The year of the first entry; none for a diary without entries.
  std::optional<int> firstYear() const;
  // The most days in a row with an entry, over the whole diary.
  int longestRun() const;
  // The days in a row with an entry that end today, or yesterday while
  // today's entry is still to be written; 0 otherwise.
  int currentRun(const Date& today) const;
  YearSummary year(int y) const;
  // The entry of a day, if the diary has one.
  const EntryWords* entryOn(const Date& day) const;
  // The words of the busiest day of year y, for scaling its shades.
  int mostWordsInADay(int y) const;

 private:
  std::vector<EntryWords> entries_;  // in record order
  long long total_words_ = 0;
};

// Words in a text: runs of characters above the space that hold a letter or
// a digit; the line breaks, tabs and other control characters part words like
// spaces, and a dash or "..." between spaces is punctuation, not a word.
int CountWords(std::string_view text);

// Days from 1 January 1970 (negative before), so that runs of days are runs of
// numbers.
int DayNumber(const Date& d);

// Called after each record of the pass, with its number, for the gauge.
using StatisticsProgress = std::function<void(int record)>;

// One pass over entries 2..EntryCount + 1 of the open diary. A record that
// holds nothing fails with 62, one that does not begin with a date with 13, a
// byte the key cannot shift with 5, a damaged record as the search reports it.
Status GatherWritingStatistics(const OpenDiaryState& s, Env& env, const StatisticsProgress& progress,
                               WritingStatistics* out);

}  // namespace qb
