/*
 * Checks the searches that find diary entries by date, first over dates held in memory and then
 * over scrambled diary files on disk. GappedDates supplies ascending dates, a plain walk over them
 * gives the expected record, and counting lambdas or a CountingEnv hold the search to a limited
 * number of reads. The file tests go through DiaryDates, which writes a diary and sets the
 * matching entry count and last date in the fixture's state; ReplaceRecord can then damage one
 * record in place. Records are numbered from 1 and the header is record 1, so the entry at index i
 * is record i + 2 throughout.
 */
#include "data/date_search.h"
#include "data/diary_header.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "data_fixture.h"
#include "support/daily_dates.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

constexpr int kWords = 100;
// Must follow from the same words setting that DiaryDates gives its fixture. Records are placed by
// multiplying this length, so a different value would shift the boundaries of the records after
// the header.
constexpr int kL = RecordLength(kWords);

// A count of zero gives the date back unchanged.
Date DaysAfter(Date d, int n) {
  for (int i = 0; i < n; ++i) d = NextDay(d);
  return d;
}

Date DaysBefore(Date d, int n) {
  // Only a few days back from the first of a month in these tests.
  for (int i = 0; i < n; ++i) {
    if (--d.day < 1) {
      if (--d.month < 1) {
        d.month = 12;
        --d.year;
      }
      // The month is settled first, so the length looked up is that of the month moved into: one
      // day back from 1 January 1990 passes through month 0 to December 1989 and lands on day 31.
      d.day = DaysInMonth(d.year, d.month);
    }
  }
  return d;
}

// Entry dates with gaps of two to four days, so that every pair of
// neighbours has days between them, and one pair of consecutive days.
std::vector<Date> GappedDates(int n) {
  std::vector<Date> dates;
  Date d{1990, 1, 1};
  for (int i = 0; i < n; ++i) {
    dates.push_back(d);
    // The gaps run 2, 1, 4, 2, 3, 4 and so on, so the list begins 1, 3, 4, 8, 10, 13 and 17
    // January 1990. Tests below count on these days, for example on record 6 being 10 January.
    d = DaysAfter(d, i == 1 ? 1 : 2 + i % 3);
  }
  return dates;
}

// The record the go-to outcome names for `wanted`: the entry of that date,
// the first entry before the first, the last after the last, and the
// latest entry before it in between. Worked out by looking at every entry.
int ExpectedRecord(const std::vector<Date>& dates, const Date& wanted) {
  // Starting at 2 covers a date before the first entry. The dates ascend, so the last match wins:
  // 5 January matches 1, 3 and 4 January and gives record 4.
  int record = 2;
  for (size_t i = 0; i < dates.size(); ++i)
    if (dates[i] <= wanted) record = static_cast<int>(i) + 2;
  return record;
}

// The limit is a fraction compared with a whole count: 1 entry allows 2 reads, 100 entries allow 8
// (6.64 + 2) and 9999 allow 15 (13.29 + 2).
double ReadLimit(int n) {
  return std::log2(static_cast<double>(n)) + 2;
}

// Every day from three before the first entry to three after the last.
template <typename F>
void ForEveryDay(const std::vector<Date>& dates, F&& f) {
  // The end is exclusive, hence four days and not three. The list must not be empty, because its
  // first and last dates are taken here.
  const Date end = DaysAfter(dates.back(), 4);
  for (Date d = DaysBefore(dates.front(), 3); d != end; d = NextDay(d)) f(d);
}

// ---- The search over dates in memory ----

class DateSearchSizes : public ::testing::TestWithParam<int> {};

