// search: the memory search from the command line over diaries written from
// the format document alone; what it prints, its range rules and its exit
// status.

#include "support/table_rows.h"
#include "tool/tool_fixture.h"
#include "tool_messages.h"

namespace qb::test {
namespace {

namespace msg = tool::msg;
using indep::Diary;
using indep::Entry;
using indep::Registry;
using indep::Row;

// Runs the search command on two small diaries and compares its output, error text and exit status
// in full. SetUp writes the registry and both diary files anew before each test, so a test may
// replace or damage JO.QBJ before it calls Tool. SearchCase runs the table kCases over those
// files, one row a test. The tests after it change the file or feed a password to the command.
class ToolSearch : public ToolTest {
 protected:
  void SetUp() override {
    // The order of the rows is the number a search gives: 1 is JO.QBJ, 2 is LOCKED.QBJ.
    WriteRegistry(Registry{.key = kMixedKey,
                           .rows = {Row{"JO.QBJ", "Jo", "", 100}, Row{"LOCKED.QBJ", "Ann", "SECRET", 100}}});
    // Record 1 is the header, so the first entry is record 2 and the fifth is record 6; the
    // expected output counts this way. All five texts contain an "a", which lets the range and
    // damage tests search for it.
    WriteDiary("JO.QBJ", kMixedKey,
               Diary{.words = 100,
                     .entries = {Entry{"03-01-1996", "The Garden gate"}, Entry{"03-03-1996", "rain all day"},
                                 Entry{"03-05-1996", "caf\xE9 and garden\r\nparty"},
                                 Entry{"03-07-1996", "heavy rain"}, Entry{"01-02-1997", "new year"}}});
    WriteDiary(
        "LOCKED.QBJ", kMixedKey,
        Diary{.words = 100, .password_code = "SECRET", .entries = {Entry{"04-01-1996", "hidden garden"}}});
  }
};

struct Case {
  const char* name;
  std::vector<std::string> args;  // after "search"
  // In this table 0 means something matched, 1 that nothing did or no entry was in the range, and
  // 2 that the arguments can't be used.
  int exit_code;
  const char* out;
  std::string err = "";
};

class SearchCase : public ToolSearch, public ::testing::WithParamInterface<Case> {};

TEST_P(SearchCase, PrintsRecordAndDateOfEachMatch) {
  const Case& c = GetParam();
  std::vector<std::string> args = {"search"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const ToolRun run = Tool(args);
  EXPECT_EQ(run.exit_code, c.exit_code) << Describe(run) << run.err;
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
}

// "1997" matches through the date, as no text holds it, and "9" matches all five dates until the
// limit of 2 stops it. " rain" finds only "heavy rain", since "rain all day" has no space before
// the word. A range given backwards, 3/7/96 to 3/3/96, covers records 3 to 5.
const Case kCases[] = {
    {"LetterCaseIgnored", {"1", "GARDEN"}, 0, "2\t03-01-1996\n4\t03-05-1996\n"},
    {"AccentedLettersFoldToo", {"1", "CAF\xC3\x89"}, 0, "4\t03-05-1996\n"},
    {"TheTextIsNotTrimmed", {"1", " rain"}, 0, "5\t03-07-1996\n"},
    {"AYearFindsItsEntries", {"1", "1997"}, 0, "6\t01-02-1997\n"},
    {"APhraseBrokenByALineBreakIsNotFound", {"1", "garden party"}, 1, ""},
    {"NothingFound", {"1", "zebra"}, 1, ""},
    {"ALeadingDashIsText", {"1", "-x"}, 1, ""},
    {"LimitStopsAfterN", {"1", "9", "--limit", "2"}, 0, "2\t03-01-1996\n3\t03-03-1996\n"},
    {"Range", {"1", "rain", "--from", "03-02-1996", "--to", "03-06-1996"}, 0, "3\t03-03-1996\n"},
    {"RangeExchanged",
     {"1", "a", "--from", "3/7/96", "--to", "3/3/96"},
     0,
     "3\t03-03-1996\n4\t03-05-1996\n5\t03-07-1996\n"},
    {"RangeWiderThanTheDiary",
     {"1", "garden", "--from", "01-01-1990", "--to", "12-31-1999"},
     0,
     "2\t03-01-1996\n4\t03-05-1996\n"},
    {"RangeBetweenTwoEntries",
     {"1", "a", "--from", "03-02-1996", "--to", "03-02-1996"},
     1,
     "",
     msg::NoEntryInRange()},
    {"RangeBeforeTheFirstEntry",
     {"1", "a", "--from", "01-01-1995", "--to", "02-01-1995"},
     1,
     "",
     msg::NoEntryInRange()},
    {"RangeAfterTheLastEntry",
     {"1", "a", "--from", "02-01-1997", "--to", "03-01-1997"},
     1,
     "",
     msg::RangeAfterLastEntry("01-02-1997")},
    {"NoText", {"1"}, 2, "", msg::MissingSearchText()},
    {"EmptyText", {"1", ""}, 2, "", msg::EmptySearchText()},
    {"TextADiaryCannotHold", {"1", "\xE2\x98\x83"}, 2, "", msg::SearchTextNotStorable()},
    {"FromWithoutTo", {"1", "a", "--from", "03-01-1996"}, 2, "", msg::FromAndToTogether()},
    {"BadDate",
     {"1", "a", "--from", "13-01-1996", "--to", "03-01-1996"},
     2,
     "",
     msg::BadSearchDate("--from", "13-01-1996")},
    {"BadLimit", {"1", "a", "--limit", "0"}, 2, "", msg::BadLimit("0")},
    {"LimitWithoutValue", {"1", "a", "--limit"}, 2, "", msg::OptionNeedsValue("--limit")},
    {"UnknownOption", {"1", "a", "--fast"}, 2, "", msg::UnknownOption("--fast")},
    {"NoSuchRow", {"7", "a"}, 2, "", msg::NoSuchRow(7, 2)},
};

INSTANTIATE_TEST_SUITE_P(Tool, SearchCase, ::testing::ValuesIn(kCases), RowName());

TEST_F(ToolSearch, ADiaryWithoutEntriesIsSaidWithStatus1) {
  WriteDiary("JO.QBJ", kMixedKey, Diary{.words = 100, .entries = {}});
  // With or without a range the message is the one for an empty diary, not the one for a range
  // that holds no entry.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"search", "1", "rain"},
        {"search", "1", "rain", "--from", "03-01-1996", "--to", "03-07-1996"}}) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.exit_code, 1) << Describe(run);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, msg::NoEntriesToSearch());
  }
}

