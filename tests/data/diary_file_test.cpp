/*
 * Checks the storage of a diary from raw bytes up: records read and written by number, sequential
 * reading, scrambled record contents, the header's fixed columns, and the helpers that parse
 * numbers and trim spaces. The record tests share a fixture that writes a file assembled byte by
 * byte and then opens it, so a damaged file is as easy to set up as a good one. The encoding and
 * header tests work on strings in memory, and the largest header is also sent through the encoder
 * to show that both layers agree on size. Tables pair inputs with a value or an error code, 0
 * meaning success.
 */
#include "data/diary_file.h"
#include "data/diary_header.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

// Two of the 816 bytes are the length field, which leaves kL - 2 = 814 for the string. Record n
// starts at byte (n - 1) * 816.
constexpr int kL = RecordLength(100);  // 816

class RecordFile : public ::testing::Test {
 protected:
  // Uses EXPECT_TRUE because the ASSERT macros return void and cannot stand in a function with a
  // result. When opening fails the pointer stays null, so callers check it with ASSERT_TRUE(f)
  // before the first use.
  std::unique_ptr<DiaryFile> Open(const std::string& bytes, int length = kL) {
    WriteFile(dir.file("D.QBJ"), bytes);
    std::unique_ptr<DiaryFile> f;
    EXPECT_TRUE(DiaryFile::Open(*Env::Default(), dir.file("D.QBJ"), length, OpenMode::kReadOnly, &f).ok());
    return f;
  }
  // Gives the file without the record layer, for the tests that put a RecordReader directly on top
  // of it.
  std::unique_ptr<RandomFile> OpenRaw(const std::string& bytes) {
    WriteFile(dir.file("R.QBJ"), bytes);
    std::unique_ptr<RandomFile> f;
    EXPECT_TRUE(Env::Default()->OpenRandom(dir.file("R.QBJ"), OpenMode::kReadOnly, &f).ok());
    return f;
  }
  // GoogleTest builds a new fixture for each test, so cases do not share files. The file handles
  // are locals of the test body and are gone before this member is destroyed.
  TempDir dir;
};

// ---- Reading one record ----

struct ReadCase {
  const char* name;
  std::string bytes;  // the whole file
  int record;
  int code;            // 0 = read
  std::string string;  // expected when read
};

// The parameter comes in through WithParamInterface because RecordFile already derives from Test;
// TestWithParam would add a second Test base.
class ReadStringCases : public RecordFile, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadStringCases, TakesTheStringByItsLengthAndTrustsNothing) {
  auto f = Open(GetParam().bytes);
  ASSERT_TRUE(f);
  // Starts out filled so that the cases expecting an empty string prove that ReadString cleared
  // it, not that it was empty from the start.
  std::string out = "stale";
  const Status s = f->ReadString(GetParam().record, &out);
  EXPECT_EQ(s.code(), GetParam().code) << s.detail();
  if (GetParam().code == 0) {
    EXPECT_EQ(out, GetParam().string);
  }
}

// The largest legal record: a length field of 814, stored low byte first as 2E 03, then 814
// characters, 816 bytes in all.
const std::string kFullA = RawRecord(kL, std::string(kL - 2, 'a'));

