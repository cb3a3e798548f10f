// export: a diary's entries in the clear, as text or Markdown, whole or by a
// date range, after the same password as dump.

#include <cstdio>
#include <sstream>

#include "export_messages.h"
#include "support/table_rows.h"
#include "tool/tool_fixture.h"

namespace qb::test {
namespace {

namespace msg = tool::msg;
using indep::Diary;
using indep::Entry;
using indep::Registry;
using indep::Row;

constexpr int kWords = 100;
// Needed where a test damages the bytes of one record. Record 1 is the header, so entry n lies in
// record n + 1.
constexpr int L = indep::RecordLength(kWords);

// Gives each test a registry with two rows: row 1 is open and holds the four entries of Week, row
// 2 asks for a password. Tests that need other entries write WEEK.QBJ again over the first.
class Export : public ToolTest {
 protected:
  void SetUp() override {
    WriteRegistry(
        Registry{.key = kMixedKey,
                 .rows = {Row{"WEEK.QBJ", "Ann", "", kWords}, Row{"LOCKED.QBJ", "Bob", "KEY", kWords}}});
    WriteDiary("WEEK.QBJ", kMixedKey, Week());
    // The password code stands in the registry row and in the diary's own header, and the two have
    // to agree.
    WriteDiary("LOCKED.QBJ", kMixedKey,
               Diary{.words = kWords, .password_code = "KEY", .entries = {Entry{"06-01-1997", "private"}}});
  }
  // Each entry carries something the formats treat differently: bytes E9 and 80, which are é and €
  // in Windows-1252, a CRLF, an empty line, trailing spaces, and characters that are marks in
  // Markdown. The dates include a leap day and a change of century digits.
  static Diary Week() {
    return Diary{.words = kWords,
                 .entries = {Entry{"01-05-1996", "Caf\xE9 \x80 5\r\nSecond line"},
                             Entry{"02-29-1996", "One\r\n\r\nTwo  \r\n   "},
                             Entry{"12-31-1999", "*bold* _x_ # not a heading"}, Entry{"01-01-2000", "last"}}};
  }
};

TEST_F(Export, TextWritesDateLineTextAndAnEmptyLine) {
  // Text is the format when none is named, so both command lines must give the same bytes.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"export", "1"}, {"export", "1", "--format", "text"}}) {
    const ToolRun run = Tool(args);
    ASSERT_EQ(run.exit_code, 0) << Describe(run);
    // The stored text becomes UTF-8 and each CRLF a single line feed. Nothing is trimmed: the
    // second entry ends in a line of three spaces, and these stay in front of the empty line that
    // closes the entry.
    EXPECT_EQ(run.out,
              "01-05-1996\nCafé € 5\nSecond line\n\n"
              "02-29-1996\nOne\n\nTwo  \n   \n\n"
              "12-31-1999\n*bold* _x_ # not a heading\n\n"
              "01-01-2000\nlast\n\n");
    EXPECT_EQ(run.err, "");
  }
}

TEST_F(Export, MarkdownHeadsEachEntryWithTheLongDate) {
  const ToolRun run = Tool({"export", "1", "--format", "markdown"});
  ASSERT_EQ(run.exit_code, 0) << Describe(run);
  // A break inside a paragraph gets a backslash so that Markdown keeps it, while an empty line
  // already parts paragraphs. The last line of the second entry holds only spaces and is dropped,
  // but the two spaces after "Two" stay.
  EXPECT_EQ(run.out,
            "## Friday, January 5, 1996\n\nCafé € 5\\\nSecond line\n\n"
            "## Thursday, February 29, 1996\n\nOne\n\nTwo  \n\n"
            "## Friday, December 31, 1999\n\n\\*bold\\* \\_x\\_ # not a heading\n\n"
            "## Saturday, January 1, 2000\n\nlast\n\n");
}

struct MarkdownCase {
  const char* name;
  const char* text;
  const char* paragraph;  // what follows the heading and its empty line
};

class MarkdownEscape : public Export, public ::testing::WithParamInterface<MarkdownCase> {};

// Whatever the entry holds, Markdown shows it as text, never as markup.
TEST_P(MarkdownEscape, ShowsTheTextNotMarkup) {
  // 1900 is divisible by 100 but not by 400, so it has no February 29. January 1 was a Monday, and
  // March 1 comes 59 days later, which is eight weeks and three days: a Thursday.
  WriteDiary("WEEK.QBJ", kMixedKey,
             Diary{.words = kWords, .entries = {Entry{"03-01-1900", GetParam().text}}});
  const ToolRun run = Tool({"export", "1", "--format", "markdown"});
  ASSERT_EQ(run.exit_code, 0) << Describe(run);
  EXPECT_EQ(run.out, std::string("## Thursday, March 1, 1900\n\n") + GetParam().paragraph + "\n\n");
}

// Marks that open a block, such as #, >, -, + and a number with a dot, are escaped at the start of
// a line and left alone inside it. Inline marks are escaped everywhere, and & too, or "&amp;"
// would be shown as a bare &. A line of === would turn the line above it into a heading. Four
// leading spaces would make a code block, so the indent is removed. The round brackets of a link
// need no backslash once the square ones have theirs.
INSTANTIATE_TEST_SUITE_P(
    Texts, MarkdownEscape,
    ::testing::Values(
        MarkdownCase{"Heading", "# one", "\\# one"}, MarkdownCase{"Quote", "> two", "\\> two"},
        MarkdownCase{"Bullet", "- three", "\\- three"}, MarkdownCase{"Plus", "+ four", "\\+ four"},
        MarkdownCase{"Numbered", "12. five", "12\\. five"},
        MarkdownCase{"NumberedParen", "3) six", "3\\) six"},
        MarkdownCase{"Underline", "text\r\n===", "text\\\n\\==="}, MarkdownCase{"Rule", "---", "\\---"},
        MarkdownCase{"InlineMarks", "a `b` <c> [d](e) ~f~ |g| &amp; \\h",
                     "a \\`b\\` \\<c\\> \\[d\\](e) \\~f\\~ \\|g\\| \\&amp; \\\\h"},
        MarkdownCase{"CodeIndent", "    indented", "indented"},
        MarkdownCase{"MiddleMarksStay", "a # b - c + d 1. e", "a # b - c + d 1. e"},
        // Two spaces before a break are already Markdown's hard
        // break; fewer keep the space and gain a backslash.
        MarkdownCase{"TwoSpacesAreTheHardBreak", "abc  \r\ndef   \r\nghi", "abc  \ndef   \nghi"},
        MarkdownCase{"OneSpaceStaysBeforeTheBreak", "abc \r\ndef", "abc \\\ndef"}),
    ::qb::test::RowName());

struct RangeCase {
  const char* name;
  std::vector<std::string> options;
  std::vector<std::string> dates;  // the entries exported, in order
};

class ExportRange : public Export, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ExportRange, TakesTheEntriesFromAndToTheDatesInclusive) {
  std::vector<std::string> args = {"export", "1"};
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  const ToolRun run = Tool(args);
  ASSERT_EQ(run.exit_code, 0) << Describe(run);
  // The date lines; no entry text of the fixture looks like one.
  std::vector<std::string> dates;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    // Recognises a date line by its shape alone, ten characters with hyphens at indexes 2 and 5,
    // so an entry text of that shape would be counted as well.
    if (line.size() == 10 && line[2] == '-' && line[5] == '-') dates.push_back(line);
  }
  EXPECT_EQ(dates, GetParam().dates) << run.out;
}

