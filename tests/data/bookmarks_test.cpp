/*
 * Checks the bookmark table from lookups in memory to the bytes on disk. The first tests fill an
 * OpenDiaryState through SetTable or AddBookmark and look at the slots that result; the block
 * tests then pin down how those slots are laid out behind the 99-character header. The last tests
 * work on a DiaryFixture with a real file, where WriteBookmarks puts the table into record 1, and
 * compare raw bytes or a state read again from disk. Slots are counted from 1, and a lookup that
 * finds nothing gives 0.
 */
#include "data/bookmarks.h"
#include "data/diary_header.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "data_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Fills the slots directly instead of through AddBookmark, so names and numbers keep the exact
// spaces and lengths a test gives them. The array itself counts from 0, so slots[0] becomes slot
// 1. Slots past the new count keep what they held.
void SetTable(OpenDiaryState& s, const std::vector<std::pair<std::string, std::string>>& slots) {
  s.BookmarkCount = static_cast<int>(slots.size());
  for (size_t i = 0; i < slots.size(); ++i) s.Bookmarks[i] = Bookmark{slots[i].first, slots[i].second};
}

// Copies the slots in use, in order and with their padding, so one comparison covers count, order
// and contents.
std::vector<std::pair<std::string, std::string>> Table(const OpenDiaryState& s) {
  std::vector<std::pair<std::string, std::string>> out;
  for (int i = 1; i <= BookmarksInUse(s); ++i)
    out.emplace_back(BookmarkSlot(s, i).Name, BookmarkSlot(s, i).RecordNumber);
  return out;
}

// ---- Record numbers ----

struct NumberCase {
  const char* label;
  const char* text;
  int record;
};

class RecordNumbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(RecordNumbers, AreTheNumericValueRoundedToAWholeNumber) {
  EXPECT_EQ(BookmarkRecordNumber(Bookmark{"x", GetParam().text}), GetParam().record);
}

// A half goes to the even neighbour: 12.5 lies between 12 and 13 and gives 12, while 13.5 gives
// 14. Text without a number gives 0, which is no bookmark's record.
INSTANTIATE_TEST_SUITE_P(Texts, RecordNumbers,
                         ::testing::Values(NumberCase{"Plain", "12", 12}, NumberCase{"Padded", "   12", 12},
                                           NumberCase{"FiveDigits", "10000", 10000},
                                           NumberCase{"HalfToEvenDown", "12.5", 12},
                                           NumberCase{"HalfToEvenUp", "13.5", 14},
                                           NumberCase{"AboveHalf", "  2.6", 3},
                                           NumberCase{"NoNumber", "abc", 0}, NumberCase{"Empty", "", 0}),
                         ::qb::test::RowName());

// ---- Finding bookmarks ----

struct FindCase {
  const char* label;
  std::string text;
  // The two lookups differ on purpose: part of a name is enough to go to a bookmark, but only the
  // whole name counts as a duplicate.
  int containing;  // slot found by the go-to text
  int named;       // slot found by the duplicate check
};

class FindBookmarks : public ::testing::TestWithParam<FindCase> {};

// The stored names include one with outer spaces and one with an accented letter as a single byte,
// E9, whose capital is C9. Ignoring case must therefore cover more than the ASCII letters.
TEST_P(FindBookmarks, ByPartOfTheNameAndByTheWholeNameIgnoringCase) {
  OpenDiaryState s;
  SetTable(s,
           {{"Summer Holiday", "2"}, {"  Holiday Inn  ", "5"}, {"Caf\xE9 Opening", "7"}, {"Birthday", "9"}});
  EXPECT_EQ(BookmarkContaining(s, GetParam().text), GetParam().containing);
  EXPECT_EQ(BookmarkNamed(s, GetParam().text), GetParam().named);
}

// "holi" is in slots 1 and 2, and the lower slot wins. "   holiday inn " matches slot 2 as a whole
// name because the outer spaces are dropped on both sides. Spaces alone shrink to an empty text,
// which is part of every name and so finds slot 1, yet equals none of them.
INSTANTIATE_TEST_SUITE_P(Texts, FindBookmarks,
                         ::testing::Values(FindCase{"MiddleLettersInAnotherCase", "MME", 1, 0},
                                           FindCase{"TwoNamesMatchTheEarlierWins", "holi", 1, 0},
                                           FindCase{"OnlyTheSecondMatches", "iNN", 2, 0},
                                           FindCase{"WholeNameInAnotherCase", "BIRTHDAY", 4, 4},
                                           FindCase{"OuterSpacesDoNotCount", "   holiday inn ", 2, 2},
                                           FindCase{"AccentedLettersInUpperCase", "CAF\xC9", 3, 0},
                                           FindCase{"AccentedWholeName", "caf\xE9 opening", 3, 3},
                                           FindCase{"SpacesOnlyAreInEveryName", "   ", 1, 0},
                                           FindCase{"NoMatch", "Easter", 0, 0},
                                           FindCase{"ADateIsJustText", "03-15-1996", 0, 0}),
                         ::qb::test::RowName());

