/*
 * Checks the text search over a scrambled diary file, the lookup of the records for a From/To date
 * pair, and the byte-level kernels, which are compared with plain string code. Tests build a diary
 * as one byte string, the header in record 1 and the entries from record 2 on, wrap it in a
 * MemoryFile and compare matches, status and read count. An entry's index in its list is therefore
 * its record number minus 2. Tests that take a Mode repeat one expectation with and without
 * reading threads, so no result may depend on where a block of records ends. Random texts come
 * from generators with fixed seeds, which makes a failure repeatable.
 */
#include "data/search_engine.h"
#include "data/diary_header.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>

#include "data/search_kernels.h"
#include "data_fixture.h"
#include "platform/cp1252.h"
#include "support/daily_dates.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

constexpr int kWords = 100;
// A record takes 8 bytes per word plus 16, so 100 * 8 + 16 = 816. Its first two bytes hold the
// length of the string, which leaves 814 for content.
constexpr int kL = RecordLength(kWords);  // 816

// A diary file held in memory; reads at or after `fail_at` fail with `code`.
class MemoryFile : public RandomFile {
 public:
  explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}
  // A read fails as a whole once its last byte passes fail_at, even if it begins before it: with
  // fail_at at 8160, a read of 2448 bytes from 7344 fails. Running off the end of the file is no
  // error; the caller gets fewer bytes, or none, and has to judge the shortage itself. The counter
  // goes up before the check, so failed reads count too.
  Status ReadAt(uint64_t offset, size_t n, std::string* out) override {
    ++reads;
    if (offset + n > fail_at) return Status::Error(code);
    out->assign(offset < bytes_.size() ? bytes_.substr(offset, n) : std::string());
    return Status::Ok();
  }
  // Refuses each write, so the bytes given at construction stay the same for the whole test.
  Status WriteAt(uint64_t, std::string_view) override { return Status::Error(err::kPermissionDenied); }
  Status Sync() override { return Status::Ok(); }
  Status Size(uint64_t* size) override {
    *size = bytes_.size();
    return Status::Ok();
  }
  uint64_t fail_at = UINT64_MAX;
  int code = err::kDeviceIO;
  std::atomic<int> reads = 0;  // both threads of the search read

 private:
  std::string bytes_;
};

struct Entry {
  std::string date;  // "mm-dd-yyyy"
  std::string text;
};

// Header and entries, each record written the way the program writes it.
std::string DiaryBytes(const std::vector<Entry>& entries, int record_length = kL) {
  // The header's word setting is worked back from the record length, 816 / 8 - 2 = 100, so header
  // and records agree whichever length is passed in.
  std::string bytes = EncodedRecord(
      record_length,
      DiaryHeader::Fresh(static_cast<int>(entries.size()), "", (record_length / 8) - 2).Encode());
  for (const Entry& e : entries) bytes += EncodedRecord(record_length, e.date + e.text);
  return bytes;
}

// One entry a day from March 1st, 1996.
std::vector<Entry> DailyEntries(const std::vector<std::string>& texts) {
  // There is one date for each text, so texts[i] lands in record i + 2. The record numbers
  // expected by the tests rest on that.
  const std::vector<std::string> dates = DailyDates(texts.size());
  std::vector<Entry> out;
  for (size_t i = 0; i < texts.size(); ++i) out.push_back({dates[i], texts[i]});
  return out;
}

// The search modes every rule must hold in: one thread, and reading threads
// with blocks of one and of three records, so that block edges fall
// everywhere; two to four threads in all, named, so that no mode depends on
// the cores of the machine that runs the tests.
struct Mode {
  const char* name;
  bool read_ahead;
  size_t buffer_bytes;
  // The total for the search, the searching thread included. SearchThreads gives 1 when read_ahead
  // is false, whatever stands here.
  int threads = 2;
};
const Mode kModes[] = {
    {"OneThread", false, 1 << 20},
    {"ReadAheadOneRecordBlocks", true, kL},
    {"ReadAheadThreeRecordBlocks", true, 3 * kL},
    {"ThreeThreadsOneRecordBlocks", true, kL, 3},
    {"FourThreadsThreeRecordBlocks", true, 3 * kL, 4},
};

std::vector<int> Records(const SearchResult& r) {
  std::vector<int> out;
  for (const SearchMatch& m : r.matches) out.push_back(m.record);
  return out;
}

// Both ends of the range are searched. A limit of 0 means no limit: the NoLimit case below gets
// all 300 of its matches.
SearchRequest Request(const Mode& mode, std::string text, int first, int last, size_t limit = 0) {
  SearchRequest r;
  r.text = std::move(text);
  r.first_record = first;
  r.last_record = last;
  r.limit = limit;
  r.read_ahead = mode.read_ahead;
  r.buffer_bytes = mode.buffer_bytes;
  r.threads = mode.threads;
  return r;
}

