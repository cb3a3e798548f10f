// The file rules of the administration windows: passwords, the header
// rewrite after a name or password change, removing a registry row, the
// information view's facts and the key disk.

#include "data/diary_admin.h"
#include "data/diary_header.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "data/diary_info.h"
#include "data/key_disk.h"
#include "data/messages.h"
#include "data/password.h"
#include "data/registry.h"
#include "data_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// ---- a name/password change cut short ----

// A change from "OLD" to "NEW" made, then undone in one of the two files as
// a power cut between them would leave it. The next opening reads the
// registry from the disk, as a fresh start does.
struct CutShortCase {
  const char* label;
  // Each of the first two says whether that file keeps its changed contents or is put back as it
  // was. The third says whether the change note is still there at the next opening.
  bool registry_new, header_new, note_kept;
  bool opens;
  // Read after the opening, which may itself have rewritten the header to settle the disagreement.
  const char* header_code;  // afterwards
};

class CutShortChangeTest : public ::testing::TestWithParam<CutShortCase> {};

TEST_P(CutShortChangeTest, OpensOnlyWhenTheNoteNamesBothCodes) {
  const CutShortCase& c = GetParam();
  DiaryFixture fx{kDefaultWords, "OLD"};
  fx.DiaryWithEntries({"first day", "second day"});
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  // Both files are saved whole before the change, so that either can be put back alone.
  const std::string old_registry = ReadFile(fx.s.RegistryPath()), old_diary = fx.bytes();
  ASSERT_TRUE(fx.Report(ChangeOwnerAndPassword(fx.s, fx.svc, "Jo New", "NEW")).changed);
  EXPECT_FALSE(Exists(ChangeNotePath(fx.s, 1))) << "a finished change leaves no note";
  // A power cut before the note was removed leaves it, and one of the files
  // perhaps as it was.
  if (c.note_kept) WriteFile(ChangeNotePath(fx.s, 1), ChangeNote("OLD", "NEW"));
  // Putting one old file back makes the two codes disagree: one file says OLD and the other NEW.
  // With both flags true nothing is put back, and only the note can remain.
  if (!c.registry_new) WriteFile(fx.s.RegistryPath(), old_registry);
  if (!c.header_new) WriteFile(fx.path(), old_diary);

  // The fixture's own state already holds the new code in memory. A fresh state has to take it
  // from the registry file, so what is on the disk decides.
  OpenDiaryState s;
  s.AppPath = fx.s.AppPath;
  ASSERT_EQ(fx.Report(ReadRegistry(s, fx.svc)), RegistryLoad::kRead);
  s.CurrentDiary = 1;
  // Record number 0 asks for the opening of a diary: the header is read and checked, and the
  // latest entry becomes the shown one.
  s.RecordNumber = 0;
  // The messages are compared below through shown() and not scripted beforehand, because only one
  // of the cases has any.
  fx.messages.setLenient(true);
  EXPECT_EQ(fx.Report(ReadCurrentEntry(s, fx.svc)).ok(), c.opens);
  if (c.opens) {
    EXPECT_TRUE(fx.messages.shown().empty());
    EXPECT_EQ(s.EntryCount, 2) << "every entry is reachable";
    EXPECT_EQ(s.EntryText, "second day");
  } else {
    EXPECT_EQ(fx.messages.shown(), std::vector<Message>{data::msg::PasswordCodeMismatch()});
  }
  EXPECT_EQ(DiaryHeader::Decode(fx.Content(1)).PasswordCode(), c.header_code);
  // The last entry is read from the file itself, so settling the codes must leave the entries
  // alone in the refused case too.
  EXPECT_EQ(fx.Content(3), "03-02-1996second day");
}