// A record that starts at or past the end of the file reads as empty with success: record 3 of an
// 816-byte file would start at byte 1632. A record that has begun but lacks bytes its length field
// promises is an error instead. The bytes after the string may be missing, so a last record of 2 +
// 5 bytes is good. A length field of 815 is one more than the record can hold and is refused. In
// the second row the 'Z' filling behind "hello" must not reach the result.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadStringCases,
    ::testing::Values(
        ReadCase{"FullRecord", kFullA + kFullA, 2, 0, std::string(kL - 2, 'a')},
        ReadCase{"ShorterLengthFieldReadsOnlyThatMany", kFullA + RawRecord(kL, "hello", -1, 'Z'), 2, 0,
                 "hello"},
        ReadCase{"ShortStringAtTheEndOfTheFile", kFullA + RawRecord(0, "hello"), 2, 0, "hello"},
        ReadCase{"RecordPastTheEndReadsEmpty", kFullA, 3, 0, ""},
        ReadCase{"EmptyFileReadsEmpty", "", 1, 0, ""},
        ReadCase{"LengthFieldBeyondTheRecord", RawRecord(kL, "x", kL - 1), 1, err::kBadRecordLength, ""},
        ReadCase{"LengthFieldOf65535", RawRecord(kL, "x", 0xFFFF), 1, err::kBadRecordLength, ""},
        ReadCase{"RecordCutShort", kFullA + kFullA.substr(0, 100), 2, err::kInputPastEnd, ""},
        ReadCase{"OnlyOneByteOfTheLengthField", kFullA + "\x05", 2, err::kInputPastEnd, ""},
        ReadCase{"RecordNumberZero", kFullA, 0, err::kBadRecordNumber, ""}),
    ::qb::test::RowName());

// ---- Reading the front of a record ----

class ReadPrefixCases : public RecordFile, public ::testing::WithParamInterface<ReadCase> {};

// The record number and length field are checked as in a full read, but only min(length, 10)
// characters have to be present.
TEST_P(ReadPrefixCases, TakesAtMostTenCharactersAndReadsNoMore) {
  auto f = Open(GetParam().bytes);
  ASSERT_TRUE(f);
  std::string out = "stale";
  const Status s = f->ReadStringPrefix(GetParam().record, 10, &out);
  EXPECT_EQ(s.code(), GetParam().code) << s.detail();
  if (GetParam().code == 0) {
    EXPECT_EQ(out, GetParam().string);
  }
}

// Where the file is cut decides the result. With 40 bytes left, the field and ten characters (12
// bytes) are there, so the read succeeds though the field promises 814. With 7 bytes left, only
// five of the ten characters are there and the read fails. The length field is still held against
// the record size, so 815 is refused even though ten characters could be read.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadPrefixCases,
    ::testing::Values(
        ReadCase{"FullRecord", kFullA + kFullA, 2, 0, std::string(10, 'a')},
        ReadCase{"ShortStringGivesItsOwnLength", kFullA + RawRecord(kL, "hello", -1, 'Z'), 2, 0, "hello"},
        ReadCase{"ShortStringAtTheEndOfTheFile", kFullA + RawRecord(0, "hello"), 2, 0, "hello"},
        ReadCase{"RestOfTheRecordMissingIsNotLookedAt", kFullA + kFullA.substr(0, 40), 2, 0,
                 std::string(10, 'a')},
        ReadCase{"RecordPastTheEndReadsEmpty", kFullA, 3, 0, ""},
        ReadCase{"LengthFieldBeyondTheRecord", RawRecord(kL, "x", kL - 1), 1, err::kBadRecordLength, ""},
        ReadCase{"CutShortWithinTheTenCharacters", kFullA + kFullA.substr(0, 7), 2, err::kInputPastEnd, ""},
        ReadCase{"OnlyOneByteOfTheLengthField", kFullA + "\x05", 2, err::kInputPastEnd, ""},
        ReadCase{"RecordNumberZero", kFullA, 0, err::kBadRecordNumber, ""}),
    ::qb::test::RowName());

// Pins the cost as well as the result: field and characters come in a single read of 2 + 10 = 12
// bytes, not one read for the length and another for the text, nor the whole 816-byte record.
TEST_F(RecordFile, PrefixAsksTheFileForTheLengthFieldAndTenBytesOnly) {
  WriteFile(dir.file("D.QBJ"), kFullA + kFullA + kFullA);
  CountingEnv env;
  std::unique_ptr<DiaryFile> f;
  ASSERT_TRUE(DiaryFile::Open(env, dir.file("D.QBJ"), kL, OpenMode::kReadOnly, &f).ok());
  std::string out;
  ASSERT_TRUE(f->ReadStringPrefix(3, 10, &out).ok());
  EXPECT_EQ(out, std::string(10, 'a'));
  EXPECT_EQ(env.reads, 1);
  EXPECT_EQ(env.largest_read, 12u);
}