TEST(FindBookmarks, OnlySlotsInUseCount) {
  OpenDiaryState s;
  SetTable(s, {{"One", "2"}, {"Two", "3"}});
  // Lowering the count leaves "Two" in the array, so the lookups must stop at BookmarkCount rather
  // than at the first empty slot.
  s.BookmarkCount = 1;
  EXPECT_EQ(BookmarkContaining(s, "Two"), 0);
  EXPECT_EQ(BookmarkNamed(s, "Two"), 0);
  EXPECT_EQ(BookmarkOfRecord(s, 3), 0);
  EXPECT_EQ(BookmarkOfRecord(s, 2), 1);
  s.BookmarkCount = 0;
  EXPECT_EQ(BookmarkContaining(s, ""), 0) << "without bookmarks an empty text names none";
}

TEST(FindBookmarks, TheFirstSlotOfARecordWinsAndAnEmptyNumberMarksNothing) {
  OpenDiaryState s;
  // Numbers are compared by value, so "   12" in slot 2 and "12" in slot 3 both mark record 12 and
  // the earlier is found. The blank number in slot 1 has the value 0, but asking for record 0 must
  // still not find it.
  SetTable(s, {{"Empty", "  "}, {"A", "   12"}, {"B", "12"}});
  EXPECT_EQ(BookmarkOfRecord(s, 12), 2);
  EXPECT_EQ(BookmarkOfRecord(s, 0), 0);
}

// ---- Changing the table ----

TEST(BookmarkTable, AddingFillsTheNextSlotUntilTwentyFive) {
  OpenDiaryState s;
  for (int i = 1; i <= kMaxBookmarks; ++i)
    ASSERT_TRUE(AddBookmark(s, "  Mark " + std::to_string(i) + " ", i + 1).ok());
  EXPECT_EQ(s.BookmarkCount, 25);
  // AddBookmark trims the name and stores the number without padding; the fixed widths come later,
  // when the block is made. The third mark was added with record 3 + 1 = 4.
  EXPECT_EQ(BookmarkSlot(s, 3).Name, "Mark 3");
  EXPECT_EQ(BookmarkSlot(s, 3).RecordNumber, "4");
  // A full table refuses the next mark and keeps its count, so a caller has to remove one first.
  EXPECT_EQ(AddBookmark(s, "One too many", 99).code(), err::kRefused);
  EXPECT_EQ(s.BookmarkCount, 25);
}

// Each row gives the slot to remove and the whole table expected afterwards; the later slots move
// up one place to close the gap.
TEST(BookmarkTable, RemovingKeepsTheOrderOfTheOthers) {
  struct Row {
    const char* name;
    int position;
    std::vector<std::pair<std::string, std::string>> after;
  };
  for (const Row& r : {Row{"first", 1, {{"B", "3"}, {"C", "4"}, {"D", "5"}}},
                       Row{"middle", 2, {{"A", "2"}, {"C", "4"}, {"D", "5"}}},
                       Row{"last", 4, {{"A", "2"}, {"B", "3"}, {"C", "4"}}}}) {
    SCOPED_TRACE(r.name);
    OpenDiaryState s;
    SetTable(s, {{"A", "2"}, {"B", "3"}, {"C", "4"}, {"D", "5"}});
    RemoveBookmark(s, r.position);
    EXPECT_EQ(Table(s), r.after);
  }
  OpenDiaryState only;
  SetTable(only, {{"A", "2"}});
  RemoveBookmark(only, 1);
  EXPECT_EQ(only.BookmarkCount, 0);
}

// ---- The block ----

TEST(BookmarkBlock, PadsTheTableInPlaceAndLaysOutNameThenNumber) {
  OpenDiaryState s;
  SetTable(s, {{"Wedding", "12"}, {"Twenty characters!!!", "10000"}, {"Far", "  7"}});
  // Each slot takes 25 characters: the name padded on the right to 20, then the number padded on
  // the left to 5. A name of 20 characters and a number of five digits therefore touch without a
  // space. The call also rewrites the table it is given, as the next check shows.
  const std::string block = MakeBookmarkBlock(s);
  EXPECT_EQ(block,
            "Wedding                12"
            "Twenty characters!!!10000"
            "Far                     7");
  EXPECT_EQ(Table(s), (std::vector<std::pair<std::string, std::string>>{{"Wedding             ", "   12"},
                                                                        {"Twenty characters!!!", "10000"},
                                                                        {"Far                 ", "    7"}}));
  EXPECT_EQ(MakeBookmarkBlock(s), block) << "padding twice changes nothing";
}