TEST_P(DateSearchSizes, EveryDateGivesTheOutcomeWithinLog2NPlusTwoReads) {
  const int n = GetParam();
  const std::vector<Date> dates = GappedDates(n);
  int worst = 0;
  // An ASSERT inside this lambda leaves the lambda alone, so a failure on one day is reported and
  // the later days are still tried.
  ForEveryDay(dates, [&](const Date& wanted) {
    int reads = 0;
    auto source = [&](int record, Date* d) {
      ++reads;
      // EXPECT does not stop the read, so the lookup below uses at(), which throws on a record
      // outside the entries instead of reading beyond the list.
      EXPECT_GE(record, 2) << "the header is never read as an entry";
      EXPECT_LE(record, n + 1);
      *d = dates.at(static_cast<size_t>(record - 2));
      return Status::Ok();
    };
    // No entry has the number -1, so a search that succeeds without setting its result cannot
    // pass.
    int record = -1;
    ASSERT_TRUE(FindEntryByDate(n, dates.back(), wanted, source, &record).ok());
    ASSERT_EQ(record, ExpectedRecord(dates, wanted)) << FormatDiaryDate(wanted) << " in " << n;
    ASSERT_LE(reads, ReadLimit(n)) << FormatDiaryDate(wanted) << " in " << n;
    worst = std::max(worst, reads);
  });
  RecordProperty("worst_reads", worst);
}

// With no last date given, the search has to fetch it from the last record, which is why the limit
// below is one read higher than in the test above.
TEST_P(DateSearchSizes, WithoutALastDateTheLastRecordIsReadOnce) {
  const int n = GetParam();
  const std::vector<Date> dates = GappedDates(n);
  ForEveryDay(dates, [&](const Date& wanted) {
    int reads = 0;
    auto source = [&](int record, Date* d) {
      ++reads;
      *d = dates.at(static_cast<size_t>(record - 2));
      return Status::Ok();
    };
    int record = -1;
    ASSERT_TRUE(FindEntryByDate(n, std::nullopt, wanted, source, &record).ok());
    ASSERT_EQ(record, ExpectedRecord(dates, wanted)) << FormatDiaryDate(wanted);
    ASSERT_LE(reads, ReadLimit(n) + 1) << FormatDiaryDate(wanted);
  });
}