TEST_F(RecordFile, OpeningRefusesRecordLengthsNoDiaryHas) {
  // The file has to exist, so that a refusal can only come from the length.
  WriteFile(dir.file("D.QBJ"), "");
  std::unique_ptr<DiaryFile> f;
  // Zero, a length far too small, one just outside each end of the allowed range, and a usual
  // length with its sign turned.
  for (int length : {0, 16, kMinRecordLength - 8, kMaxRecordLength + 8, -816})
    EXPECT_EQ(DiaryFile::Open(*Env::Default(), dir.file("D.QBJ"), length, OpenMode::kReadOnly, &f).code(),
              err::kBadRecordLength)
        << length;
}

TEST_F(RecordFile, WriteStringIsOneRecordAtItsOffsetAndRefusesWhatDoesNotFit) {
  std::unique_ptr<DiaryFile> f;
  ASSERT_TRUE(DiaryFile::Open(*Env::Default(), dir.file("W.QBJ"), kL, OpenMode::kReadWriteCreate, &f).ok());
  // Writing record 3 of a new file puts it at byte 2 * 816 = 1632, and the file ends right after
  // its 2 + 3 bytes: 1637 in all. The string is not padded to the record length, which is why
  // readers must accept a short last record.
  ASSERT_TRUE(f->WriteString(3, "abc").ok());
  // 815 characters are one more than the 814 a record holds.
  EXPECT_EQ(f->WriteString(1, std::string(kL - 1, 'x')).code(), err::kBadRecordLength);
  // Closes the file before its bytes are read back through a separate handle.
  f.reset();
  const std::string bytes = ReadFile(dir.file("W.QBJ"));
  ASSERT_EQ(bytes.size(), static_cast<size_t>(2 * kL + 5));
  // The explicit size of 5 is needed because the zero byte would end the string early. The literal
  // is split because a hex escape takes in every hex digit after it, and "abc" would become part
  // of \x00.
  EXPECT_EQ(bytes.substr(2 * kL), std::string("\x03\x00"
                                              "abc",
                                              5));
}

// ---- Sequential reading ----

std::string FileOfRecords(int n) {
  std::string bytes;
  // Counts from 1, so the text in each record names its own record number and a skipped or
  // repeated record shows up at once.
  for (int i = 1; i <= n; ++i) bytes += RawRecord(kL, "record " + std::to_string(i));
  return bytes;
}

class RecordReaderBuffers : public RecordFile, public ::testing::WithParamInterface<size_t> {};

// The buffer size may change only how often the file is read, never what comes out. The end is
// reported by the call after the last record, with an OK status, and SkipTo can then move back to
// an earlier record.
TEST_P(RecordReaderBuffers, ReadsEveryRecordInOrderWhateverTheBufferSize) {
  auto raw = OpenRaw(FileOfRecords(37));
  RecordReader reader(*raw, kL, GetParam());
  std::string out;
  bool end = false;
  for (int i = 1; i <= 37; ++i) {
    ASSERT_TRUE(reader.Next(&out, &end).ok());
    ASSERT_FALSE(end);
    EXPECT_EQ(out, "record " + std::to_string(i));
    EXPECT_EQ(reader.record_number(), i);
  }
  ASSERT_TRUE(reader.Next(&out, &end).ok());
  EXPECT_TRUE(end);
  // Going back after the end was reached must drop both the end state and whatever is left in the
  // buffer; the next record is then number 5 again.
  ASSERT_TRUE(reader.SkipTo(5).ok());
  ASSERT_TRUE(reader.Next(&out, &end).ok());
  EXPECT_EQ(out, "record 5");
}