// ---- Matching rules --------------------------------------------------------

struct Rule {
  const char* name;
  std::vector<std::string> texts;  // entries from 03-01-1996 on
  std::string search;
  std::vector<int> records;  // matching records
};

// What is searched is the ten-character date with the text joined straight on, so 03-01-1996rain
// all day has no space before rain. The signs 0xF7 and 0xD7 lie 0x20 apart like a pair of letters
// but are none, while 0x9A and 0xFF have their capitals 0x10 and 0x60 lower, so folding cannot
// simply flip one bit. In the last row the search text has 16 characters against 15 of content.
const Rule kRules[] = {
    {"LowerCaseFindsCapitals", {"The Garden gate", "no flowers"}, "garden", {2}},
    {"UpperCaseFindsLowerCase", {"quiet", "the garden"}, "GARDEN", {3}},
    {"AccentedLettersFoldToo", {"caf\xE9 au lait", "CAF\xC9", "cafe"}, "Caf\xE9", {2, 3}},
    {"CaronLettersAndYDiaeresisFold", {"\x9A\x9C\x9E\xFF", "\x8A\x8C\x8E\x9F"}, "\x8A\x9C\x8E\xFF", {2, 3}},
    {"DivisionSignIsNoLetter", {"\xF7", "\xD7"}, "\xF7", {2}},
    {"LeadingSpaceNeedsASpace", {"rain all day", "heavy rain"}, " rain", {3}},
    {"TrailingSpaceNeedsASpace", {"rain", "rain again"}, "rain ", {3}},
    {"OnlySpacesAreSearchedForToo", {"one space", "two  spaces"}, "  ", {3}},
    {"AYearFindsEveryEntryOfIt", {"a", "", "nothing of dates"}, "1996", {2, 3, 4}},
    {"TheDateRunsIntoTheText", {"Dear diary", "dear"}, "1996dear d", {2}},
    {"APhraseBrokenByALineBreakIsNotFound", {"the garden\r\ngate", "garden gate"}, "garden gate", {3}},
    {"ALineBreakItselfCanBeSearchedFor", {"the garden\r\ngate", "garden gate"}, "garden\r\ngate", {2}},
    {"AnEmptyEntryHasOnlyItsDate", {"", "x"}, "03-01-1996", {2}},
    {"AWordAtTheVeryEnd", {"ends with zebra", "zebra begins"}, "zebra", {2, 3}},
    {"LongerThanTheEntry", {"short"}, "short but longer", {}},
};

// Pairs each rule with each mode: 15 rules in 5 modes make 75 tests.
class SearchRules : public ::testing::TestWithParam<std::tuple<Rule, Mode>> {};

TEST_P(SearchRules, FindTheRecordsTheRuleSays) {
  const auto& [rule, mode] = GetParam();
  MemoryFile file(DiaryBytes(DailyEntries(rule.texts)));
  SearchResult result;
  // Record 1 is the header, so n entries take the records 2 to n + 1; two texts make the last
  // record 3.
  const int last = static_cast<int>(rule.texts.size()) + 1;
  ASSERT_TRUE(SearchRecords(file, kL, kTestKey, Request(mode, rule.search, 2, last), {}, &result).ok());
  EXPECT_EQ(Records(result), rule.records);
  EXPECT_FALSE(result.limit_reached);
}

