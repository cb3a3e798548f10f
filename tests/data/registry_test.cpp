/*
 * Checks how the registry of diaries is written, read back, created and rejected when damaged.
 * Most tests fill the state held by the fixture, encode it to a file or a string, then either
 * compare single lines with that state or decode them into a fresh OpenDiaryState. The key lines
 * stand first and in plain digits, because the lines after them can be unscrambled only once the
 * key is known. The damage tests start from a good encoding, spoil one place, and expect an error
 * code and whatever was read before that place. Two further groups cover key generation and row
 * numbers out of range.
 */
#include "data/registry.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "data/messages.h"
#include "data/registry_layout.h"
#include "data_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

// Splits on CR LF alone, so a stray CR or LF stays inside its line. The line end closing the file
// adds no empty entry, while two in a row give an empty line: "a\r\n\r\n" becomes "a" and "". Text
// after the last CR LF fails the expectation and is dropped.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < bytes.size()) {
    const size_t end = bytes.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// Works on its own copy, so the caller's line stays scrambled. A failed shift is recorded as a
// test failure but does not stop the test; the text then comes back as it was given.
std::string Unscrambled(std::string text) {
  EXPECT_TRUE(ScrambleText(kTestKey, false, text).ok());
  return text;
}

class RegistryTest : public ::testing::Test {
 protected:
  RegistryTest() {
    fx.s.DiaryCount = 0;
    fx.s.CurrentDiary = 0;
    fx.s.Reserved1 = "QB1";
  }
  // Odd rows get no password and even rows get "PW" plus their number, so both cases occur from
  // two rows up. Row 3 becomes DIARY3.QBJ, "Owner 3", no password, 103. Rows above n are left as
  // they were.
  void AddRows(int n) {
    fx.s.DiaryCount = n;
    for (int r = 1; r <= n; ++r)
      fx.s.Row(r) = RegistryRow{"DIARY" + std::to_string(r) + ".QBJ", "Owner " + std::to_string(r),
                                r % 2 ? "" : "PW" + std::to_string(r), 100 + r};
  }
  std::string registry() const { return ReadFile(fx.s.RegistryPath()); }
  DiaryFixture fx;
};

class RegistryRows : public RegistryTest, public ::testing::WithParamInterface<int> {};

TEST_P(RegistryRows, RewriteHasFourLinesPerRowAndAShrinkingLastLine) {
  const int n = GetParam();
  AddRows(n);
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  const std::vector<std::string> lines = Lines(registry());
  // Twenty key lines, seven settings and the closing line make 28, and a row adds four: three rows
  // give 40 lines.
  ASSERT_EQ(lines.size(), static_cast<size_t>(28 + 4 * n));
  // The blanks shrink by 71 per row, from 711 without rows down to a single space at ten rows, so
  // the closing line is still present in a full registry.
  EXPECT_EQ(lines.back(), std::string(static_cast<size_t>(711 - 71 * n), ' '));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(lines[i], " " + std::to_string(kTestKey[i] * kKeyStorageFactor));
  EXPECT_EQ(Unscrambled(lines[20]), " 1");
  EXPECT_EQ(Unscrambled(lines[21]), " " + std::to_string(n));
  EXPECT_EQ(Unscrambled(lines[24]), " 500");
  EXPECT_EQ(Unscrambled(lines[25]), "QB1");
  EXPECT_EQ(lines[26], "");
  // Row 1 starts at index 27, right after the key and the settings, hence 4 * r + 23 for its file
  // name. Owner, password and words setting follow in that order; numbers carry a leading space
  // where a minus sign would stand.
  for (int r = 1; r <= n; ++r) {
    EXPECT_EQ(Unscrambled(lines[4 * r + 23]), fx.s.Row(r).DiaryFileName);
    EXPECT_EQ(Unscrambled(lines[4 * r + 24]), fx.s.Row(r).OwnerName);
    EXPECT_EQ(Unscrambled(lines[4 * r + 25]), fx.s.Row(r).PasswordCode);
    EXPECT_EQ(Unscrambled(lines[4 * r + 26]), " " + std::to_string(100 + r));
  }
}