// A buffer smaller than one record, exactly one record, three records and a part of a fourth (2548
// bytes), and one larger than the whole file of 37 * 816 = 30192 bytes.
INSTANTIATE_TEST_SUITE_P(Sizes, RecordReaderBuffers, ::testing::Values(1, kL, 3 * kL + 100, 1 << 20));

struct ReaderDamage {
  const char* name;
  std::string tail;  // appended after two good records
  int code;
};

class RecordReaderDamage : public RecordFile, public ::testing::WithParamInterface<ReaderDamage> {};

// Damage has to come back as an error code with the end flag still false, or a caller would take a
// broken file for a complete one. The buffer has room for exactly the two good records.
TEST_P(RecordReaderDamage, StopsWithTheNumberAtTheDamagedRecord) {
  auto raw = OpenRaw(FileOfRecords(2) + GetParam().tail);
  RecordReader reader(*raw, kL, 2 * kL);
  std::string out;
  bool end = false;
  ASSERT_TRUE(reader.Next(&out, &end).ok());
  ASSERT_TRUE(reader.Next(&out, &end).ok());
  EXPECT_EQ(reader.Next(&out, &end).code(), GetParam().code);
  EXPECT_FALSE(end);
}

// The first tail has a length field of 6 but only three characters after it. The second claims 900
// characters where a record holds 814.
INSTANTIATE_TEST_SUITE_P(
    Files, RecordReaderDamage,
    ::testing::Values(ReaderDamage{"CutShort", RawRecord(kL, "abcdef").substr(0, 5), err::kInputPastEnd},
                      ReaderDamage{"LengthBeyondRecord", RawRecord(kL, "", 900), err::kBadRecordLength}),
    ::qb::test::RowName());

// ---- Encoding record contents ----

TEST(EncodeRecord, ScramblesAndPadsToTheRecordAndDecodesBack) {
  // The date and the text run together without a separator; the date takes the first ten of these
  // 34 characters.
  const std::string content = "03-15-1996Rain all day.\r\nThen sun.";
  std::string stored;
  ASSERT_TRUE(EncodeRecord(kTestKey, content, kL, &stored).ok());
  ASSERT_EQ(stored.size(), static_cast<size_t>(kL - 2));
  EXPECT_EQ(stored.substr(0, content.size()), Scrambled(content));
  // The padding is 814 - 34 = 780 plain spaces, added after scrambling. Decoding can therefore
  // trim it, but a content whose last scrambled character is itself a space would lose it; the
  // guard tests below cover that.
  EXPECT_EQ(stored.substr(content.size()), std::string(kL - 2 - content.size(), ' '));
  std::string back;
  const Result<std::string> decoded = DecodeRecord(kTestKey, stored);
  ASSERT_TRUE(decoded.ok());
  back = *decoded;
  EXPECT_EQ(back, content);
}

class GuardLengths : public ::testing::TestWithParam<size_t> {};

// Scrambling can turn the last character into a space, which the trim would take for padding. The
// encoder then adds one guard character behind it. The guard is a scrambled space, so the decoded
// text ends in one extra space, which callers trim away.
TEST_P(GuardLengths, ALastCharacterThatScramblesToASpaceSurvivesTheTrim) {
  const size_t n = GetParam();
  // Ten characters of date, n - 11 of filling and the chosen last one give exactly n; at n = 11
  // there is no filling.
  std::string content = "03-15-1996" + std::string(n - 11, 'w');
  content.push_back(ScramblesToSpace(n - 1));
  ASSERT_TRUE(NeedsEndGuard(kTestKey, content));
  std::string stored;
  ASSERT_TRUE(EncodeRecord(kTestKey, content, kL, &stored).ok());
  EXPECT_EQ(stored[n - 1], ' ');
  EXPECT_LT(static_cast<unsigned char>(stored[n]), 32u) << "the guard stays below code 32";
  std::string back;
  const Result<std::string> decoded = DecodeRecord(kTestKey, stored);
  ASSERT_TRUE(decoded.ok());
  back = *decoded;
  EXPECT_EQ(back, content + " ");
  EXPECT_EQ(TrimRightSpaces(back), content);
}

