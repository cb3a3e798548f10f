/*
 * Checks how diary entries are read and recorded, comparing the bytes on disk with the state
 * fields left behind. The diary is a run of records of L bytes: record 1 is the header and entry n
 * sits in record n + 1. ReadCurrentEntry is steered by s.RecordNumber: 0 picks the current day by
 * comparing the clock with the last entry's date, while another number reads that record directly.
 * A read leaves the shown record's number there, so tests put 0 back before asking for the current
 * day again. Expected messages are registered before the call that raises them.
 */
#include "data/entries.h"
#include "data/diary_header.h"

#include <gtest/gtest.h>

#include <functional>

#include "data/failure.h"
#include "data/messages.h"
#include "data_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

// ---- A new diary file ----

class NewDiaryFile : public ::testing::TestWithParam<int> {};

TEST_P(NewDiaryFile, IsOneRecordHoldingTheScrambledHeader) {
  DiaryFixture fx(GetParam(), "OPEN SESAME");
  fx.CreateDiary();
  const int L = fx.L();
  const std::string bytes = fx.bytes();
  ASSERT_EQ(bytes.size(), static_cast<size_t>(L));
  // The length field is two bytes, low byte first, and does not count itself, hence L - 2. The
  // casts keep a byte above 127 from being sign-extended and spoiling the OR.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8, L - 2);
  // The 99 header characters follow the length field at offsets 2 to 100, so the padding starts at
  // 101. That padding is plain spaces, not scrambled ones.
  EXPECT_EQ(bytes.substr(2, 99), Scrambled(DiaryHeader::Fresh(0, "OPEN SESAME", GetParam()).Encode()));
  EXPECT_EQ(bytes.substr(101), std::string(static_cast<size_t>(L - 101), ' '));
  EXPECT_EQ(fx.s.NewDiaryFile, 0);
  EXPECT_EQ(fx.s.RecordNumber, 2) << "the new diary shows a new entry for today";
  EXPECT_EQ(fx.s.EntryDate, "03-15-1996");
  // With no entry to take a date from, LastEntryDate is today's. Once entries exist it is the date
  // of the last one, as the next test shows.
  EXPECT_EQ(fx.s.LastEntryDate, "03-15-1996");
}

INSTANTIATE_TEST_SUITE_P(Words, NewDiaryFile, ::testing::Values(100, 250, 1875));

// ---- The current day ----

TEST(CurrentDay, TodaysEntryIsShownAndTheNextDayANewOne) {
  DiaryFixture fx;
  fx.CreateDiary();
  ASSERT_TRUE(fx.RecordText("Spring is coming."));
  EXPECT_EQ(fx.s.EntryCount, 1);
  EXPECT_EQ(fx.s.RecordNumber, 2) << "today's entry stays the shown one";
  EXPECT_EQ(fx.s.EntryText, "Spring is coming.");
  EXPECT_EQ(fx.Content(2), "03-15-1996Spring is coming.");

  fx.clock.SetToday(Mar(16));
  // Without this reset the read would take record 2 as an explicit choice and show yesterday's
  // entry again.
  fx.s.RecordNumber = 0;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  // One entry fills record 2, so the first free record is EntryCount + 2 = 3. When the last entry
  // is today's, the number is EntryCount + 1 instead.
  EXPECT_EQ(fx.s.RecordNumber, 3);
  EXPECT_EQ(fx.s.EntryDate, "03-16-1996");
  EXPECT_EQ(fx.s.EntryText, "");
  EXPECT_EQ(fx.s.LastEntryDate, "03-15-1996");

  ASSERT_TRUE(fx.RecordText("A second day."));
  EXPECT_EQ(fx.s.EntryCount, 2);
  EXPECT_EQ(fx.s.RecordNumber, 3);
  EXPECT_EQ(fx.Content(3), "03-16-1996A second day.");
  // The count is checked in the file as well as in the state, because the next opening takes it
  // from the header.
  EXPECT_EQ(DiaryHeader::Decode(fx.Content(1)).EntryCount(), 2);
}

