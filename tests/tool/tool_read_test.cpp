// The tool reads files made from the format document alone: lists and dumps
// them exactly, and finds nothing wrong with them.

#include <unistd.h>

#include <algorithm>
#include <string>

#include "tool/tool_fixture.h"
#include "tool_messages.h"

namespace qb::test {
namespace {

using indep::Diary;
using indep::Entry;
using indep::Key;
using indep::Registry;
using indep::Row;

// Every byte from 0x80 to 0xFF, and what the tool prints for it: UTF-8, with
// the five bytes the code page leaves undefined escaped.
std::string HighBytes() {
  std::string s;
  // The counter is an int because an unsigned char could not pass 0xFF, and the loop would not
  // end.
  for (int c = 0x80; c <= 0xFF; ++c) s += static_cast<char>(c);
  return s;
}

std::string HighBytesPrinted() {
  // The literal covers 0x80 to 0x9F, where the code page departs from Unicode. The escaped bytes
  // are 81, 8D, 8F, 90 and 9D.
  std::string s = "€\\x81‚ƒ„…†‡ˆ‰Š‹Œ\\x8dŽ\\x8f\\x90‘’“”•–—˜™š›œ\\x9džŸ";
  // From 0xA0 on, byte and code point are equal, and each takes two bytes in UTF-8: 0xE9 gives
  // 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
  for (int cp = 0xA0; cp <= 0xFF; ++cp) {
    s += static_cast<char>(0xC0 | (cp >> 6));
    s += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return s;
}

// A long text with a line break every 70 bytes, exactly `length` bytes.
std::string LongText(size_t length) {
  std::string s;
  while (s.size() < length) {
    // The pattern repeats every 72 bytes: 70 letters, then CR and LF.
    s += (s.size() % 72 == 70) ? std::string("\r\n") : std::string(1, static_cast<char>('a' + s.size() % 26));
  }
  // A CR LF added at the end can overshoot by one byte. Cutting it off would leave a lone CR,
  // which is not a line break, so a letter takes its place. The length must be at least 1, as
  // back() needs a character.
  s.resize(length);
  if (s.back() == '\r') s.back() = 'z';
  return s;
}

// The dump's form of a text, for comparison: CR LF becomes a backslash and an n. Other characters
// are copied as they are, so this fits LongText but not a text with backslashes or high bytes,
// which the dump also changes.
std::string Printed(std::string text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      out += "\\n";
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// An entry whose scrambled last byte is a space, so that it needs the end guard.
std::string GuardedText(const Key& key) {
  const std::string text = "The end";
  // Scrambling subtracts the key value at the byte's place, counted from the date's first
  // character and repeating after 20. Ten date bytes and the 7 of "The end" put this byte at 17,
  // where kMixedKey has 3: the character is ' ' + 3 = '#', which scrambles to a space and would
  // look like the padding behind it.
  return text + static_cast<char>(' ' + key[(10 + text.size()) % 20]);
}

// One installation with the awkward but valid content the format allows, built anew with each key,
// so that a mistake in unscrambling cannot hide behind one lucky key.
class SoundInstallation : public ToolTest, public ::testing::WithParamInterface<Key> {
 protected:
  void SetUp() override {
    const Key& key = GetParam();
    Registry r;
    r.key = key;
    r.current_diary = 3;
    // Commas and quotes in owners and file names check that the registry's fields are split
    // correctly. The rows also span small and large records.
    r.rows = {Row{"SMITH.QBJ", "Smith, \"Jo\" O'Neil", "", 100},
              Row{"JO,\"A\".QBJ", "Zo\xEB M\xFCller", "", 250},
              Row{"LONG.QBJ", "Long Entries", "K\xC9Y", 1875}};
    WriteRegistry(r);

    Diary smith;
    smith.words = 100;
    smith.entries = {Entry{"01-05-1996", "Caf\xE9 \x80 5\r\nSecond line \x93quoted\x94"},
                     Entry{"02-29-1996", "C:\\QB\\notes, all \xFF\xA0\xBF"},
                     Entry{"12-31-1999", GuardedText(key)}, Entry{"01-01-2000", HighBytes()}};
    // Bookmarks point at record numbers. Record 1 is the header, so 2 is the first entry and 3 the
    // second.
    smith.bookmarks = {{"First day", 2}, {"Leap, \"day\"", 3}};
    // This record lies in the file beyond those the header counts. The list must still say 4, and
    // the dump must stop after the fourth entry.
    smith.stale_records = {Entry{"01-02-2000", "erased, and never shown"}};
    WriteDiary("SMITH.QBJ", key, smith);

    Diary empty;
    empty.words = 250;
    empty.short_header = true;
    WriteDiary("JO,\"A\".QBJ", key, empty);

    Diary long_entries;
    long_entries.words = 1875;
    long_entries.password_code = "K\xC9Y";
    // The 12 bytes taken off are 2 for the length field and 10 for the date, so the text fills its
    // record with no padding. The short entry after it shows that the next record is still found
    // at the right place.
    long_entries.entries = {Entry{"03-01-2024", LongText(indep::RecordLength(1875) - 12)},
                            Entry{"03-02-2024", "short"}};
    WriteDiary("LONG.QBJ", key, long_entries);
  }
};

TEST_P(SoundInstallation, ListShowsEveryRowWithItsHeaderCount) {
  const ToolRun run = Tool({"list"});
  ASSERT_EQ(run.exit_code, 0) << Describe(run);
  // Columns are row, owner, file, words, "password" or "-", and the entry count. The third diary
  // is listed without its password being asked for.
  EXPECT_EQ(run.out,
            "1\tSmith, \"Jo\" O'Neil\tSMITH.QBJ\t100\t-\t4\n"
            "2\tZoë Müller\tJO,\"A\".QBJ\t250\t-\t0\n"
            "3\tLong Entries\tLONG.QBJ\t1875\tpassword\t2\n");
  EXPECT_EQ(run.err, "");
}

TEST_P(SoundInstallation, DumpWritesEveryEntryInRecordOrder) {
  const ToolRun run = Tool({"dump", "1"});
  ASSERT_EQ(run.exit_code, 0) << Describe(run);
  // Backslashes are doubled, so that the \n written for a line break cannot be confused with a
  // backslash and an n in the text. The third entry depends on the key and is computed again here.
  EXPECT_EQ(run.out,
            "01-05-1996\tCafé € 5\\nSecond line “quoted”\n"
            "02-29-1996\tC:\\\\QB\\\\notes, all ÿ\u00A0¿\n"
            "12-31-1999\t" +
                GuardedText(GetParam()) +
                "\n"
                "01-01-2000\t" +
                HighBytesPrinted() + "\n");
  EXPECT_EQ(run.err, "");
}

TEST_P(SoundInstallation, DumpOfADiaryWithoutEntriesWritesNothing) {
  const ToolRun run = Tool({"dump", "2"});
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

TEST_P(SoundInstallation, DumpOfTheLargestRecordsAfterThePassword) {
  const ToolRun run = Tool({"dump", "3"}, {.input = "kéy\n"});
  ASSERT_EQ(run.exit_code, 0) << Describe(run);
  EXPECT_EQ(run.out,
            "03-01-2024\t" + Printed(LongText(indep::RecordLength(1875) - 12)) + "\n03-02-2024\tshort\n");
}

TEST_P(SoundInstallation, CheckFindsNoProblem) {
  const ToolRun run = Tool({"check"});
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
}

// Without --dir the tool looks where the program keeps its diaries: never in
// the current directory unless "--dir ." says so.
TEST_P(SoundInstallation, IsFoundWhereTheProgramKeepsIt) {
  const ToolRun with_dir = Tool({"list"});
  ASSERT_EQ(with_dir.exit_code, 0) << Describe(with_dir);
  TempDir home, elsewhere;
  // The link gives the home directory a Quillbook without a second copy of the files.
  ASSERT_EQ(symlink(dir_.path().c_str(), home.file("Quillbook").c_str()), 0);
  // A home directory with no Quillbook in it, so a case that passes cannot have fallen back on the
  // home directory.
  const std::string no_home = "HOME=" + elsewhere.path();
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string cwd;
    std::vector<std::string> env;
  };
  // Each case offers the installation in one way and starts elsewhere, except the first, where the
  // current directory is the point. The last sets QUILLBOOK_DIR to a directory without a registry:
  // the run succeeds only if --dir wins.
  const Case found[] = {
      {"dot is the current directory", {"--dir", ".", "list"}, dir_.path(), {"QUILLBOOK_DIR", no_home}},
      {"QUILLBOOK_DIR", {"list"}, elsewhere.path(), {"QUILLBOOK_DIR=" + dir_.path(), no_home}},
      {"Quillbook in the home directory",
       {"list"},
       elsewhere.path(),
       {"QUILLBOOK_DIR", "HOME=" + home.path()}},
      {"an empty QUILLBOOK_DIR is none",
       {"list"},
       elsewhere.path(),
       {"QUILLBOOK_DIR=", "HOME=" + home.path()}},
      {"--dir before QUILLBOOK_DIR",
       {"--dir", dir_.path(), "list"},
       elsewhere.path(),
       {"QUILLBOOK_DIR=" + elsewhere.path(), no_home}},
  };
  for (const Case& c : found) {
    SCOPED_TRACE(c.name);
    const ToolRun run = RunTool(c.args, {.cwd = c.cwd, .env = c.env});
    EXPECT_EQ(run.exit_code, 0) << Describe(run);
    EXPECT_EQ(run.out, with_dir.out);
  }
  // Started inside the installation, with no Quillbook in the home directory.
  const ToolRun here = RunTool({"list"}, {.cwd = dir_.path(), .env = {"QUILLBOOK_DIR", no_home}});
  EXPECT_EQ(here.exit_code, 2) << Describe(here);
  EXPECT_EQ(here.out, "");
  // The path in the message proves where the tool looked: in the home directory, although a
  // registry lay in the current one.
  EXPECT_EQ(here.err,
            tool::msg::RegistryUnreadable(elsewhere.file("Quillbook/GenInfo.qbg"), tool::msg::Reason(53)));
}

std::string KeyName(const ::testing::TestParamInfo<Key>& info) {
  // The names follow the order of the keys in the instantiation below. A new key needs a name at
  // the same place, or the index runs past the array.
  static const char* const kNames[] = {"Mixed", "AllOnes", "AllTens", "Rising"};
  return kNames[info.index];
}

INSTANTIATE_TEST_SUITE_P(Keys, SoundInstallation,
                         ::testing::Values(kMixedKey, kOnesKey, kTensKey, kRisingKey), KeyName);

// The worked example of the format document, byte for byte.
TEST_F(ToolTest, TheDocumentedExampleRecordIsReadBack) {
  // The record is 2 bytes of length, 12 of scrambled text and 802 spaces, 816 in all. The length
  // is stored low byte first: 0x2E and 0x03 make 814, the record without its length field. The
  // first character, '0' or 0x30, less the key's 3 gives 0x2D. The padding is not scrambled.
  const std::string record = indep::Record(kMixedKey, "05-17-1996Hi", 816);
  const std::string expected_start =
      "\x2E\x03"
      "\x2D\x34\x29\x30\x32\x24\x2F\x33\x34\x33\x43\x61";
  ASSERT_EQ(record.size(), 816u);
  EXPECT_EQ(record.substr(0, 14), expected_start);
  EXPECT_EQ(record.substr(14), std::string(802, ' '));

  WriteRegistry(Registry{.key = kMixedKey, .rows = {Row{"EXAMPLE.QBJ", "Example", "", 100}}});
  Diary d;
  d.words = 100;
  d.entries = {Entry{"05-17-1996", "Hi"}};
  // The file is put together from a header record and the very record checked above, so the tool
  // reads the documented bytes themselves.
  WriteFile(dir_.file("EXAMPLE.QBJ"), indep::Record(kMixedKey, indep::HeaderContent(d), 816) + record);
  const ToolRun run = Tool({"dump", "1"});
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  EXPECT_EQ(run.out, "05-17-1996\tHi\n");
}

// The smallest documented registry: no rows, 28 lines, the last of 711 spaces.
TEST_F(ToolTest, AnInstallationWithoutDiaries) {
  WriteRegistry(Registry{.key = kRisingKey});
  const std::string bytes = ReadFile(RegistryPath());
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 28);
  EXPECT_TRUE(bytes.ends_with("\r\n" + std::string(711, ' ') + "\r\n"));

  // An installation without diaries is valid: both commands succeed and print nothing.
  const ToolRun list = Tool({"list"});
  EXPECT_EQ(list.exit_code, 0) << Describe(list);
  EXPECT_EQ(list.out, "");
  const ToolRun check = Tool({"check"});
  EXPECT_EQ(check.exit_code, 0) << Describe(check);
  EXPECT_EQ(check.out, "");
}

// Ten rows, the most a registry holds; the last line is a single space.
TEST_F(ToolTest, TenDiariesAreListed) {
  Registry r{.key = kMixedKey};
  std::string expected;
  for (int i = 1; i <= 10; ++i) {
    const std::string name = "DIARY" + std::to_string(i) + ".QBJ";
    // Words rise from 100 to 1675, so the ten diaries have different word counts. Even rows have a
    // password, and diary i has i entries, so a row mixed up with another shows in the list.
    const int words = 100 + 175 * (i - 1);
    r.rows.push_back(Row{name, "Owner " + std::to_string(i), i % 2 ? "" : "PW" + std::to_string(i), words});
    Diary d;
    d.words = words;
    // Copied from the row just added, because a header that disagrees with its row is refused.
    d.password_code = r.rows.back().password_code;
    for (int e = 1; e <= i; ++e)
      d.entries.push_back(Entry{"01-" + std::string(e < 10 ? "0" : "") + std::to_string(e) + "-2001", "x"});
    WriteDiary(name, kMixedKey, d);
    expected += std::to_string(i) + "\tOwner " + std::to_string(i) + "\t" + name + "\t" +
                std::to_string(words) + "\t" + (i % 2 ? "-" : "password") + "\t" + std::to_string(i) + "\n";
  }
  WriteRegistry(r);
  EXPECT_TRUE(ReadFile(RegistryPath()).ends_with("\r\n \r\n"));

  const ToolRun list = Tool({"list"});
  EXPECT_EQ(list.exit_code, 0) << Describe(list);
  EXPECT_EQ(list.out, expected);
  // No password is given, although five of the diaries have one: check does not need it.
  const ToolRun check = Tool({"check"});
  EXPECT_EQ(check.exit_code, 0) << Describe(check);
  EXPECT_EQ(check.out, "");
}

}  // namespace
}  // namespace qb::test