TEST_F(ToolSearch, AsksThePasswordAsDumpDoes) {
  // The code is stored as SECRET, so small letters must open it too.
  const ToolRun right = Tool({"search", "2", "garden"}, {.input = "secret\n"});
  EXPECT_EQ(right.exit_code, 0) << Describe(right);
  EXPECT_EQ(right.out, "2\t04-01-1996\n");
  const ToolRun wrong = Tool({"search", "2", "garden"}, {.input = "guess\n"});
  EXPECT_EQ(wrong.exit_code, 3) << Describe(wrong);
  EXPECT_EQ(wrong.out, "");
  EXPECT_EQ(wrong.err, msg::WrongPassword());
}

TEST_F(ToolSearch, ADamagedRecordEndsTheSearchAfterTheMatchesBeforeIt) {
  std::string bytes = ReadFile(dir_.file("JO.QBJ"));
  // Four whole records come before record 5, and 2 + 11 lands inside that record. Records 2 to 4
  // stay readable, so their matches are printed before the error.
  bytes[4 * indep::RecordLength(100) + 2 + 11] = static_cast<char>(0xFF);  // record 5
  WriteFile(dir_.file("JO.QBJ"), bytes);
  const ToolRun run = Tool({"search", "1", "a"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "2\t03-01-1996\n3\t03-03-1996\n4\t03-05-1996\n");
  EXPECT_EQ(run.err, msg::DiaryUnreadable("JO.QBJ", msg::Reason(5)));
}

TEST_F(ToolSearch, AHeaderCountingMoreEntriesThanTheFileHoldsIsAnError) {
  std::string bytes = ReadFile(dir_.file("JO.QBJ"));
  // Leaves the header and two entries of five. Both entries contain "a", yet nothing may be
  // printed, so the shortfall has to be noticed before the first match goes out.
  bytes.resize(3 * static_cast<size_t>(indep::RecordLength(100)));
  WriteFile(dir_.file("JO.QBJ"), bytes);
  const ToolRun run = Tool({"search", "1", "a"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, msg::DiaryEndsEarly("JO.QBJ", 3, 5));
}

}  // namespace
}  // namespace qb::test