TEST(CurrentDay, OpeningReadsTheHeaderAndTheLastRecordOnceWhateverTheDay) {
  DiaryFixture fx;
  fx.CreateDiary();
  ASSERT_TRUE(fx.RecordText("Spring is coming."));
  CountingEnv env;
  // The counting environment is put in only after the diary is set up, so creating and recording
  // do not enter the counts.
  fx.svc.env = &env;
  for (const Date today : {Mar(15), Mar(16)}) {
    fx.clock.SetToday(today);
    env.opens = env.reads = 0;
    fx.s.RecordNumber = 0;
    ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
    EXPECT_EQ(env.opens, 1);
    EXPECT_EQ(env.reads, 2) << "the header, then the last entry for its date and, today, its text";
  }
  // The loop ended on the 16th with a new, empty entry. Going back to the 15th shows that the text
  // is fetched again and the choice follows the clock.
  fx.clock.SetToday(Mar(15));
  fx.s.RecordNumber = 0;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.RecordNumber, 2);
  EXPECT_EQ(fx.s.EntryText, "Spring is coming.");
}

TEST(CurrentDay, RewritingTodaysEntryReplacesItsRecord) {
  DiaryFixture fx;
  fx.DiaryWithEntries({"one", "two"});
  // The helper leaves the last entry, record 3, as the current one. Recording therefore overwrites
  // it: the count stays 2 and the file stays at three records, header included.
  ASSERT_TRUE(fx.RecordText("two, longer now"));
  EXPECT_EQ(fx.s.EntryCount, 2);
  EXPECT_EQ(fx.Content(3), "03-02-1996two, longer now");
  EXPECT_EQ(fx.bytes().size(), static_cast<size_t>(3 * fx.L()));
}

TEST(CurrentDay, AnExplicitRecordIsReadWithoutTouchingFontOrBookmarks) {
  DiaryFixture fx;
  fx.DiaryWithEntries({"first", "second", "third"});
  // Font and bookmark count get values the header does not hold, so a read that took them from the
  // header would show up in the comparisons below.
  const EditorFont sentinel{"Sentinel", "7", false, false, false, false, 1};
  fx.s.Font = sentinel;
  fx.s.BookmarkCount = 7;
  fx.s.RecordNumber = 2;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.RecordNumber, 2);
  EXPECT_EQ(fx.s.EntryDate, "03-01-1996");
  EXPECT_EQ(fx.s.EntryText, "first");
  EXPECT_EQ(fx.s.Font, sentinel);
  EXPECT_EQ(fx.s.BookmarkCount, 7);
}

TEST(CurrentDay, HeaderFontAndBookmarksAreTakenForTheCurrentDay) {
  DiaryFixture fx;
  fx.DiaryWithEntries({"first", "second"});
  std::string header = fx.Content(1);
  EditorFont font{"Courier New", "12", true, true, false, false, 255};
  header = DiaryHeader::Decode(header).SetFont(font).Encode();
  // A bookmark takes 25 characters after the header's fixed fields: the name padded to 20, then
  // the record number right-aligned in 5. "Birthday" has 8 letters and so needs 12 spaces.
  header += std::string("Birthday") + std::string(12, ' ') + "    2";
  header += std::string("Trip") + std::string(16, ' ') + "    3";
  std::string file = fx.bytes();
  // The new header is exactly one record long, so the entries behind it keep their offsets.
  file.replace(0, static_cast<size_t>(fx.L()), EncodedRecord(fx.L(), header));
  WriteFile(fx.path(), file);

  fx.s.BookmarkCount = 0;
  fx.s.RecordNumber = 0;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.Font, font);
  ASSERT_EQ(fx.s.BookmarkCount, 2);
  EXPECT_EQ(fx.s.Bookmarks[0].Name, "Birthday");
  EXPECT_EQ(fx.s.Bookmarks[1].RecordNumber, "3");

  // Recording keeps everything from position 25 on.
  ASSERT_TRUE(fx.RecordText("second, again"));
  // Offset 24 is position 25 counted from one. Font and bookmarks lie beyond it, so recording an
  // entry must carry them over from the old header, not write a fresh one.
  EXPECT_EQ(fx.Content(1).substr(24), header.substr(24));
}

