// Export, import and reconfiguring as whole passes over files: the worked
// examples, outside input that must be refused, and failures injected at
// every write, sync and rename, after which the diary is either exactly what
// it was or the complete new file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "data/date_search.h"
#include "data/diary_header.h"
#include "data/merge.h"
#include "data/messages.h"
#include "data/reconfigure.h"
#include "data/registry.h"
#include "data/replacement.h"
#include "data/text_export.h"
#include "data/transfer_file.h"
#include "data_fixture.h"
#include "platform/message_service.h"
#include "support/daily_dates.h"
#include "support/fault_files.h"
#include "support/replace_record.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;  // date, text

// A diary file built byte by byte: header with the count, then the entries.
std::string DiaryBytes(const ScrambleKeyValues& key, int words, const Entries& entries) {
  // EXPECT is used here because ASSERT returns without a value and cannot stand in a function that
  // returns one. EncodeRecord gives the scrambled string, and RawRecord puts the length field
  // before it and brings it to L bytes.
  const int L = RecordLength(words);
  std::string bytes, stored;
  EXPECT_TRUE(
      EncodeRecord(key, DiaryHeader::Fresh(static_cast<int>(entries.size()), "", words).Encode(), L, &stored)
          .ok());
  bytes += RawRecord(L, stored);
  for (const auto& [date, text] : entries) {
    EXPECT_TRUE(EncodeRecord(key, date + text, L, &stored).ok());
    bytes += RawRecord(L, stored);
  }
  return bytes;
}

// Trimmed, unscrambled contents of records 1..n of a diary file.
std::vector<std::string> Contents(const ScrambleKeyValues& key, const std::string& path, int L) {
  std::unique_ptr<DiaryFile> f;
  EXPECT_TRUE(DiaryFile::Open(*Env::Default(), path, L, OpenMode::kReadOnly, &f).ok());
  std::vector<std::string> out;
  uint64_t size = 0;
  EXPECT_TRUE(f->Size(&size).ok());
  // The loop follows the size of the file and not the count in its header, so records left behind
  // past the count show up too. Element 0 is the header, and element n - 1 is record n.
  for (int n = 1; static_cast<uint64_t>(n - 1) * L < size; ++n) {
    std::string stored, content;
    EXPECT_TRUE(f->ReadString(n, &stored).ok());
    const Result<std::string> decoded = DecodeRecord(key, stored);
    EXPECT_TRUE(decoded.ok());
    // A record that does not decode is added as an empty string, which keeps the later ones at
    // their index.
    if (decoded.ok()) content = *decoded;
    out.push_back(TrimRightSpaces(content));
  }
  return out;
}

// The stored length field of every record, which full records keep at L - 2.
std::vector<int> LengthFields(const std::string& bytes, int L) {
  std::vector<int> out;
  // The field has two bytes, the low one first: a length of 2014 is stored as 0xDE and 0x07.
  for (size_t off = 0; off + 2 <= bytes.size(); off += static_cast<size_t>(L))
    out.push_back(static_cast<unsigned char>(bytes[off]) | (static_cast<unsigned char>(bytes[off + 1]) << 8));
  return out;
}

// Fills the text with spaces to the L - 2 bytes that remain beside the length field. A longer text
// would be cut to that size without notice.
std::string Padded(std::string text, int L) {
  text.resize(static_cast<size_t>(L - 2), ' ');
  return text;
}

// The names are sorted, so that a comparison does not depend on the order in which the system
// lists a directory.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  EXPECT_TRUE(Env::Default()->ListDirectory(dir, &names).ok());
  std::sort(names.begin(), names.end());
  return names;
}

std::string Jan(int day) {
  return FormatDiaryDate(Date{1996, 1, day});
}

// ---- Export ----

class ExportTest : public ::testing::Test {
 protected:
  // Puts the diary on disk and describes it in source. Export works from that description, so
  // Write has to come first. The words setting also goes into row 1 of the fixture's state, to
  // agree with the file.
  void Write(const Entries& e, int words = kDefaultWords) {
    WriteFile(fx.path(), DiaryBytes(kTestKey, words, e));
    fx.s.Row(1).WordsSetting = words;
    source = DiarySource{fx.path(), RecordLength(words), static_cast<int>(e.size()), kTestKey};
  }
  Status Export(Date from, Date to) { return ExportEntries(fx.env, source, from, to, transfer, &outcome); }

  // The order of these members matters: they are initialised as declared, the directory drive is
  // made inside the fixture's own, and the path in transfer is built from drive.
  DiaryFixture fx;
  std::string drive = fx.dir.subdir("floppy");
  std::string transfer = drive + "/TempFile.mrg";
  DiarySource source;
  ExportOutcome outcome;
};

TEST_F(ExportTest, WritesTheChosenRangeInTheClearWithFullRecordsAndItsHeader) {
  Write({{Jan(10), "ten"}, {Jan(15), "fifteen\r\nsecond line"}, {Jan(20), "twenty"}, {Jan(25), "late"}});
  const std::string before = fx.bytes();
  ASSERT_TRUE(Export(Date{1996, 1, 15}, Date{1996, 1, 20}).ok());  // inclusive at both ends
  EXPECT_EQ(outcome.exported, 2);
  EXPECT_FALSE(outcome.disk_full);
  // The header of a transfer file is the count in five columns followed by the record length. Its
  // records are not scrambled and are filled up with spaces to 2014 characters.
  const std::string expected = RawRecord(2016, Padded("2    2016", 2016)) +
                               RawRecord(2016, Padded(Jan(15) + "fifteen\r\nsecond line", 2016)) +
                               RawRecord(2016, Padded(Jan(20) + "twenty", 2016));
  EXPECT_EQ(ReadFile(transfer), expected);
  EXPECT_EQ(fx.bytes(), before) << "export never changes the diary";
  EXPECT_EQ(Names(drive), std::vector<std::string>{"TempFile.mrg"}) << "no part file left";
}

TEST_F(ExportTest, ARangeBeforeTheFirstEntryLeavesAHeaderCountingNone) {
  Write({{Jan(10), "ten"}});
  ASSERT_TRUE(Export(Date{1995, 1, 1}, Date{1995, 12, 31}).ok());
  EXPECT_EQ(outcome.exported, 0);
  // A range without entries is no error. The file is then a single record whose header counts 0,
  // and an import can still read it.
  EXPECT_EQ(ReadFile(transfer), RawRecord(2016, Padded("0    2016", 2016)));
}

TEST_F(ExportTest, StopsAfterThe696thEntryAtWords250WithTheHeaderCounting696) {
  Entries e;
  for (int i = 0; i < 700; ++i) {
    // Days stop at 28, so each date exists. At i = 336 the month wraps round to January while the
    // year is still 1990, so dates come up again and out of order. The sort after the loop
    // restores the date order of a diary.
    const Date d = Date{1990 + i / 365, 1 + (i % 365) / 28 % 12, 1 + i % 28};
    e.push_back({FormatDiaryDate(d), "entry " + std::to_string(i)});
  }
  std::sort(e.begin(), e.end(),
            [](const auto& a, const auto& b) { return *ParseDiaryDate(a.first) < *ParseDiaryDate(b.first); });
  Write(e);
  ASSERT_TRUE(Export(Date{1980, 1, 1}, Date{2000, 1, 1}).ok());
  // Stopping early is told through this flag while the call itself succeeds. The 696 entries and
  // the header make 697 * 2016 = 1,405,152 bytes, and last_date is that of the last entry written,
  // element 695.
  EXPECT_TRUE(outcome.disk_full);
  EXPECT_EQ(outcome.exported, 696);
  EXPECT_EQ(outcome.last_date, e[695].first);
  const std::string bytes = ReadFile(transfer);
  EXPECT_EQ(bytes.size(), 697u * 2016);
  // The two length bytes are skipped. The header has to count what was written, 696, and not the
  // 700 entries of the range.
  EXPECT_EQ(bytes.substr(2, 9), "696  2016");
}