// The registry's code wins when the note names both codes. In the first case the registry says OLD
// and the header NEW, and the header is taken back to OLD. In the second the header moves from OLD
// to NEW. In the last the codes differ with no note to explain it, so opening is refused and the
// header keeps NEW.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutShortChangeTest,
    ::testing::Values(
        CutShortCase{"header_new_registry_old_takes_the_old_code_back", false, true, true, true, "OLD"},
        CutShortCase{"registry_new_header_old_takes_the_new_code", true, false, true, true, "NEW"},
        CutShortCase{"both_new_opens_as_changed", true, true, true, true, "NEW"},
        CutShortCase{"without_the_note_a_disagreement_is_a_damaged_file", false, true, false, false, "NEW"}),
    RowName());

TEST(CutShortChange, ANoteOfAnotherChangeDoesNotExcuseADisagreement) {
  DiaryFixture fx{kDefaultWords, "OLD"};
  fx.DiaryWithEntries({"first day"});
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  ASSERT_TRUE(fx.Report(ChangeOwnerAndPassword(fx.s, fx.svc, "Jo New", "NEW")).changed);
  std::string previous;
  // Only the header gets this third code. The registry still says NEW, so the two disagree in a
  // way that the change from OLD to NEW cannot explain.
  ASSERT_TRUE(RewriteHeaderCode(fx.env, fx.path(), kDefaultWords, kTestKey, 1, "OTHER", &previous).ok());

  fx.s.RecordNumber = 0;
  fx.messages.expect(data::msg::PasswordCodeMismatch());
  EXPECT_FALSE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  fx.messages.verify();
  EXPECT_EQ(DiaryHeader::Decode(fx.Content(1)).PasswordCode(), "OTHER")
      << "nothing is written over a damaged header";
}

// A registry rewrite whose rename lands but whose directory cannot be
// synced is a failure, shown, with the new file in place. The change is
// taken back when the old registry can be put back, and stands whole when
// it cannot: either way header, registry file and memory agree on one code.
struct RegistryRollbackCase {
  const char* label;
  // Decides whether the second rename onto the registry, the one that puts the old contents back,
  // succeeds.
  bool old_registry_goes_back;
  const char* owner;  // afterwards, everywhere
  const char* code;
};

class RegistryRollbackTest : public ::testing::TestWithParam<RegistryRollbackCase> {};