INSTANTIATE_TEST_SUITE_P(Counts, RegistryRows, ::testing::Values(0, 1, 5, 10),
                         [](const auto& info) { return std::to_string(info.param) + "Rows"; });

// The named lines of registry_layout.h against a registry whose every value
// differs, so a line that names the wrong place shows.
TEST_F(RegistryTest, EveryNamedLineHoldsItsValue) {
  using namespace registry;
  // Three rows, of which only the second has a password, so the row 2 code below cannot be
  // confused with another row's.
  AddRows(3);
  fx.s.BackupOnExit = 0;
  fx.s.CurrentDiary = 2;
  fx.s.VerifyDateAtStartup = 1;
  fx.s.GaugeThresholdWords = 777;
  fx.s.Reserved2 = "second";
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  const std::vector<std::string> lines = Lines(registry());
  ASSERT_EQ(lines.size(), static_cast<size_t>(ClosingLine(3)));
  struct NamedLine {
    const char* label;
    int line;
    std::string value;
  };
  const NamedLine named[] = {
      {"back-up", kBackupOnExitLine, " 0"},
      {"diary count", kDiaryCountLine, " 3"},
      {"current diary", kCurrentDiaryLine, " 2"},
      {"date check", kVerifyDateLine, " 1"},
      {"gauge threshold", kGaugeThresholdLine, " 777"},
      {"reserved 1", kReserved1Line, "QB1"},
      {"reserved 2", kReserved2Line, "second"},
      {"row 1 file", RowLineNumber(1, kRowFileName), "DIARY1.QBJ"},
      {"row 2 owner", RowLineNumber(2, kRowOwnerName), "Owner 2"},
      {"row 2 code", RowLineNumber(2, kRowPasswordCode), "PW2"},
      {"row 3 words", RowLineNumber(3, kRowWordsSetting), " 103"},
  };
  for (const NamedLine& n : named)
    EXPECT_EQ(Unscrambled(lines[static_cast<size_t>(n.line - 1)]), n.value) << n.label;
  for (int i = kFirstKeyLine; i <= kLastKeyLine; ++i)
    EXPECT_EQ(lines[static_cast<size_t>(i - 1)], " " + std::to_string(kTestKey[i - 1] * kKeyStorageFactor));
  EXPECT_EQ(lines[static_cast<size_t>(ClosingLine(3) - 1)].find_first_not_of(' '), std::string::npos);

  // Decodes the same bytes into a fresh state, so the reader must agree with the writer about the
  // places and not merely with the layout constants.
  OpenDiaryState back;
  ASSERT_TRUE(DecodeRegistry(registry(), &back).ok());
  EXPECT_EQ(back.GaugeThresholdWords, 777);
  EXPECT_EQ(back.Reserved2, "second");
  EXPECT_EQ(back.Row(3).WordsSetting, 103);
}

TEST_F(RegistryTest, NoPasswordGivesAnEmptyLine) {
  AddRows(1);
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  // Index 29 is 4 * 1 + 25, the password line of row 1. The line has to exist even when empty,
  // because the reader finds fields by counting lines.
  EXPECT_EQ(Lines(registry())[29], "");
}

TEST_F(RegistryTest, ValuesWithCommasAndQuotesReadBackUnchanged) {
  AddRows(2);
  // Commas and quotes would split or shorten a value if a line were parsed as a list of fields;
  // these texts check that a whole line is one value.
  fx.s.Row(1).OwnerName = "Smith, \"Jo\" O'Neil";
  fx.s.Row(2).OwnerName = "\"\",,\"";
  fx.s.Row(2).DiaryFileName = "A,B\"C.QBJ";
  fx.s.Reserved2 = "x, \"y\"";
  fx.s.CurrentDiary = 2;
  fx.s.VerifyDateAtStartup = 1;
  fx.s.GaugeThresholdWords = 0;
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());

  OpenDiaryState back;
  // Only the path is copied over, so the key, the settings and the rows compared below must have
  // come from the file.
  back.AppPath = fx.s.AppPath;
  EXPECT_EQ(fx.Report(ReadRegistry(back, fx.svc)), RegistryLoad::kRead);
  EXPECT_EQ(back.ScrambleKey, kTestKey);
  EXPECT_EQ(back.DiaryCount, 2);
  EXPECT_EQ(back.CurrentDiary, 2);
  EXPECT_EQ(back.VerifyDateAtStartup, 1);
  EXPECT_EQ(back.GaugeThresholdWords, 0);
  EXPECT_EQ(back.Reserved1, "QB1");
  EXPECT_EQ(back.Reserved2, "x, \"y\"");
  for (int r = 1; r <= 2; ++r) {
    EXPECT_EQ(back.Row(r).DiaryFileName, fx.s.Row(r).DiaryFileName);
    EXPECT_EQ(back.Row(r).OwnerName, fx.s.Row(r).OwnerName);
    EXPECT_EQ(back.Row(r).PasswordCode, fx.s.Row(r).PasswordCode);
    EXPECT_EQ(back.Row(r).WordsSetting, fx.s.Row(r).WordsSetting);
  }
}