TEST(BookmarkBlock, AFieldTooLongForItsPlaceIsCutSoTheOthersStayInPlace) {
  OpenDiaryState s;
  // The name has 22 characters for 20 places and the number six digits for five. Uncut, they would
  // push the second slot off its start at 25.
  SetTable(s, {{"A name of twenty-three", "123456"}, {"Next", "3"}});
  const std::string block = MakeBookmarkBlock(s);
  ASSERT_EQ(block.size(), 50u);
  EXPECT_EQ(block.substr(25), "Next                    3");
}

// SetBookmarks replaces everything behind the fixed part, so an old mark does not linger when the
// new list is shorter or empty. A header of only 40 characters is first filled with 59 spaces to
// reach 99, or the marks would start too early.
TEST(BookmarkBlock, FollowsTheFirst99CharactersOfTheHeader) {
  const std::string fixed = DiaryHeader::Fresh(3, "PW", 250).Encode();
  ASSERT_EQ(fixed.size(), 99u);
  EXPECT_EQ(
      DiaryHeader::Decode(fixed + "Old bookmark           2").SetBookmarks({Bookmark{"New", "3"}}).Encode(),
      fixed + "New                     3");
  EXPECT_EQ(DiaryHeader::Decode(fixed + "Old bookmark           2").SetBookmarks({}).Encode(), fixed);
  EXPECT_EQ(DiaryHeader::Decode(fixed.substr(0, 40)).SetBookmarks({}).Encode(),
            fixed.substr(0, 40) + std::string(59, ' '));
}

// ---- Writing the block into the header record ----

class WriteBookmarksTest : public ::testing::Test {
 protected:
  WriteBookmarksTest() : fx(100) { fx.DiaryWithEntries({"One", "Two", "Three", "Four", "Five"}); }
  // The diary opened again, as the openers do, with its bookmarks loaded.
  OpenDiaryState Reopened() {
    OpenDiaryState s = fx.s;
    // The copied state still holds the marks in memory; clearing the count makes sure that those a
    // test sees in use were counted from the file.
    s.BookmarkCount = 0;
    s.RecordNumber = 0;
    Services svc = fx.svc;
    EXPECT_TRUE(ReadCurrentEntry(s, svc).ok());
    return s;
  }
  DiaryFixture fx;
};

TEST_F(WriteBookmarksTest, TwentyFiveFitAWordsSetting100Diary) {
  // Record 1 is the header, so the five entries are records 2 to 6, and 2 + i % 5 stays in that
  // range: mark 1 points at 3 and mark 25 at 2.
  for (int i = 1; i <= kMaxBookmarks; ++i)
    ASSERT_TRUE(AddBookmark(fx.s, "Bookmark " + std::to_string(i), 2 + i % 5).ok());
  const std::string header_before = fx.Content(1);
  ASSERT_TRUE(WriteBookmarks(fx.s, fx.svc).ok());

  const std::string bytes = fx.bytes();
  // The record starts with its length in two bytes, low byte first.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8, 814);
  const std::string header = fx.Content(1);
  // 99 fixed characters and 25 slots of 25 make 99 + 625 = 724, which leaves 90 of the record's
  // 814 as fill.
  ASSERT_EQ(header.size(), 724u);
  EXPECT_EQ(header.substr(0, 99), header_before.substr(0, 99));
  EXPECT_EQ(header.substr(99, 25), "Bookmark 1              3");
  EXPECT_EQ(header.substr(99 + 24 * 25), "Bookmark 25             2");
  EXPECT_EQ(bytes.substr(2 + 724, 814 - 724), std::string(90, ' ')) << "the rest of the record is fill";
  EXPECT_EQ(bytes.size(), static_cast<size_t>(6 * fx.L())) << "only the header was written";
  // Entry texts start after the first ten characters of their record, and record n holds entry n -
  // 1, hence the index n - 2.
  for (int n = 2; n <= 6; ++n)
    EXPECT_EQ(fx.Content(n).substr(10),
              (std::vector<std::string>{"One", "Two", "Three", "Four", "Five"}[n - 2]));

  const OpenDiaryState back = Reopened();
  ASSERT_EQ(back.BookmarkCount, 25);
  EXPECT_EQ(BookmarkSlot(back, 1).Name, "Bookmark 1");
  EXPECT_EQ(BookmarkSlot(back, 1).RecordNumber, "3");
  EXPECT_EQ(BookmarkSlot(back, 25).Name, "Bookmark 25");
}