TEST_P(RegistryRollbackTest, HeaderRegistryAndMemoryAgreeAfterAFailedRegistryWrite) {
  const RegistryRollbackCase& c = GetParam();
  DiaryFixture fx{kDefaultWords, "OLD"};
  fx.DiaryWithEntries({"first day"});
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  const std::string registry = fx.s.RegistryPath();
  // The first rename onto the registry brings the new contents and the second tries to bring the
  // old ones back. Renames onto other paths are not counted.
  int registry_renames = 0;
  bool sync_after_rename_fails = false;
  fx.env.SetOperationHook([&](const FaultEnv::Operation& op, size_t*) {
    if (op.kind == FaultEnv::Operation::kRename && op.to == registry) {
      if (++registry_renames == 2 && !c.old_registry_goes_back)
        return Status::Error(err::kDeviceIO, "the old registry is not put back");
      // Armed by the first rename only. If the old registry goes back, its own rename is the
      // second one and its directory sync is allowed to succeed.
      sync_after_rename_fails = registry_renames == 1;
    } else if (op.kind == FaultEnv::Operation::kSyncDirectory && sync_after_rename_fails) {
      // Disarmed after one failure, so that later directory syncs, those of the undoing included,
      // go through.
      sync_after_rename_fails = false;
      return Status::Error(err::kDeviceIO, "the directory does not keep the rename");
    }
    return Status::Ok();
  });
  fx.messages.expect(data::msg::RegistryNotWritable(err::kDeviceIO));

  const OwnerChange change = fx.Report(ChangeOwnerAndPassword(fx.s, fx.svc, "Jo New", "NEW"));

  fx.messages.verify();
  EXPECT_EQ(registry_renames, 2) << "the old registry was tried";
  // A change counts as made exactly when it could not be taken back, although the registry write
  // reported a failure in both cases.
  EXPECT_EQ(change.changed, !c.old_registry_goes_back);
  EXPECT_TRUE(change.diary_failure.ok()) << change.diary_failure.detail();
  EXPECT_EQ(fx.s.Row(1).OwnerName, c.owner);
  EXPECT_EQ(fx.s.Row(1).PasswordCode, c.code);
  EXPECT_EQ(DiaryHeader::Decode(fx.Content(1)).PasswordCode(), c.code);
  // A second state read from the disk shows what the registry file holds, apart from what memory
  // says.
  OpenDiaryState disk;
  disk.AppPath = fx.s.AppPath;
  ASSERT_EQ(fx.Report(ReadRegistry(disk, fx.svc)), RegistryLoad::kRead);
  EXPECT_EQ(disk.Row(1).OwnerName, c.owner);
  EXPECT_EQ(disk.Row(1).PasswordCode, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryRollbackTest,
    ::testing::Values(RegistryRollbackCase{"the_old_registry_goes_back", true, "Jo Tester", "OLD"},
                      RegistryRollbackCase{"the_new_registry_stays", false, "Jo New", "NEW"}),
    RowName());

// ---- header rewrite ----

class HeaderRewriteTest : public ::testing::Test {
 protected:
  // A diary of three entries whose header carries a font and two bookmarks.
  void SetUp() override {
    header_ = DiaryHeader::Fresh(3, "OLD CODE", 100).Encode();
    EditorFont font;
    font.Name = "Courier New";
    font.Size = "12";
    font.Bold = true;
    // Decoding and encoding again puts the font into its place in the header without this test
    // knowing where that place is.
    header_ = DiaryHeader::Decode(header_).SetFont(font).Encode();
    // Each bookmark is a name padded to 20 characters and five digits, added after the part that
    // Encode writes.
    header_ += std::string("Birthday            ") + "00003" + std::string("Trip                ") + "00004";
    fx.s.Row(1).WordsSetting = 100;
    bytes_ = EncodedRecord(fx.L(), header_);
    for (int i = 1; i <= 3; ++i) bytes_ += EncodedRecord(fx.L(), "03-0" + std::to_string(i) + "-1996Day");
    WriteFile(fx.path(), bytes_);
  }

  DiaryFixture fx{100, "OLD CODE"};
  std::string header_, bytes_;
};

TEST_F(HeaderRewriteTest, PositionsOneToTwentyChangeAndTheRestStays) {
  std::string previous;
  ASSERT_TRUE(RewriteHeaderCode(fx.env, fx.path(), 100, kTestKey, 3, "NEW ONE", &previous).ok());

  const std::string content = fx.Content(1);
  // The first five characters hold the count with a space before it, and the next fifteen hold the
  // code: "NEW ONE" and eight spaces.
  EXPECT_EQ(content.substr(0, 20), std::string(" 3   ") + "NEW ONE        ");
  EXPECT_EQ(content.substr(20), header_.substr(20)) << "words, font and bookmarks keep their values";
  EXPECT_EQ(DiaryHeader::Decode(content).PasswordCode(), "NEW ONE");
  EXPECT_EQ(DiaryHeader::Decode(content).EntryCount(), 3);

  const std::string after = fx.bytes();
  ASSERT_EQ(after.size(), bytes_.size());
  // The length field is stored low byte first. For 798 the bytes are 30 and 3, as 3 * 256 + 30 is
  // 798. The casts keep a byte above 127 from turning negative.
  const unsigned m = static_cast<unsigned char>(after[0]) | (static_cast<unsigned char>(after[1]) << 8);
  EXPECT_EQ(m, 100u * 8 - 2) << "the shorter stored string of this writer";
  // The two bytes of the length field and the 798 of the string end at offset 800; the bytes from
  // there on must be those of the old record.
  EXPECT_EQ(after.substr(2 + m, 16), bytes_.substr(2 + m, 16)) << "the record's last bytes are left alone";
  EXPECT_EQ(after.substr(static_cast<size_t>(fx.L())), bytes_.substr(static_cast<size_t>(fx.L())))
      << "entries untouched";
  // The old header is handed back still scrambled and without its length field, in the form
  // RestoreHeader takes.
  EXPECT_EQ(previous, bytes_.substr(2, static_cast<size_t>(fx.L()) - 2));
}

TEST_F(HeaderRewriteTest, AnEmptyCodeLeavesTheFieldBlankAndRestoreGivesTheOldBytesBack) {
  std::string previous;
  ASSERT_TRUE(RewriteHeaderCode(fx.env, fx.path(), 100, kTestKey, 3, "", &previous).ok());
  // An empty code is written as spaces over the whole field, so nothing of "OLD CODE" remains.
  EXPECT_EQ(fx.Content(1).substr(0, 20), " 3" + std::string(18, ' '));
  EXPECT_EQ(DiaryHeader::Decode(fx.Content(1)).PasswordCode(), "");

  ASSERT_TRUE(RestoreHeader(fx.env, fx.path(), 100, previous).ok());
  // The comparison covers the length field as well: the rewrite had shortened it, and restoring
  // brings back the full length.
  EXPECT_EQ(fx.bytes(), bytes_);
}

TEST_F(HeaderRewriteTest, FailuresLeaveTheFileAsItWas) {
  struct Case {
    // Two of the labels also steer the checks below, so "file gone" and "no header" cannot be
    // reworded here alone.
    const char* label;
    std::function<void(DiaryFixture&)> arrange;
    int words;
    int code;
  };
  // The first three cases fail while the header is being written or synced; the last three cannot
  // find a header to rewrite. No diary has a words setting of 99, so it is refused although the
  // file is in order.
  const Case cases[] = {
      {"write fails", [](DiaryFixture& f) { f.env.FailNthWrite(1); }, 100, err::kDeviceIO},
      {"disk full", [](DiaryFixture& f) { f.env.DiskFullAfter(0); }, 100, err::kDiskFull},
      {"sync fails", [](DiaryFixture& f) { f.env.FailNthSync(1); }, 100, err::kDeviceIO},
      {"file gone", [](DiaryFixture& f) { std::filesystem::remove(f.path()); }, 100, err::kFileNotFound},
      {"no header", [](DiaryFixture& f) { WriteFile(f.path(), ""); }, 100, err::kInputPastEnd},
      {"words setting no diary has", [](DiaryFixture&) {}, 99, err::kBadRecordLength},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Written afresh for each case, because earlier cases remove the file or empty it.
    WriteFile(fx.path(), bytes_);
    const bool vanishes = std::string(c.label) == "file gone";
    const bool emptied = std::string(c.label) == "no header";
    c.arrange(fx);
    // A marker that must survive: the old header may be handed out only when the rewrite
    // succeeded, or a caller could restore from something meaningless.
    std::string previous = "untouched";
    const Status st = RewriteHeaderCode(fx.env, fx.path(), c.words, kTestKey, 3, "NEW", &previous);
    // Clears the armed fault so that it cannot reach the next case.
    fx.env.Reset();
    EXPECT_EQ(st.code(), c.code);
    EXPECT_EQ(previous, "untouched");
    if (vanishes) {
      EXPECT_FALSE(Exists(fx.path())) << "a missing diary is never made again";
    } else if (!emptied) {
      // A write that was not kept gives the old header back.
      EXPECT_EQ(fx.bytes(), bytes_);
    }
  }
}

TEST_F(HeaderRewriteTest, AHeaderTooLongForTheShortStringKeepsTheFullRecord) {
  // A damaged header longer than words * 8 - 2 is still written whole.
  header_.resize(static_cast<size_t>(fx.L() - 4), 'x');
  // The header is two characters shorter than the room in the record, so it fits the full string
  // but not the shorter one this writer otherwise stores.
  WriteFile(fx.path(), EncodedRecord(fx.L(), header_));
  std::string previous;
  ASSERT_TRUE(RewriteHeaderCode(fx.env, fx.path(), 100, kTestKey, 0, "NEW", &previous).ok());
  EXPECT_EQ(fx.Content(1).substr(20), header_.substr(20));
}

// ---- removing a row ----

struct RemovalCase {
  const char* label;
  int count;
  // Rows are counted from 1, as in the registry itself.
  int removed;
  std::vector<std::string> owners_after;
};

class RemoveRowTest : public ::testing::TestWithParam<RemovalCase> {};

TEST_P(RemoveRowTest, LaterRowsMoveUpWhole) {
  const RemovalCase& c = GetParam();
  OpenDiaryState s;
  s.DiaryCount = c.count;
  // Every column carries the row's number and only row 3 has a password, so a column left behind
  // by the move shows at once.
  for (int r = 1; r <= c.count; ++r)
    s.Row(r) = {"FILE" + std::to_string(r) + ".QBJ", "Owner " + std::to_string(r), r == 3 ? "CODE 3" : "",
                100 * r};
  ASSERT_TRUE(RemoveRegistryRow(s, c.removed).ok());
  ASSERT_EQ(s.DiaryCount, static_cast<int>(c.owners_after.size()));
  for (int r = 1; r <= s.DiaryCount; ++r) {
    EXPECT_EQ(s.Row(r).OwnerName, c.owners_after[static_cast<size_t>(r - 1)]);
    // The name still tells which row this was: "Owner 10" without its first six characters gives
    // 10. The other columns are then expected from that number, which proves that the row moved as
    // a whole.
    const int was = std::stoi(s.Row(r).OwnerName.substr(6));
    EXPECT_EQ(s.Row(r).DiaryFileName, "FILE" + std::to_string(was) + ".QBJ");
    EXPECT_EQ(s.Row(r).PasswordCode, was == 3 ? "CODE 3" : "");
    EXPECT_EQ(s.Row(r).WordsSetting, 100 * was);
  }
  // The row that was last before the removal must be blank, or an owner would linger beyond the
  // count. For "only_one" this is the only check on the rows, as the loop above does not run.
  EXPECT_EQ(s.Row(c.count).OwnerName, "") << "the freed row is emptied";
}

INSTANTIATE_TEST_SUITE_P(Cases, RemoveRowTest,
                         ::testing::Values(RemovalCase{"second_of_three", 3, 2, {"Owner 1", "Owner 3"}},
                                           RemovalCase{"first_of_three", 3, 1, {"Owner 2", "Owner 3"}},
                                           RemovalCase{"last_of_three", 3, 3, {"Owner 1", "Owner 2"}},
                                           RemovalCase{"only_one", 1, 1, {}},
                                           RemovalCase{"first_of_ten",
                                                       10,
                                                       1,
                                                       {"Owner 2", "Owner 3", "Owner 4", "Owner 5", "Owner 6",
                                                        "Owner 7", "Owner 8", "Owner 9", "Owner 10"}}),
                         RowName());

TEST(RemoveRow, ARowNotRegisteredChangesNothing) {
  OpenDiaryState s;
  s.DiaryCount = 2;
  s.Row(1).OwnerName = "A";
  s.Row(2).OwnerName = "B";
  // Row 3 is the first one past the count of 2; 0 and -1 lie below the first row.
  for (int row : {0, 3, -1}) {
    EXPECT_FALSE(RemoveRegistryRow(s, row).ok()) << row;
    EXPECT_EQ(s.DiaryCount, 2);
    EXPECT_EQ(s.Row(2).OwnerName, "B");
  }
}

TEST(RegistryGuard, AnIncompleteRegistryIsRefusedWithItsMessage) {
  OpenDiaryState s;
  // A new state counts as complete, so writing is held back only after a reading has found the
  // registry damaged or cut off.
  EXPECT_TRUE(RegistryWritable(s).ok());
  s.RegistryComplete = false;
  const Status refused = RegistryWritable(s);
  EXPECT_EQ(refused.code(), err::kRefused);
  EXPECT_EQ(data::msg::Reported(refused), std::vector<Message>{data::msg::RegistryIncomplete()});
  // Holds the exact wording, title, icon and button of the message a window shows for this
  // refusal.
  EXPECT_EQ(data::msg::RegistryIncomplete(),
            (Message{"The diary list (GenInfo.qbg) could not be read whole, so it will not be rewritten. "
                     "Nothing was changed.",
                     "GenInfo.qbg File Error", Icon::Stop, ButtonSet::Ok}));
}

// ---- the information view's facts ----

struct OwnerCase {
  const char* label;
  std::string owner;
  std::string code;
  std::string line;
};

class InfoOwnerLineTest : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(InfoOwnerLineTest, CutsTheNameAndMarksAPassword) {
  const OwnerCase& c = GetParam();
  EXPECT_EQ(InfoOwnerLine(RegistryRow{"X.QBJ", c.owner, c.code, 250}), c.line);
}

// The line holds 26 characters and the asterisk counts as one of them. A long name is cut to 26
// without a password and to 25 with one, so the mark is not lost: "Featherstonehaugh" ends as
// "Fea" or as "Fe*". A short name gets the mark straight after it, without padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, InfoOwnerLineTest,
    ::testing::Values(OwnerCase{"short", "Ann Lee", "", "Ann Lee"},
                      OwnerCase{"short_with_password", "Ann Lee", "PW", "Ann Lee*"},
                      OwnerCase{"exactly_26", "Abcdefghijklmnopqrstuvwxyz", "", "Abcdefghijklmnopqrstuvwxyz"},
                      OwnerCase{"forty", "Maximilian Bartholomew Featherstonehaugh", "",
                                "Maximilian Bartholomew Fea"},
                      OwnerCase{"forty_with_password", "Maximilian Bartholomew Featherstonehaugh", "PW",
                                "Maximilian Bartholomew Fe*"}),
    RowName());