TEST_F(ExportTest, AFailureLeavesNoTransferFileThatCouldPassForWhole) {
  Write({{Jan(10), "ten"}, {Jan(15), "fifteen"}});
  // Every write the export makes, counted in a clean run.
  int writes = 0;
  // The hook answers Ok each time, so it counts the writes without disturbing them.
  fx.env.SetOperationHook([&](const FaultEnv::Operation& op, size_t*) {
    writes += op.kind == FaultEnv::Operation::kWrite ? 1 : 0;
    return Status::Ok();
  });
  ASSERT_TRUE(Export(Date{1996, 1, 1}, Date{1996, 12, 31}).ok());
  ASSERT_GE(writes, 1);
  // The counting run left a finished file. It has to go, since the loop below expects an empty
  // directory after each failure.
  std::remove(transfer.c_str());
  for (int n = 1; n <= writes; ++n) {
    SCOPED_TRACE(n);
    // The reset comes before the next fault is set, so that n counts from the start of this
    // export.
    fx.env.Reset();
    fx.env.FailNthWrite(n, err::kDiskFull);
    const Status s = Export(Date{1996, 1, 1}, Date{1996, 12, 31});
    EXPECT_EQ(s.code(), err::kDiskFull);
    EXPECT_TRUE(Names(drive).empty());
  }
  fx.env.Reset();
  // Here all the writes succeed and just the last step fails, the one that gives the file its
  // name. The part file must be removed in this case as well.
  fx.env.FailNthRename(1);
  EXPECT_FALSE(Export(Date{1996, 1, 1}, Date{1996, 12, 31}).ok());
  EXPECT_TRUE(Names(drive).empty());
}

TEST_F(ExportTest, AnExportPastWhatIsKeptInMemoryIsWrittenAsItGoesWithTheSameBytes) {
  // Records holding short strings pass the byte limit slowly: 200 records of
  // 15016 bytes (3 MB) are exported for some 4 KB of stored text.
  const int L = RecordLength(1875);
  std::string bytes, stored;
  ASSERT_TRUE(EncodeRecord(kTestKey, DiaryHeader::Fresh(200, "", 1875).Encode(), L, &stored).ok());
  bytes += RawRecord(L, stored);
  Entries e;
  for (Date d{1996, 1, 1}; e.size() < 200; d = NextDay(d)) e.push_back({FormatDiaryDate(d), "short"});
  for (const auto& [date, text] : e) {
    std::string content = date + text;
    // The entries are scrambled on their own, because EncodeRecord would fill each string up to
    // its record and the stored text would no longer be short.
    ASSERT_TRUE(ScrambleText(kTestKey, true, content).ok());
    bytes += RawRecord(L, content);
  }
  WriteFile(fx.path(), bytes);
  fx.s.Row(1).WordsSetting = 1875;
  source = DiarySource{fx.path(), L, 200, kTestKey};
  ASSERT_TRUE(Export(Date{1990, 1, 1}, Date{1999, 1, 1}).ok());
  EXPECT_EQ(outcome.exported, 200);
  // The records come out full although they were stored short: 15 characters of date and text are
  // filled up to 15014.
  std::string expected = RawRecord(L, Padded("200  15016", L));
  for (const auto& [date, text] : e) expected += RawRecord(L, Padded(date + text, L));
  EXPECT_EQ(ReadFile(transfer), expected);
  EXPECT_EQ(Names(drive), std::vector<std::string>{"TempFile.mrg"});
}

// A year of daily entries from 01-01-1996, words 100.
Entries DailyYear() {
  Entries e;
  // 1996 is a leap year, so this gives 366 entries in the records 2 to 367. Day n of the year is
  // record n + 1: December 22nd, the 357th day, is record 358.
  for (Date d{1996, 1, 1}; d.year == 1996; d = NextDay(d)) e.push_back({FormatDiaryDate(d), "day"});
  return e;
}

TEST_F(ExportTest, JumpsToTheFirstEntryOnOrAfterFromWithoutReadingTheEarlierOnes) {
  const Entries e = DailyYear();
  Write(e, 100);
  struct Range {
    Date from, to;
    int exported;
  };
  for (const Range& r : {Range{{1996, 12, 22}, {1996, 12, 31}, 10}, Range{{1995, 1, 1}, {1996, 1, 3}, 3},
                         Range{{1996, 6, 1}, {1996, 6, 1}, 1}, Range{{1997, 1, 1}, {1997, 2, 1}, 0}}) {
    // Counts the reads of this one range. Halving 366 entries down to one takes about 9 probes, so
    // the limit of 14 reads below leaves some slack, yet rules out a walk over the 356 entries
    // before December 22nd.
    CountingEnv env;
    ASSERT_TRUE(ExportEntries(env, source, r.from, r.to, transfer, &outcome).ok());
    EXPECT_EQ(outcome.exported, r.exported) << FormatDiaryDate(r.from);
    // The transfer file holds exactly the range.
    std::vector<std::string> dates;
    const std::string bytes = ReadFile(transfer);
    // Starts at 816 to pass over the header. The records are not scrambled, so the ten characters
    // behind the two length bytes are the date as it stands.
    for (size_t off = 816; off < bytes.size(); off += 816) dates.push_back(bytes.substr(off + 2, 10));
    std::vector<std::string> expected;
    for (const auto& [date, text] : e)
      if (*ParseDiaryDate(date) >= r.from && *ParseDiaryDate(date) <= r.to) expected.push_back(date);
    EXPECT_EQ(dates, expected);
    // The bisection's probes of 12 bytes, then one buffered read of the range.
    EXPECT_LE(env.reads, 12 + 2) << FormatDiaryDate(r.from);
  }
}

TEST_F(ExportTest, ADamagedRecordBeforeFromIsNotReadButOneInsideTheRangeIsReported) {
  Entries e = DailyYear();
  Write(e, 100);
  // Kept so that each kind of damage starts from the same file: record 3 is whole again by the
  // time record 360 is damaged.
  std::string bytes = ReadFile(fx.path());
  // One record damaged at a time: the file as written, then that record.
  auto damage = [&](int record) {
    WriteFile(fx.path(), bytes);
    test::ReplaceRecordContent(fx.path(), kTestKey, 816, record, "no date at all here");
  };
  damage(3);  // 01-02-1996, long before the range and no probe of the bisection
  EXPECT_TRUE(Export(Date{1996, 12, 22}, Date{1996, 12, 31}).ok());
  EXPECT_EQ(outcome.exported, 10);
  damage(360);  // 12-24-1996: inside it
  // The successful export left its file behind; without this removal the last check would find
  // that one.
  std::remove(transfer.c_str());
  EXPECT_EQ(Export(Date{1996, 12, 22}, Date{1996, 12, 31}).code(), err::kTypeMismatch);
  EXPECT_FALSE(Exists(transfer));
}

// Saving as text walks the same range: the jump to From, one buffered read
// of the range, a damaged record before it unread and one inside reported,
// and no document left for a pass that failed.
TEST_F(ExportTest, SavingAsTextJumpsToFromAndReportsOnlyADamagedRecordOfTheRange) {
  Write(DailyYear(), 100);
  const std::string document = fx.dir.file("year.txt");
  struct Range {
    Date from, to;
    int saved;
  };
  for (const Range& r : {Range{{1996, 12, 22}, {1996, 12, 31}, 10}, Range{{1995, 1, 1}, {1996, 1, 3}, 3},
                         Range{{1997, 1, 1}, {1997, 2, 1}, 0}}) {
    CountingEnv env;
    // Starts at -1, so that the range without entries is seen to set the number to 0.
    int saved = -1;
    ASSERT_TRUE(SaveEntriesAsText(env, source, r.from, r.to, ExportFormat::kText, document, &saved).ok());
    EXPECT_EQ(saved, r.saved) << FormatDiaryDate(r.from);
    EXPECT_LE(env.reads, 12 + 2) << FormatDiaryDate(r.from);
  }
  // The file is not restored between the two calls, so record 3 is still damaged when record 360
  // follows. The save that succeeds in between shows that record 3 alone does no harm to this
  // range.
  auto damage = [&](int record) {
    test::ReplaceRecordContent(fx.path(), kTestKey, 816, record, "no date at all here");
  };
  damage(3);  // 01-02-1996, long before the range
  std::remove(document.c_str());
  int saved = 0;
  EXPECT_TRUE(
      SaveEntriesAsText(fx.env, source, {1996, 12, 22}, {1996, 12, 31}, ExportFormat::kText, document, &saved)
          .ok());
  EXPECT_EQ(saved, 10);
  damage(360);  // 12-24-1996, inside it
  // The document of the successful save goes first, so that the checks below speak of the failed
  // one alone.
  std::remove(document.c_str());
  EXPECT_EQ(
      SaveEntriesAsText(fx.env, source, {1996, 12, 22}, {1996, 12, 31}, ExportFormat::kText, document, &saved)
          .code(),
      err::kTypeMismatch);
  EXPECT_FALSE(Exists(document));
  EXPECT_FALSE(Exists(TextSavePartPath(document)));
}

