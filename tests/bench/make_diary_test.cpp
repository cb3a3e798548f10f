// make_diary writes installations the program must open as its own; these
// tests read them back through the data layer, so the generator cannot drift
// from the file format the benchmarks measure.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "data/entries.h"
#include "data/registry.h"
#include "platform/clock.h"
#include "platform/date.h"
#include "support/temp_dir.h"

namespace qb::test {
namespace {

int RunMakeDiary(const std::string& args) {
  const std::string command = std::string("\"") + QB_MAKE_DIARY_PATH + "\" " + args + " >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

long DaysBetween(const Date& a, const Date& b) {
  // Good enough for the few years a test diary spans: count forward.
  long n = 0;
  for (Date d = a; d < b; ++n) {
    if (++d.day > DaysInMonth(d.year, d.month)) {
      d.day = 1;
      if (++d.month > 12) d = Date{d.year + 1, 1, 1};
    }
  }
  return n;
}

// An installation from make_diary, opened the way the program opens it.
struct Generated {
  explicit Generated(const std::string& args) {
    status = RunMakeDiary("\"" + dir.path() + "\" " + args + " --text \"" + dir.file("plain.txt") + "\"");
    s.AppPath = dir.slash();
    svc.clock = &clock;
  }
  bool open() {
    if (ReadRegistry(s, svc) != RegistryLoad::kRead) return false;
    s.CurrentDiary = 1;
    s.RecordNumber = 0;
    return ReadCurrentEntry(s, svc).ok();
  }
  // Every entry's content (date + text), read back through the diary file.
  std::vector<std::string> contents() {
    std::unique_ptr<DiaryFile> file;
    std::vector<std::string> out;
    EXPECT_TRUE(DiaryFile::Open(*Env::Default(), s.DiaryPath(1), RecordLength(s.Row(1).WordsSetting),
                                OpenMode::kReadOnly, &file)
                    .ok());
    std::string content;
    for (int n = 2; file && n <= s.EntryCount + 1; ++n) {
      EXPECT_TRUE(ReadRecordContent(s, *file, n, &content).ok()) << "record " << n;
      out.push_back(content);
    }
    return out;
  }
  std::vector<std::string> plain() { return Lines(dir.file("plain.txt")); }

  TempDir dir;
  int status = -1;
  OpenDiaryState s;
  FixedClock clock{{{2001, 6, 1}, 12, 0, 0}};
  Services svc;
};

std::string PlainLine(const std::string& content) {
  std::string line = content.substr(0, 10) + " ";
  for (size_t i = 10; i < content.size(); ++i) {
    if (content.compare(i, 2, "\r\n") == 0) {
      line += ' ';
      ++i;
    } else {
      line += content[i];
    }
  }
  return line;
}

TEST(MakeDiary, ConsecutiveDiaryReadsBackWithItsPlainTextCopy) {
  Generated g("--entries 12 --words 100 --word Zeppelin --share 25 --first 02-26-2000");
  ASSERT_EQ(g.status, 0);
  ASSERT_TRUE(g.open());
  EXPECT_EQ(g.s.DiaryCount, 1);
  EXPECT_EQ(g.s.Row(1).DiaryFileName, "BENCH.QBJ");
  EXPECT_EQ(g.s.Row(1).WordsSetting, 100);
  EXPECT_EQ(g.s.CurrentDiary, 1);  // the program reopens it at start
  EXPECT_EQ(g.s.EntryCount, 12);
  EXPECT_EQ(g.s.LastEntryDate, "03-08-2000");  // 2000 is a leap year: 02-29 is one of the days
  EXPECT_EQ(g.s.RecordNumber, 14);             // the clock is past the last entry: a new one

  const std::vector<std::string> contents = g.contents();
  const std::vector<std::string> plain = g.plain();
  ASSERT_EQ(contents.size(), 12u);
  ASSERT_EQ(plain.size(), 12u);
  int with_word = 0, with_break = 0;
  Date expected{2000, 2, 26};
  for (size_t i = 0; i < contents.size(); ++i) {
    SCOPED_TRACE("entry " + std::to_string(i + 1));
    const std::string& c = contents[i];
    EXPECT_EQ(c.substr(0, 10), FormatDiaryDate(expected));
    const std::string text = c.substr(10);
    EXPECT_LE(static_cast<int>(text.size()), EditorMaxLength(100));
    EXPECT_GE(text.size(), 10u);
    EXPECT_NE(text.back(), ' ');
    EXPECT_EQ(text.find('\t'), std::string::npos);
    EXPECT_EQ(plain[i], PlainLine(c));
    with_word += Upper(text).find("ZEPPELIN") != std::string::npos ? 1 : 0;
    with_break += text.find("\r\n") != std::string::npos ? 1 : 0;
    if (++expected.day > DaysInMonth(expected.year, expected.month))
      expected = Date{2000, expected.month + 1, 1};
  }
  EXPECT_EQ(with_word, 3);  // a quarter of 12, spread evenly
  EXPECT_GT(with_break, 0);
}

TEST(MakeDiary, GappedDiaryEndsOnItsLastDateAndOpensThatEntry) {
  Generated g("--entries 40 --words 1875 --gaps --last 06-01-2001");
  ASSERT_EQ(g.status, 0);
  ASSERT_TRUE(g.open());
  EXPECT_EQ(g.s.EntryCount, 40);
  EXPECT_EQ(g.s.LastEntryDate, "06-01-2001");
  // The last entry is today's: opening shows it, as the large benchmark diary does.
  EXPECT_EQ(g.s.RecordNumber, 41);
  const std::vector<std::string> contents = g.contents();
  const std::vector<std::string> plain = g.plain();
  ASSERT_EQ(contents.size(), 40u);
  ASSERT_EQ(plain.size(), 40u);
  EXPECT_EQ(g.s.EntryDate + g.s.EntryText, contents.back());
  long longest_gap = 0;
  for (size_t i = 1; i < contents.size(); ++i) {
    const auto before = ParseDiaryDate(contents[i - 1].substr(0, 10));
    const auto after = ParseDiaryDate(contents[i].substr(0, 10));
    ASSERT_TRUE(before && after);
    ASSERT_LT(*before, *after) << "entry " << i + 1;
    longest_gap = std::max(longest_gap, DaysBetween(*before, *after));
    EXPECT_EQ(plain[i], PlainLine(contents[i]));
  }
  EXPECT_GT(longest_gap, 1);
  // Nothing is near the record's end: the diary can be rewritten one word smaller.
  for (const std::string& c : contents) EXPECT_LE(static_cast<int>(c.size()) - 10, EditorMaxLength(1874));
}

// An import restores what an export took only when a shorter diary holds the
// same first entries as a longer one; and the same options write the same bytes.
TEST(MakeDiary, ShorterDiaryIsAPrefixAndRunsRepeatExactly) {
  const std::string options = "--words 250 --gaps --word river --share 10 --first 01-01-1990";
  Generated longer("--entries 30 " + options);
  Generated shorter("--entries 18 " + options);
  Generated again("--entries 30 " + options);
  ASSERT_EQ(longer.status, 0);
  ASSERT_EQ(shorter.status, 0);
  ASSERT_EQ(again.status, 0);
  ASSERT_TRUE(longer.open());
  ASSERT_TRUE(shorter.open());
  const std::vector<std::string> all = longer.contents();
  const std::vector<std::string> first = shorter.contents();
  ASSERT_EQ(first.size(), 18u);
  EXPECT_TRUE(std::equal(first.begin(), first.end(), all.begin()));
  EXPECT_EQ(ReadFile(longer.dir.file("BENCH.QBJ")), ReadFile(again.dir.file("BENCH.QBJ")));
  EXPECT_EQ(ReadFile(longer.dir.file("plain.txt")), ReadFile(again.dir.file("plain.txt")));
}

// Opening is compared between a long and a short diary that end in the same
// entries, so the short one starts further along the sequence.
TEST(MakeDiary, SkippedDiaryEndsInTheLastEntriesOfTheLongOne) {
  const std::string options = "--words 1875 --gaps --last 06-01-2001";
  Generated longer("--entries 30 " + options);
  Generated tail("--entries 10 --skip 20 " + options);
  ASSERT_EQ(longer.status, 0);
  ASSERT_EQ(tail.status, 0);
  ASSERT_TRUE(longer.open());
  ASSERT_TRUE(tail.open());
  const std::vector<std::string> all = longer.contents();
  const std::vector<std::string> last = tail.contents();
  ASSERT_EQ(last.size(), 10u);
  EXPECT_TRUE(std::equal(last.begin(), last.end(), all.end() - 10));
  EXPECT_EQ(tail.s.EntryText, longer.s.EntryText);
}

TEST(MakeDiary, RefusesWhatNoDiaryCanHold) {
  const std::vector<std::string> refused = {
      "--entries 10000",   "--words 99",        "--words 1876",     "--share 101", "--fill 0",
      "--first 2-30-1999", "--last 13-01-2000", "--no-such-option", "--entries",   "--entries ten"};
  for (const std::string& args : refused) {
    TempDir dir;
    EXPECT_EQ(RunMakeDiary("\"" + dir.path() + "\" " + args), 2) << args;
    EXPECT_FALSE(Exists(dir.file("BENCH.QBJ"))) << args;
  }
  EXPECT_EQ(RunMakeDiary(""), 2);
}

TEST(MakeDiary, EmptyDiaryOpensAtANewEntry) {
  Generated g("--entries 0 --words 100");
  ASSERT_EQ(g.status, 0);
  ASSERT_TRUE(g.open());
  EXPECT_EQ(g.s.EntryCount, 0);
  EXPECT_EQ(g.s.RecordNumber, 2);
  EXPECT_TRUE(g.plain().empty());
}

}  // namespace
}  // namespace qb::test