TEST(DiaryFacts, EntriesFromTheHeaderAndBytesFromTheFile) {
  DiaryFixture fx(250);
  fx.DiaryWithEntries({"one", "two", "three"});
  const Result<DiaryFileFacts> read = ReadDiaryFacts(fx.env, fx.path(), 250, kTestKey);
  ASSERT_TRUE(read.ok());
  const DiaryFileFacts& facts = *read;
  EXPECT_EQ(facts.entries, 3);
  // Three entries take four records, since the header fills one of its own.
  EXPECT_EQ(facts.bytes, 4u * static_cast<uint64_t>(fx.L()));
}

// The largest diary there can be: 9,999 entries of the longest record, about
// 150 MB. Only its header is read; the file is sparse, so the test is quick.
TEST(DiaryFacts, TheLargestDiaryIsMeasuredFromItsHeaderAlone) {
  DiaryFixture fx(kMaxWords);
  // The added one is the header's record, which makes 10,000 records in all.
  const uint64_t size = static_cast<uint64_t>(kMaxEntries + 1) * static_cast<uint64_t>(fx.L());
  WriteFile(fx.path(), EncodedRecord(fx.L(), DiaryHeader::Fresh(kMaxEntries, "", kMaxWords).Encode()));
  // Growing the file adds zero bytes after the header, so no record behind it holds an entry that
  // could be read.
  std::filesystem::resize_file(fx.path(), size);
  const Result<DiaryFileFacts> read = ReadDiaryFacts(fx.env, fx.path(), kMaxWords, kTestKey);
  ASSERT_TRUE(read.ok());
  const DiaryFileFacts& facts = *read;
  EXPECT_EQ(facts.entries, kMaxEntries);
  EXPECT_EQ(facts.bytes, size);
  EXPECT_GT(facts.bytes, uint64_t{1} << 16);
}