INSTANTIATE_TEST_SUITE_P(Search, SearchRules,
                         ::testing::Combine(::testing::ValuesIn(kRules), ::testing::ValuesIn(kModes)),
                         [](const auto& info) {
                           // Test names have to be unique, and a rule's name alone would come up
                           // once per mode. Joined, they read like
                           // LowerCaseFindsCapitals_OneThread.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

TEST(SearchRecords, AMatchCarriesItsRecordAndDate) {
  MemoryFile file(
      DiaryBytes({{"12-31-1995", "old year"}, {"01-02-1996", "new year"}, {"02-29-1996", "leap"}}));
  SearchResult result;
  ASSERT_TRUE(SearchRecords(file, kL, kTestKey, Request(kModes[0], "YEAR", 2, 4), {}, &result).ok());
  // Record 4 holds no such text and is left out. The expected list also fixes the order, by record
  // number, and the date in the form in which it is stored.
  EXPECT_EQ(result.matches, (std::vector<SearchMatch>{{2, "12-31-1995"}, {3, "01-02-1996"}}));
}

TEST(SearchRecords, AnEntryStoredWithItsEndGuardIsFoundAndKeepsItsDate) {
  // The last character scrambles to a space under its key value, so the
  // writer adds the guard; the guard itself is never part of the text.
  const std::string content = std::string("03-01-1996abc") + ScramblesToSpace(13);
  // Thirteen characters stand before the last one, so its place in the key, counted from 0, is 13.
  // This check makes sure that the guard is really in play; without it the searches below would
  // prove nothing about guarded records.
  ASSERT_TRUE(NeedsEndGuard(kTestKey, content));
  MemoryFile file(DiaryBytes({{"03-01-1996", content.substr(10)}}));
  for (const std::string& text : {std::string("abc"), content.substr(10)}) {
    SearchResult result;
    ASSERT_TRUE(SearchRecords(file, kL, kTestKey, Request(kModes[0], text, 2, 2), {}, &result).ok());
    EXPECT_EQ(result.matches, (std::vector<SearchMatch>{{2, "03-01-1996"}})) << text;
  }
  // With a space searched for behind the last character there must be no match: neither the guard
  // nor the padding of the record counts as text.
  SearchResult with_space;
  ASSERT_TRUE(
      SearchRecords(file, kL, kTestKey, Request(kModes[0], content.substr(10) + " ", 2, 2), {}, &with_space)
          .ok());
  EXPECT_TRUE(with_space.matches.empty());
}

TEST(SearchRecords, AnEntryFillingItsWholeRecordIsSearchedToItsLastCharacter) {
  // Five characters fewer than the editor's maximum, plus the five of zebra, make a text of
  // exactly that maximum, and the match ends on its last character.
  const std::string text = std::string(EditorMaxLength(kWords) - 5, 'a') + "zebra";
  MemoryFile file(DiaryBytes({{"03-01-1996", text}}));
  SearchResult result;
  ASSERT_TRUE(SearchRecords(file, kL, kTestKey, Request(kModes[1], "ZEBRA", 2, 2), {}, &result).ok());
  EXPECT_EQ(Records(result), std::vector<int>{2});
}

// ---- Ranges, the limit and progress -----------------------------------------

class SearchModes : public ::testing::TestWithParam<Mode> {};

TEST_P(SearchModes, OnlyTheRecordsOfTheRangeAreExamined) {
  MemoryFile file(DiaryBytes(DailyEntries({"x", "x", "x", "x", "x"})));
  // A range whose last record lies below its first, such as 5 to 4, is a valid request for
  // nothing: the status is Ok, with no match and no call of the gauge.
  struct Case {
    int first, last;
    std::vector<int> records;
  } cases[] = {{2, 6, {2, 3, 4, 5, 6}}, {3, 4, {3, 4}}, {6, 6, {6}}, {5, 4, {}}, {2, 1, {}}};
  for (const Case& c : cases) {
    SearchResult result;
    std::vector<int> seen;
    ASSERT_TRUE(SearchRecords(
                    file, kL, kTestKey, Request(GetParam(), "X", c.first, c.last),
                    [&](int record, int) { seen.push_back(record); }, &result)
                    .ok());
    EXPECT_EQ(Records(result), c.records) << c.first << ".." << c.last;
    EXPECT_EQ(seen, c.records) << "the gauge moves once per record";
  }
}

// The file holds records 1 to 3 while the range runs to 8. Record 4 would begin exactly at the end
// of the file, so it and those after it give no bytes and count as empty, though the gauge still
// moves for them. A record that has begun and then breaks off is an error instead, as
// DamagedRecordsFailWithTheirNumber shows.
TEST_P(SearchModes, RecordsPastTheEndOfTheFileReadAsEmpty) {
  MemoryFile file(DiaryBytes(DailyEntries({"x", "x"})));
  SearchResult result;
  std::vector<int> seen;
  ASSERT_TRUE(SearchRecords(
                  file, kL, kTestKey, Request(GetParam(), "X", 2, 8),
                  [&](int record, int) { seen.push_back(record); }, &result)
                  .ok());
  EXPECT_EQ(Records(result), (std::vector<int>{2, 3}));
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
}

TEST_P(SearchModes, TheLimitStopsAtItsMatchEvenOnTheLastRecord) {
  struct Case {
    const char* name;
    int entries;  // all match
    size_t limit;
    size_t found;
    // Set by the match that fills the limit, even if no record follows it: 250 matching entries
    // under a limit of 250 give true, 249 give false.
    bool limit_reached;
    // The match that fills the limit ends the search before the gauge is called for its record.
    // Under a limit of 250 the 250th match is in record 251, so the gauge last showed 250.
    int last_progress;  // the record the gauge last showed
  } cases[] = {
      {"OneMoreThanTheLimit", 251, 250, 250, true, 250},
      {"TheLimitOnTheLastRecord", 250, 250, 250, true, 250},
      {"OneBelowTheLimit", 249, 250, 249, false, 250},
      {"NoLimit", 300, 0, 300, false, 301},
  };
  for (const Case& c : cases) {
    MemoryFile file(
        DiaryBytes(DailyEntries(std::vector<std::string>(static_cast<size_t>(c.entries), "same"))));
    SearchResult result;
    int last_progress = 0, progress_calls = 0;
    ASSERT_TRUE(SearchRecords(
                    file, kL, kTestKey, Request(GetParam(), "same", 2, c.entries + 1, c.limit),
                    [&](int record, int matches) {
                      last_progress = record;
                      ++progress_calls;
                      // The count passed to the gauge already includes the record being reported.
                      // All entries match and the first is record 2, so record 2 comes with 1
                      // match and record 250 with 249.
                      EXPECT_EQ(matches, record - 1);
                    },
                    &result)
                    .ok());
    EXPECT_EQ(result.matches.size(), c.found) << c.name;
    EXPECT_EQ(result.limit_reached, c.limit_reached) << c.name;
    EXPECT_EQ(last_progress, c.last_progress) << c.name;
    // The calls run from record 2 to last_progress without a gap or a repeat, so a last value of
    // 250 means 249 calls.
    EXPECT_EQ(progress_calls, c.last_progress - 1) << c.name;
  }
}

// By the rules of string search an empty text is contained in any entry. The search has to settle
// this case before it touches the file, which the read counter of 0 proves.
TEST_P(SearchModes, AnEmptyTextFindsNothingAndReadsNothing) {
  MemoryFile file(DiaryBytes(DailyEntries({"x"})));
  SearchResult result;
  ASSERT_TRUE(SearchRecords(file, kL, kTestKey, Request(GetParam(), "", 2, 2), {}, &result).ok());
  EXPECT_TRUE(result.matches.empty());
  EXPECT_EQ(file.reads, 0);
}

// ---- Failures: the first one, exactly --------------------------------------

TEST_P(SearchModes, AByteTheKeyCannotShiftFailsWith5AtItsRecordAndPosition) {
  std::string bytes = DiaryBytes(DailyEntries({"match", "match", "match here", "match", "match"}));
  // Record 4, character 14 of its string, and a second bad byte later on:
  // the first is the one reported.
  bytes[3 * kL + 2 + 13] = static_cast<char>(0xFF);
  // Record 6 begins at 5 * 816, and behind its two length bytes this is its 4th character. However
  // the threads share out the blocks, the status must still name record 4.
  bytes[5 * kL + 2 + 3] = static_cast<char>(0xFF);
  MemoryFile file(bytes);
  SearchResult result;
  const Status s = SearchRecords(file, kL, kTestKey, Request(GetParam(), "match", 2, 6), {}, &result);
  EXPECT_EQ(s.code(), err::kIllegalShift);
  EXPECT_EQ(s.detail(), "record 4: character 14 cannot be shifted by the key");
  // Matches from before the failing record are kept. Record 4 adds none, and records 5 and 6 are
  // not reported although record 5 is intact and would match.
  EXPECT_EQ(Records(result), (std::vector<int>{2, 3}));
}

TEST_P(SearchModes, ABadByteAfterTheMatchStillFailsTheRecord) {
  std::string bytes = DiaryBytes(DailyEntries({"match and more text"}));
  // Offset 25 behind the length field is character 26. The content has 10 + 19 = 29 characters, so
  // the byte lies inside the text, well behind the match at characters 11 to 15.
  bytes[kL + 2 + 25] = static_cast<char>(0xFE);
  MemoryFile file(bytes);
  SearchResult result;
  const Status s = SearchRecords(file, kL, kTestKey, Request(GetParam(), "match", 2, 2), {}, &result);
  EXPECT_EQ(s.code(), err::kIllegalShift);
  EXPECT_EQ(s.detail(), "record 2: character 26 cannot be shifted by the key");
  // The match was complete before the bad byte, but a record has to unscramble as a whole before
  // it counts.
  EXPECT_TRUE(result.matches.empty());
}

TEST_P(SearchModes, DamagedRecordsFailWithTheirNumber) {
  struct Case {
    const char* name;
    std::function<void(std::string&)> damage;
    int code;
    std::string detail;
    // The matches still returned along with the error: those of the records before the damaged
    // one.
    std::vector<int> kept;
  };
  const std::vector<Case> cases = {
      {"LengthFieldLongerThanTheRecord",
       [](std::string& b) {
         // A record of 816 bytes has room for a string of 814, so 815 is the smallest length that
         // must be refused. It is 0x32F, stored low byte first as 0x2F and 0x03.
         b[3 * kL] = static_cast<char>((kL - 1) & 0xFF);
         b[3 * kL + 1] = static_cast<char>((kL - 1) >> 8);
       },
       err::kBadRecordLength,
       "record 4 claims 815 bytes in a record of 816",
       {2, 3}},
      {"FileCutInsideARecord",
       [](std::string& b) { b.resize(4 * kL + 100); },
       err::kInputPastEnd,
       "record 5 is cut short by the end of the file",
       {2, 3, 4}},
      {"FileCutInsideALengthField",
       [](std::string& b) { b.resize(4 * kL + 1); },
       err::kInputPastEnd,
       "record 5 is cut short by the end of the file",
       {2, 3, 4}},
  };
  // Cut at 4 * 816 + 100 the file keeps 100 bytes of record 5, and cut at 4 * 816 + 1 it keeps
  // half of the length field. Either way the record has begun, which sets it apart from one that
  // lies past the end and reads as empty.
  for (const Case& c : cases) {
    std::string bytes = DiaryBytes(DailyEntries({"x", "x", "x", "x", "x"}));
    c.damage(bytes);
    MemoryFile file(bytes);
    SearchResult result;
    const Status s = SearchRecords(file, kL, kTestKey, Request(GetParam(), "x", 2, 6), {}, &result);
    EXPECT_EQ(s.code(), c.code) << c.name;
    EXPECT_EQ(s.detail(), c.detail) << c.name;
    EXPECT_EQ(Records(result), c.kept) << c.name;
  }
}

TEST_P(SearchModes, AReadFailureKeepsTheMatchesBeforeIt) {
  MemoryFile file(DiaryBytes(DailyEntries(std::vector<std::string>(12, "x"))));
  // Record 11 begins at 10 * 816. Blocks of three from record 2 on are 2 to 4, 5 to 7 and 8 to 10,
  // so the third ends exactly at the limit and the fourth fails. The large buffer takes records 2
  // to 13 in one block, which fails as a whole.
  file.fail_at = 10 * kL;  // records 11 and later cannot be read
  file.code = err::kDeviceIO;
  SearchResult result;
  const Status s = SearchRecords(file, kL, kTestKey, Request(GetParam(), "x", 2, 13), {}, &result);
  EXPECT_EQ(s.code(), err::kDeviceIO);
  // Every record of the blocks before the failing one is kept: with small
  // blocks records 2 to 10, with one large block none.
  const std::vector<int> kept =
      GetParam().buffer_bytes < 4 * kL ? std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10} : std::vector<int>{};
  EXPECT_EQ(Records(result), kept);
}

INSTANTIATE_TEST_SUITE_P(Search, SearchModes, ::testing::ValuesIn(kModes), RowName());

TEST(SearchRecords, TheReadingThreadFindsWhatOneThreadFinds) {
  // A few hundred entries of random words, searched for every word, with the
  // blocks of the threaded pass ending at every kind of place.
  std::mt19937 gen(7);
  // A match may run across words: gammae needs GAMMA followed by e, and two spaces need the lone
  // space drawn twice in a row.
  const char* words[] = {"alpha", "Beta", "GAMMA", "d\xE9j\xE0", "e", "\r\n", " ", "zeta"};
  std::vector<std::string> texts;
  for (int i = 0; i < 400; ++i) {
    std::string t;
    const int n = static_cast<int>(gen() % 60);
    for (int w = 0; w < n; ++w) t += words[gen() % std::size(words)];
    // The search sees an entry without its trailing spaces, so the plain comparison below must see
    // it that way too. Otherwise two spaces at the end of a text would be expected to match.
    texts.push_back(TrimRightSpaces(t));
  }
  MemoryFile file(DiaryBytes(DailyEntries(texts)));
  // 1997 can match through the dates alone: the 307th entry falls on January 1st, 1997, and is
  // record 308.
  for (const char* text : {"alpha", "gammae", "D\xC9J\xC0", "zeta\r\nalpha", "1997", "  "}) {
    SearchResult one, many;
    ASSERT_TRUE(SearchRecords(file, kL, kTestKey, Request(kModes[0], text, 2, 401), {}, &one).ok());
    for (int threads : {2, 3, 4}) {
      // The 400 records do not divide evenly by 7 or by 64, which leaves last blocks of 1 and of
      // 16 records. The same result object is handed in each time, so the search must replace old
      // matches and not add to them.
      for (size_t block : {kL, 7 * kL, 64 * kL}) {
        SearchRequest r = Request(kModes[1], text, 2, 401);
        r.buffer_bytes = block;
        r.threads = threads;
        ASSERT_TRUE(SearchRecords(file, kL, kTestKey, r, {}, &many).ok());
        EXPECT_EQ(many.matches, one.matches)
            << text << " in blocks of " << block << ", " << threads << " threads";
      }
    }
    // The plain way, record by record.
    std::vector<int> expected;
    for (size_t i = 0; i < texts.size(); ++i) {
      const std::string content = DailyEntries(texts)[i].date + texts[i];
      if (cp1252::ToUpper(content).find(cp1252::ToUpper(text)) != std::string::npos)
        expected.push_back(static_cast<int>(i) + 2);
    }
    EXPECT_EQ(Records(one), expected) << text;
  }
}

TEST(SearchRecords, TheThreadsFollowTheRequestAndTheMachine) {
  SearchRequest r;
  r.read_ahead = false;
  r.threads = 4;
  EXPECT_EQ(SearchThreads(r), 1) << "no reading ahead: the searching thread alone";
  r.read_ahead = true;
  EXPECT_EQ(SearchThreads(r), 4);
  // Zero leaves the number of threads to the machine, so the test can only set bounds for it.
  r.threads = 0;
  const int chosen = SearchThreads(r);
  EXPECT_GE(chosen, 1);
  EXPECT_LE(chosen, static_cast<int>(kSearchThreadsThatPay));
  // A machine with fewer cores gets fewer threads (one that cannot tell its
  // cores gets one).
  const unsigned cores = std::thread::hardware_concurrency();
  EXPECT_LE(chosen, static_cast<int>(std::max(cores, 1u)));
}

// ---- The range of a From/To pair --------------------------------------------

struct RangeCase {
  const char* name;
  Date from, to;
  // first is 0 when From lies before the first entry, even if entries of the range exist, and last
  // is 0 when To does. For March 4th alone, first is 4 (March 5th) and last is 3 (March 3rd); a
  // first above last means that no entry falls between.
  int first, last;
};

// Entries on March 1, 3, 5 and 7, 1996: records 2 to 5.
const RangeCase kRangeCases[] = {
    {"ExactlyTheEntries", Mar(3), Mar(5), 3, 4},
    {"TheWholeDiary", Mar(1), Mar(7), 2, 5},
    {"WiderThanTheDiaryLeavesFirstAtNone", Date{1995, 1, 1}, Date{1997, 1, 1}, 0, 5},
    {"BetweenTwoEntriesLeavesFirstAboveLast", Mar(4), Mar(4), 4, 3},
    {"EndsBetweenEntries", Mar(2), Mar(6), 3, 4},
    {"OneDay", Mar(5), Mar(5), 4, 4},
    {"BeforeTheFirstEntryFindsNone", Date{1996, 2, 1}, Date{1996, 2, 20}, 0, 0},
    {"FromBeforeTheFirstEntry", Date{1996, 2, 1}, Mar(3), 0, 3},
    {"ToAfterTheLastEntry", Mar(6), Date{1996, 12, 1}, 5, 5},
};

class SearchRangeRules : public ::testing::TestWithParam<RangeCase> {};

TEST_P(SearchRangeRules, EarliestOnOrAfterFromAndLatestOnOrBeforeTo) {
  const RangeCase& c = GetParam();
  MemoryFile file(
      DiaryBytes({{"03-01-1996", "a"}, {"03-03-1996", "b"}, {"03-05-1996", "c"}, {"03-07-1996", "d"}}));
  const Result<qb::SearchRange> range = FindSearchRange(file, kL, kTestKey, 4, c.from, c.to);
  ASSERT_TRUE(range.ok());
  EXPECT_EQ(range->first, c.first);
  EXPECT_EQ(range->last, c.last);
}

INSTANTIATE_TEST_SUITE_P(Search, SearchRangeRules, ::testing::ValuesIn(kRangeCases), RowName());

TEST(FindSearchRange, ReadsOnlyFromTheEndBackToTheFromDate) {
  MemoryFile file(DiaryBytes(DailyEntries(std::vector<std::string>(50, std::string(700, 'w')))));
  const Result<qb::SearchRange> range =
      FindSearchRange(file, kL, kTestKey, 50, Date{1996, 4, 15}, Date{1996, 4, 17});
  ASSERT_TRUE(range.ok());
  EXPECT_EQ(range->first, 47);  // April 15th is the 46th day from March 1st
  EXPECT_EQ(range->last, 49);
  // The walk back starts at record 51, April 19th, and can stop at record 47, whose date is From
  // itself. Record 46 need not be read, since the entries are in date order.
  EXPECT_EQ(file.reads, 5);  // records 51 down to 47, one short read each
}

TEST(FindSearchRange, LeadingSpacesPastTheRecordStartAreTrimmedAsReadersDo) {
  // A writer that left spaces before the content: more of them than the
  // start of the record that is read first.
  std::string bytes = DiaryBytes({{"03-01-1996", "a"}, {"03-03-1996", "b"}});
  bytes += RawRecord(kL, std::string(100, ' ') + Scrambled("03-05-1996c"));
  // DiaryBytes counted two entries. With the third appended by hand the header is written anew
  // with 3, in the same 816 bytes, so nothing behind it moves.
  bytes.replace(0, kL, EncodedRecord(kL, DiaryHeader::Fresh(3, "", kWords).Encode()));
  MemoryFile file(bytes);
  const Result<qb::SearchRange> range = FindSearchRange(file, kL, kTestKey, 3, Mar(4), Mar(5));
  ASSERT_TRUE(range.ok());
  EXPECT_EQ(range->first, 4);
  EXPECT_EQ(range->last, 4);
  SearchResult result;
  // The hundred spaces went in unscrambled, before a string scrambled from its own first
  // character. A reader must trim them before it applies the key, or each character would meet the
  // wrong key value.
  ASSERT_TRUE(SearchRecords(file, kL, kTestKey, Request(kModes[1], "1996C", 2, 4), {}, &result).ok());
  EXPECT_EQ(result.matches, (std::vector<SearchMatch>{{4, "03-05-1996"}}));
}

TEST(FindSearchRange, ARecordWithoutADateFails) {
  // The ten characters of garbage!!! stand where a date belongs. They are in the last record,
  // where the walk back begins.
  MemoryFile file(DiaryBytes({{"03-01-1996", "a"}, {"garbage!!!", "b"}}));
  EXPECT_EQ(FindSearchRange(file, kL, kTestKey, 2, Mar(1), Mar(9)).code(), err::kTypeMismatch);
}

// ---- The byte loops against plain ones ----------------------------------------

TEST(SearchKernels, FoldEveryByteAsTheCharacterSetDoes) {
  for (int c = 0; c < 256; ++c)
    EXPECT_EQ(search::FoldByte(static_cast<unsigned char>(c)), cp1252::ToUpper(static_cast<unsigned char>(c)))
        << c;
}

TEST(SearchKernels, UnscrambleUpperMatchesThePlainLoopAtEveryLengthAndCode) {
  const search::KeyPattern pattern(kTestKey);
  std::mt19937 gen(3);
  // The 32 bytes beyond the longest text leave room for a kernel that stores past the end; just
  // the first n bytes are compared.
  std::vector<unsigned char> out(400 + 32);
  for (size_t n = 0; n <= 400; ++n) {
    std::string stored(n, '\0');
    for (char& c : stored) c = static_cast<char>(10 + gen() % 236);  // 10..245 always shift
    std::string plain = stored;
    ASSERT_TRUE(ScrambleText(kTestKey, false, plain).ok());
    plain = cp1252::ToUpper(plain);
    ASSERT_TRUE(search::UnscrambleUpper(stored, pattern, out.data())) << n;
    EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<long>(n)), plain) << n;
    // A text without a bad byte is reported by its own length, one past its last index.
    EXPECT_EQ(search::FirstUnshiftable(stored, pattern), n);
    // One byte that cannot shift, anywhere, is found at its place.
    if (n > 0) {
      // The empty text is left out, as it has no place for a bad byte and gen() % 0 is undefined.
      const size_t at = gen() % n;
      stored[at] = static_cast<char>(0xFF);
      EXPECT_FALSE(search::UnscrambleUpper(stored, pattern, out.data())) << n;
      EXPECT_EQ(search::FirstUnshiftable(stored, pattern), at);
    }
  }
}