// ---- The transfer header, outside input ----

struct HeaderCase {
  const char* name;
  // Written as an export writes it, the count in five columns and then the record length, except
  // where a case spoils one of the two.
  std::string header;  // text of record 1
  // The length the records really have. Some cases make the header name another one.
  int record_length;   // of the file's records
  int entries;         // full records after the header
  int code;            // 0 = accepted
};

class TransferHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// The lengths 808 and 15024 lie one step of 8 outside the limits of 816 and 15016, and 2017 lies
// between two steps. The count is held against the size of the file: a header that counts 3
// entries over 2 records fails as reading past the end, and so does a negative or fractional
// count.
TEST_P(TransferHeaderTest, AcceptsOnlyWhatAnExportCanWrite) {
  const HeaderCase& c = GetParam();
  TempDir dir;
  std::string bytes = RawRecord(c.record_length, Padded(c.header, c.record_length));
  for (int i = 0; i < c.entries; ++i)
    bytes += RawRecord(c.record_length, Padded(Jan(i + 1) + "x", c.record_length));
  WriteFile(dir.file("TempFile.mrg"), bytes);
  TransferHeader h;
  const Result<TransferHeader> read_header = ReadTransferHeader(*Env::Default(), dir.file("TempFile.mrg"));
  const Status s = read_header.status();
  // The header is taken over only when the read succeeded. A refused one leaves h as it was, and
  // nothing is compared with it.
  if (read_header.ok()) h = *read_header;
  EXPECT_EQ(s.code(), c.code) << s.detail();
  if (c.code == 0) {
    EXPECT_EQ(h.count, c.entries);
    EXPECT_EQ(h.record_length, c.record_length);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Headers, TransferHeaderTest,
    ::testing::Values(HeaderCase{"Words250", "2    2016", 2016, 2, 0},
                      HeaderCase{"Smallest", "1    816", 816, 1, 0},
                      HeaderCase{"Largest", "1    15016", 15016, 1, 0},
                      HeaderCase{"Empty", "0    2016", 2016, 0, 0},
                      HeaderCase{"LengthBelow816", "1    808", 816, 1, err::kBadRecordLength},
                      HeaderCase{"LengthAbove15016", "1    15024", 15016, 1, err::kBadRecordLength},
                      HeaderCase{"LengthNotMultipleOf8", "1    2017", 2016, 1, err::kBadRecordLength},
                      HeaderCase{"LengthFractional", "1    2016.5", 2016, 1, err::kBadRecordLength},
                      HeaderCase{"LengthMissing", "1", 2016, 1, err::kBadRecordLength},
                      HeaderCase{"HeaderLongerThanItsOwnRecord", "1    816", 2016, 1, err::kBadRecordLength},
                      HeaderCase{"CountBeyondTheFile", "3    2016", 2016, 2, err::kInputPastEnd},
                      HeaderCase{"CountNegative", "-1   2016", 2016, 0, err::kInputPastEnd},
                      HeaderCase{"CountFractional", "1.5  2016", 2016, 2, err::kInputPastEnd}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TransferHeaderFile, ALengthFieldBeyondTheLargestRecordIsRefused) {
  TempDir dir;
  // The length field claims 15015 bytes, one more than the 15014 that fit in the largest record of
  // 15016.
  WriteFile(dir.file("TempFile.mrg"), RawRecord(816, "1    816", 15015));
  TransferHeader h;
  EXPECT_EQ(ReadTransferHeader(*Env::Default(), dir.file("TempFile.mrg")).code(), err::kBadRecordLength);
}

TEST(TransferHeaderFile, AMissingFileIsNotFound) {
  TempDir dir;
  TransferHeader h;
  EXPECT_EQ(ReadTransferHeader(*Env::Default(), dir.file("TempFile.mrg")).code(), err::kFileNotFound);
}

// ---- Merge ----

class MergeTest : public ::testing::Test {
 protected:
  // Writes the diary anew and sets source to match, so a test can call it again to start over with
  // other entries.
  void Diary(const Entries& e, int words = kDefaultWords) {
    WriteFile(fx.path(), DiaryBytes(kTestKey, words, e));
    source = DiarySource{fx.path(), RecordLength(words), static_cast<int>(e.size()), kTestKey};
  }
  // The records may be longer or shorter than the diary's. The header names the length passed
  // here, so the file agrees with itself.
  void Transfer(const Entries& e, int record_length = 2016) {
    std::string bytes = RawRecord(
        record_length, Padded(TransferHeaderText(static_cast<int>(e.size()), record_length), record_length));
    for (const auto& [date, text] : e) bytes += RawRecord(record_length, Padded(date + text, record_length));
    WriteFile(transfer, bytes);
  }
  // Reads the transfer header first, and a refused header ends the import before the diary is
  // opened for merging. After a success the new count goes into source, so that a second Merge in
  // the same test sees the diary as the first one left it.
  Status Merge() {
    TransferHeader h;
    const Result<TransferHeader> read_header = ReadTransferHeader(fx.env, transfer);
    Status s = read_header.status();
    if (read_header.ok()) h = *read_header;
    if (!s.ok()) return s;
    s = MergeTransfer(fx.env, source, transfer, h, merge, &outcome);
    if (s.ok()) source.entry_count = outcome.entries;
    return s;
  }
  std::vector<std::string> Now() { return Contents(kTestKey, fx.path(), source.record_length); }

  DiaryFixture fx;
  std::string transfer = fx.dir.subdir("floppy") + "/TempFile.mrg";
  std::string merge = fx.dir.file("Merge.mrg");
  DiarySource source;
  MergeOutcome outcome;
};

TEST_F(MergeTest, InsertsNewDaysAndAppendsToADayTheDiaryHasAfterAnEmptyLine) {
  Diary({{Jan(10), "diary ten"}, {Jan(20), "diary twenty"}});
  Transfer({{Jan(15), "imported fifteen"}, {Jan(20), "imported twenty"}, {Jan(25), "imported late"}});
  ASSERT_TRUE(Merge().ok());
  // Two entries and three imported ones make four, because January 20th is in both files and stays
  // one entry.
  EXPECT_EQ(outcome.entries, 4);
  EXPECT_EQ(outcome.duplicates, 0);
  EXPECT_TRUE(outcome.lost_dates.empty());
  const std::vector<std::string> c = Now();
  ASSERT_EQ(c.size(), 5u);
  EXPECT_EQ(DiaryHeader::Decode(c[0]).EntryCount(), 4);
  // The count fills the first five characters of the header. Everything behind it has to come
  // through the merge unchanged.
  EXPECT_EQ(c[0].substr(5), TrimRightSpaces(DiaryHeader::Fresh(0, "", 250).Encode()).substr(5))
      << "other header fields kept";
  EXPECT_EQ(c[1], Jan(10) + "diary ten");
  EXPECT_EQ(c[2], Jan(15) + "imported fifteen");
  EXPECT_EQ(c[3], Jan(20) + "diary twenty\r\n\r\nimported twenty");
  EXPECT_EQ(c[4], Jan(25) + "imported late");
  const std::string bytes = fx.bytes();
  EXPECT_EQ(bytes.size(), 5u * 2016);
  // Each record, old or new, is stored full, so all five length fields read 2016 - 2 = 2014.
  EXPECT_EQ(LengthFields(bytes, 2016), std::vector<int>(5, 2014));
  EXPECT_FALSE(Exists(merge));
}

TEST_F(MergeTest, ImportingTheSameDiskTwiceFindsOnlyDuplicatesTheSecondTime) {
  Diary({{Jan(10), "diary ten"}, {Jan(20), "diary twenty"}});
  Transfer({{Jan(15), "imported fifteen"}, {Jan(20), "imported twenty"}});
  ASSERT_TRUE(Merge().ok());
  const std::string once = fx.bytes();
  ASSERT_TRUE(Merge().ok());
  // The second time, the text for the 20th is found inside the joined entry, and the entry for the
  // 15th is already there. Both count as duplicates, and the file stays the same byte for byte.
  EXPECT_EQ(outcome.duplicates, 2);
  EXPECT_EQ(outcome.entries, 3);
  EXPECT_EQ(fx.bytes(), once);
}

TEST_F(MergeTest, ADuplicateIsFoundWhateverItsLetterCase) {
  Diary({{Jan(20), "We went to the SEASIDE today."}});
  // The imported text is just a part of the diary's, in other letters. Being contained in it is
  // enough to count as a duplicate.
  Transfer({{Jan(20), "the seaside"}});
  ASSERT_TRUE(Merge().ok());
  EXPECT_EQ(outcome.duplicates, 1);
  EXPECT_EQ(Now()[1], Jan(20) + "We went to the SEASIDE today.");
}

TEST_F(MergeTest, AMergedTextTheRecordCannotHoldIsLostAndTheNeededWordsSuggested) {
  // 10 + 2000 + 4 + 6 = 2020 characters at words 250 (room 2014).
  const std::string diary_text(2000, 'd');
  Diary({{Jan(20), diary_text}});
  // The transfer file has records of 2416 bytes, so that a text of 2100 characters fits there
  // though not in the diary's 2016.
  Transfer({{Jan(20), "extra!"}, {Jan(21), std::string(2100, 't')}}, RecordLength(300));
  ASSERT_TRUE(Merge().ok());
  ASSERT_EQ(outcome.lost_dates, (std::vector<std::string>{Jan(20), Jan(21)}));
  // A lost text does not fail the merge; it is listed and the rest goes on. The longest one
  // decides the suggestion: 10 + 2100 = 2110 characters need 264 words, while the 2020 of the
  // other entry, alone in the second half, need 252.
  EXPECT_EQ(outcome.needed_words, (2110 + 3) / 8);
  EXPECT_EQ(outcome.entries, 1);
  EXPECT_EQ(Now()[1], Jan(20) + diary_text) << "the diary keeps its own text";

  Diary({{Jan(20), diary_text}});
  Transfer({{Jan(20), "extra!"}});
  ASSERT_TRUE(Merge().ok());
  EXPECT_EQ(outcome.needed_words, 252);
}

TEST_F(MergeTest, AnEmptyDiaryTakesTheTransferEntriesAndAnEmptyTransferChangesNothing) {
  Diary({});
  Transfer({{Jan(1), "one"}, {Jan(2), "two"}});
  ASSERT_TRUE(Merge().ok());
  // Element 0 is compared with itself, so this line tests the entries alone; the header's count is
  // checked on the next one.
  EXPECT_EQ(Now(), (std::vector<std::string>{Now()[0], Jan(1) + "one", Jan(2) + "two"}));
  EXPECT_EQ(DiaryHeader::Decode(Now()[0]).EntryCount(), 2);

  const std::string before = fx.bytes();
  // This transfer file is nothing but a header that counts 0.
  Transfer({});
  ASSERT_TRUE(Merge().ok());
  EXPECT_EQ(outcome.duplicates, 0);
  EXPECT_EQ(outcome.entries, 2);
  EXPECT_EQ(fx.bytes(), before);
}

TEST_F(MergeTest, AStaleMergeFileIsEmptiedBeforeUse) {
  Diary({{Jan(10), "ten"}});
  // The 50,000 bytes are more than the 6,048 the merged diary takes. A merge file merely written
  // over from its start would keep a tail of S and show it here.
  WriteFile(merge, std::string(50000, 'S'));
  Transfer({{Jan(11), "eleven"}});
  ASSERT_TRUE(Merge().ok());
  EXPECT_EQ(fx.bytes().size(), 3u * 2016);
  EXPECT_EQ(fx.bytes().find('S'), std::string::npos);
}

TEST_F(MergeTest, ADamagedTransferEntryIsRefusedAndTheDiaryStands) {
  struct Case {
    const char* name;
    std::string transfer_bytes;
    int code;
  };
  // The header is in order and counts two entries, and each case adds two records behind it, so
  // the refusal comes from the damaged entry and not from the count as written.
  const std::string header = RawRecord(2016, Padded("2    2016", 2016));
  const std::vector<Case> cases = {
      {"not a date",
       header + RawRecord(2016, Padded("13-45-1996oops", 2016)) + RawRecord(2016, Padded(Jan(3), 2016)),
       err::kTypeMismatch},
      {"no date at all", header + RawRecord(2016, Padded("", 2016)) + RawRecord(2016, Padded(Jan(3), 2016)),
       err::kTypeMismatch},
      {"length field beyond its record",
       header + RawRecord(2016, Jan(2), 2015) + RawRecord(2016, Padded(Jan(3), 2016)), err::kBadRecordLength},
      {"last entry cut short",
       header + RawRecord(2016, Padded(Jan(2), 2016)) + RawRecord(2016, Padded(Jan(3), 2016)).substr(0, 100),
       err::kInputPastEnd},
  };
  Diary({{Jan(1), "one"}});
  const std::string before = fx.bytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(transfer, c.transfer_bytes);
    // The error may come from reading the header or from the merge itself. Either way the diary
    // must stay the same and no merge file may be left.
    EXPECT_EQ(Merge().code(), c.code);
    EXPECT_EQ(fx.bytes(), before);
    EXPECT_FALSE(Exists(merge));
  }
}

// ---- Entries all newer than the diary's last: appended in place ----

struct Inode {
  ino_t ino = 0;
  bool operator==(const Inode&) const = default;
};
// A file written in place keeps its inode. A replacement is created while the old file still
// exists, so it has to have another one. That is how these tests tell an append from a merge.
Inode InodeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  return Inode{st.st_ino};
}

