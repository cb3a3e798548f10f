// A start removes what a crash left: the program's own temporary and work
// files, under the names it makes, and never one that could be the only
// copy of a diary, the key or typed text.
#include "data/leftovers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "data/data_fixture.h"
#include "support/daily_dates.h"

namespace qb::test {
namespace {

struct Leftover {
  const char* name;
  bool removed;
};

class Leftovers : public ::testing::Test {
 protected:
  void SetUp() override {
    fx.DiaryWithEntries({"first day", "second day"});
    WriteFile(fx.dir.file("GenInfo.qbg"), "the registry");
    WriteFile(fx.dir.file("TESTDIAR.drf"), "a draft");
  }
  // Writes each file, runs the sweep, and checks which are gone.
  void Expect(const std::vector<Leftover>& files, const std::vector<std::string>& drives = {}) {
    for (const Leftover& f : files) WriteFile(fx.dir.file(f.name), std::string(5000, 'x'));
    const LeftoverSweep sweep = RemoveLeftovers(*Env::Default(), fx.s, drives);
    for (const Leftover& f : files) {
      EXPECT_EQ(!Exists(fx.dir.file(f.name)), f.removed) << f.name;
      const bool listed = std::count(sweep.removed.begin(), sweep.removed.end(), fx.dir.file(f.name)) > 0;
      EXPECT_EQ(listed, f.removed) << f.name;
    }
    EXPECT_TRUE(Exists(fx.path()));
    EXPECT_EQ(ReadFile(fx.dir.file("GenInfo.qbg")), "the registry");
  }
  DiaryFixture fx;
};

TEST_F(Leftovers, TheProgramsOwnTemporaryFilesGoWhereTheirTargetStands) {
  Expect({
      {".TESTDIAR.bak.tmp-0123456789abcdef", true},   // a back-up cut short
      {".GenInfo.qbg.tmp-00000000deadbeef", true},    // a registry write cut short
      {".TESTDIAR.drf.tmp-ffffffffffffffff", true},   // a draft write cut short
      {".TESTDIAR.chg.tmp-0123456789abcdef", true},   // a change note never in place
      {".NEWDIARY.QBJ.tmp-new", true},                // a new diary never registered
      {".OTHER.bak.tmp-0123456789abcdef", true},      // a back-up of any diary
      {".TESTDIAR.bak.tmp-0123456789ABCDEF", false},  // not a name we make
      {".TESTDIAR.bak.tmp-0123456789abcde", false},
      {".TESTDIAR.drf.tmp-new", false},
      {"TESTDIAR.bak.tmp-0123456789abcdef", false},
      {"notes.txt", false},
      {"TESTDIAR.bak", false},
      {"OTHER.chg", false},  // the note of no registered diary
  });
  EXPECT_TRUE(Exists(fx.dir.file("TESTDIAR.drf")));
}

TEST_F(Leftovers, ATemporaryFileThatMayHoldTheOnlyCopyOfTheKeyOrOfTypedTextStays) {
  std::remove(fx.dir.file("TESTDIAR.drf").c_str());
  Expect({{".TESTDIAR.drf.tmp-0123456789abcdef", false}, {".OTHER.drf.tmp-0123456789abcdef", false}});
  std::remove(fx.dir.file("GenInfo.qbg").c_str());
  WriteFile(fx.dir.file(".GenInfo.qbg.tmp-0123456789abcdef"), "the only key");
  (void)RemoveLeftovers(*Env::Default(), fx.s, {});
  EXPECT_EQ(ReadFile(fx.dir.file(".GenInfo.qbg.tmp-0123456789abcdef")), "the only key");
  WriteFile(fx.dir.file("GenInfo.qbg"), "the registry");
}

TEST_F(Leftovers, WorkFilesGoOnlyWhenEveryDiaryIsThereAndWhole) {
  const std::string diary = fx.bytes();
  struct Case {
    const char* name;
    std::string diary;  // empty: the diary file is missing
    bool removed;
  } cases[] = {
      {"the diary whole", diary, true},
      {"the diary with a record past its count", diary + diary.substr(static_cast<size_t>(fx.L())), true},
      {"the diary missing", "", false},
      {"the diary cut inside its last entry", diary.substr(0, diary.size() - 10), false},
      {"the diary without its header", std::string(static_cast<size_t>(fx.L()), ' '), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.diary.empty())
      std::remove(fx.path().c_str());
    else
      WriteFile(fx.path(), c.diary);
    for (const char* name : {"Merge.mrg", "YouSeeMe.Not"}) WriteFile(fx.dir.file(name), "work");
    (void)RemoveLeftovers(*Env::Default(), fx.s, {});
    EXPECT_EQ(!Exists(fx.dir.file("Merge.mrg")), c.removed);
    EXPECT_EQ(!Exists(fx.dir.file("YouSeeMe.Not")), c.removed);
    if (!c.diary.empty()) {
      EXPECT_EQ(ReadFile(fx.path()), c.diary);
    }
  }
  // A second diary that is missing keeps them too: either could be its copy.
  WriteFile(fx.path(), diary);
  fx.s.DiaryCount = 2;
  fx.s.Row(2) = RegistryRow{"GONE.QBJ", "Gone", "", kDefaultWords};
  WriteFile(fx.dir.file("Merge.mrg"), "work");
  (void)RemoveLeftovers(*Env::Default(), fx.s, {});
  EXPECT_TRUE(Exists(fx.dir.file("Merge.mrg")));
}

// The journal import's transfer file, and its temporary name, go at every
// start: the journal it was made from is outside, and no diary depends on it.
TEST_F(Leftovers, TheJournalImportsTransferFileAlwaysGoes) {
  std::remove(fx.path().c_str());  // not even a whole diary is needed
  for (const char* name : {"Journal.mrg", ".Journal.mrg.tmp-0123456789abcdef"})
    WriteFile(fx.dir.file(name), "x");
  const LeftoverSweep sweep = RemoveLeftovers(*Env::Default(), fx.s, {});
  EXPECT_FALSE(Exists(fx.dir.file("Journal.mrg")));
  EXPECT_FALSE(Exists(fx.dir.file(".Journal.mrg.tmp-0123456789abcdef")));
  EXPECT_EQ(sweep.removed.size(), 2u);
}

TEST_F(Leftovers, ADiaryThatCannotBeReadIsNeitherWholeNorDamaged) {
  struct Case {
    const char* name;
    std::string diary;  // empty: the diary file is missing
    int failed_open;    // 0: none
    int code;           // 0: a judgement, `whole`
    bool whole;
  } cases[] = {
      {"whole", fx.bytes(), 0, 0, true},
      {"missing", "", 0, 0, false},
      {"without its header", std::string(static_cast<size_t>(fx.L()), ' '), 0, 0, false},
      {"on a failing device", fx.bytes(), err::kDeviceIO, err::kDeviceIO, false},
      {"not ours to read", fx.bytes(), err::kPermissionDenied, err::kPermissionDenied, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.diary.empty())
      std::remove(fx.path().c_str());
    else
      WriteFile(fx.path(), c.diary);
    FaultEnv env;
    if (c.failed_open != 0) env.FailNthOpen(1, c.failed_open);
    const Result<bool> whole = EveryDiaryIsWhole(env, fx.s);
    if (c.code == 0) {
      ASSERT_TRUE(whole.ok()) << whole.status().detail();
      EXPECT_EQ(*whole, c.whole);
    } else {
      EXPECT_EQ(whole.code(), c.code);
    }
  }
}

// A process killed inside a new day's append leaves part of a record after
// the counted ones, which the tool's check reports; the next start cuts it
// off and touches nothing else. A part it cannot prove to be that stays.
TEST_F(Leftovers, APartOfARecordAfterTheCountedOnesIsCutOffAndNothingElse) {
  const std::string diary = fx.bytes();
  const size_t L = static_cast<size_t>(fx.L());
  const std::string half = diary.substr(L, L / 2);
  const std::string past = diary.substr(L, L);  // a whole record the header does not count
  struct Case {
    const char* name;
    std::string bytes;
    std::string after;
    std::vector<TornRecord> torn;
  } cases[] = {
      {"the diary whole", diary, diary, {}},
      {"part of a new day's record", diary + half, diary, {{fx.path(), L / 2, true}}},
      {"a whole record past the count, then part of one",
       diary + past + half,
       diary + past + half,
       {{fx.path(), L / 2, false}}},
      {"the diary cut inside its last entry",
       diary.substr(0, diary.size() - 10),
       diary.substr(0, diary.size() - 10),
       {{fx.path(), L - 10, false}}},
      {"the diary without its header", std::string(L, ' ') + half, std::string(L, ' ') + half, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(fx.path(), c.bytes);
    const LeftoverSweep sweep = RemoveLeftovers(*Env::Default(), fx.s, {});
    EXPECT_EQ(ReadFile(fx.path()), c.after);
    EXPECT_EQ(sweep.torn, c.torn);
  }
}

// Record 1 of `bytes` with its entry count and words fields replaced, as a
// damaged header would read.
std::string WithHeaderCounts(const std::string& bytes, int record_length, int count, int words) {
  const size_t m =
      static_cast<unsigned char>(bytes[0]) | static_cast<size_t>(static_cast<unsigned char>(bytes[1])) << 8;
  std::string content;
  const Result<std::string> decoded = DecodeRecord(kTestKey, std::string_view(bytes).substr(2, m));
  EXPECT_TRUE(decoded.ok());
  if (decoded.ok()) content = *decoded;
  content.replace(0, 5, PadRight(" " + std::to_string(count), 5));
  content.replace(20, 4, PadRight(std::to_string(words), 4));
  std::string out = bytes;
  out.replace(0, static_cast<size_t>(record_length), EncodedRecord(record_length, content));
  return out;
}

// The cut follows the registry's record length and a header that agrees
// with it; a header that says otherwise would cut through real entries
// (words 1875 and count 5 on a diary of 50 entries at 250 would take the
// last 12,720 bytes, entries 44 to 50). Every such diary is left byte for
// byte as it was, for the opening to report.
TEST(LeftoverTornRecord, OnlyAPartProvenTornIsCut) {
  DiaryFixture fx;
  fx.CreateDiary();
  const size_t L = static_cast<size_t>(fx.L());
  std::string diary = fx.bytes();
  for (const std::string& date : DailyDates(50))
    diary += EncodedRecord(fx.L(), date + "the entry of " + date);
  diary = WithHeaderCounts(diary, fx.L(), 50, 250);
  ASSERT_EQ(diary.size(), 51 * L);
  const std::string half = diary.substr(L, L / 2);
  std::string unreadable = diary;  // record 10's length field past its record
  unreadable[9 * L] = static_cast<char>(0xFF);
  unreadable[9 * L + 1] = static_cast<char>(0xFF);
  struct Case {
    const char* name;
    std::string bytes;
    bool cut;       // else left as it was
    uint64_t torn;  // the part told, 0 for none
  };
  std::vector<Case> cases = {
      {"a new day's record cut short", diary + half, true, L / 2},
      {"trailing garbage shorter than a record", diary + std::string(700, '\x7f'), true, 700},
      {"trailing garbage longer than a record", diary + std::string(L + 700, '\x7f'), false, 700},
      {"a header of words 1875 with a count behind", WithHeaderCounts(diary, fx.L(), 5, 1875), false, 0},
      {"a header of words 251 with a count behind", WithHeaderCounts(diary, fx.L(), 40, 251) + half, false,
       L / 2},
      {"a header of words 300 with a count behind", WithHeaderCounts(diary, fx.L(), 30, 300), false, 0},
      {"whole records past the count, then part of one", WithHeaderCounts(diary, fx.L(), 45, 250) + half,
       false, L / 2},
      {"a counted record that does not read", unreadable + half, false, L / 2},
  };
  // A change of the words setting to 300 stopped after its rename: the
  // file is whole at the header's own setting, the registry not yet changed.
  const int L300 = RecordLength(300);
  std::string reconfigured = WithHeaderCounts(diary.substr(0, L), fx.L(), 5, 300);
  reconfigured = reconfigured.substr(0, L) + std::string(static_cast<size_t>(L300) - L, ' ');
  for (const std::string& date : DailyDates(5))
    reconfigured += EncodedRecord(L300, date + "the entry of " + date);
  ASSERT_NE(reconfigured.size() % L, 0u);
  cases.push_back({"a change of the words setting cut short after its rename", reconfigured, false, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(fx.path(), c.bytes);
    const LeftoverSweep sweep = RemoveLeftovers(*Env::Default(), fx.s, {});
    const std::string after = ReadFile(fx.path());
    if (c.cut) {
      EXPECT_EQ(after, c.bytes.substr(0, c.bytes.size() - c.torn));
    } else {
      EXPECT_EQ(after, c.bytes);
    }
    const std::vector<TornRecord> told =
        c.torn == 0 ? std::vector<TornRecord>{} : std::vector<TornRecord>{{fx.path(), c.torn, c.cut}};
    EXPECT_EQ(sweep.torn, told);
  }
}

// A change note is kept while the header and the registry disagree: it is
// what lets the opening finish the change.
TEST_F(Leftovers, AChangeNoteGoesOnlyWhenTheHeaderHoldsTheRegistrysCode) {
  struct Case {
    const char* name;
    std::string registry_code;
    bool removed;
  } cases[] = {{"the codes agree", "", true}, {"the change reached only the header", "NEWCODE", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fx.s.Row(1).PasswordCode = c.registry_code;
    WriteFile(fx.dir.file("TESTDIAR.chg"), "a note");
    (void)RemoveLeftovers(*Env::Default(), fx.s, {});
    EXPECT_EQ(!Exists(fx.dir.file("TESTDIAR.chg")), c.removed);
  }
}

TEST_F(Leftovers, OnlyRegularFilesAreRemoved) {
  const std::string outside = fx.dir.subdir("outside");
  WriteFile(outside + "/kept", "not ours");
  ASSERT_EQ(::symlink((outside + "/kept").c_str(), fx.dir.file(".TESTDIAR.bak.tmp-0123456789abcdef").c_str()),
            0);
  ASSERT_EQ(::mkdir(fx.dir.file("Merge.mrg").c_str(), 0700), 0);
  const LeftoverSweep sweep = RemoveLeftovers(*Env::Default(), fx.s, {});
  EXPECT_TRUE(sweep.removed.empty());
  EXPECT_TRUE(Exists(outside + "/kept"));
  struct stat st;
  EXPECT_EQ(::lstat(fx.dir.file(".TESTDIAR.bak.tmp-0123456789abcdef").c_str(), &st), 0);
  EXPECT_TRUE(Exists(fx.dir.file("Merge.mrg")));
}

TEST_F(Leftovers, OnADriveOnlyAnExportCutShortAndAKeyFileCutShortGo) {
  const std::string floppy = fx.dir.subdir("floppy");
  struct {
    const char* name;
    bool removed;
  } files[] = {{"TempFile.part", true}, {".GenInfo.qbg.tmp-0123456789abcdef", true},
               {"TempFile.mrg", false}, {"GenInfo.qbg", false},
               {"LETTER.TXT", false},   {".LETTER.TXT.tmp-0123456789abcdef", false},
               {"Merge.mrg", false}};
  for (const auto& f : files) WriteFile(floppy + "/" + f.name, "x");
  (void)RemoveLeftovers(*Env::Default(), fx.s, {floppy});
  for (const auto& f : files) EXPECT_EQ(!Exists(floppy + "/" + f.name), f.removed) << f.name;
}

TEST(LeftoverNames, TheTemporaryNamesOfAReplacementGiveTheirTarget) {
  struct Row {
    const char* name;
    bool ours;
    const char* target;
  } rows[] = {{".GenInfo.qbg.tmp-0123456789abcdef", true, "GenInfo.qbg"},
              {".A.QBJ.tmp-new", true, "A.QBJ"},
              {".A.bak.tmp-new", false, ""},
              {".tmp-0123456789abcdef", false, ""},
              {"..tmp-0123456789abcdef", false, ""},
              {".a.tmp-0123456789abcdeg", false, ""},
              {".x.tmp-0123456789abcdef.tmp-0123456789abcdef", true, "x.tmp-0123456789abcdef"}};
  for (const Row& r : rows) {
    std::string target;
    EXPECT_EQ(IsReplacementTempName(r.name, &target), r.ours) << r.name;
    if (r.ours) {
      EXPECT_EQ(target, r.target) << r.name;
    }
  }
}

}  // namespace
}  // namespace qb::test