TEST(CurrentDay, ARecordWithAShorterLengthFieldReadsOnlyThatMany) {
  DiaryFixture fx(100);
  fx.DiaryWithEntries({"first", "second"});
  // Another writer stored record 2 as a short string; what follows it in the
  // record is meaningless and must not be read.
  std::string file = fx.bytes();
  // The content is 15 characters, 10 for the date and 5 for the text, and the rest of the record
  // is filled with 0x7F. A reader that ignored the length field would return that filler, which
  // trimming spaces would not remove.
  const std::string shorter = RawRecord(fx.L(), Scrambled("03-01-1996short"), -1, '\x7F');
  file.replace(static_cast<size_t>(fx.L()), static_cast<size_t>(fx.L()), shorter);
  WriteFile(fx.path(), file);
  fx.s.RecordNumber = 2;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.EntryDate, "03-01-1996");
  EXPECT_EQ(fx.s.EntryText, "short");
}

TEST(CurrentDay, EntryTextIsStoredWithoutTrailingSpaces) {
  DiaryFixture fx;
  fx.CreateDiary();
  ASSERT_TRUE(fx.RecordText("  indented line   \r\n  "));
  // Only spaces at the very end go. The three before the line break stay, since trimming stops at
  // the first character that is not a space.
  EXPECT_EQ(fx.Content(2), "03-15-1996  indented line   \r\n");
  EXPECT_EQ(fx.s.EntryText, "  indented line   \r\n");
}

TEST(CurrentDay, AMissingDiaryFileReadsAsEmptyAndIsNotCreated) {
  DiaryFixture fx;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.EntryCount, 0);
  EXPECT_EQ(fx.s.RecordNumber, 2);
  EXPECT_EQ(fx.s.Font, EditorFont{});
  EXPECT_FALSE(Exists(fx.path()));
}

TEST(CurrentDay, AnEmptyDiaryFileReadsAsADiaryWithoutEntries) {
  DiaryFixture fx;
  WriteFile(fx.path(), "");
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.EntryCount, 0);
  EXPECT_EQ(fx.s.RecordNumber, 2);
  // Reading must not write a header into the empty file. Zero bytes count as no entries, whereas a
  // file cut inside its header is a failure.
  EXPECT_EQ(fx.bytes(), "");
}

// ---- Password code ----

TEST(PasswordCode, AHeaderThatDiffersFromTheRegistryRefusesTheDiary) {
  DiaryFixture fx(250, "ROSE");
  fx.CreateDiary();
  // The file still carries ROSE from its creation, so only the registry side changes here.
  fx.s.Row(1).PasswordCode = "TULIP";
  fx.s.BackupOnExit = 1;
  fx.messages.expect(data::msg::PasswordCodeMismatch());
  fx.s.RecordNumber = 0;
  EXPECT_FALSE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  // A refusal leaves no diary current and clears the entry fields, so nothing of the refused diary
  // stays in the state.
  EXPECT_EQ(fx.s.CurrentDiary, 0);
  EXPECT_EQ(fx.s.EntryCount, 0);
  EXPECT_EQ(fx.s.RecordNumber, 0);
  EXPECT_EQ(fx.s.EntryText, "");
  EXPECT_EQ(fx.s.BackupOnExit, 1) << "a refused password is not a file failure";
}