TEST(DiaryFacts, WhatIsNoDiaryFileFailsWithItsNumber) {
  struct Case {
    const char* label;
    std::function<std::string(int L)> bytes;  // null: no file at all
    int code;
  };
  // A readable header is not enough: "count past the end" claims two entries in a file that holds
  // the header alone. In "length field past the record" the field says L where L - 2 bytes are
  // left. In "cut short" it says 50, but the file ends after 20 bytes.
  const Case cases[] = {
      {"missing", nullptr, err::kFileNotFound},
      {"empty", [](int) { return std::string(); }, err::kInputPastEnd},
      {"spaces only", [](int L) { return RawRecord(L, std::string(static_cast<size_t>(L - 2), ' ')); },
       err::kInputPastEnd},
      {"count past the end", [](int L) { return EncodedRecord(L, DiaryHeader::Fresh(2, "", 250).Encode()); },
       err::kInputPastEnd},
      {"length field past the record", [](int L) { return RawRecord(L, "abc", L); }, err::kBadRecordLength},
      {"cut short", [](int L) { return RawRecord(L, "abc", 50).substr(0, 20); }, err::kInputPastEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    DiaryFixture fx(250);
    // An empty std::function tests as false, so the "missing" case writes no file.
    if (c.bytes) WriteFile(fx.path(), c.bytes(fx.L()));
    EXPECT_EQ(ReadDiaryFacts(fx.env, fx.path(), 250, kTestKey).code(), c.code);
  }
}

TEST(DiaryFacts, AllRowsInOrderAndTheFailingRowNamed) {
  DiaryFixture fx(100);
  fx.s.DiaryCount = 3;
  fx.s.Row(2) = {"SECOND.QBJ", "Second", "", 250};
  fx.s.Row(3) = {"THIRD.QBJ", "Third", "", 1875};
  WriteFile(fx.s.DiaryPath(1), EncodedRecord(RecordLength(100), DiaryHeader::Fresh(0, "", 100).Encode()));
  WriteFile(fx.s.DiaryPath(2), EncodedRecord(RecordLength(250), DiaryHeader::Fresh(1, "", 250).Encode()) +
                                   EncodedRecord(RecordLength(250), "03-01-1996x"));
  std::vector<DiaryFileFacts> facts;
  int failed = -1;
  EXPECT_EQ(ReadAllDiaryFacts(fx.env, fx.s, &facts, &failed).code(), err::kFileNotFound);
  // The failing row is named by its registry number, counted from 1, and the facts of the two rows
  // before it are kept.
  EXPECT_EQ(failed, 3);
  ASSERT_EQ(facts.size(), 2u);
  EXPECT_EQ(facts[1].entries, 1);
  EXPECT_EQ(facts[1].bytes, 2u * RecordLength(250));

  WriteFile(fx.s.DiaryPath(3), EncodedRecord(RecordLength(1875), DiaryHeader::Fresh(0, "", 1875).Encode()));
  ASSERT_TRUE(ReadAllDiaryFacts(fx.env, fx.s, &facts, &failed).ok());
  // The same variables are used again on purpose: success must set the 3 back to 0 and replace the
  // two old facts, since adding to them would make five.
  EXPECT_EQ(failed, 0);
  ASSERT_EQ(facts.size(), 3u);
  EXPECT_EQ(facts[2].bytes, static_cast<uint64_t>(RecordLength(1875)));
}

// ---- key disk ----

class KeyDiskTest : public ::testing::Test {
 protected:
  KeyDiskTest() : drives("", "", install.path()) {}
  // Must be declared before drives: members are built in the order of their declaration, and the
  // constructor passes install.path() to drives.
  TempDir install, floppy;
  Drives drives;
  FaultEnv env;
  // Encodes the key again for comparison. It returns a string, so it uses EXPECT and gives an
  // empty one on failure, as ASSERT needs a function without a result.
  std::string expected() {
    std::string bytes;
    const Result<std::string> encoded = EncodeKeyDisk(kTestKey);
    EXPECT_TRUE(encoded.ok());
    if (encoded.ok()) bytes = *encoded;
    return bytes;
  }
  // Lists whatever stands in the root, subdirectories and links included, sorted because the
  // iterator promises no order.
  std::vector<std::string> names() {
    std::vector<std::string> n;
    for (const auto& e : std::filesystem::directory_iterator(floppy.path())) n.push_back(e.path().filename());
    std::sort(n.begin(), n.end());
    return n;
  }
};

TEST_F(KeyDiskTest, FilesOfTheRootGoSubdirectoriesStayAndTheKeyFileIsWritten) {
  drives.SetDrive('B', floppy.path());
  WriteFile(floppy.file("OLD.TXT"), "old");
  WriteFile(floppy.file("GenInfo.qbg"), "an older key disk");
  const std::string sub = floppy.subdir("KEEP");
  WriteFile(sub + "/INSIDE.TXT", "inside");
  // The link's target does not exist. A dangling link must still be removed like a file, which a
  // check that follows links would miss.
  ASSERT_EQ(::symlink(install.file("elsewhere").c_str(), floppy.file("LINK").c_str()), 0);

  // The drive was set as 'B' and is asked for as 'b', so the letter's case must not matter.
  ASSERT_TRUE(MakeKeyDisk(env, drives, 'b', kTestKey).ok());

  EXPECT_EQ(names(), (std::vector<std::string>{"GenInfo.qbg", "KEEP"}));
  EXPECT_EQ(ReadFile(floppy.file("GenInfo.qbg")), expected());
  EXPECT_EQ(ReadFile(sub + "/INSIDE.TXT"), "inside");
}

TEST_F(KeyDiskTest, ADriveNotReadyOrHoldingTheDiariesIsRefusedUntouched) {
  WriteFile(install.file("GenInfo.qbg"), "the installation's registry");
  struct Case {
    const char* label;
    std::string dir;
  };
  // Making a key disk empties the root of the drive, so a drive that is the installation, or a
  // directory above it, has to be refused before anything is removed.
  for (const Case& c :
       {Case{"unset", ""}, Case{"missing", floppy.path() + "/nothing"},
        Case{"the installation", install.path()}, Case{"above the installation", DirName(install.path())}}) {
    SCOPED_TRACE(c.label);
    drives.SetDrive('A', c.dir);
    EXPECT_EQ(MakeKeyDisk(env, drives, 'A', kTestKey).code(), err::kDiskNotReady);
    // The key file has the same name as the registry, so writing it here would replace the list of
    // diaries.
    EXPECT_EQ(ReadFile(install.file("GenInfo.qbg")), "the installation's registry");
  }
}

TEST_F(KeyDiskTest, AFailedWriteLeavesNoHalfKeyDiskAndTheNextAttemptWorks) {
  drives.SetDrive('A', floppy.path());
  struct Case {
    const char* label;
    std::function<void(FaultEnv&)> arm;
    int code;
  };
  // The faults strike in turn while the bytes are written, when they are synced and when the
  // finished file is renamed into place.
  const Case cases[] = {
      {"disk full", [](FaultEnv& e) { e.DiskFullAfter(100); }, err::kDiskFull},
      {"write", [](FaultEnv& e) { e.FailNthWrite(1); }, err::kDeviceIO},
      {"sync", [](FaultEnv& e) { e.FailNthSync(1); }, err::kDeviceIO},
      {"rename", [](FaultEnv& e) { e.FailNthRename(1); }, err::kDeviceIO},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // From the second case on, the disk holds the key disk the case before made.
    const std::vector<std::string> before = names();
    c.arm(env);
    EXPECT_EQ(MakeKeyDisk(env, drives, 'A', kTestKey).code(), c.code);
    env.Reset();
    // Before the first case the disk is empty and must stay so; later it holds one key file, and
    // no second name may appear beside it.
    EXPECT_EQ(names(), before) << "neither a half key file nor a temporary one stays";
    if (!before.empty()) {
      EXPECT_EQ(ReadFile(floppy.file("GenInfo.qbg")), expected()) << "the earlier key disk stands";
    }

    // The same drive and environment are used again, so a failed attempt must leave nothing that
    // stands in the way of the next.
    ASSERT_TRUE(MakeKeyDisk(env, drives, 'A', kTestKey).ok());
    EXPECT_EQ(ReadFile(floppy.file("GenInfo.qbg")), expected());
  }
}

TEST_F(KeyDiskTest, AnEmptyRootIsFine) {
  drives.SetDrive('A', floppy.path());
  ASSERT_TRUE(MakeKeyDisk(env, drives, 'A', kTestKey).ok());
  // With nothing to remove, the key file is the one thing that appears.
  EXPECT_EQ(names(), (std::vector<std::string>{"GenInfo.qbg"}));
}

}  // namespace
}  // namespace qb::test