struct AppendCase {
  const char* name;
  Entries diary;
  Entries transfer;
  // 2016 like the diary's records, or 2416 in the cases whose text is too long for them.
  int transfer_record_length;
  bool in_place;                      // false: some entry is not newer, the whole merge runs
  std::vector<std::string> expected;  // entry contents after the import
  // The dates of entries left out because the diary's records cannot hold them.
  std::vector<std::string> lost;
};

class ImportAppend : public MergeTest, public ::testing::WithParamInterface<AppendCase> {};

TEST_P(ImportAppend, GivesWhatTheMergeGivesInPlaceOnlyWhenEveryEntryIsNewer) {
  const AppendCase& c = GetParam();
  Diary(c.diary);
  Transfer(c.transfer, c.transfer_record_length);
  // Taken before the import, for the comparison that tells which of the two ways was used.
  const Inode before = InodeOf(fx.path());
  std::vector<long> gauge;
  TransferHeader h;
  const Result<TransferHeader> read_header = ReadTransferHeader(fx.env, transfer);
  ASSERT_TRUE(read_header.ok());
  h = *read_header;
  ASSERT_TRUE(
      MergeTransfer(fx.env, source, transfer, h, merge, &outcome, [&](long v) { gauge.push_back(v); }).ok());
  // Both ways have to give the same contents, so the inode is the one thing here that shows which
  // was taken.
  EXPECT_EQ(InodeOf(fx.path()) == before, c.in_place);
  const std::vector<std::string> contents = Now();
  ASSERT_FALSE(contents.empty());
  EXPECT_EQ(DiaryHeader::Decode(contents[0]).EntryCount(), static_cast<int>(c.expected.size()));
  EXPECT_EQ(std::vector<std::string>(contents.begin() + 1, contents.end()), c.expected);
  EXPECT_EQ(outcome.entries, static_cast<int>(c.expected.size()));
  EXPECT_EQ(outcome.lost_dates, c.lost);
  EXPECT_EQ(outcome.duplicates, 0);
  EXPECT_EQ(contents[0].substr(5), TrimRightSpaces(DiaryHeader::Fresh(0, "", 250).Encode()).substr(5))
      << "other header fields kept";
  // The gauge ends where the merge's ends: every record written or left out,
  // and the header; it never runs past its maximum.
  ASSERT_FALSE(gauge.empty());
  // For NewerEntries that is four entries, none lost, and the header, which makes 5. For
  // EveryNewerEntryLost it is 1 + 1 + 1 = 3.
  EXPECT_EQ(gauge.back(), static_cast<long>(c.expected.size() + c.lost.size()) + 1);
  EXPECT_TRUE(std::is_sorted(gauge.begin(), gauge.end()));
  EXPECT_LT(gauge.back(),
            MergeGaugeMax(static_cast<int>(c.diary.size()), static_cast<int>(c.transfer.size())));
  const std::string bytes = fx.bytes();
  // A lost entry leaves no gap: the size is that of the header and the entries kept.
  EXPECT_EQ(bytes.size(), (c.expected.size() + 1) * 2016);
  EXPECT_EQ(LengthFields(bytes, 2016), std::vector<int>(c.expected.size() + 1, 2014));
  EXPECT_FALSE(Exists(merge));
}