TEST(PasswordCode, AMissingFileHasAnEmptyCode) {
  DiaryFixture fx(250, "ROSE");
  // With no file there is no header, and its code counts as empty. That differs from ROSE, so the
  // diary is refused instead of being shown as new.
  fx.messages.expect(data::msg::PasswordCodeMismatch());
  EXPECT_FALSE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_FALSE(Exists(fx.path()));
}

// ---- Characters that scramble to a space at the end ----

class TrailingScrambledSpace : public ::testing::TestWithParam<size_t> {};

TEST_P(TrailingScrambledSpace, RoundTripsThroughTheDiary) {
  DiaryFixture fx(100);
  fx.CreateDiary();
  const size_t n = GetParam();  // length of the content, date included
  // The date takes 10 characters and the pushed one is the last, which leaves n - 11 for filling.
  // With n = 11 the text is that single character.
  std::string text(n - 11, 'q');
  // Scrambling depends on the position, so the character is chosen for its zero-based index in the
  // whole content, date included: n - 1.
  text.push_back(ScramblesToSpace(n - 1));
  ASSERT_TRUE(fx.RecordText(text));
  EXPECT_EQ(fx.s.EntryText, text);
  fx.s.RecordNumber = 2;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.EntryText, text);
}

INSTANTIATE_TEST_SUITE_P(Lengths, TrailingScrambledSpace, ::testing::Values(11, 21, 22, 100, 813));

TEST(TrailingScrambledSpace, FilesWrittenWithoutTheGuardStillRead) {
  DiaryFixture fx(100);
  fx.CreateDiary();
  // A file written without the guard: the scrambled text padded with
  // spaces, nothing more. Its last character is lost to the trim, since the
  // reader cannot tell it from the padding.
  std::string content = "03-14-1996Hello";
  content.push_back(ScramblesToSpace(content.size()));
  std::string scrambled = Scrambled(content);
  // Makes sure the case is really set up: the last scrambled character must look like padding, or
  // the test would prove nothing.
  ASSERT_EQ(scrambled.back(), ' ');
  std::string header = DiaryHeader::Fresh(1, "", 100).Encode();
  std::string file =
      EncodedRecord(fx.L(), header) + RawRecord(fx.L(), scrambled + std::string(100, ' '), 814);
  WriteFile(fx.path(), file);

  fx.s.RecordNumber = 0;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.LastEntryDate, "03-14-1996");
  // The only entry is from the 14th and today is the 15th, so a new entry is offered in record 1 +
  // 2 = 3. The old one has to be read by its number.
  EXPECT_EQ(fx.s.RecordNumber, 3);
  fx.s.RecordNumber = 2;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.EntryDate, "03-14-1996");
  EXPECT_EQ(fx.s.EntryText, "Hello");
}

TEST(TrailingScrambledSpace, AnEntryThatFillsItsRecordAndNeedsTheGuardIsRefused) {
  DiaryFixture fx(100);
  fx.DiaryWithEntries({"earlier"});
  const std::string before = fx.bytes();
  // Length field and date take 12 bytes of the record, so a full text has L - 12 characters: L -
  // 13 fillers and the chosen one, whose index in the content is L - 3. No room is left for a
  // guard behind it.
  std::string text(RecordLength(100) - 13, 'q');
  text.push_back(ScramblesToSpace(RecordLength(100) - 3));
  ASSERT_EQ(text.size(), static_cast<size_t>(EditorMaxLength(100)));
  fx.messages.expect(data::msg::EntryTooLong());
  EXPECT_FALSE(fx.RecordText(text));
  // The refusal comes before anything is written, and the typed text stays in the state, so the
  // user can shorten it and record again.
  EXPECT_EQ(fx.bytes(), before);
  EXPECT_EQ(fx.s.CurrentDiary, 1) << "the diary stays open";
  EXPECT_EQ(fx.s.EntryText, text);
}

// ---- The entry count limit ----