TEST(SearchKernels, SpaceTrimsMatchTheStringOnesForEveryPlaceOfTheText) {
  // The lengths lie on and beside 16 and 64, where a loop that works in blocks of such sizes goes
  // over to its remainder.
  for (size_t n : {0u, 1u, 15u, 16u, 17u, 63u, 64u, 65u, 200u}) {
    for (size_t first = 0; first <= n; ++first) {
      // An end equal to first leaves all spaces, first + 1 gives a single letter, and n gives a
      // text that reaches the end of the string.
      for (size_t last : {first, first + 1, n}) {
        if (last > n || last < first) continue;
        std::string s(n, ' ');
        if (last > first) {
          s[first] = 'a';
          s[last - 1] = 'b';
        }
        const size_t want_first = std::min(s.find_first_not_of(' '), s.size());
        const size_t lastpos = s.find_last_not_of(' ');
        // For a string of spaces alone the two functions give the length and 0, so the end lies
        // before the start.
        const size_t want_end = lastpos == std::string::npos ? 0 : lastpos + 1;
        EXPECT_EQ(search::FirstNonSpace(s), want_first) << n << " " << first << " " << last;
        EXPECT_EQ(search::EndOfNonSpace(s), want_end) << n << " " << first << " " << last;
      }
    }
  }
}