INSTANTIATE_TEST_SUITE_P(Cases, ImportAppend,
                         ::testing::Values(AppendCase{"NewerEntries",
                                                      {{Jan(10), "ten"}, {Jan(11), "eleven"}},
                                                      {{Jan(12), "twelve"}, {Jan(20), "twenty"}},
                                                      2016,
                                                      true,
                                                      {Jan(10) + "ten", Jan(11) + "eleven",
                                                       Jan(12) + "twelve", Jan(20) + "twenty"},
                                                      {}},
                                           AppendCase{"IntoADiaryWithoutEntries",
                                                      {},
                                                      {{Jan(1), "one"}, {Jan(2), "two"}},
                                                      2016,
                                                      true,
                                                      {Jan(1) + "one", Jan(2) + "two"},
                                                      {}},
                                           AppendCase{
                                               "ANewerEntryTooLongIsLost",
                                               {{Jan(10), "ten"}},
                                               {{Jan(11), std::string(2100, 'x')}, {Jan(12), "twelve"}},
                                               RecordLength(300),
                                               true,
                                               {Jan(10) + "ten", Jan(12) + "twelve"},
                                               {Jan(11)}},
                                           AppendCase{"EveryNewerEntryLost",
                                                      {{Jan(10), "ten"}},
                                                      {{Jan(11), std::string(2100, 'x')}},
                                                      RecordLength(300),
                                                      true,
                                                      {Jan(10) + "ten"},
                                                      {Jan(11)}},
                                           AppendCase{"AnEntryBeforeTheLastIsMerged",
                                                      {{Jan(10), "ten"}, {Jan(20), "twenty"}},
                                                      {{Jan(15), "fifteen"}, {Jan(25), "twenty-five"}},
                                                      2016,
                                                      false,
                                                      {Jan(10) + "ten", Jan(15) + "fifteen",
                                                       Jan(20) + "twenty", Jan(25) + "twenty-five"},
                                                      {}},
                                           AppendCase{"NewerAfterASameDayIsMerged",
                                                      {{Jan(10), "ten"}},
                                                      {{Jan(10), "again"}, {Jan(15), "fifteen"}},
                                                      2016,
                                                      false,
                                                      {Jan(10) + "ten\r\n\r\nagain", Jan(15) + "fifteen"},
                                                      {}}),
                         ::qb::test::RowName());

TEST_F(MergeTest, NewerEntriesOutOfOrderAreRefusedAsTheMergeRefusesThemWithTheDiaryAsItWas) {
  Diary({{Jan(10), "ten"}});
  // Both dates are newer than the diary's last entry, which alone would allow an append, but they
  // run backwards among themselves. An append that looked at nothing but the diary's last date
  // would leave the diary out of order.
  Transfer({{Jan(20), "twenty"}, {Jan(15), "fifteen"}});
  const std::string before = fx.bytes();
  EXPECT_EQ(Merge().code(), err::kTypeMismatch);
  EXPECT_EQ(fx.bytes(), before);
  EXPECT_FALSE(Exists(merge));
}

TEST_F(MergeTest, NewerEntriesPast9999AreRefusedAsTooMany) {
  Entries diary, transfer;
  Date d{1970, 1, 1};
  // These 9998 entries are one short of the limit, and the two new ones would make 10000. The date
  // runs on from this loop into the next, so the new entries follow the diary's last day and
  // qualify for the append.
  for (int i = 0; i < 9998; ++i, d = NextDay(d)) diary.push_back({FormatDiaryDate(d), "x"});
  for (int i = 0; i < 2; ++i, d = NextDay(d)) transfer.push_back({FormatDiaryDate(d), "y"});
  // The smallest setting keeps a file of 9999 records at about 8 MB.
  Diary(diary, 100);
  Transfer(transfer, 816);
  const std::string before = fx.bytes();
  EXPECT_EQ(Merge().code(), kTooManyEntries);
  EXPECT_EQ(fx.bytes(), before);
}

TEST_F(MergeTest, NewRecordsThatCannotBeMadeDurableAreCutOffAgain) {
  Diary({{Jan(10), "ten"}});
  Transfer({{Jan(11), "eleven"}, {Jan(12), "twelve"}});
  const std::string before = fx.bytes();
  for (int fail : {1, 2}) {
    SCOPED_TRACE(fail == 1 ? "the records' write" : "their sync");
    // File and faults are set up afresh each time, so the failed write leaves no trace in the
    // round with the failed sync.
    WriteFile(fx.path(), before);
    fx.env.Reset();
    if (fail == 1) fx.env.FailNthWrite(1, err::kDiskFull);
    if (fail == 2) fx.env.FailNthSync(1);
    // The failed write gives back the code set for it. The sync fault is set without one and
    // reports a device error.
    EXPECT_EQ(Merge().code(), fail == 1 ? err::kDiskFull : err::kDeviceIO);
    EXPECT_EQ(fx.bytes(), before) << "the file is as it was, whole records only";
  }
}

TEST_F(MergeTest, AppendedRecordsAreSyncedBeforeTheHeaderCountsThem) {
  Diary({{Jan(10), "ten"}});
  Transfer({{Jan(11), "eleven"}, {Jan(12), "twelve"}});
  std::vector<std::string> ops;
  fx.env.SetOperationHook([&](const FaultEnv::Operation& op, size_t*) {
    // The offset is noted with each write, since it tells the entry records from the header at 0.
    if (op.kind == FaultEnv::Operation::kWrite) ops.push_back("write@" + std::to_string(op.offset));
    if (op.kind == FaultEnv::Operation::kSync) ops.push_back("sync");
    if (op.kind == FaultEnv::Operation::kRename) ops.push_back("rename");
    return Status::Ok();
  });
  ASSERT_TRUE(Merge().ok());
  // The diary has a header and one entry, so the new records start at 2 * 2016 = 4032 and go out
  // in one write. The header may follow only after their sync: written earlier, it could count
  // records that a power failure kept from the disk. No rename appears, because the file is
  // changed in place.
  EXPECT_EQ(ops, (std::vector<std::string>{"write@4032", "sync", "write@0", "sync"}));
}