// 813 is the longest content with room for a guard: the text takes places 0 to 812 and the guard
// the last one, 813.
INSTANTIATE_TEST_SUITE_P(Lengths, GuardLengths, ::testing::Values(11, 12, 20, 21, 40, 41, 500, kL - 3));

TEST(EncodeRecord, NoGuardWhenTheTextDoesNotEndInAScrambledSpace) {
  std::string stored;
  ASSERT_TRUE(EncodeRecord(kTestKey, "03-15-1996abc", kL, &stored).ok());
  // Trimming the stored form must leave exactly the scrambled text; a guard added without need
  // would remain as a fourteenth character.
  EXPECT_EQ(TrimRightSpaces(stored), Scrambled("03-15-1996abc"));
}

// The 814 characters alone would fill the record exactly, but with the guard they need 815. With
// 'w' at the end no guard is needed and the same length fits. FitsRecord and EncodeRecord have to
// agree on this, so that a check beforehand predicts the result.
TEST(EncodeRecord, AContentThatNeedsItsGuardButFillsTheRecordDoesNotFit) {
  std::string content(kL - 3, 'w');
  content.push_back(ScramblesToSpace(kL - 3));
  ASSERT_EQ(content.size(), static_cast<size_t>(kL - 2));
  EXPECT_FALSE(FitsRecord(kTestKey, content, kL));
  std::string stored;
  EXPECT_EQ(EncodeRecord(kTestKey, content, kL, &stored).code(), err::kBadRecordLength);
  content.back() = 'w';
  EXPECT_TRUE(FitsRecord(kTestKey, content, kL));
  EXPECT_FALSE(FitsRecord(kTestKey, content + "w", kL));
}

TEST(EncodeRecord, FailsWith5ForACharacterTheKeyCannotShift) {
  // The output must keep its old value on failure, not a half-scrambled text.
  std::string stored = "untouched";
  EXPECT_EQ(EncodeRecord(kTestKey, "a\x03", kL, &stored).code(), err::kIllegalShift);
  EXPECT_EQ(stored, "untouched");
}

// ---- Header fields ----

TEST(HeaderContent, NewDiaryHeaderHasTheDocumentedLayout) {
  // The columns add up to 5 + 15 + 4 + 40 + 5 + 20 + 10 = 99 characters. The entry count has a
  // leading space, and the other fields start at their left edge and are padded with spaces.
  const std::string h = DiaryHeader::Fresh(0, "SECRET", 250).Encode();
  ASSERT_EQ(h.size(), 99u);
  EXPECT_EQ(h.substr(0, 5), " 0   ");
  EXPECT_EQ(h.substr(5, 15), "SECRET         ");
  EXPECT_EQ(h.substr(20, 4), "250 ");
  EXPECT_EQ(h.substr(24, 40), "MS Sans Serif" + std::string(27, ' '));
  EXPECT_EQ(h.substr(64, 5), "10   ");
  EXPECT_EQ(h.substr(69, 20), "FalseFalseFalseFalse");
  EXPECT_EQ(h.substr(89, 10), "1         ");
}