// Both ends of a range belong to it. In ShortForms the dates are January 6 and March 1, 1996: the
// month comes first, the year may have two digits, and slashes or dots may part them, which leaves
// only the leap day. A range given backwards is exported as if its ends were exchanged, still in
// the diary's order. The last case gives no options and gets the whole diary.
INSTANTIATE_TEST_SUITE_P(
    Ranges, ExportRange,
    ::testing::Values(
        RangeCase{"Both", {"--from", "02-01-1996", "--to", "12-31-1999"}, {"02-29-1996", "12-31-1999"}},
        RangeCase{"EdgesAreIncluded", {"--from", "01-05-1996", "--to", "01-05-1996"}, {"01-05-1996"}},
        RangeCase{"OnlyFrom", {"--from", "12-31-1999"}, {"12-31-1999", "01-01-2000"}},
        RangeCase{"OnlyTo", {"--to", "02-29-1996"}, {"01-05-1996", "02-29-1996"}},
        RangeCase{"ShortForms", {"--to", "3/1/96", "--from", "1.6.1996"}, {"02-29-1996"}},
        RangeCase{"BackwardsIsTurnedRound",
                  {"--from", "12-31-1999", "--to", "02-01-1996"},
                  {"02-29-1996", "12-31-1999"}},
        RangeCase{"BackwardsOnOneDayApart",
                  {"--from", "01-01-2000", "--to", "12-31-1999"},
                  {"12-31-1999", "01-01-2000"}},
        RangeCase{"OptionsBeforeTheRow", {}, {"01-05-1996", "02-29-1996", "12-31-1999", "01-01-2000"}}),
    ::qb::test::RowName());