TEST_F(MergeTest, RecordsPastTheCountAreWrittenOverAndAFailedAppendLeavesTheDiaryReadingAsBefore) {
  // An erased last entry stays past the count; the append writes over it.
  Diary({{Jan(10), "ten"}, {Jan(11), "erased"}});
  // The file keeps its three records, while source and the header rewritten below count one entry.
  source.entry_count = 1;
  std::string bytes = fx.bytes();
  {
    std::string stored;
    std::string header = DiaryHeader::Fresh(1, "", kDefaultWords).Encode();
    ASSERT_TRUE(EncodeRecord(kTestKey, header, 2016, &stored).ok());
    bytes.replace(0, 2016, RawRecord(2016, stored));
    WriteFile(fx.path(), bytes);
  }
  const std::string before = fx.bytes();
  Transfer({{Jan(12), "twelve"}});
  for (int fail = 1; fail <= 4; ++fail) {
    SCOPED_TRACE(fail);
    WriteFile(fx.path(), before);
    fx.env.Reset();
    // The records' write, their sync, the header's write, its sync.
    if (fail == 1) fx.env.FailNthWrite(1, err::kDiskFull);
    if (fail == 2) fx.env.FailNthSync(1);
    if (fail == 3) fx.env.FailNthWrite(2);
    if (fail == 4) fx.env.FailNthSync(2);
    EXPECT_FALSE(Merge().ok());
    const std::vector<std::string> c = Now();
    // A failed sync cannot take back a write that went through, so in the fourth round the header
    // already counts the new entry. In the first three it still counts one.
    EXPECT_EQ(DiaryHeader::Decode(c[0]).EntryCount(), fail == 4 ? 2 : 1)
        << "the count changes only with the header's write";
    EXPECT_EQ(c[1], Jan(10) + "ten");
    // Past the synced records, a failed header write leaves the new record
    // beyond the count: no reader counts it, and the next one writes over it.
    if (fail == 3) {
      // The record is complete and readable at its place; just the header does not count it yet.
      EXPECT_EQ(c[2], Jan(12) + "twelve");
    }
    EXPECT_FALSE(Exists(merge));
  }
  fx.env.Reset();
  WriteFile(fx.path(), before);
  ASSERT_TRUE(Merge().ok());
  const std::vector<std::string> c = Now();
  EXPECT_EQ(DiaryHeader::Decode(c[0]).EntryCount(), 2);
  // There are three records again and not four: the new entry has taken the place of the erased
  // one at offset 4032.
  EXPECT_EQ(c, (std::vector<std::string>{c[0], Jan(10) + "ten", Jan(12) + "twelve"}));
}

TEST(MergeAcrossInstallations, EntriesExportedUnderOneKeyReadUnderAnother) {
  DiaryFixture from;
  // Records of 2416 bytes on this side and of 816 on the other, so the import also changes the
  // record length.
  WriteFile(from.path(), DiaryBytes(kTestKey, 300, {{Jan(3), "Lunch with Ann at the harbour"}}));
  const std::string transfer = from.dir.subdir("floppy") + "/TempFile.mrg";
  ExportOutcome e;
  ASSERT_TRUE(ExportEntries(*Env::Default(), DiarySource{from.path(), RecordLength(300), 1, kTestKey},
                            Date{1996, 1, 1}, Date{1996, 1, 31}, transfer, &e)
                  .ok());

  // A key has twenty values. The transfer file between the two diaries is not scrambled, so
  // neither side needs the other's key.
  const ScrambleKeyValues other = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10};
  TempDir second;
  WriteFile(second.file("OTHER.QBJ"), DiaryBytes(other, 100, {{Jan(2), "Second installation"}}));
  TransferHeader h;
  const Result<TransferHeader> read_header = ReadTransferHeader(*Env::Default(), transfer);
  ASSERT_TRUE(read_header.ok());
  h = *read_header;
  EXPECT_EQ(h.record_length, RecordLength(300)) << "longer records than the diary's";
  MergeOutcome m;
  ASSERT_TRUE(MergeTransfer(*Env::Default(),
                            DiarySource{second.file("OTHER.QBJ"), RecordLength(100), 1, other}, transfer, h,
                            second.file("Merge.mrg"), &m)
                  .ok());
  const std::vector<std::string> c = Contents(other, second.file("OTHER.QBJ"), RecordLength(100));
  ASSERT_EQ(c.size(), 3u);
  // The entry reads back under the second diary's key and in its shorter records, so the merge has
  // scrambled it anew.
  EXPECT_EQ(c[2], Jan(3) + "Lunch with Ann at the harbour");
}

// ---- Reconfigure ----

TEST(MinimumWords, FollowsTheLongestStoredRecord) {
  // The result is the longest length divided by 8, plus 1, and at least 100: 799 / 8 + 1 = 100,
  // but 800 / 8 + 1 = 101. It is not held to an upper limit: 15000 gives 1876, one word more than
  // a record of 15016 bytes stands for.
  const std::pair<int, int> cases[] = {{0, 100},    {799, 100},    {800, 101},
                                       {2014, 252}, {14999, 1875}, {15000, 1876}};
  for (const auto& [longest, words] : cases) EXPECT_EQ(MinimumWordsFor(longest), words) << longest;
}

class ReconfigureTest : public ::testing::Test {
 protected:
  // Like the one in MergeTest, this can be called again in the middle of a test to start over.
  void Diary(const Entries& e, int words = kDefaultWords) {
    WriteFile(fx.path(), DiaryBytes(kTestKey, words, e));
    source = DiarySource{fx.path(), RecordLength(words), static_cast<int>(e.size()), kTestKey};
  }
  DiaryFixture fx;
  std::string temp = fx.dir.file("YouSeeMe.Not");
  DiarySource source;
};

TEST_F(ReconfigureTest, MeasuresTheHeaderAndEveryEntry) {
  Diary({});
  std::vector<int> seen;
  Result<int> longest = MeasureLongestRecord(fx.env, source, [&](int r) { seen.push_back(r); });
  ASSERT_TRUE(longest.ok());
  // The header is measured as record 1, so a diary without entries still has a length, and the
  // gauge moves once.
  EXPECT_EQ(*longest, kHeaderFixedLength);
  EXPECT_EQ(seen, std::vector<int>{1});

  Diary({{Jan(1), "short"}, {Jan(2), std::string(789, 'x')}, {Jan(3), "short"}});
  longest = MeasureLongestRecord(fx.env, source);
  ASSERT_TRUE(longest.ok());
  // 10 characters of date and 789 of text. The records are stored filled up to 2014 characters, so
  // what is measured is the content without its trailing spaces.
  EXPECT_EQ(*longest, 799);
  EXPECT_EQ(MinimumWordsFor(*longest), 100);
}

TEST_F(ReconfigureTest, RewritesTo300WordsKeepingEveryTextAndLeavesNoTemporaryFile) {
  const Entries e = {{Jan(1), "first\r\nline two"}, {Jan(2), std::string(1500, 'y')}, {Jan(3), "third"}};
  Diary(e);
  const std::vector<std::string> before = Contents(kTestKey, fx.path(), 2016);
  WriteFile(temp, std::string(100000, 'S'));  // left by an earlier failure
  std::vector<int> seen;
  ASSERT_TRUE(RewriteWithWords(fx.env, source, 300, temp, [&](int r) { seen.push_back(r); }).ok());
  const std::string bytes = fx.bytes();
  // 300 words make 300 * 8 + 16 = 2416 bytes a record, for the header and three entries. The stale
  // file of 100,000 bytes was far longer, so a part of it left standing would show in the size.
  EXPECT_EQ(bytes.size(), 2416u * 4);
  EXPECT_EQ(LengthFields(bytes, 2416), std::vector<int>(4, 2414));
  EXPECT_EQ(bytes.find('S'), std::string::npos);
  const std::vector<std::string> after = Contents(kTestKey, fx.path(), 2416);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(DiaryHeader::Decode(after[0]).Words(), 300) << "the new file names its own record length";
  // The words setting lies within the first 24 characters of the header. What follows them must be
  // the same as before.
  EXPECT_EQ(after[0].substr(24), before[0].substr(24));
  EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()),
            std::vector<std::string>(before.begin() + 1, before.end()));
  EXPECT_FALSE(Exists(temp));
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Names(fx.dir.path()), std::vector<std::string>{"TESTDIAR.QBJ"});
}

TEST_F(ReconfigureTest, ShrinksToTheSmallestSettingAndBytesKeepTheirPlaces) {
  Diary({{Jan(1), std::string(780, 'z')}}, 1875);
  // From 15016 bytes a record down to 816. The content has 10 + 780 = 790 characters and fits in
  // the 814 that remain.
  ASSERT_TRUE(RewriteWithWords(fx.env, source, 100, temp).ok());
  EXPECT_EQ(fx.bytes().size(), 816u * 2);
  EXPECT_EQ(Contents(kTestKey, fx.path(), 816)[1], Jan(1) + std::string(780, 'z'));
}