TEST_F(WriteBookmarksTest, ARecordNumberOf10000OrMoreIsWrittenAsItsFiveDigits) {
  SetTable(fx.s, {{"Late", "10000"}, {"Early", "2"}});
  ASSERT_TRUE(WriteBookmarks(fx.s, fx.svc).ok());
  EXPECT_EQ(fx.Content(1).substr(99), "Late                10000Early                   2");
}

TEST_F(WriteBookmarksTest, RemovingFromTheMiddleKeepsTheOrderOnDisk) {
  SetTable(fx.s, {{"A", "2"}, {"B", "3"}, {"C", "4"}});
  ASSERT_TRUE(WriteBookmarks(fx.s, fx.svc).ok());
  // The first write left three slots on disk, so the second must also clear the place of the
  // third, or C would be found twice.
  RemoveBookmark(fx.s, 2);
  ASSERT_TRUE(WriteBookmarks(fx.s, fx.svc).ok());
  EXPECT_EQ(fx.Content(1).substr(99),
            "A                       2"
            "C                       4");
  const OpenDiaryState back = Reopened();
  EXPECT_EQ(Table(back), (std::vector<std::pair<std::string, std::string>>{{"A", "2"}, {"C", "4"}}));
}

TEST_F(WriteBookmarksTest, RemovingTheOnlyOneLeavesTheFirst99Characters) {
  const std::string before = fx.Content(1);
  SetTable(fx.s, {{"Only", "4"}});
  ASSERT_TRUE(WriteBookmarks(fx.s, fx.svc).ok());
  RemoveBookmark(fx.s, 1);
  ASSERT_TRUE(WriteBookmarks(fx.s, fx.svc).ok());
  EXPECT_EQ(fx.Content(1), before.substr(0, 99));
  // The entry count is kept in the fixed part, so it has to survive both writes.
  EXPECT_EQ(DiaryHeader::Decode(fx.Content(1)).EntryCount(), 5);
}

struct WriteFault {
  const char* label;
  // Runs once the diary exists, to damage the file or to set up a failure for the write that
  // follows.
  std::function<void(DiaryFixture&)> arrange;
  int code;
};

class WriteBookmarksFaults : public ::testing::TestWithParam<WriteFault> {};

TEST_P(WriteBookmarksFaults, LeaveTheFileAsItWasAndReportTheNumber) {
  DiaryFixture fx(100);
  fx.DiaryWithEntries({"One", "Two"});
  GetParam().arrange(fx);
  // Taken after the fault is arranged, so an emptied or damaged file must also stay exactly as it
  // is. A missing file gets a text of its own, which makes the last comparison fail if the write
  // creates one.
  const std::string before = Exists(fx.path()) ? fx.bytes() : std::string("<none>");
  SetTable(fx.s, {{"Mark", "2"}});
  EXPECT_EQ(WriteBookmarks(fx.s, fx.svc).code(), GetParam().code);
  EXPECT_EQ(Exists(fx.path()) ? fx.bytes() : std::string("<none>"), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, WriteBookmarksFaults,
    ::testing::Values(
        WriteFault{"FileGoneIsNotMadeAgain", [](DiaryFixture& fx) { std::remove(fx.path().c_str()); },
                   err::kFileNotFound},
        WriteFault{"EmptyFileHasNoHeaderToKeep", [](DiaryFixture& fx) { WriteFile(fx.path(), ""); },
                   err::kInputPastEnd},
        WriteFault{"DamagedHeaderLength",
                   [](DiaryFixture& fx) {
                     std::string b = fx.bytes();
                     // Both bytes of the header's length become FF, in place of the 814 that a
                     // record of this diary has.
                     b[0] = '\xFF';
                     b[1] = '\xFF';
                     WriteFile(fx.path(), b);
                   },
                   err::kBadRecordLength},
        WriteFault{"FullDisk", [](DiaryFixture& fx) { fx.env.DiskFullAfter(0); }, err::kDiskFull},
        WriteFault{"WriteFails", [](DiaryFixture& fx) { fx.env.FailNthWrite(1); }, err::kDeviceIO},
        WriteFault{"OpenFails", [](DiaryFixture& fx) { fx.env.FailNthOpen(1, err::kDiskNotReady); },
                   err::kDiskNotReady}),
    ::qb::test::RowName());

// Unlike the faults above, this checks just the reported code and says nothing about the file's
// contents after a failed sync.
TEST(WriteBookmarksSync, AFailedSyncIsReported) {
  DiaryFixture fx(100);
  fx.DiaryWithEntries({"One"});
  SetTable(fx.s, {{"Mark", "2"}});
  fx.env.FailNthSync(1);
  EXPECT_EQ(WriteBookmarks(fx.s, fx.svc).code(), err::kDeviceIO);
}

}  // namespace
}  // namespace qb::test