TEST_F(RegistryTest, MissingFileIsCreatedWithANewKeyAndTheCreationDefaults) {
  // Both settings start away from their creation defaults of 1 and 500, which shows that creating
  // the registry overwrites what memory held.
  fx.s.BackupOnExit = 0;
  fx.s.GaugeThresholdWords = 7;
  EXPECT_EQ(fx.Report(ReadRegistry(fx.s, fx.svc)), RegistryLoad::kCreated);
  EXPECT_EQ(fx.s.FirstRun, 1);
  EXPECT_EQ(fx.s.BackupOnExit, 1);
  EXPECT_EQ(fx.s.DiaryCount, 0);
  EXPECT_EQ(fx.s.CurrentDiary, 0);
  EXPECT_EQ(fx.s.VerifyDateAtStartup, 0);
  EXPECT_EQ(fx.s.GaugeThresholdWords, 500);
  for (int k : fx.s.ScrambleKey) {
    EXPECT_GE(k, 1);
    EXPECT_LE(k, 10);
  }
  const std::string bytes = registry();
  const std::vector<std::string> lines = Lines(bytes);
  ASSERT_EQ(lines.size(), 28u);
  // A newly created registry closes with 1500 spaces, unlike a rewrite without rows, which closes
  // with 711.
  EXPECT_EQ(lines.back(), std::string(1500, ' '));
  EXPECT_TRUE(bytes.ends_with(std::string(1500, ' ') + "\r\n"));

  struct stat st {};
  ASSERT_EQ(::stat(fx.s.RegistryPath().c_str(), &st), 0);
  // The mask leaves the permission bits alone: the owner may read and write, group and others get
  // nothing.
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  // A second read finds the file just made, so it reports kRead instead of kCreated and leaves
  // FirstRun at 0. The key has to match the one that creation left in memory, or texts scrambled
  // with it could not be read later.
  OpenDiaryState back;
  back.AppPath = fx.s.AppPath;
  EXPECT_EQ(fx.Report(ReadRegistry(back, fx.svc)), RegistryLoad::kRead);
  EXPECT_EQ(back.ScrambleKey, fx.s.ScrambleKey);
  EXPECT_EQ(back.Reserved1, std::string(kReserved1Initial));
  EXPECT_EQ(back.FirstRun, 0);
}

TEST_F(RegistryTest, KeyLinesAreTheSameInEveryRewriteAndOnTheKeyDisk) {
  ASSERT_EQ(fx.Report(CreateRegistry(fx.s, fx.svc)), RegistryLoad::kCreated);
  const std::vector<std::string> created = Lines(registry());
  const std::vector<std::string> key_lines(created.begin(), created.begin() + 20);

  AddRows(3);
  fx.s.CurrentDiary = 3;
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  std::vector<std::string> rewritten = Lines(registry());
  EXPECT_EQ(std::vector<std::string>(rewritten.begin(), rewritten.begin() + 20), key_lines);

  // Lowers the count while rows 2 and 3 are still in memory, so the file gets shorter. The key
  // lines must not move or change in either direction.
  fx.s.DiaryCount = 1;
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  rewritten = Lines(registry());
  EXPECT_EQ(std::vector<std::string>(rewritten.begin(), rewritten.begin() + 20), key_lines);

  std::string disk;
  const Result<std::string> encoded = EncodeKeyDisk(fx.s.ScrambleKey);
  ASSERT_TRUE(encoded.ok());
  disk = *encoded;
  const std::vector<std::string> disk_lines = Lines(disk);
  EXPECT_EQ(std::vector<std::string>(disk_lines.begin(), disk_lines.begin() + 20), key_lines);
}