TEST_F(ReconfigureTest, ADamagedRecordStopsTheRewriteWithItsNumberAndTheDiaryStands) {
  struct Case {
    const char* name;
    // Each replacement is one whole record of 2016 bytes, so record 4 stays where it was.
    std::string record3;  // replaces record 3 of 4
    int code;
  };
  const std::vector<Case> cases = {
      {"length field beyond its record", RawRecord(2016, "abc", 2015), err::kBadRecordLength},
      {"a character the key cannot shift back", RawRecord(2016, Scrambled(Jan(2)) + "\xff\xff\xff"),
       err::kIllegalShift},
      {"too long for the new records", RawRecord(2016, std::string(1900, 'q')), err::kBadRecordLength},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Diary({{Jan(1), "one"}, {Jan(2), "two"}, {Jan(3), "three"}});
    std::string bytes = fx.bytes();
    // Record 3 begins at 2 * 2016, behind the header and the first entry.
    bytes.replace(2 * 2016, 2016, c.record3);
    WriteFile(fx.path(), bytes);
    // 200 words make records of 1616 bytes with room for 1614, so the 1900 characters of the third
    // case fit the old record but not the new one.
    const Status s = RewriteWithWords(fx.env, source, 200, temp);
    EXPECT_EQ(s.code(), c.code);
    EXPECT_NE(s.detail().find("record 3"), std::string::npos) << s.detail();
    EXPECT_EQ(fx.bytes(), bytes);
    EXPECT_FALSE(Exists(temp));
  }
  Diary({{Jan(1), "one"}});
  // Cuts the file 100 bytes into record 2. A record broken off like that must stop the rewrite, or
  // the new file would hold a shortened entry in place of the old one.
  WriteFile(fx.path(), fx.bytes().substr(0, 2016 + 100));
  const std::string cut = fx.bytes();
  source.entry_count = 2;
  EXPECT_EQ(RewriteWithWords(fx.env, source, 300, temp).code(), err::kInputPastEnd);
  EXPECT_EQ(fx.bytes(), cut);
}

// ---- Faults at every step of the two replacements ----

enum class Fault { kWrite, kSync, kRename, kFull, kOpen };

struct Replacement {
  const char* name;
  // Carries out the whole operation on the fixture's diary and returns its status. It is called
  // once per fault, so it has to make any other file it needs each time.
  std::function<Status(FaultEnv&, DiaryFixture&)> run;
};

// Runs `run` clean once to learn the new bytes and how many writes, syncs and
// renames it makes, then again with each one failing and with the disk full
// after every few kilobytes: the diary is the old bytes or the new ones.
void ProveNothingIsLost(const Replacement& op, const std::string& old_bytes) {
  DiaryFixture fx;
  WriteFile(fx.path(), old_bytes);
  fx.env.Reset();
  ASSERT_TRUE(op.run(fx.env, fx).ok());
  const std::string new_bytes = fx.bytes();
  // If the operation left the bytes alone, the old file and the new one could not be told apart
  // below.
  ASSERT_NE(new_bytes, old_bytes);
  // Indexed by Fault further down, so the order must stay that of its first three values: writes,
  // syncs, renames.
  const int totals[] = {fx.env.writes(), fx.env.syncs(), fx.env.renames()};
  // Taken after the undisturbed run, so that a directory the operation itself makes, such as
  // floppy, is among the names expected.
  const std::vector<std::string> names = Names(fx.dir.path());

  int tried = 0;
  for (Fault f : {Fault::kWrite, Fault::kSync, Fault::kRename, Fault::kFull, Fault::kOpen}) {
    // Opens are not counted by the fault layer; a pass opens at most four files.
    const int total = f == Fault::kFull   ? static_cast<int>(new_bytes.size() / 1500) + 1
                      : f == Fault::kOpen ? 4
                                          : totals[static_cast<int>(f)];
    // For a full disk the limits are 0, 1500, 3000 bytes and so on. The import's new diary has 5 *
    // 2016 = 10,080 bytes, which gives 10080 / 1500 + 1 = 7 rounds, the last of them with 9,000
    // bytes, still too few to finish.
    for (int n = 1; n <= total; ++n) {
      SCOPED_TRACE(std::string(op.name) + " fault " + std::to_string(static_cast<int>(f)) + " #" +
                   std::to_string(n));
      // The old diary goes back before the fault is set, so each round begins from the same bytes.
      WriteFile(fx.path(), old_bytes);
      fx.env.Reset();
      if (f == Fault::kWrite) fx.env.FailNthWrite(n, err::kDeviceIO);
      if (f == Fault::kSync) fx.env.FailNthSync(n, err::kDeviceIO);
      if (f == Fault::kRename) fx.env.FailNthRename(n, err::kDeviceIO);
      if (f == Fault::kFull) fx.env.DiskFullAfter(static_cast<uint64_t>(n - 1) * 1500);
      if (f == Fault::kOpen) fx.env.FailNthOpen(n, err::kPermissionDenied);
      const Status s = op.run(fx.env, fx);
      const std::string now = fx.bytes();
      EXPECT_TRUE(now == old_bytes || now == new_bytes) << "diary is neither the old nor the new file";
      // The last sync is the directory's, after the rename: the new file is in
      // place, and its failure is reported because the rename may not last.
      const bool directory_sync = f == Fault::kSync && n == totals[1];
      if (!s.ok() && directory_sync) {
        EXPECT_EQ(now, new_bytes) << "a failed directory sync leaves the new file in place";
      } else if (!s.ok()) {
        EXPECT_EQ(now, old_bytes) << "a reported failure leaves the old diary";
        if (f == Fault::kFull) {
          EXPECT_EQ(s.code(), err::kDiskFull);
        }
      } else {
        // A fault numbered beyond the opens the operation makes has no effect. The operation then
        // succeeds and must have put the new file in place.
        EXPECT_EQ(now, new_bytes);
      }
      EXPECT_EQ(Names(fx.dir.path()), names) << "no temporary file left";
      ++tried;
    }
  }
  // Keeps the test from passing if the counters came back as zero and hardly any fault was tried.
  EXPECT_GT(tried, 6);
}

TEST(ReplacementFaults, ImportLosesNothingWhereverItFails) {
  const std::string old_bytes =
      DiaryBytes(kTestKey, 250, {{Jan(10), "diary ten"}, {Jan(20), "diary twenty"}, {Jan(22), "more"}});
  ProveNothingIsLost({"import",
                      [](FaultEnv& env, DiaryFixture& fx) {
                        const std::string t = fx.dir.subdir("floppy") + "/TempFile.mrg";
                        // January 15th lies before the diary's last entry, so the import goes
                        // through a new file and a rename and not through the append in place,
                        // which changes the diary itself.
                        std::string bytes = RawRecord(2016, Padded("2    2016", 2016)) +
                                            RawRecord(2016, Padded(Jan(15) + "fifteen", 2016)) +
                                            RawRecord(2016, Padded(Jan(20) + "twenty too", 2016));
                        // Written without the fault layer, so the setup cannot fail; the faults
                        // meet only what is done through env.
                        WriteFile(t, bytes);
                        TransferHeader h;
                        // Read through env as well, so a fault on opening can already strike here,
                        // before the merge has begun.
                        const Result<TransferHeader> read_header = ReadTransferHeader(env, t);
                        Status s = read_header.status();
                        if (read_header.ok()) h = *read_header;
                        MergeOutcome m;
                        if (s.ok())
                          s = MergeTransfer(env, DiarySource{fx.path(), 2016, 3, kTestKey}, t, h,
                                            fx.dir.file("Merge.mrg"), &m);
                        return s;
                      }},
                     old_bytes);
}

