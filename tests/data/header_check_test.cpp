// The header checks of reinstating, without windows: each damaged header is
// refused with the number the wizard shows, a sound one gives its values.
#include <gtest/gtest.h>

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/header_check.h"
#include "support/table_rows.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;

// Starts from a blank header block and writes one field per pass, decoding and encoding again each
// time. The fields are taken as text, not numbers, so that a row can hold "2x0" or "abc" where a
// count belongs.
std::string Counts(const char* count, const char* code, const char* words) {
  std::string c(static_cast<size_t>(header::kCounts.to), ' ');
  c = DiaryHeader::Decode(c).SetText(header::kEntryCount, count).Encode();
  c = DiaryHeader::Decode(c).SetText(header::kPasswordCode, code).Encode();
  c = DiaryHeader::Decode(c).SetText(header::kWords, words).Encode();
  return c;
}

// Refused rows leave the last two fields at 0, since no values come back to compare.
struct HeaderCase {
  const char* name;
  std::string content;
  size_t stored_length;
  int records;  // whole records of the file, at the header's words setting (250 unless said)
  int code;     // 0 = reinstatable
  int entry_count = 0;
  int words = 0;
};

class ReinstatableHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(ReinstatableHeaderTest, RefusesWhatCouldNotBeReadAgain) {
  const HeaderCase& c = GetParam();
  HeaderStart h;
  h.header = DiaryHeader::Decode(c.content);
  h.stored_length = c.stored_length;
  // A row with words at 0 gets a file measured in records of the 250 setting, even when its header
  // text says otherwise.
  h.file_size = static_cast<uint64_t>(c.records) * RecordLength(c.words ? c.words : 250);
  const Result<ReinstatableHeader> r = CheckReinstatableHeader(h);
  // A refusal carries no header values, so the case must end before anything is read through r.
  if (c.code != 0) {
    EXPECT_EQ(r.code(), c.code);
    return;
  }
  ASSERT_TRUE(r.ok()) << r.code();
  EXPECT_EQ(r->entry_count, c.entry_count);
  EXPECT_EQ(r->words, c.words);
  // The code is fixed here, so each row expected to pass has to store LILAC.
  EXPECT_EQ(r->password_code, "LILAC");
}

// Record 1 may be up to 8 * words + 14 long in these rows: 814 passes for 100 words and 815 is
// refused. CountAbove9999 has 10002 records, enough for its 10000 entries, so its refusal comes
// from the limit and not from the file size.
const HeaderCase kHeaders[] = {
    {"Sound", Counts(" 3", "LILAC", "250"), 2014, 4, 0, 3, 250},
    {"NoEntries", Counts(" 0", "LILAC", "100"), 814, 1, 0, 0, 100},
    {"MostWords", Counts(" 0", "LILAC", "1875"), 15014, 1, 0, 0, 1875},
    {"WordsBelow100", Counts(" 0", "", "99"), 100, 1, err::kBadRecordLength},
    {"WordsAbove1875", Counts(" 0", "", "1876"), 100, 1, err::kBadRecordLength},
    {"WordsNotANumber", Counts(" 0", "", "2x0"), 100, 1, err::kBadRecordLength},
    {"Record1LongerThanItsRecord", Counts(" 0", "", "100"), 815, 1, err::kBadRecordLength},
    {"CountNotANumber", Counts("abc", "", "250"), 2014, 1, err::kInputPastEnd},
    {"CountNegative", Counts("-1", "", "250"), 2014, 1, err::kInputPastEnd},
    {"CountAbove9999", Counts("10000", "", "250"), 2014, 10002, err::kInputPastEnd},
    {"CountBeyondTheFile", Counts(" 3", "", "250"), 2014, 3, err::kInputPastEnd},
};

INSTANTIATE_TEST_SUITE_P(Header, ReinstatableHeaderTest, ::testing::ValuesIn(kHeaders),
                         ::qb::test::RowName());

// The header takes a record of its own, so n entries need n + 1 records: two entries of 816 need
// 2448 bytes, and 2447 fail. An empty file fails even for zero entries.
TEST(FileHoldsEntries, CountsWholeRecordsOnly) {
  EXPECT_TRUE(FileHoldsEntries(3 * 816, 2, 816));
  EXPECT_FALSE(FileHoldsEntries(3 * 816 - 1, 2, 816));  // the last entry cut short
  EXPECT_TRUE(FileHoldsEntries(816, 0, 816));
  EXPECT_FALSE(FileHoldsEntries(0, 0, 816));
  EXPECT_FALSE(FileHoldsEntries(1 << 20, -1, 816));
}

}  // namespace
}  // namespace qb