TEST(SearchKernels, ContainsAgreesWithFindOnRandomTexts) {
  std::mt19937 gen(11);
  for (int round = 0; round < 3000; ++round) {
    const size_t n = gen() % 120;
    std::string hay(n, 'a');
    // With three letters to draw from, near misses and real matches both come up often.
    for (char& c : hay) c = static_cast<char>('a' + gen() % 3);
    std::string needle(1 + gen() % 6, 'a');
    for (char& c : needle) c = static_cast<char>('a' + gen() % 3);
    std::vector<unsigned char> padded(hay.begin(), hay.end());
    // Contains gets 16 zero bytes behind the text, which it may read but must not search; n tells
    // it where the text ends.
    padded.resize(n + 16, 0);
    EXPECT_EQ(search::Contains(padded.data(), n, needle), hay.find(needle) != std::string::npos)
        << hay << " / " << needle;
  }
}

TEST(SearchKernels, FindScrambledAgreesWithTheUnscrambledCopy) {
  // Letters of both cases, the four whose cases are not 0x20 apart, and
  // bytes that differ from a letter only in bit 0x20 ('@' and '`').
  const std::string alphabet = "aAbB@`\xE0\xC0\x9A\x8A\xFF\x9F \r\n";
  const search::KeyPattern pattern(kTestKey);
  std::mt19937 gen(5);
  int served = 0;
  for (int round = 0; round < 4000; ++round) {
    std::string plain(gen() % 90, 'a');
    for (char& c : plain) c = alphabet[gen() % alphabet.size()];
    std::string needle(1 + gen() % 4, 'a');
    for (char& c : needle) c = alphabet[gen() % alphabet.size()];
    needle = cp1252::ToUpper(needle);
    // Search texts the kernel declines are skipped. The count checked after the loop keeps the
    // test from passing on too few of the others.
    if (!search::FindScrambledServes(needle)) continue;
    ++served;
    std::string stored = plain;
    ASSERT_TRUE(ScrambleText(kTestKey, true, stored).ok());
    // The remainder is taken first and then divided by 4, so for 80 characters the prefix loses 0
    // to 20.
    const size_t size = plain.size() - gen() % (plain.size() + 1) / 4;  // a searchable prefix
    const bool expected = cp1252::ToUpper(plain.substr(0, size)).find(needle) != std::string::npos;
    EXPECT_EQ(search::FindScrambled(stored, size, pattern, needle),
              expected ? search::ScrambledFind::kFound : search::ScrambledFind::kNotFound)
        << round;
    // A byte that cannot shift, anywhere, fails the whole text even after a match.
    if (!stored.empty()) {
      // The byte may land beyond size, in the part that is not searched. The whole stored text
      // still has to be shiftable.
      stored[gen() % stored.size()] = static_cast<char>(0xFF);
      EXPECT_EQ(search::FindScrambled(stored, size, pattern, needle), search::ScrambledFind::kUnshiftable)
          << round;
    }
  }
  EXPECT_GT(served, 1000);
  // A letter whose cases are not 0x20 apart is declined as the sole or the last character, but
  // accepted between two plain ones. That third literal is split because the hex escape would
  // otherwise take in the A behind it.
  EXPECT_FALSE(search::FindScrambledServes("\x8A"));
  EXPECT_FALSE(search::FindScrambledServes("A\x9F"));
  EXPECT_TRUE(search::FindScrambledServes(std::string("A\x8A") + "A"));
}