// An export that writes nothing says so, and exits 1 as a search that finds
// nothing does, so that an empty archive is never taken for a whole one.
TEST_F(Export, NothingToExportIsSaidWithStatus1) {
  // Takes the place of the fixture's registry, so row 2 is now the diary without entries.
  WriteRegistry(Registry{.key = kMixedKey,
                         .rows = {Row{"WEEK.QBJ", "Ann", "", kWords}, Row{"EMPTY.QBJ", "Eve", "", kWords}}});
  WriteDiary("EMPTY.QBJ", kMixedKey, Diary{.words = kWords, .entries = {}});
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string err;
  };
  // The ranges miss the entries by a single day: 03-01-1996 follows the leap day entry, 12-30-1999
  // comes before the next one, and 01-02-2000 and 01-04-1996 lie just outside the diary's ends. A
  // diary with no entries has a message of its own, since no range is to blame.
  const Case cases[] = {
      {"a range between two entries",
       {"export", "1", "--from", "03-01-1996", "--to", "12-30-1999"},
       msg::ExportNothingInRange()},
      {"from after the last entry", {"export", "1", "--from", "01-02-2000"}, msg::ExportNothingInRange()},
      {"to before the first entry",
       {"export", "1", "--to", "01-04-1996", "--format", "markdown"},
       msg::ExportNothingInRange()},
      {"a diary without entries", {"export", "2"}, msg::ExportNoEntries()},
  };
  for (const Case& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.exit_code, 1) << c.name << ": " << Describe(run);
    EXPECT_EQ(run.out, "") << c.name;
    EXPECT_EQ(run.err, c.err) << c.name;
  }
}

TEST_F(Export, TheRowMayComeAfterTheOptions) {
  const ToolRun run = Tool({"export", "--format", "markdown", "--from", "01-01-2000", "1"});
  ASSERT_EQ(run.exit_code, 0) << Describe(run);
  EXPECT_EQ(run.out, "## Saturday, January 1, 2000\n\nlast\n\n");
}

TEST_F(Export, ADiaryWithAPasswordAsksForIt) {
  // The password is typed in lower case and still matches the stored KEY. The wrong one differs in
  // its last letter only, and nothing of the diary may be written before it is refused.
  const ToolRun right = Tool({"export", "2"}, {.input = "key\n"});
  EXPECT_EQ(right.exit_code, 0) << Describe(right);
  EXPECT_EQ(right.out, "06-01-1997\nprivate\n\n");
  const ToolRun wrong = Tool({"export", "2"}, {.input = "kez\n"});
  EXPECT_EQ(wrong.exit_code, 3) << Describe(wrong);
  EXPECT_EQ(wrong.out, "");
  EXPECT_EQ(wrong.err, msg::WrongPassword());
}