// A diary of `count` entries, sparse: the header and the last entry, dated
// the day before the fixture's today.
void SparseDiary(DiaryFixture& fx, int count) {
  // A failed ASSERT in this helper only leaves the helper, not the calling test, which then runs
  // on with an incomplete diary.
  std::string header = DiaryHeader::Fresh(count, "", fx.s.Row(1).WordsSetting).Encode();
  std::unique_ptr<DiaryFile> f;
  ASSERT_TRUE(DiaryFile::Open(*Env::Default(), fx.path(), fx.L(), OpenMode::kReadWriteCreate, &f).ok());
  std::string stored;
  ASSERT_TRUE(EncodeRecord(kTestKey, header, fx.L(), &stored).ok());
  ASSERT_TRUE(f->WriteString(1, stored).ok());
  ASSERT_TRUE(EncodeRecord(kTestKey, "03-14-1996the last one", fx.L(), &stored).ok());
  // Entry number count lies in record count + 1, so 9998 entries end in record 9999. The records
  // between are not written, which works because opening reads just the header and the last entry.
  ASSERT_TRUE(f->WriteString(count + 1, stored).ok());
}

TEST(EntryCountLimit, The9999thEntryFitsAndThe10000thIsRefused) {
  DiaryFixture fx(100);
  SparseDiary(fx, 9998);
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.RecordNumber, 9998 + 2);
  ASSERT_TRUE(fx.RecordText("number 9999"));
  EXPECT_EQ(fx.s.EntryCount, 9999);
  EXPECT_EQ(fx.Content(1).substr(0, 5), " 9999");
  EXPECT_EQ(fx.Content(10000), "03-15-1996number 9999");

  fx.clock.SetToday(Mar(16));
  fx.s.RecordNumber = 0;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  // The diary is full, yet the read still offers record 9999 + 2. The limit is enforced when
  // recording, not when showing a new entry.
  EXPECT_EQ(fx.s.RecordNumber, 10001);
  const std::string before = fx.bytes();
  fx.messages.expect(data::msg::DiaryFull());
  EXPECT_FALSE(fx.RecordText("number 10000"));
  EXPECT_EQ(fx.bytes(), before);
  EXPECT_EQ(fx.s.CurrentDiary, 1) << "the diary stays open";
  EXPECT_EQ(fx.s.EntryCount, 9999);
  EXPECT_EQ(fx.s.RecordNumber, 10001);
  EXPECT_EQ(fx.s.EntryText, "number 10000");

  // Today's entry of a full diary can still be changed.
  fx.clock.SetToday(Mar(15));
  // On the 15th the last entry is today's, so record 10000 is chosen and rewritten. The count does
  // not grow, and the limit does not apply.
  fx.s.RecordNumber = 0;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  ASSERT_TRUE(fx.RecordText("number 9999, changed"));
  EXPECT_EQ(fx.Content(10000), "03-15-1996number 9999, changed");
}

// ---- The gauge ----

TEST(EncryptionGauge, LongEntriesShowItWhileReadingAndWriting) {
  DiaryFixture fx;
  fx.s.GaugeThresholdWords = 2;  // longer than 16 characters
  fx.CreateDiary();
  EXPECT_TRUE(fx.view.labels.empty()) << "a header alone shows no gauge";

  const std::string text(100, 'g');
  fx.entryGauge.painted_values.clear();
  ASSERT_TRUE(fx.RecordText(text));
  EXPECT_EQ(fx.view.labels, std::vector<bool>{true});
  EXPECT_FALSE(fx.entryGauge.visible()) << "hidden again after writing";
  EXPECT_FALSE(fx.entryGauge.painted_values.empty()) << "the scramble paints its gauge";

  fx.view.labels.clear();
  // The gauge is set to values the read cannot leave by chance, so the maximum of 110 below must
  // come from this read: 10 characters of date plus 100 of text.
  fx.entryGauge.setMax(1);
  fx.entryGauge.value_sets = 0;
  fx.entryGauge.painted_values.clear();
  fx.s.RecordNumber = 2;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.view.labels, std::vector<bool>{true});
  EXPECT_TRUE(fx.entryGauge.visible()) << "the window's refresh hides it";
  EXPECT_EQ(fx.entryGauge.max(), 110);
  EXPECT_EQ(fx.entryGauge.value(), 110);
  EXPECT_EQ(fx.entryGauge.painted_values.size(), 5u);
}

