/*
 * Feeds entry records to an EntryPrinter that writes to a recording device, then compares the
 * recorded pages line by line with pages put together from small builders. The expected layout is
 * 55 lines to a page and 78 characters to a line, with a header line and a three-line date block
 * above the text. The later tests write a small diary file and check which records the two passes
 * hand to their callback, and in what order. A failure from the device or the callback ends the
 * run and comes back as its code.
 */
#include "data/print_layout.h"
#include "data/diary_header.h"

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

using Lines = std::vector<std::string>;
using Pages = std::vector<Lines>;

// The name in this line must be the one the tests give to EntryPrinter.
const std::string kHeader = "The following has been printed from Jo's Diary:";

// The added word proves that the printed date went through this callback: 03-01-1996 becomes "long
// 03-01-1996".
std::string LongDate(const std::string& d) {
  return "long " + d;
}

// The date block an entry's first line brings.
Lines DateBlock(const std::string& date) {
  return {"", "*****  long " + date, ""};
}

Lines Concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// One printer takes all the records, so the place on the page carries over from one entry to the
// next. The check inside is an EXPECT because an ASSERT cannot be used in a function that returns
// a value.
Pages Print(const std::vector<std::string>& records) {
  RecordingPrintDevice device;
  EntryPrinter printer(device, "Jo", "Arial", LongDate);
  for (const std::string& r : records) EXPECT_TRUE(printer.PrintEntry(r).ok());
  return device.pages;
}

std::string Repeat(char c, size_t n) {
  return std::string(n, c);
}

// A record is its ten-character date with the text directly after it. No pages at all means that
// not even the header was printed.
struct LayoutCase {
  const char* name;
  std::vector<std::string> records;
  Pages pages;
};

// These strings and kHeader must be defined above kLayouts, which copies them while it is being
// initialised; within one file that happens in order of definition.
const std::string kD = "03-01-1996";
const std::string kE = "03-02-1996";

// With 70 letters, a space and 10 more letters the line would reach 81, so it breaks after the
// space at 71. A line of 73 letters, a space and "bbbb" is exactly 78 long and still sends its
// last word on. Without a space the cut falls at 78, and a line break right after such a full line
// adds an empty one.
const LayoutCase kLayouts[] = {
    {"AnEmptyEntryPrintsNothing", {kD}, {}},
    {"AShortEntry", {kD + "Hello there"}, {Concat({{kHeader}, DateBlock(kD), {"Hello there"}})}},
    {"LinesKeepTheirBreaks",
     {kD + "one\r\ntwo\r\n\r\nfour"},
     {Concat({{kHeader}, DateBlock(kD), {"one", "two", "", "four"}})}},
    {"A78CharacterLineWithoutSpacesThenABreakGivesAnEmptyLine",
     {kD + Repeat('a', 78) + "\r\nnext"},
     {Concat({{kHeader}, DateBlock(kD), {Repeat('a', 78), "", "next"}})}},
    {"AWordOf100CharactersIsBrokenAfter78",
     {kD + Repeat('w', 100)},
     {Concat({{kHeader}, DateBlock(kD), {Repeat('w', 78), Repeat('w', 22)}})}},
    {"ALineIsBrokenAfterItsLastSpace",
     {kD + Repeat('a', 70) + " " + Repeat('b', 10)},
     {Concat({{kHeader}, DateBlock(kD), {Repeat('a', 70) + " ", Repeat('b', 10)}})}},
    {"A78CharacterLineWithSpacesSendsItsLastWordOn",
     {kD + Repeat('a', 73) + " " + "bbbb\r\nc"},
     {Concat({{kHeader}, DateBlock(kD), {Repeat('a', 73) + " ", "bbbb", "c"}})}},
    {"ASpaceAsThe78thCharacterEndsTheLine",
     {kD + Repeat('a', 77) + " bc"},
     {Concat({{kHeader}, DateBlock(kD), {Repeat('a', 77) + " ", "bc"}})}},
    {"TwoEntriesOnOnePage",
     {kD + "first", kE + "second"},
     {Concat({{kHeader}, DateBlock(kD), {"first"}, DateBlock(kE), {"second"}})}},
};

class EntryLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(EntryLayout, PrintsTheLinesOfItsPages) {
  EXPECT_EQ(Print(GetParam().records), GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Print, EntryLayout, ::testing::ValuesIn(kLayouts), RowName());

// `n` numbered text lines.
std::string NumberedLines(int n, int from = 1) {
  // The break goes between lines and not after the last, so n lines of text print as exactly n
  // lines.
  std::string t;
  for (int i = from; i < from + n; ++i)
    t += (i > from ? "\r\n" : "") + std::string("line ") + std::to_string(i);
  return t;
}
// The expected side of NumberedLines; a later start gives the part of an entry that runs on to a
// second page.
Lines Numbered(int n, int from = 1) {
  Lines l;
  for (int i = from; i < from + n; ++i) l.push_back("line " + std::to_string(i));
  return l;
}

TEST(EntryLayout, AnEntryEndingAtLine55StartsTheNextOnANewPageWithTheHeader) {
  // Header and date block take 4 lines, so 51 text lines fill the page.
  const Pages pages = Print({kD + NumberedLines(51), kE + "next"});
  // An ASSERT, because the checks below index both pages.
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], Concat({{kHeader}, DateBlock(kD), Numbered(51)}));
  EXPECT_EQ(pages[0].size(), 55u);
  EXPECT_EQ(pages[1], Concat({{kHeader}, DateBlock(kE), {"next"}}));
}