TEST(FindOccurrences, MarksExactlyWhereTheSearchFindsItsText) {
  // Letters whose cases lie apart in other ways than 0x20, and signs with no
  // case at all, beside plain ones.
  const std::vector<std::string> texts = {"Caf\xE9 CAF\xC9 caf",
                                          "\xFF\x9F \x9A\x8A",
                                          "Stra\xDF"
                                          "e \xB5m",
                                          "aaaa",
                                          "no match here",
                                          "\x9C\x8C oe"};
  MemoryFile file(DiaryBytes(DailyEntries(texts)));
  for (const char* needle : {"caf\xE9", "\xFF", "\x9A", "\xDF", "\xB5", "aa", "\x8C", "E"}) {
    SearchResult found;
    ASSERT_TRUE(SearchRecords(file, kL, kTestKey, Request(kModes[0], needle, 2, 7), {}, &found).ok());
    for (size_t i = 0; i < texts.size(); ++i) {
      const std::string content = DailyEntries(texts)[i].date + texts[i];
      const bool matched = std::any_of(found.matches.begin(), found.matches.end(), [&](const SearchMatch& m) {
        return m.record == static_cast<int>(i) + 2;
      });
      // At least one place must be marked exactly when the record was found, so marking has to
      // fold letters as the search does.
      EXPECT_EQ(!FindOccurrences(content, needle).empty(), matched) << needle << " in " << texts[i];
    }
  }
  // Each pair is an offset and a length. Places do not overlap: after the one at 0 the next begins
  // at 2, and the one at 1 is not listed.
  EXPECT_EQ(FindOccurrences("aaaa", "aa"), (std::vector<std::pair<size_t, size_t>>{{0, 2}, {2, 2}}));
  EXPECT_TRUE(FindOccurrences("abc", "").empty());
}

}  // namespace
}  // namespace qb::test