TEST(EncryptionGauge, ShortEntriesAndAZeroThresholdShowNone) {
  // Zero switches the gauge off instead of showing it for everything. At 8 characters a word, 500
  // words are 4000 characters, well above the 1010 stored here.
  for (int threshold : {0, 500}) {
    DiaryFixture fx;
    fx.s.GaugeThresholdWords = threshold;
    fx.CreateDiary();
    ASSERT_TRUE(fx.RecordText(std::string(1000, 'g')));
    fx.s.RecordNumber = 2;
    ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
    EXPECT_TRUE(fx.view.labels.empty()) << threshold;
    EXPECT_EQ(fx.entryGauge.value_sets, 0) << threshold;
  }
}

// ---- Damaged diary files ----

struct DamagedDiary {
  const char* name;
  std::function<void(DiaryFixture&, std::string& file)> damage;
  int record;  // RecordNumber to read with
  int code;
};

class DamagedDiaries : public ::testing::TestWithParam<DamagedDiary> {};

TEST_P(DamagedDiaries, AreReportedWithTheirNumberAndCloseTheDiary) {
  DiaryFixture fx(100);
  fx.DiaryWithEntries({"one", "two", "three"});
  std::string file = fx.bytes();
  GetParam().damage(fx, file);
  WriteFile(fx.path(), file);
  fx.s.BackupOnExit = 1;
  fx.messages.expect(data::msg::DataFileFailure(GetParam().code));
  fx.s.RecordNumber = GetParam().record;
  EXPECT_FALSE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.CurrentDiary, 0);
  EXPECT_EQ(fx.s.EntryCount, 0);
  EXPECT_EQ(fx.s.RecordNumber, 0);
  EXPECT_EQ(fx.s.EntryText, "");
  // Unlike a refused password, a file failure also switches the backup on exit off.
  EXPECT_EQ(fx.s.BackupOnExit, 0);
}

// Replaces the header record by one whose count is the given text. Going through SetText allows
// counts that are not numbers, such as "x3" or blanks, while the record stays correctly scrambled
// and L bytes long.
void SetHeaderCount(DiaryFixture& fx, std::string& file, const std::string& count) {
  std::string header = DiaryHeader::Fresh(0, "", 100).Encode();
  header = DiaryHeader::Decode(header).SetText(header::kEntryCount, count).Encode();
  file.replace(0, static_cast<size_t>(fx.L()), EncodedRecord(fx.L(), header));
}