TEST(EntryLayout, AContinuedEntryRepeatsHeaderAndDateLine) {
  const Pages pages = Print({kD + NumberedLines(60)});
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0], Concat({{kHeader}, DateBlock(kD), Numbered(51)}));
  EXPECT_EQ(pages[1], Concat({{kHeader}, DateBlock(kD), Numbered(9, 52)}));
}

TEST(EntryLayout, ADateBlockThatNoLongerFitsGoesToTheNextPage) {
  // 49 lines leave room for one more line but not for a date block and a line.
  const Pages pages = Print({kD + NumberedLines(49), kE + "next"});
  ASSERT_EQ(pages.size(), 2u);
  // The page stands at 1 + 3 + 49 = 53 lines; a date block and one line of text would bring it to
  // 57, past the 55 that fit.
  EXPECT_EQ(pages[0].size(), 53u);
  EXPECT_EQ(pages[1], Concat({{kHeader}, DateBlock(kE), {"next"}}));
}

TEST(EntryLayout, ADeviceFailureStopsTheEntry) {
  RecordingPrintDevice device;
  // The header and the blank line of the date block are recorded, then the third line fails. What
  // was written before stays on the page.
  device.fail_line = 3;
  EntryPrinter printer(device, "Jo", "Arial", LongDate);
  EXPECT_EQ(printer.PrintEntry(kD + "text").code(), 482);
  EXPECT_EQ(device.pages, (Pages{{kHeader, ""}}));
}

TEST(EntryLayout, EachEntrySetsTheEditorFontAt11PointsPlain) {
  RecordingPrintDevice device;
  EntryPrinter printer(device, "Jo", "Courier New", LongDate);
  ASSERT_TRUE(printer.PrintEntry(kD + "a").ok());
  ASSERT_TRUE(printer.PrintEntry(kE + "b").ok());
  // The font is set once for each entry, even when it has not changed.
  EXPECT_EQ(device.fonts, (Lines{"Courier New 11", "Courier New 11"}));
}

// ---- The record passes of a job ----------------------------------------------

class MemoryDiary {
 public:
  // The header becomes record 1, so the entries start at record 2. Header and entries use the
  // record length for 100 words, and the tests must pass that same length when reading.
  explicit MemoryDiary(const std::vector<std::pair<std::string, std::string>>& entries) {
    const int l = RecordLength(100);
    bytes_ = EncodedRecord(l, DiaryHeader::Fresh(static_cast<int>(entries.size()), "", 100).Encode());
    for (const auto& [date, text] : entries) bytes_ += EncodedRecord(l, date + text);
    WriteFile(dir_.file("D.QBJ"), bytes_);
    EXPECT_TRUE(Env::Default()->OpenRandom(dir_.file("D.QBJ"), OpenMode::kReadOnly, &file_).ok());
  }
  RandomFile& file() { return *file_; }

 private:
  // Members are destroyed in reverse order, so file_ goes before the directory object that its
  // file lives in.
  TempDir dir_;
  std::string bytes_;
  std::unique_ptr<RandomFile> file_;
};

struct RangeCase {
  const char* name;
  Date from, to;
  Lines printed;
};

// Both ends of a range are included and need not be days with an entry: March 2 to 6 gives the
// entries of the 3rd and the 5th. A range that meets no entry still succeeds, with nothing handed
// over.
const RangeCase kRanges[] = {
    {"ExactlyTheEntries", Mar(3), Mar(5), {"03-03-1996b", "03-05-1996c"}},
    {"EndsBetweenEntries", Mar(2), Mar(6), {"03-03-1996b", "03-05-1996c"}},
    {"WholeDiary",
     Date{1990, 1, 1},
     Date{1999, 1, 1},
     {"03-01-1996a", "03-03-1996b", "03-05-1996c", "03-07-1996d"}},
    {"BetweenTwoEntriesPrintsNothing", Mar(4), Mar(4), {}},
    {"AfterTheLastEntryPrintsNothing", Mar(8), Mar(9), {}},
};

class PrintRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(PrintRange, HandsOverTheEntriesFromFromToTo) {
  MemoryDiary diary({{"03-01-1996", "a"}, {"03-03-1996", "b"}, {"03-05-1996", "c"}, {"03-07-1996", "d"}});
  Lines printed;
  ASSERT_TRUE(ForEachEntryInRange(diary.file(), RecordLength(100), kTestKey, 4, GetParam().from,
                                  GetParam().to,
                                  [&](const std::string& t) {
                                    printed.push_back(t);
                                    return Status::Ok();
                                  })
                  .ok());
  EXPECT_EQ(printed, GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Print, PrintRange, ::testing::ValuesIn(kRanges), RowName());

TEST(PrintRecords, HandsOverTheRecordsAskedForAndStopsAtAFailure) {
  MemoryDiary diary({{"03-01-1996", "a"}, {"03-03-1996", "b"}, {"03-05-1996", "c"}});
  Lines printed;
  auto keep = [&](const std::string& t) {
    printed.push_back(t);
    // The record is kept before the failure is returned, so the second one appears in the list.
    return printed.size() == 2 ? Status::Error(482) : Status::Ok();
  };
  // Records are visited in the order asked for, not in file order: 2 gives "a", 4 gives "c" and
  // fails, and 3 is not reached.
  EXPECT_EQ(ForEachRecord(diary.file(), RecordLength(100), kTestKey, {2, 4, 3}, keep).code(), 482);
  EXPECT_EQ(printed, (Lines{"03-01-1996a", "03-05-1996c"}));
}

}  // namespace
}  // namespace qb::test