TEST_F(Export, ARecordThatCannotBeReadIsLeftOutAndSaid) {
  std::string diary = indep::DiaryBytes(kMixedKey, Week());
  // Record 3 is the second entry, 02-29-1996, and L - 1 is more than the record can hold. The
  // entries behind it lie at fixed offsets and are still exported, but status 2 tells that the
  // export is not whole.
  indep::SetLengthField(diary, L, 3, L - 1);
  WriteFile(dir_.file("WEEK.QBJ"), diary);
  const ToolRun run = Tool({"export", "1", "--from", "02-01-1996"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "12-31-1999\n*bold* _x_ # not a heading\n\n01-01-2000\nlast\n\n");
  EXPECT_EQ(run.err, msg::RecordUnreadable("WEEK.QBJ", 3, msg::Reason(59)));
}

TEST_F(Export, AnEntryWithoutAValidDateIsNamedWhenARangeCannotPlaceIt) {
  WriteDiary(
      "WEEK.QBJ", kMixedKey,
      Diary{.words = kWords, .entries = {Entry{"02-30-1996", "no such day"}, Entry{"03-01-1996", "kept"}}});
  const ToolRun ranged = Tool({"export", "1", "--from", "01-01-1996"});
  EXPECT_EQ(ranged.exit_code, 2) << Describe(ranged);
  EXPECT_EQ(ranged.out, "03-01-1996\nkept\n\n");
  // February 30 cannot be placed inside or outside a range, so the entry is left out and named by
  // its stored date, with status 2.
  EXPECT_EQ(ranged.err, msg::ExportUndatedEntry("02-30-1996"));
  const ToolRun whole = Tool({"export", "1", "--format", "markdown"});
  EXPECT_EQ(whole.exit_code, 0) << Describe(whole);
  // Without a range there is nothing to place. The entry is exported, and its heading is the date
  // as stored, because no weekday can be worked out for it.
  EXPECT_EQ(whole.out, "## 02-30-1996\n\nno such day\n\n## Friday, March 1, 1996\n\nkept\n\n");
}

TEST_F(Export, ControlCharactersFromADamagedFileNeverReachTheTerminal) {
  WriteDiary(
      "WEEK.QBJ", kMixedKey,
      Diary{.words = kWords, .entries = {Entry{"01-05-1996", "esc\x1B[2J del\x7F lone\rcr\ttab \x9D"}}});
  const ToolRun run = Tool({"export", "1"});
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  // Control characters become U+FFFD here, where dump writes them as hex escapes. Byte 9D stands
  // for no character in Windows-1252 and is replaced as well. A tab is kept, and a lone CR counts
  // as a line break.
  EXPECT_EQ(run.out, "01-05-1996\nesc\uFFFD[2J del\uFFFD lone\ncr\ttab \uFFFD\n\n");
}

TEST(ToolVersion, IsTheProjectsVersion) {
  const ToolRun run = RunTool({"--version"});
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  // Adjacent string literals are joined by the compiler, so QB_EXPECTED_VERSION has to expand to a
  // string literal and not to a bare number.
  EXPECT_EQ(run.out, std::string("quillbook-tool " QB_EXPECTED_VERSION "\n"));
  EXPECT_EQ(run.err, "");
}

// The largest diary the header can count, read through once: only the range
// reaches the output, in order.
TEST_F(Export, ARangeOfTheLargestDiary) {
  Diary big{.words = kWords};
  for (int i = 0; i < 9999; ++i) {
    // The first 28 days of every month, from 1980 on.
    char date[11];
    // Twelve months of 28 days make 336 entries a year, so the dates rise strictly and exist in
    // every month. For i = 6719 the year is 1980 + 19 = 1999 and the rest 335, which gives month
    // 335 / 28 + 1 = 12 and day 27 + 1 = 28. The next entry, 6720, is 01-01-2000. The buffer of 11
    // holds ten characters and the closing zero.
    std::snprintf(date, sizeof date, "%02d-%02d-%04d", i % 336 / 28 + 1, i % 28 + 1, 1980 + i / 336);
    big.entries.push_back(Entry{date, "entry " + std::to_string(i)});
  }
  WriteDiary("WEEK.QBJ", kMixedKey, big);
  const ToolRun run = Tool({"export", "1", "--from", "12-28-1999", "--to", "01-02-2000"});
  ASSERT_EQ(run.exit_code, 0) << Describe(run) << run.err;
  // The diary has no entries for December 29 to 31, so the range of six days holds three.
  EXPECT_EQ(run.out, "12-28-1999\nentry 6719\n\n01-01-2000\nentry 6720\n\n01-02-2000\nentry 6721\n\n");
}

struct ExportMistake {
  const char* name;
  std::vector<std::string> args;
  std::string err;
};

class ExportCommandLine : public Export, public ::testing::WithParamInterface<ExportMistake> {};

TEST_P(ExportCommandLine, IsExplainedWithStatus2AndNoOutput) {
  // The cases list only what follows the command's name. An empty list therefore runs a bare
  // "export".
  std::vector<std::string> args = {"export"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const ToolRun run = Tool(args);
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().err);
}

// Numbers in the messages come from the fixture: row 3 is asked for and there are 2. In TwoFroms
// both dates are valid, so the repeated option itself is refused, not its value. A day that does
// not exist is turned away like a word that is no date.
INSTANTIATE_TEST_SUITE_P(
    Args, ExportCommandLine,
    ::testing::Values(
        ExportMistake{"NoRow", {}, msg::ExportMissingRow()},
        ExportMistake{"OnlyOptions", {"--format", "text"}, msg::ExportMissingRow()},
        ExportMistake{"TwoRows", {"1", "2"}, msg::ExtraArgument("2")},
        ExportMistake{"AName", {"Ann"}, msg::BadRow("Ann")},
        ExportMistake{"PastTheLastRow", {"3"}, msg::NoSuchRow(3, 2)},
        ExportMistake{"FromWithoutItsDate", {"1", "--from"}, msg::ExportMissingValue("--from")},
        ExportMistake{"NotADate", {"1", "--to", "yesterday"}, msg::ExportBadDate("--to", "yesterday")},
        ExportMistake{"NoSuchDay", {"1", "--from", "02-30-1996"}, msg::ExportBadDate("--from", "02-30-1996")},
        ExportMistake{"TwoFroms",
                      {"1", "--from", "1-1-1996", "--from", "1-2-1996"},
                      msg::ExportRepeatedOption("--from")},
        ExportMistake{"UnknownFormat", {"1", "--format", "html"}, msg::ExportBadFormat("html")},
        ExportMistake{"UnknownOption", {"1", "--password", "x"}, msg::UnknownOption("--password")}),
    ::qb::test::RowName());

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

// jrnl's JSON form: the first line the title, the rest the body, a
// bookmarked entry starred with its name; an entry whose first line or rest
// is empty keeps its whole text in the body.
TEST_F(Export, JsonIsJrnlsFormWithBookmarksAsStarred) {
  // Bookmarks hold record numbers, so 3 is the second entry and 2 the first. Two bookmarks share
  // record 3 to show that the name of the first in the list is the one written.
  WriteDiary("WEEK.QBJ", kMixedKey,
             Diary{.words = kWords,
                   .entries = {Entry{"01-05-1996", "Caf\xE9 \x80 \"5\"\r\nSecond\\line"},
                               Entry{"02-29-1996", "\r\nafter an empty line"},
                               Entry{"03-01-1996", "one line\r\n"}, Entry{"03-02-1996", "just one"}},
                   .bookmarks = {indep::Bookmark{"Leap day", 3}, indep::Bookmark{"Second mark", 3},
                                 indep::Bookmark{"Cafe", 2}}});
  const ToolRun run = Tool({"export", "1", "--format", "json"});
  ASSERT_EQ(run.exit_code, 0) << Describe(run) << run.err;
  // Dates turn into year-month-day, and quotes and backslashes in the text are escaped, while é
  // and € go out as UTF-8. "one line" with nothing after its break stays in the body, break
  // included, so the stored text can be put together again. "just one" has no break and becomes
  // the title.
  EXPECT_EQ(run.out,
            "{\n  \"tags\": {},\n  \"entries\": [\n"
            "    {\"title\": \"Café € \\\"5\\\"\", \"body\": \"Second\\\\line\", \"date\": \"1996-01-05\", "
            "\"time\": \"00:00\", \"tags\": [], \"starred\": true, \"bookmark\": \"Cafe\"},\n"
            "    {\"title\": \"\", \"body\": \"\\nafter an empty line\", \"date\": \"1996-02-29\", "
            "\"time\": \"00:00\", \"tags\": [], \"starred\": true, \"bookmark\": \"Leap day\"},\n"
            "    {\"title\": \"\", \"body\": \"one line\\n\", \"date\": \"1996-03-01\", "
            "\"time\": \"00:00\", \"tags\": [], \"starred\": false},\n"
            "    {\"title\": \"just one\", \"body\": \"\", \"date\": \"1996-03-02\", "
            "\"time\": \"00:00\", \"tags\": [], \"starred\": false}\n"
            "  ]\n}\n");
  EXPECT_EQ(run.err, "");

  // The other formats write nothing when no entry fits. JSON still gets its opening and closing
  // parts, so a program reading the output can parse it, and status 1 carries the news.
  const ToolRun none = Tool({"export", "1", "--format", "json", "--from", "01-01-2000"});
  EXPECT_EQ(none.exit_code, 1) << Describe(none);
  EXPECT_EQ(none.out, "{\n  \"tags\": {},\n  \"entries\": [\n  ]\n}\n") << "still a whole JSON document";
  EXPECT_EQ(none.err, msg::ExportNothingInRange());
}

}  // namespace
}  // namespace qb::test