TEST(HeaderContent, FieldsReadBack) {
  // The leading space takes one of the count's five places, so 9999 fills the field, as 1875 fills
  // the four places of the word count.
  std::string h = DiaryHeader::Fresh(9999, "", 1875).Encode();
  EXPECT_EQ(h.substr(0, 5), " 9999");
  EXPECT_EQ(DiaryHeader::Decode(h).EntryCount(), 9999);
  EXPECT_EQ(DiaryHeader::Decode(h).PasswordCode(), "");
  EXPECT_EQ(DiaryHeader::Decode(h).Words(), 1875);
  EXPECT_EQ(DiaryHeader::Decode(h).Font(), EditorFont{});
  EditorFont f{"Times New Roman", "10.5", true, false, true, true, 255 + 256 * 128};
  h = DiaryHeader::Decode(h).SetFont(f).Encode();
  EXPECT_EQ(DiaryHeader::Decode(h).Font(), f);
  // Each flag has five places: "False" fills them and "True" gets one space.
  EXPECT_EQ(h.substr(69, 20), "True FalseTrue True ");
  EXPECT_EQ(DiaryHeader::Decode(h).EntryCount(), 9999) << "the font leaves positions 1-24 alone";
}

// Spans count from 1 and include both ends. Writing to 6-8 in a content of three characters first
// fills places 4 and 5 with spaces, then keeps "123" of "12345". Writing "xy" to 1-5 blanks the
// old "abc" first, so no 'c' is left. Reading clips to what exists: 7-20 gives "23", and a span
// wholly past the end gives an empty string.
TEST(HeaderContent, SetTextClearsTheFieldWritesAtMostItAndGrowsTheContent) {
  DiaryHeader h = DiaryHeader::Decode("abc");
  h.SetText(HeaderFieldSpan{6, 8}, "12345");
  EXPECT_EQ(h.Encode(), "abc  123");
  h.SetText(HeaderFieldSpan{1, 5}, "xy");
  EXPECT_EQ(h.Encode(), "xy   123");
  EXPECT_EQ(h.Text(HeaderFieldSpan{1, 5}), "xy");
  EXPECT_EQ(h.Text(HeaderFieldSpan{7, 20}), "23");
  EXPECT_EQ(h.Text(HeaderFieldSpan{30, 40}), "");
}

TEST(HeaderContent, BookmarkCountIsTheBlockLengthOver25RoundedAndAtMost25) {
  std::string h = DiaryHeader::Fresh(3, "", 100).Encode();
  EXPECT_EQ(static_cast<int>(DiaryHeader::Decode(h).Bookmarks().size()), 0);
  for (int i = 1; i <= 25; ++i) {
    std::string mark = "Mark " + std::to_string(i);
    mark.resize(20, ' ');
    std::string rec = std::to_string(i + 1);
    // One bookmark is 25 characters: a name padded to 20 and a record number set to the right in
    // 5. Twenty-five of them bring the header to 99 + 625 = 724.
    h += mark + std::string(5 - rec.size(), ' ') + rec;
  }
  ASSERT_EQ(h.size(), 724u);
  EXPECT_EQ(static_cast<int>(DiaryHeader::Decode(h).Bookmarks().size()), 25);
  EXPECT_EQ(static_cast<int>(DiaryHeader::Decode(h + " ").Bookmarks().size()), 25)
      << "a guard character does not count";
  // 87 characters over 25 make 3.48, rounded to 3; one character more makes 3.52 and counts as a
  // fourth bookmark. The rounding lets a single guard character pass: 626 / 25 = 25.04 is still
  // 25.
  EXPECT_EQ(static_cast<int>(DiaryHeader::Decode(h.substr(0, 99 + 25 * 3 + 12)).Bookmarks().size()), 3);
  EXPECT_EQ(static_cast<int>(DiaryHeader::Decode(h.substr(0, 99 + 25 * 3 + 13)).Bookmarks().size()), 4);
  // 2625 characters would make 105 bookmarks, so this shows the limit of 25.
  EXPECT_EQ(static_cast<int>(DiaryHeader::Decode(h + std::string(2000, 'x')).Bookmarks().size()), 25);
  const Bookmark b = DiaryHeader::Decode(h).Bookmarks().back();
  EXPECT_EQ(b.Name, "Mark 25");
  EXPECT_EQ(b.RecordNumber, "26");

  // The full bookmark block still fits the smallest record.
  std::string stored;
  ASSERT_TRUE(EncodeRecord(kTestKey, h, RecordLength(100), &stored).ok());
  std::string back;
  const Result<std::string> decoded = DecodeRecord(kTestKey, stored);
  ASSERT_TRUE(decoded.ok());
  back = *decoded;
  // Both sides are trimmed because a guard, if the encoder needed one, comes back as an extra
  // space at the end.
  EXPECT_EQ(TrimRightSpaces(back), TrimRightSpaces(h));
  EXPECT_EQ(static_cast<int>(DiaryHeader::Decode(back).Bookmarks().size()), 25);
}

