/*
 * Checks word counts, day numbers and the figures gathered from a diary, from single strings up to
 * a whole file on disk. The file tests use StatisticsDiary, which writes a header record and one
 * record per entry into a temporary directory, then either gather a WritingStatistics or call
 * ScanRecords on the file directly. The header takes record 1, so the first entry is record 2.
 * Damage tests call Bytes, change the returned buffer and call Save, in that order, before they
 * read. The scan tests vary buffer size and thread count and expect the same visits from each
 * shape.
 */
#include "data/writing_statistics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "data/date_search.h"
#include "data/diary_header.h"
#include "data/search_engine.h"
#include "data/search_kernels.h"
#include "data_fixture.h"
#include "support/daily_dates.h"

namespace qb::test {
namespace {

constexpr int kWords = 100;
// Length in bytes of each record, the header's included. The registry row and the header are given
// the same kWords, so the three agree; change them together.
constexpr int kL = RecordLength(kWords);

struct Written {
  std::string date;  // "mm-dd-yyyy"
  std::string text;
};

// A diary of these entries, written record by record as the program writes
// them, and the open-diary state that names it.
class StatisticsDiary {
 public:
  // Fills in the state only; the file does not exist until Write is called, which the missing-file
  // test relies on.
  StatisticsDiary() {
    s.AppPath = dir.slash();
    s.ScrambleKey = kTestKey;
    s.DiaryCount = 1;
    s.Row(1) = RegistryRow{"STATS.QBJ", "Jo Tester", "", kWords};
    s.CurrentDiary = 1;
  }
  // Replaces the whole file: header first, then the entries in the order given. The header and
  // EntryCount both receive the size of the list, so they agree until a test changes one.
  void Write(const std::vector<Written>& entries) {
    std::string bytes =
        EncodedRecord(kL, DiaryHeader::Fresh(static_cast<int>(entries.size()), "", kWords).Encode());
    // The text follows the date with no separator, so it begins at the eleventh character of the
    // record.
    for (const Written& e : entries) bytes += EncodedRecord(kL, e.date + e.text);
    WriteFile(s.DiaryPath(1), bytes);
    s.EntryCount = static_cast<int>(entries.size());
  }
  // Reads the file afresh on each call into the one buffer that Save writes back, so a second call
  // before Save drops the changes made so far.
  std::string& Bytes() {
    raw_ = ReadFile(s.DiaryPath(1));
    return raw_;
  }
  void Save() { WriteFile(s.DiaryPath(1), raw_); }

  Status Gather(WritingStatistics* out, std::vector<int>* progress = nullptr) {
    return GatherWritingStatistics(
        s, *Env::Default(),
        [&](int r) {
          // Keeps the reported record numbers in the order they arrive; tests that pass no vector
          // ignore them.
          if (progress) progress->push_back(r);
        },
        out);
  }

  TempDir dir;
  OpenDiaryState s;