// The sizes run from a single entry, which is both first and last, to 9999, the most a diary
// holds. The allowed reads are 2, 3, 3, 5, 8 and 15.
INSTANTIATE_TEST_SUITE_P(Entries, DateSearchSizes, ::testing::Values(1, 2, 3, 10, 100, 9999),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

TEST(DateSearch, ADiaryWithoutEntriesGivesTheNewEntryAndReadsNothing) {
  int record = -1;
  ASSERT_TRUE(FindEntryByDate(
                  0, std::nullopt, Date{1996, 3, 15},
                  [](int, Date*) -> Status {
                    // ADD_FAILURE is used because a fatal ASSERT cannot stand in a lambda that
                    // returns a Status.
                    ADD_FAILURE() << "nothing should be read";
                    return Status::Ok();
                  },
                  &record)
                  .ok());
  // Record 2 is the place the first entry will take, straight after the header.
  EXPECT_EQ(record, 2);
}

TEST(DateSearch, AFailedReadEndsTheSearchWithItsNumber) {
  const std::vector<Date> dates = GappedDates(10);
  // The date looked for is 11 January. Record 2 is the first entry, and record 6 is 10 January,
  // the very entry the search would have to answer with.
  for (int failing : {2, 6}) {
    SCOPED_TRACE(failing);
    auto source = [&](int record, Date* d) {
      if (record == failing) return Status::Error(err::kDeviceIO);
      *d = dates.at(static_cast<size_t>(record - 2));
      return Status::Ok();
    };
    int record = -1;
    EXPECT_EQ(FindEntryByDate(10, dates.back(), DaysAfter(dates[4], 1), source, &record).code(),
              err::kDeviceIO);
  }
}

// ---- The search over a diary file ----

class DiaryDates {
 public:
  // A diary file of words setting 100 whose entries carry `dates`; its
  // header is garbage unless asked for, to show that no search reads it.
  explicit DiaryDates(const std::vector<Date>& dates, bool real_header = false) : fx(kWords) {
    std::string bytes =
        real_header
            ? EncodedRecord(kL, DiaryHeader::Fresh(static_cast<int>(dates.size()), "", kWords).Encode())
            : RawRecord(kL, "not a header at all");
    // Each entry fills exactly one record, so record n begins at (n - 1) * kL, which ReplaceRecord
    // relies on.
    for (const Date& d : dates) bytes += EncodedRecord(kL, FormatDiaryDate(d) + "An entry of that day.");
    WriteFile(fx.path(), bytes);
    fx.s.EntryCount = static_cast<int>(dates.size());
    // The empty case is split off because back() may not be called on an empty list.
    fx.s.LastEntryDate = dates.empty() ? "" : FormatDiaryDate(dates.back());
  }
  DiaryFixture fx;
};

class FileDateSearchSizes : public ::testing::TestWithParam<int> {};

TEST_P(FileDateSearchSizes, ReadsTenCharactersOfFewRecordsThroughOneOpenFile) {
  const int n = GetParam();
  const std::vector<Date> dates = GappedDates(n);
  DiaryDates diary(dates);
  CountingEnv env;
  ForEveryDay(dates, [&](const Date& wanted) {
    // The two counts start again for each day, but largest_read does not, so the check after the
    // loop covers the reads of all the days together.
    env.opens = env.reads = 0;
    const Result<int> record = SearchDiaryForDate(diary.fx.s, env, wanted);
    ASSERT_TRUE(record.ok()) << record.status().detail();
    ASSERT_EQ(*record, ExpectedRecord(dates, wanted)) << FormatDiaryDate(wanted);
    ASSERT_EQ(env.opens, 1);
    ASSERT_LE(env.reads, ReadLimit(n)) << FormatDiaryDate(wanted);
  });
  // Two bytes of length field and ten characters of a date such as 01-10-1990 make 12; a larger
  // read would mean that entry text is fetched too.
  EXPECT_EQ(env.largest_read, 12u) << "the length field and ten characters";
}

INSTANTIATE_TEST_SUITE_P(Entries, FileDateSearchSizes, ::testing::Values(1, 2, 3, 10, 100, 9999),
                         [](const auto& info) { return "N" + std::to_string(info.param); });

struct DamageCase {
  const char* name;
  std::function<void(DiaryDates&)> damage;
  int code;
};

class FileDateSearchDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(FileDateSearchDamage, FailsWithTheNumberAndNoRecord) {
  DiaryDates diary(GappedDates(10));
  GetParam().damage(diary);
  // The eleventh of January lies between the fourth and fifth entries.
  EXPECT_EQ(SearchDiaryForDate(diary.fx.s, *Env::Default(), Date{1990, 1, 11}).code(), GetParam().code);
}

// Counts records from 1, so record 3 starts at 2 * kL. The new bytes must be exactly kL long, or
// the records after it would shift.
void ReplaceRecord(DiaryDates& d, int n, const std::string& record_bytes) {
  std::string bytes = ReadFile(d.fx.path());
  bytes.replace(static_cast<size_t>((n - 1) * kL), static_cast<size_t>(kL), record_bytes);
  WriteFile(d.fx.path(), bytes);
}

// The diary holds ten entries, in records 2 to 11, and 11 January is looked for. Record 6 holds 10
// January, so that search needs its date. A count of 40 sends the search past the end of the file.
// A length field of kL is too large because the field itself takes two of the record's bytes.
INSTANTIATE_TEST_SUITE_P(
    Files, FileDateSearchDamage,
    ::testing::Values(
        DamageCase{"FirstEntryIsNoDate",
                   [](DiaryDates& d) { ReplaceRecord(d, 2, EncodedRecord(kL, "hello world, no date")); },
                   err::kTypeMismatch},
        DamageCase{
            "ProbedEntryIsNoDate",
            [](DiaryDates& d) { ReplaceRecord(d, 6, EncodedRecord(kL, "13-45-1990 a month too far")); },
            err::kTypeMismatch},
        DamageCase{"CountBeyondTheFile", [](DiaryDates& d) { d.fx.s.EntryCount = 40; }, err::kInputPastEnd},
        DamageCase{"LengthFieldBeyondTheRecord",
                   [](DiaryDates& d) { ReplaceRecord(d, 6, RawRecord(kL, "x", kL)); }, err::kBadRecordLength},
        DamageCase{"FileGone", [](DiaryDates& d) { std::remove(d.fx.path().c_str()); }, err::kFileNotFound}),
    ::qb::test::RowName());

TEST(FileDateSearch, AStringThatBeginsWithSpacesIsTrimmedFirst) {
  const std::vector<Date> dates = GappedDates(3);
  DiaryDates diary(dates);
  // Another writer may have put spaces before the scrambled content.
  std::string stored;
  ASSERT_TRUE(EncodeRecord(kTestKey, FormatDiaryDate(dates[1]) + "x", kL, &stored).ok());
  // Three spaces go in front and three characters come off the end, so the string keeps its length
  // and the record its size. The scrambling depends on the position in the string, so the spaces
  // must go before the key is applied.
  ReplaceRecord(diary, 3, RawRecord(kL, "   " + stored.substr(0, stored.size() - 3)));
  const Result<int> record = SearchDiaryForDate(diary.fx.s, *Env::Default(), dates[1]);
  ASSERT_TRUE(record.ok());
  EXPECT_EQ(*record, 3);
}

// ---- The dates of every entry ----

TEST(EntryDates, OnePassReadsTenCharactersOfEveryEntryInOrder) {
  const std::vector<Date> dates = GappedDates(25);
  DiaryDates diary(dates, true);
  CountingEnv env;
  const Result<std::vector<Date>> got = ReadEntryDates(diary.fx.s, env);
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(*got, dates);
  EXPECT_EQ(env.opens, 1);
  // As many reads as entries leaves none over for the header, although this diary has a real one.
  EXPECT_EQ(env.reads, 25);
  EXPECT_EQ(env.largest_read, 12u);
}

TEST(EntryDates, RecordsAfterTheCountedOnesAreLeftOut) {
  // An erased last entry stays in the file after the counted records.
  const std::vector<Date> dates = GappedDates(6);
  DiaryDates diary(dates);
  // Only the count is lowered: the file still holds six entries and LastEntryDate still names the
  // sixth, so the pass has to stop by the count.
  diary.fx.s.EntryCount = 5;
  const Result<std::vector<Date>> got = ReadEntryDates(diary.fx.s, *Env::Default());
  ASSERT_TRUE(got.ok());
  EXPECT_EQ(*got, std::vector<Date>(dates.begin(), dates.begin() + 5));
}

TEST(EntryDates, ADamagedEntryFailsTheWholePassWithItsNumber) {
  DiaryDates diary(GappedDates(6));
  ReplaceRecord(diary, 5, EncodedRecord(kL, "no date here at all"));
  // The damaged record is the fourth of six; the three good dates before it are not handed out as
  // a partial list.
  EXPECT_EQ(ReadEntryDates(diary.fx.s, *Env::Default()).code(), err::kTypeMismatch);
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

// ---- The first entry on or after a date, and the entries of a span ----

TEST(FirstEntryOnOrAfter, EveryDateOfAndAroundTheEntriesWithBoundedReads) {
  for (int n : {0, 1, 2, 3, 17, 64, 1000}) {
    const std::vector<Date> dates = GappedDates(n);
    std::vector<Date> wanted;
    // The day after an entry mostly falls in a gap, but the day after 3 January is itself an
    // entry, so both kinds of answer occur.
    for (const Date& d : dates) wanted.insert(wanted.end(), {d, NextDay(d)});
    wanted.push_back(Date{1989, 12, 31});
    for (const Date& w : wanted) {
      int reads = 0;
      auto date_of = [&](int record, Date* d) {
        ++reads;
        if (record < 2 || record > n + 1) return Status::Error(err::kInputPastEnd, "outside the entries");
        *d = dates[static_cast<size_t>(record - 2)];
        return Status::Ok();
      };
      int record = -1;
      ASSERT_TRUE(FindFirstEntryOnOrAfter(n, std::nullopt, w, date_of, &record).ok());
      // One past the last record stands for no such entry. With no entries at all that is record
      // 2.
      int expected = n + 2;
      // Walking backwards leaves the earliest match as the last one assigned.
      for (int i = n - 1; i >= 0; --i)
        if (dates[static_cast<size_t>(i)] >= w) expected = i + 2;
      EXPECT_EQ(record, expected) << n << " entries, " << FormatDiaryDate(w);
      // For 3 entries this allows 6 reads, for 1000 it allows 22. From 17 entries on, the limit of
      // 8 below is the stricter one. The max keeps log2 away from zero.
      EXPECT_LE(reads, 2 + 2 * static_cast<int>(std::ceil(std::log2(std::max(n, 1))))) << n << " entries";
      // Evenly spread days take a few reads whatever the size.
      EXPECT_LE(reads, 8) << n << " entries, " << FormatDiaryDate(w);
    }
  }
}

// The days of March 1996 and May 1996 in a diary of two years of entries.
std::vector<Date> TwoYearsEveryThirdDay() {
  std::vector<Date> dates;
  // 731 days in steps of three give 244 entries, the first on 1 June 1995 and the last on 30 May
  // 1997.
  for (Date d{1995, 6, 1}; d < Date{1997, 6, 1}; d = DaysAfter(d, 3)) dates.push_back(d);
  return dates;
}

TEST(EntryDatesBetween, OnlyTheSpanAskedForIsReadAndReturnedWithItsRecords) {
  const std::vector<Date> dates = TwoYearsEveryThirdDay();
  DiaryDates diary(dates, true);
  struct Span {
    Date from, to;
  };
  // In turn: a whole month inside the diary, a span that ends on the first entry, one that begins
  // on the last entry, two days holding a single entry (3 March), and a span whose end lies before
  // its start, which must give nothing.
  for (const Span& span : {Span{{1996, 3, 1}, {1996, 3, 31}}, Span{{1990, 1, 1}, {1995, 6, 1}},
                           Span{{1997, 5, 30}, {1999, 1, 1}}, Span{{1996, 3, 2}, {1996, 3, 3}},
                           Span{{1996, 3, 10}, {1996, 3, 1}}}) {
    CountingEnv env;
    const Result<std::vector<DatedRecord>> read = ReadEntryDatesBetween(diary.fx.s, env, span.from, span.to);
    ASSERT_TRUE(read.ok());
    const std::vector<DatedRecord>& got = *read;
    std::vector<DatedRecord> expected;
    for (size_t i = 0; i < dates.size(); ++i)
      if (dates[i] >= span.from && dates[i] <= span.to)
        expected.push_back(DatedRecord{static_cast<int>(i) + 2, dates[i]});
    EXPECT_EQ(got, expected) << FormatDiaryDate(span.from) << " to " << FormatDiaryDate(span.to);
    // At most one and not exactly one, so a span that can hold nothing may be answered without
    // opening the file.
    EXPECT_LE(env.opens, 1);
    // The bisection's probes, the span's records and the one that ends it.
    EXPECT_LE(env.reads, 2 + 2 * static_cast<int>(std::ceil(std::log2(dates.size()))) +
                             static_cast<int>(expected.size()) + 1);
    EXPECT_LE(env.largest_read, 12u);
  }
}

TEST(EntryDatesBetween, ADamagedRecordInsideTheSpanIsReportedAndOneOutsideIsNotRead) {
  const std::vector<Date> dates = TwoYearsEveryThirdDay();
  // Record 3 (June 1995) is far from March 1996 and no probe of a bisection
  // over 244 records lands on it.
  int march_first = 0;
  for (size_t i = 0; i < dates.size(); ++i)
    if (dates[i] >= Date{1996, 3, 1}) {
      // The first entry of the month is 3 March 1996, at index 92 and so in record 94.
      march_first = static_cast<int>(i) + 2;
      break;
    }
  {
    DiaryDates diary(dates);
    // Two records further on is 9 March, well inside the span.
    ReplaceRecord(diary, march_first + 2, EncodedRecord(kL, "no date here at all"));
    EXPECT_EQ(ReadEntryDatesBetween(diary.fx.s, *Env::Default(), {1996, 3, 1}, {1996, 3, 31}).code(),
              err::kTypeMismatch);
  }
  {
    DiaryDates diary(dates);
    ReplaceRecord(diary, 3, EncodedRecord(kL, "no date here at all"));
    const Result<std::vector<DatedRecord>> got =
        ReadEntryDatesBetween(diary.fx.s, *Env::Default(), {1996, 3, 1}, {1996, 3, 31});
    ASSERT_TRUE(got.ok());
    // The ten entries of March still come back whole, which shows that the damage in record 3 was
    // not met.
    EXPECT_EQ(got->size(), static_cast<size_t>(std::count_if(dates.begin(), dates.end(), [](const Date& d) {
                return d >= Date{1996, 3, 1} && d <= Date{1996, 3, 31};
              })));
  }
}

}  // namespace
}  // namespace qb::test