TEST_F(RegistryTest, KeyDiskCarriesDefaultSettingsNoRowsAnd1000Spaces) {
  std::string disk;
  const Result<std::string> encoded = EncodeKeyDisk(kTestKey);
  ASSERT_TRUE(encoded.ok());
  disk = *encoded;
  const std::vector<std::string> lines = Lines(disk);
  ASSERT_EQ(lines.size(), 28u);
  // The key disk stores these two settings without the leading space that a registry rewrite gives
  // its numbers, while the threshold keeps it. The comparison is on scrambled bytes, so the
  // difference matters.
  EXPECT_EQ(lines[20], Scrambled("1"));
  EXPECT_EQ(lines[21], Scrambled("0"));
  EXPECT_EQ(lines[24], Scrambled(" 500"));
  EXPECT_EQ(lines.back(), std::string(1000, ' '));

  OpenDiaryState back;
  // Starts from values other than the defaults, so the 1 and the 500 checked below must have been
  // decoded from the disk.
  back.BackupOnExit = 0;
  back.GaugeThresholdWords = 3;
  ASSERT_TRUE(DecodeRegistry(disk, &back).ok());
  EXPECT_EQ(back.ScrambleKey, kTestKey);
  EXPECT_EQ(back.BackupOnExit, 1);
  EXPECT_EQ(back.DiaryCount, 0);
  EXPECT_EQ(back.GaugeThresholdWords, 500);
}

TEST_F(RegistryTest, LoneCrAndLoneLfEndLinesToo) {
  AddRows(1);
  std::string bytes;
  const Result<std::string> encoded = EncodeRegistry(fx.s, 711);
  ASSERT_TRUE(encoded.ok());
  bytes = *encoded;
  // Rebuilds the same lines with one-character line ends. Scrambled content is carried over
  // untouched, so the two variants differ from the original in their line ends alone.
  std::string lf, cr;
  for (const std::string& line : Lines(bytes)) {
    lf += line + "\n";
    cr += line + "\r";
  }
  for (const std::string& variant : {lf, cr}) {
    OpenDiaryState back;
    ASSERT_TRUE(DecodeRegistry(variant, &back).ok());
    EXPECT_EQ(back.Row(1).OwnerName, "Owner 1");
    EXPECT_EQ(back.Row(1).WordsSetting, 101);
  }
}

TEST_F(RegistryTest, AHugeTrailingLineIsNeverLoadedWhole) {
  AddRows(1);
  std::string bytes;
  // 8 << 20 asks for a closing line of millions of spaces, far beyond the 1500 of a new registry.
  // The read must still succeed and return the row that stands before it.
  const Result<std::string> encoded = EncodeRegistry(fx.s, 8 << 20);
  ASSERT_TRUE(encoded.ok());
  bytes = *encoded;
  WriteFile(fx.s.RegistryPath(), bytes);
  OpenDiaryState back;
  back.AppPath = fx.s.AppPath;
  EXPECT_EQ(fx.Report(ReadRegistry(back, fx.svc)), RegistryLoad::kRead);
  EXPECT_EQ(back.Row(1).OwnerName, "Owner 1");
}

// ---- Unreadable registries ----

struct Damage {
  const char* name;
  std::function<std::string(const std::string& good)> make;
  int code;
};