 private:
  std::string raw_;
};

// A word is a run between spaces, tabs or line breaks that holds at least one letter or digit. In
// the longer case of seven, Hello, world, it's, well-known, 42, ok and one count; the dash and the
// three dots do not.
TEST(CountWords, RunsBetweenSpacesAndLineBreaksAreWords) {
  struct Case {
    const char* label;
    std::string text;
    int words;
  };
  // Some literals are split, as before the "a " that follows two \x85 bytes, because a hex escape
  // takes in every hex digit after it and would swallow the a.
  const Case cases[] = {
      {"empty", "", 0},
      {"spaces only", "     ", 0},
      {"one word", "diary", 1},
      {"spaces around and between", "  two   words ", 2},
      {"a line break parts words", "end\r\nstart", 2},
      {"a tab parts words", "a\tb", 2},
      {"punctuation belongs to its word", "well, yes.", 2},
      // A reader counts 7: the dash and the ellipsis alone are punctuation.
      {"a dash and an ellipsis are no words", "Hello, world \x97 it's well-known: 42 ... ok.\r\none", 7},
      {"signs alone are no words", "-- \x85 \x93\x94 & \x80 \xD7 \xF7 \xA7 \x99 \x88", 0},
      {"a digit or a letter of the upper half makes a word", "1 \xE9 \x9A \xBD \xB2 \xAA \xD7x", 7},
      // The dash in a step of its own, and words with signs from 0x80 on
      // astride the 16-byte steps.
      {"signs from 0x80 on across vector steps",
       std::string(14, ' ') + "\x93quoted\x94 " + std::string(15, '\x97') +
           " \x85\x85"
           "a " +
           std::string(20, '.'),
       2},
      {"a word whose only letter is in the next step",
       std::string(15, ' ') + "..........." + "\x97\x97\x97\x97\x97z", 1},
      {"a sign-only run crossing a step", std::string(10, 'a') + " " + std::string(30, '-') + " b", 2},
      {"accented letters are letters", "caf\xE9 cr\xE8me", 2},
      // Long enough to cross the 16-byte steps, with a word on each edge.
      {"words across vector steps", "abcdefghijklmno pqrstuvwxyzabcde fghij klmnopqrstuvwxy z", 5},
      {"a word ending exactly at a step", std::string(16, 'x') + " " + std::string(15, 'y'), 2},
      {"a word carried over a step", std::string(15, ' ') + std::string(40, 'w'), 1},
  };
  // The pass counts on the scrambled bytes as they are unscrambled; it must
  // count the same.
  const auto pattern = std::make_unique<search::KeyPattern>(kTestKey);
  for (const Case& c : cases) {
    EXPECT_EQ(CountWords(c.text), c.words) << c.label;
    // Starts at -1, which no count can be, so a call that succeeds without setting the result
    // fails even where 0 words are expected.
    int words = -1;
    ASSERT_TRUE(search::CountWordsUnscrambled(Scrambled(c.text), *pattern, 0, &words)) << c.label;
    EXPECT_EQ(words, c.words) << c.label;
  }
  // A byte the key cannot shift fails, wherever it stands.
  for (size_t at : {size_t{0}, size_t{5}, size_t{17}, size_t{40}}) {
    // 48 bytes make three 16-byte steps: offsets 0 and 5 fall in the first, 17 in the second and
    // 40 in the third.
    std::string bytes = Scrambled(std::string(48, 'a'));
    bytes[at] = static_cast<char>(0xFF);
    int words = 0;
    EXPECT_FALSE(search::CountWordsUnscrambled(bytes, *pattern, 10, &words)) << at;
  }
}

// The vector count against the plain one over texts of every kind of byte a
// diary holds, at every length across several steps: words, signs, spaces
// and line breaks in runs of every length.
TEST(CountWords, TheVectorCountAgreesWithThePlainOneOnMixedTexts) {
  // Sixteen bytes, four of which part words: the space, present twice, the carriage return and the
  // line feed.
  const std::string alphabet = std::string("a9Z\xE9\x9A\xBD-.\x97\x85\x93\xD7  ") + "\r\n";
  const auto pattern = std::make_unique<search::KeyPattern>(kTestKey);
  // A fixed seed gives the same texts on every run, so the round number in a failure is enough to
  // reproduce it.
  unsigned seed = 12345;
  for (int round = 0; round < 400; ++round) {
    std::string text;
    // 400 rounds take each length from 0 to 79 five times.
    const size_t length = static_cast<size_t>(round % 80);
    while (text.size() < length) {
      // Unsigned arithmetic wraps by definition, so the sequence is the same wherever unsigned has
      // the same width. The character and the run length, 1 to 5, come from higher bits because
      // the lowest bits of such a generator repeat quickly.
      seed = seed * 1103515245u + 12345u;
      const char c = alphabet[(seed >> 16) % alphabet.size()];
      text.append(1 + (seed >> 8) % 5, c);
    }
    // The last run can overshoot by up to four characters; cutting it gives the exact length
    // wanted.
    text.resize(length);
    int words = -1;
    ASSERT_TRUE(search::CountWordsUnscrambled(Scrambled(text), *pattern, 0, &words));
    ASSERT_EQ(words, CountWords(text)) << round;
  }
}

TEST(DayNumber, CountsDaysAcrossMonthsLeapDaysAndYears) {
  EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(DayNumber({1996, 3, 1}) - DayNumber({1996, 2, 28}), 2);  // 1996 has 29 February
  EXPECT_EQ(DayNumber({1900, 3, 1}) - DayNumber({1900, 2, 28}), 1);  // 1900 has none
  EXPECT_EQ(DayNumber({2000, 1, 1}) - DayNumber({1999, 12, 31}), 1);
  // 2000 is a leap year because 400 divides it, unlike 1900 above, so this span holds 366 days.
  EXPECT_EQ(DayNumber({2001, 1, 1}) - DayNumber({2000, 1, 1}), 366);
  // Days before 1970 count downwards, so a negative number is a valid day and cannot serve as a
  // mark for no date.
  EXPECT_EQ(DayNumber({1969, 12, 31}), -1);
}

TEST(WritingStatistics, OnePassCountsEntriesWordsMonthsAndRuns) {
  StatisticsDiary d;
  d.Write({{"12-30-1995", "old year"},
           {"12-31-1995", "still old"},
           {"01-01-1996", "a new year begins"},
           {"01-02-1996", "two\r\nlines"},
           {"01-05-1996", "after a gap"},
           {"02-10-1996", "  spaced   out  "},
           {"02-11-1996", "one"},
           {"02-12-1996", "two"}});
  WritingStatistics st;
  std::vector<int> progress;
  ASSERT_TRUE(d.Gather(&st, &progress).ok());
  // Eight entries occupy records 2 to 9; progress names each once, in order, and leaves out the
  // header.
  EXPECT_EQ(progress, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(st.entryCount(), 8);
  // One term for each entry in file order; "  spaced   out  " gives 2 because repeated spaces add
  // no words.
  EXPECT_EQ(st.totalWords(), 2 + 2 + 4 + 2 + 3 + 2 + 1 + 1);
  EXPECT_EQ(st.firstYear(), 1995);
  // 12-30-1995 to 01-02-1996 is four days in a row across the year's end.
  EXPECT_EQ(st.longestRun(), 4);

  const YearSummary y = st.year(1996);
  EXPECT_EQ(y.entries, 6);
  EXPECT_EQ(y.words, 4 + 2 + 3 + 2 + 1 + 1);
  // The run across the turn of the year counts whole in both years.
  EXPECT_EQ(y.longest_run, 4);
  // Index 0 is January: 4 + 2 + 3 words from its three entries. February has 2 + 1 + 1.
  EXPECT_EQ(y.month_words[0], 9);
  EXPECT_EQ(y.month_words[1], 4);
  EXPECT_EQ(y.month_words[2], 0);
  EXPECT_EQ(st.year(1995).longest_run, 4);
  // Asking for a year without entries gives an empty summary, not a failure.
  EXPECT_EQ(st.year(1997).entries, 0);
  EXPECT_EQ(st.mostWordsInADay(1996), 4);

  // Stops the test on a null result, which the next line would dereference.
  ASSERT_NE(st.entryOn({1996, 1, 5}), nullptr);
  // 01-05-1996 is the fifth entry, and the header shifts it to record 6.
  EXPECT_EQ(st.entryOn({1996, 1, 5})->record, 6);
  EXPECT_EQ(st.entryOn({1996, 1, 4}), nullptr);
}

TEST(WritingStatistics, TheCurrentRunEndsTodayOrYesterday) {
  StatisticsDiary d;
  d.Write({{"03-01-1996", "a"}, {"03-03-1996", "b"}, {"03-04-1996", "c"}, {"03-05-1996", "d"}});
  WritingStatistics st;
  ASSERT_TRUE(d.Gather(&st).ok());
  struct Case {
    const char* label;
    Date today;
    int run;
  };
  // The run is counted back from today, or from yesterday if today has no entry. On March 5 and 6
  // it covers March 3 to 5; on March 7 neither day has an entry, so it is 0. With today at March 3
  // the later entries do not count, and March 2 is missing, which leaves 1.
  const Case cases[] = {
      {"written today", {1996, 3, 5}, 3},      {"today still to write", {1996, 3, 6}, 3},
      {"a day missed", {1996, 3, 7}, 0},       {"today inside the diary (clock set back)", {1996, 3, 3}, 1},
      {"before every entry", {1996, 2, 1}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(st.currentRun(c.today), c.run) << c.label;
}

TEST(WritingStatistics, ADiaryWithoutEntriesReadsNothing) {
  StatisticsDiary d;
  d.Write({});
  WritingStatistics st;
  ASSERT_TRUE(d.Gather(&st).ok());
  EXPECT_EQ(st.entryCount(), 0);
  // The year is optional, so an empty diary has none instead of a 0 that could pass for a year.
  EXPECT_FALSE(st.firstYear().has_value());
  EXPECT_EQ(st.longestRun(), 0);
  EXPECT_EQ(st.currentRun({1996, 3, 1}), 0);
}

TEST(WritingStatistics, EveryBlockEdgeAndThreadCountGivesTheSameCounts) {
  std::vector<Written> entries;
  const std::vector<std::string> dates = DailyDates(700);
  // Each text is one to seven w's, one to three spaces and "end": always two words, so 700 entries
  // give 1400, while the word edges move from record to record.
  for (size_t i = 0; i < dates.size(); ++i)
    entries.push_back({dates[i], std::string(i % 7 + 1, 'w') + std::string(i % 3 + 1, ' ') + "end"});
  StatisticsDiary d;
  d.Write(entries);
  std::unique_ptr<RandomFile> file;
  ASSERT_TRUE(Env::Default()->OpenRandom(d.s.DiaryPath(1), OpenMode::kReadOnly, &file).ok());
  struct Shape {
    const char* label;
    size_t buffer_bytes;
    int threads;
  };
  // The buffer sizes are whole multiples of a record. 700 records divide evenly by seven but leave
  // one over when taken by threes, so a short last block is covered too.
  const Shape shapes[] = {{"one thread, one block", 1 << 20, 1},
                          {"two threads, blocks of one record", kL, 2},
                          {"three threads, blocks of three records", 3 * kL, 3},
                          {"as a search would", 7 * kL, 0}};
  for (const Shape& shape : shapes) {
    std::vector<int> records;
    int words = 0;
    // Both bounds are record numbers and both are included: 2 to 701 is 700 records.
    const Status s = ScanRecords(
        *file, kL, kTestKey, 2, 701,
        [&](int record, std::string_view date, int w) {
          // These captured variables are changed without a lock, so the test relies on visits that
          // never overlap, however many threads read.
          records.push_back(record);
          EXPECT_EQ(date.size(), 10u);
          words += w;
          return true;
        },
        shape.buffer_bytes, shape.threads);
    ASSERT_TRUE(s.ok()) << shape.label;
    // Must stop the test on failure, because front and back are undefined on an empty vector.
    ASSERT_EQ(records.size(), 700u) << shape.label;
    EXPECT_EQ(records.front(), 2) << shape.label;
    EXPECT_EQ(records.back(), 701) << shape.label;
    EXPECT_TRUE(std::is_sorted(records.begin(), records.end())) << shape.label;
    EXPECT_EQ(words, 1400) << shape.label;
  }
  WritingStatistics st;
  ASSERT_TRUE(d.Gather(&st).ok());
  EXPECT_EQ(st.totalWords(), 1400);
  EXPECT_EQ(st.longestRun(), 700);
}

TEST(WritingStatistics, TheFirstDamagedRecordStopsThePassInEveryShape) {
  // Records 4 and 6 hold a byte the key cannot shift; whichever thread reads
  // them, the pass reports record 4 after visiting exactly the records before.
  StatisticsDiary d;
  d.Write({{"03-01-1996", "one"},
           {"03-02-1996", "two"},
           {"03-03-1996", "three"},
           {"03-04-1996", "four"},
           {"03-05-1996", "five"}});
  // Byte offset at which record n begins; records count from 1, so record 4 starts at 3 * kL.
  const auto record = [](int n) { return static_cast<size_t>(n - 1) * kL; };
  std::string& bytes = d.Bytes();
  // Past the two-byte length field, index 12 is the thirteenth character: the ten of the date,
  // then the third of the text. The expected message below names character 13 for this reason.
  bytes[record(4) + 2 + 12] = static_cast<char>(0xFF);
  bytes[record(6) + 2 + 12] = static_cast<char>(0xFF);
  d.Save();
  std::unique_ptr<RandomFile> file;
  ASSERT_TRUE(Env::Default()->OpenRandom(d.s.DiaryPath(1), OpenMode::kReadOnly, &file).ok());
  // With one record per buffer the two damaged records can be read by different threads, so record
  // 6 may be met first; the result must still name record 4.
  const struct {
    size_t buffer_bytes;
    int threads;
  } shapes[] = {{1 << 20, 1}, {kL, 2}, {kL, 3}, {2 * kL, 4}};
  for (const auto& shape : shapes) {
    std::vector<int> seen;
    const Status s = ScanRecords(
        *file, kL, kTestKey, 2, 6,
        [&](int r, std::string_view, int) {
          seen.push_back(r);
          return true;
        },
        shape.buffer_bytes, shape.threads);
    EXPECT_EQ(s.code(), err::kIllegalShift) << shape.threads << " threads";
    EXPECT_EQ(s.detail(), "record 4: character 13 cannot be shifted by the key")
        << shape.threads << " threads";
    EXPECT_EQ(seen, (std::vector<int>{2, 3})) << shape.threads << " threads";
  }
}

TEST(WritingStatistics, AVisitorThatStopsEndsThePass) {
  StatisticsDiary d;
  d.Write({{"03-01-1996", "one"}, {"03-02-1996", "two"}, {"03-03-1996", "three"}});
  std::unique_ptr<RandomFile> file;
  ASSERT_TRUE(Env::Default()->OpenRandom(d.s.DiaryPath(1), OpenMode::kReadOnly, &file).ok());
  std::vector<int> seen;
  EXPECT_TRUE(ScanRecords(*file, kL, kTestKey, 2, 4, [&](int r, std::string_view, int) {
                seen.push_back(r);
                // Returning false at record 3 ends the pass after that visit. It counts as
                // success, and record 4 is not visited.
                return r < 3;
              }).ok());
  EXPECT_EQ(seen, (std::vector<int>{2, 3}));
}

TEST(WritingStatistics, ADamagedRecordFailsAsTheOtherReadersReportIt) {
  struct Case {
    const char* label;
    int code;
    std::function<void(std::string&)> damage;  // of the bytes of a three-entry diary
  };
  const auto record = [](int n) { return static_cast<size_t>(n - 1) * kL; };
  // Each case damages record 3 or 4 and leaves record 2 whole, so counts kept from before the
  // damage would show up in the check on entryCount.
  const Case cases[] = {
      {"cut short by the end of the file", err::kInputPastEnd,
       [&](std::string& b) { b.resize(record(4) + 40); }},
      {"a length field longer than its record", err::kBadRecordLength,
       [&](std::string& b) {
         // Read low byte first, FF 7F is 32767, the largest positive value of a signed 16-bit
         // field.
         b[record(3)] = static_cast<char>(0xFF);
         b[record(3) + 1] = static_cast<char>(0x7F);
       }},
      {"an empty record inside the count", err::kInputPastEnd,
       [&](std::string& b) { b.replace(record(3), kL, RawRecord(kL, "")); }},
      {"a record that does not begin with a date", err::kTypeMismatch,
       [&](std::string& b) { b.replace(record(3), kL, EncodedRecord(kL, "not a date at all")); }},
      {"a byte the key cannot shift", err::kIllegalShift,
       [&](std::string& b) { b[record(4) + 2 + 12] = static_cast<char>(0xFF); }},
  };
  for (const Case& c : cases) {
    StatisticsDiary d;
    d.Write({{"03-01-1996", "one"}, {"03-02-1996", "two"}, {"03-03-1996", "three"}});
    c.damage(d.Bytes());
    d.Save();
    WritingStatistics st;
    const Status s = d.Gather(&st);
    EXPECT_EQ(s.code(), c.code) << c.label;
    // A failed gather leaves no partial figures, although sound entries came before the damage.
    EXPECT_EQ(st.entryCount(), 0) << c.label;
  }
}

TEST(WritingStatistics, AMissingDiaryFileFailsWith53) {
  StatisticsDiary d;
  // Write was not called, so the count is set by hand to give the pass records to look for.
  d.s.EntryCount = 2;
  WritingStatistics st;
  EXPECT_EQ(d.Gather(&st).code(), err::kFileNotFound);
}

}  // namespace
}  // namespace qb::test