// The undamaged file is four records long, with the third entry starting at 3 * L. Cutting there
// removes it whole, and cutting 40 bytes later leaves a stump. The header still says 3 in both
// cases, so the read runs past the end.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedDiaries,
    ::testing::Values(
        DamagedDiary{"LastEntryCutShort", [](DiaryFixture& fx, std::string& f) { f.resize(3 * fx.L() + 40); },
                     0, err::kInputPastEnd},
        DamagedDiary{"LastEntryMissing", [](DiaryFixture& fx, std::string& f) { f.resize(3 * fx.L()); }, 0,
                     err::kInputPastEnd},
        DamagedDiary{"LengthFieldBeyondTheRecord",
                     [](DiaryFixture& fx, std::string& f) {
                       // Offset L is the low byte of record 2's length field. With the next byte
                       // it gives 0x7FFF = 32767, far more than the record holds.
                       f[static_cast<size_t>(fx.L())] = '\xFF';
                       f[static_cast<size_t>(fx.L()) + 1] = '\x7F';
                     },
                     2, err::kBadRecordLength},
        DamagedDiary{"CountTheFileCannotHold",
                     [](DiaryFixture& fx, std::string& f) { SetHeaderCount(fx, f, " 9999"); }, 0,
                     err::kInputPastEnd},
        DamagedDiary{"NegativeCount", [](DiaryFixture& fx, std::string& f) { SetHeaderCount(fx, f, "-3"); },
                     0, err::kInputPastEnd},
        DamagedDiary{"HeaderCutShort", [](DiaryFixture&, std::string& f) { f.resize(50); }, 0,
                     err::kInputPastEnd},
        // Read as 0, these would show an empty diary whose next entry is
        // written over the first one.
        DamagedDiary{"CountNotANumber", [](DiaryFixture& fx, std::string& f) { SetHeaderCount(fx, f, "x3"); },
                     0, err::kInputPastEnd},
        DamagedDiary{"CountBlank", [](DiaryFixture& fx, std::string& f) { SetHeaderCount(fx, f, "     "); },
                     0, err::kInputPastEnd},
        DamagedDiary{"HeaderStringShorterThanItsFields",
                     [](DiaryFixture&, std::string& f) {
                       f[0] = 30;  // length field: the header string ends inside the font name
                       f[1] = 0;
                     },
                     0, err::kInputPastEnd},
        DamagedDiary{"HeaderStringEmpty",
                     [](DiaryFixture&, std::string& f) {
                       // The file keeps its full size, but the header string has length 0. This
                       // must fail, unlike a file of zero bytes, which reads as a diary without
                       // entries.
                       f[0] = 0;
                       f[1] = 0;
                     },
                     0, err::kInputPastEnd},
        DamagedDiary{"CodeThatUnscramblesAbove255",
                     [](DiaryFixture& fx, std::string& f) {
                       // The offset skips record 1, the two length bytes and one character. 0xFA
                       // is 250, and with the key value 7 it comes to 257, which no single byte
                       // can hold.
                       f[static_cast<size_t>(fx.L()) + 2 + 1] = '\xFA';  // second character, key value 7
                     },
                     2, err::kIllegalShift}),
    ::qb::test::RowName());

TEST(DataFileFailure, ReportShowsTheNumberSwitchesBackUpOffAndClosesTheDiary) {
  DiaryFixture fx;
  fx.s.EntryCount = 4;
  fx.s.RecordNumber = 3;
  fx.s.EntryText = "text";
  // The title is spelled out here, with its two spaces before the number, so the comparison does
  // not rest on the catalogue function alone.
  fx.messages.expect(Message{data::msg::DataFileFailure(57).text, "Error  57", Icon::Stop, ButtonSet::Ok});
  EXPECT_EQ(fx.Report(DiaryFileFailed(fx.s, Status::Error(57))).outcome(), Outcome::kDiaryFileFailed);
  EXPECT_EQ(fx.s.BackupOnExit, 0);
  EXPECT_EQ(fx.s.CurrentDiary, 0);
  EXPECT_EQ(fx.s.EntryCount, 0);
  EXPECT_EQ(fx.s.RecordNumber, 0);
  EXPECT_EQ(fx.s.EntryText, "");
}

TEST(DataFileFailure, TheDiaryOpensAgainAfterAReport) {
  DiaryFixture fx;
  fx.DiaryWithEntries({"kept"});
  fx.messages.expect(data::msg::DataFileFailure(err::kBadRecordNumber));
  fx.s.RecordNumber = -4;
  EXPECT_FALSE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  // The failure left no diary current, so it has to be selected again before the next read.
  // RecordNumber 0 then finds the entry, as the clock still stands on its day.
  fx.s.CurrentDiary = 1;
  fx.s.RecordNumber = 0;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.EntryText, "kept");
}

}  // namespace
}  // namespace qb::test