struct NumberCase {
  const char* text;
  double value;
};

class NumericValues : public ::testing::TestWithParam<NumberCase> {};

// Spaces before the number are skipped, a sign is accepted, and reading stops at the first
// character that does not belong to it: "42abc" gives 42. Text without a leading number gives 0,
// not an error.
TEST_P(NumericValues, LeadingNumberLikeTheRegistryReadsIt) {
  EXPECT_DOUBLE_EQ(LeadingNumber(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Texts, NumericValues,
                         ::testing::Values(NumberCase{" 12  ", 12}, NumberCase{"", 0}, NumberCase{"abc", 0},
                                           NumberCase{"-3", -3}, NumberCase{"10.5", 10.5},
                                           NumberCase{" 9999", 9999}, NumberCase{"42abc", 42},
                                           NumberCase{"+7", 7}, NumberCase{"  ", 0}));

// Only code 32 counts as a space. Control characters and line breaks stay, even at the very end of
// the text.
TEST(TrimSpaces, OnlySpacesAreTrimmed) {
  EXPECT_EQ(TrimSpaces("  a b \x01 "), "a b \x01");
  EXPECT_EQ(TrimSpaces("    "), "");
  EXPECT_EQ(TrimRightSpaces("  a  "), "  a");
  EXPECT_EQ(TrimRightSpaces("\r\n  "), "\r\n");
}

// The trims look at 16 and 64 bytes a step: every split of text and padding
// around those widths, with the text's ends at every offset of a step, must
// give what a byte-by-byte trim gives. Bytes next to a space's code (0x1F,
// 0x21, 0xA0) must not count as spaces.
TEST(TrimSpaces, EveryLengthOfTextAndPaddingAroundTheVectorWidths) {
  // The literal is broken after each hex escape because the letters that follow are hex digits too
  // and would be taken into it. At a text length of 3 the cut piece ends in its own space, which
  // then has to be trimmed together with the padding.
  const std::string body =
      "\x1F"
      "a b!\xA0"
      "c\x21"
      "d";
  for (size_t lead : {0u, 1u, 15u, 16u, 17u, 63u, 64u, 65u, 130u}) {
    for (size_t text = 0; text <= body.size(); ++text) {
      for (size_t trail : {0u, 1u, 15u, 16u, 17u, 48u, 63u, 64u, 65u, 127u, 128u, 129u, 11000u}) {
        const std::string s = std::string(lead, ' ') + body.substr(0, text) + std::string(trail, ' ');
        SCOPED_TRACE("lead " + std::to_string(lead) + " text " + std::to_string(text) + " trail " +
                     std::to_string(trail));
        // The expected values come from the standard library's searches. If nothing but spaces is
        // found, as with a text length of 0, both trims must give an empty string.
        const size_t first = s.find_first_not_of(' ');
        const std::string both =
            first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
        const std::string right = first == std::string::npos ? "" : s.substr(0, s.find_last_not_of(' ') + 1);
        EXPECT_EQ(TrimSpaces(s), both);
        EXPECT_EQ(TrimRightSpaces(s), right);
      }
    }
  }
}

}  // namespace
}  // namespace qb::test