// The index counts from 0 and must name an existing line. The replacement goes in as given, so a
// setting has to be passed already scrambled, whereas a key line is passed as plain digits.
std::string ReplaceLine(const std::string& good, size_t index, const std::string& with) {
  std::vector<std::string> lines = Lines(good);
  lines[index] = with;
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

class RegistryDamage : public RegistryTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(RegistryDamage, IsReportedKeepsWhatWasReadAndSwitchesBackUpOff) {
  AddRows(3);
  std::string good;
  const Result<std::string> encoded = EncodeRegistry(fx.s, 500);
  ASSERT_TRUE(encoded.ok());
  good = *encoded;
  WriteFile(fx.s.RegistryPath(), GetParam().make(good));
  // The message is announced before the read, since ReadRegistry reports it while running.
  fx.messages.expect(data::msg::RegistryUnreadable(GetParam().code));

  OpenDiaryState back;
  back.AppPath = fx.s.AppPath;
  EXPECT_EQ(fx.Report(ReadRegistry(back, fx.svc)), RegistryLoad::kFailed);
  EXPECT_EQ(back.BackupOnExit, 0);
  EXPECT_TRUE(Exists(fx.s.RegistryPath())) << "an unreadable registry is never deleted";
}

// Index 21 is the diary count, 22 the current diary and 0 to 19 the key. In the bytes F9 FA the
// second character fails: 250 plus key value 7 is 257, above 255.
INSTANTIATE_TEST_SUITE_P(
    Files, RegistryDamage,
    ::testing::Values(
        Damage{"CutInTheKey", [](const std::string& g) { return g.substr(0, 10); }, err::kInputPastEnd},
        Damage{"CutInTheRows",
               [](const std::string& g) {
                 // Thirty-three lines are the 27 before the rows, the four of row 1, and the file
                 // name and owner of row 2.
                 const auto lines = Lines(g);
                 std::string out;
                 for (size_t i = 0; i < 33; ++i)
                   out += lines[i] + "\r\n";  // row 2 without its last two lines
                 return out;
               },
               err::kInputPastEnd},
        Damage{"ElevenDiaries", [](const std::string& g) { return ReplaceLine(g, 21, Scrambled(" 11")); },
               err::kInputPastEnd},
        Damage{"NegativeDiaryCount", [](const std::string& g) { return ReplaceLine(g, 21, Scrambled("-1")); },
               err::kInputPastEnd},
        Damage{"CodeThatUnscramblesAbove255",
               [](const std::string& g) { return ReplaceLine(g, 22, "\xF9\xFA"); },  // 250 + key value 7
               err::kIllegalShift},
        Damage{"EmptyFile", [](const std::string&) { return std::string(); }, err::kInputPastEnd},
        // Row 3's words setting, the last line read, cut from " 103" to " 1".
        Damage{"CutInsideTheLastLineRead",
               [](const std::string& g) {
                 // Index 38 is 4 * 3 + 26. Its first two characters still unscramble to a valid
                 // number, so only the absent line end tells that the value was cut.
                 const auto lines = Lines(g);
                 std::string out;
                 for (size_t i = 0; i < 38; ++i) out += lines[i] + "\r\n";
                 return out + lines[38].substr(0, 2);
               },
               err::kInputPastEnd},
        // A key value the program never makes: rewriting with it could put a
        // line end inside a scrambled line.
        Damage{"KeyValueAboveTen", [](const std::string& g) { return ReplaceLine(g, 1, " 117"); },
               err::kIllegalShift},
        Damage{"KeyValueZero", [](const std::string& g) { return ReplaceLine(g, 19, " 0"); },
               err::kIllegalShift}),
    ::qb::test::RowName());

TEST_F(RegistryTest, RowsReadBeforeTheCutStayInMemory) {
  AddRows(3);
  std::string good;
  const Result<std::string> encoded = EncodeRegistry(fx.s, 500);
  ASSERT_TRUE(encoded.ok());
  good = *encoded;
  const auto lines = Lines(good);
  std::string cut;
  for (size_t i = 0; i < 33; ++i) cut += lines[i] + "\r\n";
  OpenDiaryState back;
  EXPECT_EQ(DecodeRegistry(cut, &back).code(), err::kInputPastEnd);
  // The count was read with the settings, so it stays 3 although just one row arrived complete.
  // Values go into the state as they are read and are not rolled back on failure.
  EXPECT_EQ(back.DiaryCount, 3);
  EXPECT_EQ(back.Row(1).OwnerName, "Owner 1");
  EXPECT_EQ(back.Row(1).WordsSetting, 101);
  EXPECT_EQ(back.Row(2).OwnerName, "Owner 2");
}

TEST_F(RegistryTest, OddKeyValuesAreKeptAndNeverCrash) {
  AddRows(1);
  std::string good;
  const Result<std::string> encoded = EncodeRegistry(fx.s, 500);
  ASSERT_TRUE(encoded.ok());
  good = *encoded;
  // Four kinds of bad key line: a number too large for an int, a negative one, a word and an empty
  // line. The last two read as 0, and the huge one must still give a large positive value instead
  // of wrapping round.
  std::string odd = ReplaceLine(good, 0, " 99999999999999999999999");
  odd = ReplaceLine(odd, 1, "-7");
  odd = ReplaceLine(odd, 2, "key");
  odd = ReplaceLine(odd, 3, "");
  OpenDiaryState back;
  EXPECT_EQ(DecodeRegistry(odd, &back).code(), err::kIllegalShift);
  EXPECT_GT(back.ScrambleKey[0], 1000);
  EXPECT_EQ(back.ScrambleKey[1], -2);
  EXPECT_EQ(back.ScrambleKey[2], 0);
  EXPECT_EQ(back.ScrambleKey[3], 0);
  std::string text = "any text";
  // The odd key stays in memory after the failed read, so scrambling and encoding with it must
  // refuse as well, or a rewrite would spread it to the file.
  EXPECT_EQ(ScrambleText(back.ScrambleKey, true, text).code(), err::kIllegalShift);
  std::string rewritten;
  EXPECT_EQ(EncodeRegistry(back, 0).code(), err::kIllegalShift);
}

TEST_F(RegistryTest, MissingDirectoryIsReportedAsPathNotFound) {
  // With the directory absent the registry can be neither read nor created. FirstRun still ends as
  // 1, as it does after a successful creation, but back-up is off.
  fx.s.AppPath = fx.dir.file("gone") + "/";
  fx.messages.expect(data::msg::RegistryUnreadable(err::kPathNotFound));
  EXPECT_EQ(fx.Report(ReadRegistry(fx.s, fx.svc)), RegistryLoad::kFailed);
  EXPECT_EQ(fx.s.BackupOnExit, 0);
  EXPECT_EQ(fx.s.FirstRun, 1);
}

TEST(NewScrambleKey, TwentyValuesFrom1To10FromTheSeed) {
  const auto a = NewScrambleKey(12345);
  EXPECT_EQ(a, NewScrambleKey(12345));
  EXPECT_NE(a, NewScrambleKey(12346));
  // Eleven slots let a key value serve as its own index, with slot 0 unused. Fifty seeds of twenty
  // values give 1000 draws, enough to expect each of the ten values at least once.
  std::array<int, 11> seen{};
  for (unsigned long long seed = 0; seed < 50; ++seed)
    for (int k : NewScrambleKey(seed)) {
      // Asserts instead of expecting, because the value is used as an array index two lines
      // further on.
      ASSERT_GE(k, 1);
      ASSERT_LE(k, 10);
      ++seen[static_cast<size_t>(k)];
    }
  for (int k = 1; k <= 10; ++k) EXPECT_GT(seen[static_cast<size_t>(k)], 0) << "value " << k;
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

TEST(OpenDiaryStateRow, ANumberOutsideTheRegistryNamesNoRow) {
  OpenDiaryState s;
  s.Row(1).OwnerName = "Ann Lee";
  // Takes the numbers just below and just above the valid range, plus a negative one. A write
  // through such a row must not show in a later read of it, const or not, nor reach a real row,
  // which the checks after the loop confirm.
  for (int r : {0, -1, kMaxDiaries + 1}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(s.Row(r).DiaryFileName, "");
    s.Row(r).OwnerName = "nobody";  // goes nowhere
    const OpenDiaryState& read = s;
    EXPECT_EQ(read.Row(r).OwnerName, "");
    EXPECT_EQ(s.Row(r).OwnerName, "");
  }
  EXPECT_EQ(s.Row(1).OwnerName, "Ann Lee");
  for (int r = 2; r <= kMaxDiaries; ++r) EXPECT_EQ(s.Row(r).OwnerName, "");
}

}  // namespace
}  // namespace qb::test