TEST(ReplacementFaults, ReconfigureLosesNothingWhereverItFails) {
  const std::string old_bytes = DiaryBytes(
      kTestKey, 250, {{Jan(10), std::string(1200, 'a')}, {Jan(20), "diary twenty"}, {Jan(22), "more"}});
  ProveNothingIsLost({"reconfigure",
                      [](FaultEnv& env, DiaryFixture& fx) {
                        // Going from 250 to 300 words changes the length of each record, so the
                        // two files differ even in size: 4 * 2016 = 8,064 bytes against 4 * 2416 =
                        // 9,664.
                        return RewriteWithWords(env, DiarySource{fx.path(), 2016, 3, kTestKey}, 300,
                                                fx.dir.file("YouSeeMe.Not"));
                      }},
                     old_bytes);
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

// ---- Reconfiguring the open diary: file, registry and header together ----

class ReconfigureOpenDiaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.DiaryWithEntries({"first", "second", "third"});  // today is March 3rd, shown
    fx.s.CurrentDiary = 1;
    // The registry is written before the copies below are taken, so that a test can compare both
    // files with their state right before the reconfigure.
    ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
    diary_before = fx.bytes();
    registry_before = ReadFile(fx.s.RegistryPath());
  }
  // Decodes the registry file into a state of its own, so that a setting changed in memory alone
  // does not pass for a saved one.
  int RegistryWords() {
    OpenDiaryState read;
    EXPECT_TRUE(DecodeRegistry(ReadFile(fx.s.RegistryPath()), &read).ok());
    return read.Row(1).WordsSetting;
  }
  DiaryFixture fx;
  std::string diary_before, registry_before;
};

TEST_F(ReconfigureOpenDiaryTest, RecordsTheNewSettingInTheRegistryAndTheHeader) {
  // Both rounds work on the same diary: the second starts from the 300 words set by the first and
  // goes down to 120.
  for (bool next_day : {false, true}) {
    SCOPED_TRACE(next_day ? "today not written yet" : "today's entry shown");
    if (next_day) {
      fx.clock.SetToday(Mar(4));
      // With no record shown, the entry for the new day is looked up afresh. March 4th has none in
      // the file, so the count has to stay at 3 through the reconfigure.
      fx.s.RecordNumber = 0;
      ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
    }
    const int words = next_day ? 120 : 300;
    const Status done = fx.Report(ReconfigureOpenDiary(fx.s, fx.svc, words));
    ASSERT_TRUE(done.ok()) << done.detail();
    // The header and three entries make 4 * 2416 = 9,664 bytes at 300 words and 4 * 976 = 3,904 at
    // 120. A record for the unwritten day would show here.
    EXPECT_EQ(fx.bytes().size(), static_cast<size_t>(RecordLength(words)) * 4) << "no record past the count";
    EXPECT_EQ(fx.s.Row(1).WordsSetting, words);
    EXPECT_EQ(RegistryWords(), words);
    EXPECT_EQ(DiaryHeader::Decode(fx.Content(1)).Words(), words);
    EXPECT_EQ(fx.Content(2), "03-01-1996first");
    EXPECT_EQ(fx.Content(4), "03-03-1996third");
    EXPECT_EQ(fx.s.CurrentDiary, 1);
    EXPECT_EQ(fx.s.EntryCount, 3);
    EXPECT_FALSE(Exists(fx.dir.file("YouSeeMe.Not")));
  }
}

TEST_F(ReconfigureOpenDiaryTest, ARegistryReadOnlyInPartIsNeverRewrittenAndTheDiaryIsNotTouched) {
  fx.s.RegistryComplete = false;
  fx.messages.expect(data::msg::RegistryIncomplete());
  // The refusal has to come before any work on the diary: new records in the file with the old
  // setting left in the registry would not agree.
  EXPECT_EQ(fx.Report(ReconfigureOpenDiary(fx.s, fx.svc, 300)).code(), err::kRefused);
  fx.messages.verify();
  EXPECT_EQ(fx.bytes(), diary_before);
  EXPECT_EQ(ReadFile(fx.s.RegistryPath()), registry_before);
  EXPECT_EQ(fx.s.Row(1).WordsSetting, 250);
}

// The new file is in place when the registry refuses its rewrite: the
// reconfigure stands (the header names the setting, and the registry is
// written again at exit), and the failure it went past is still told.
TEST_F(ReconfigureOpenDiaryTest, ARegistryThatCannotBeRewrittenIsToldAndTheNewFileStands) {
  // The fault is tied to the registry's name, so the rename that puts the new diary in place goes
  // through.
  FailOn(fx.env, FaultEnv::Operation::kRename, std::string(kRegistryName), err::kPermissionDenied);
  fx.messages.expect(data::msg::RegistryNotWritable(err::kPermissionDenied));
  const Status done = fx.Report(ReconfigureOpenDiary(fx.s, fx.svc, 300));
  fx.messages.verify();
  // The status as a whole is Ok, since the diary was converted. The failure on the way is carried
  // in earlier(), where a caller has to look for it.
  EXPECT_TRUE(done.ok());
  ASSERT_EQ(done.earlier().size(), 1u);
  EXPECT_EQ(done.earlier()[0].outcome(), Outcome::kRegistryNotWritten);
  EXPECT_EQ(fx.s.BackupOnExit, 0);
  EXPECT_EQ(ReadFile(fx.s.RegistryPath()), registry_before);
  EXPECT_EQ(fx.s.Row(1).WordsSetting, 300);
  EXPECT_EQ(DiaryHeader::Decode(fx.Content(1)).Words(), 300);
  EXPECT_EQ(fx.s.CurrentDiary, 1) << "the diary stays open on its new records";
  EXPECT_EQ(fx.s.EntryText, "third");
}

TEST_F(ReconfigureOpenDiaryTest, AFullDiskLeavesDiaryRegistryAndSettingAsTheyWere) {
  // The four new records need 9,664 bytes, so 4,000 run out within the second, before the old
  // diary could be replaced.
  fx.env.DiskFullAfter(4000);
  EXPECT_EQ(fx.Report(ReconfigureOpenDiary(fx.s, fx.svc, 300)).code(), err::kDiskFull);
  EXPECT_EQ(fx.bytes(), diary_before);
  EXPECT_EQ(ReadFile(fx.s.RegistryPath()), registry_before);
  EXPECT_EQ(fx.s.Row(1).WordsSetting, 250);
  EXPECT_FALSE(Exists(fx.dir.file("YouSeeMe.Not")));
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

TEST(HeaderlessDiary, IsNeitherMergedNorRewritten) {
  DiaryFixture fx;
  // A diary whose record 1 holds an empty string, then one entry.
  std::string entry;
  ASSERT_TRUE(EncodeRecord(kTestKey, "01-10-1996ten", 2016, &entry).ok());
  // Record 1 has its full 2016 bytes but a string of length 0, so the entry is at its usual place
  // and just the header's content is absent.
  const std::string bytes = RawRecord(2016, "") + RawRecord(2016, entry);
  WriteFile(fx.path(), bytes);
  const DiarySource source{fx.path(), 2016, 1, kTestKey};
  const std::string transfer = fx.dir.subdir("floppy") + "/TempFile.mrg";
  // 9 + 2005 characters here and 11 + 2003 in the next record both come to 2014, the full length
  // of a transfer record.
  std::string t = RawRecord(2016, std::string("1    2016").append(2005, ' '));
  t += RawRecord(2016, std::string("01-11-1996x").append(2003, ' '));
  WriteFile(transfer, t);
  TransferHeader h;
  const Result<TransferHeader> read_header = ReadTransferHeader(fx.env, transfer);
  ASSERT_TRUE(read_header.ok());
  h = *read_header;
  MergeOutcome m;
  // January 11th is newer than the diary's one entry, so the append in place would be open to it.
  // Without a header there is no count to update, so the import has to fail before it writes
  // anything.
  EXPECT_EQ(MergeTransfer(fx.env, source, transfer, h, fx.dir.file("Merge.mrg"), &m).code(),
            err::kInputPastEnd);
  EXPECT_EQ(RewriteWithWords(fx.env, source, 300, fx.dir.file("YouSeeMe.Not")).code(), err::kInputPastEnd);
  // Both calls have run by now; neither may have changed a byte or left a working file behind.
  EXPECT_EQ(fx.bytes(), bytes);
  EXPECT_FALSE(Exists(fx.dir.file("Merge.mrg")));
  EXPECT_FALSE(Exists(fx.dir.file("YouSeeMe.Not")));
}

}  // namespace
}  // namespace qb::test
