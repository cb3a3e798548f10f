// The command line: usage, its mistakes, and an installation that is not there.

#include "support/table_rows.h"
#include "tool/tool_fixture.h"
#include "tool_messages.h"

namespace qb::test {
namespace {

namespace msg = tool::msg;
using indep::Registry;
using indep::Row;

// Help needs no directory, and it wins over a command given beside it. It goes to standard output
// with status 0, while the mistakes below leave standard output empty.
TEST(ToolCommandLine, HelpPrintsUsage) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--help"}, {"-h"}, {"list", "--help"}}) {
    const ToolRun run = RunTool(args);
    EXPECT_EQ(run.exit_code, 0) << Describe(run);
    EXPECT_EQ(run.out, msg::Usage());
    EXPECT_EQ(run.err, "");
  }
}

// One wrong command line. The name goes to the name generator of the suite, and `err` is the
// complete text expected on standard error, not a part of it.
struct Mistake {
  const char* name;
  std::vector<std::string> args;
  std::string err;
};

class ToolCommandLineMistake : public ToolTest, public ::testing::WithParamInterface<Mistake> {};

TEST_P(ToolCommandLineMistake, IsExplainedWithStatus2) {
  // One row is enough to tell the row numbers apart: 1 exists, while 0, -1 and 2 do not. No diary
  // is written, since none of these command lines gets as far as opening one.
  WriteRegistry(Registry{.key = kMixedKey, .rows = {Row{"A.QBJ", "Ann", "", 100}}});
  std::vector<std::string> args = GetParam().args;
  // The parameters are built before any fixture exists, so "DIR" stands for the directory until
  // the test runs. The arguments are a copy because GetParam() is const.
  for (std::string& a : args) {
    if (a == "DIR") a = dir_.path();
  }
  const ToolRun run = RunTool(args);
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().err);
}

// The second number of NoSuchRow is the row count of the registry written above. "-1" is taken as
// a row number and not as an unknown option, so it gets the same answer as 0 and 2. The number of
// twenty nines does not fit in 64 bits and is therefore reported as no row number at all. An
// option the tool does not know is reported even when a valid command follows, as with
// "--password".
INSTANTIATE_TEST_SUITE_P(
    Args, ToolCommandLineMistake,
    ::testing::Values(Mistake{"NoCommand", {}, msg::NoCommand()},
                      Mistake{"OnlyADirectory", {"--dir", "DIR"}, msg::NoCommand()},
                      Mistake{"DirWithoutItsValue", {"--dir"}, msg::MissingDir()},
                      Mistake{"UnknownCommand", {"--dir", "DIR", "show"}, msg::UnknownCommand("show")},
                      Mistake{"UnknownOption", {"--verbose", "list"}, msg::UnknownOption("--verbose")},
                      Mistake{"ListWithAnArgument", {"--dir", "DIR", "list", "1"}, msg::ExtraArgument("1")},
                      Mistake{
                          "CheckWithAnArgument", {"--dir", "DIR", "check", "all"}, msg::ExtraArgument("all")},
                      Mistake{"DumpWithoutARow", {"--dir", "DIR", "dump"}, msg::MissingRow()},
                      Mistake{"DumpWithTwoRows", {"--dir", "DIR", "dump", "1", "2"}, msg::ExtraArgument("2")},
                      Mistake{"DumpOfAName", {"--dir", "DIR", "dump", "Ann"}, msg::BadRow("Ann")},
                      Mistake{"DumpOfAHugeNumber",
                              {"--dir", "DIR", "dump", "99999999999999999999"},
                              msg::BadRow("99999999999999999999")},
                      Mistake{"DumpOfRowZero", {"--dir", "DIR", "dump", "0"}, msg::NoSuchRow(0, 1)},
                      Mistake{"DumpOfANegativeRow", {"--dir", "DIR", "dump", "-1"}, msg::NoSuchRow(-1, 1)},
                      Mistake{"DumpPastTheLastRow", {"--dir", "DIR", "dump", "2"}, msg::NoSuchRow(2, 1)},
                      Mistake{"PasswordIsNoOption",
                              {"--password", "x", "--dir", "DIR", "dump", "1"},
                              msg::UnknownOption("--password")}),
    ::qb::test::RowName());

TEST_F(ToolTest, AnInstallationWithoutRowsHasNothingToDump) {
  // A registry without rows is still well formed: its closing line has the full 711 spaces. The
  // error is thus about the row, with a row count of 0, and not about the file.
  WriteRegistry(Registry{.key = kMixedKey});
  const ToolRun run = Tool({"dump", "1"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.err, msg::NoSuchRow(1, 0));
}

// Nothing is written first, so the fixture's directory exists but holds no registry. All three
// commands have to stop there with the same message and no output.
TEST_F(ToolTest, AMissingRegistryIsAnErrorForEveryCommand) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"list"}, {"dump", "1"}, {"check"}}) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.exit_code, 2) << Describe(run);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, msg::RegistryUnreadable(RegistryPath(), msg::Reason(53)));
  }
}

// A missing directory has no message of its own. It shows up as a registry that cannot be read,
// with the path the tool tried and the same reason as for a missing file.
TEST_F(ToolTest, AMissingDirectoryIsAnError) {
  const std::string missing = dir_.file("nowhere");
  const ToolRun run = RunTool({"--dir", missing, "list"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.err, msg::RegistryUnreadable(missing + "/GenInfo.qbg", msg::Reason(53)));
}

TEST_F(ToolTest, TheToolChangesNoFile) {
  // The second row names a diary that is never written, so the commands also pass through their
  // handling of a missing file, where opening for writing would create one.
  WriteRegistry(
      Registry{.key = kMixedKey, .rows = {Row{"A.QBJ", "Ann", "", 100}, Row{"GONE.QBJ", "Gone", "", 100}}});
  WriteDiary("A.QBJ", kMixedKey, indep::Diary{.words = 100, .entries = {{"01-01-2001", "one"}}});
  // Whole contents are kept and compared, so a rewrite of the same length would be noticed too.
  // The results of the runs do not matter here and are dropped.
  const std::string registry = ReadFile(RegistryPath());
  const std::string diary = ReadFile(dir_.file("A.QBJ"));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"list"}, {"dump", "1"}, {"dump", "2"}, {"check"}}) {
    (void)Tool(args);
  }
  EXPECT_EQ(ReadFile(RegistryPath()), registry);
  EXPECT_EQ(ReadFile(dir_.file("A.QBJ")), diary);
  EXPECT_FALSE(Exists(dir_.file("GONE.QBJ")));  // a missing diary is not created
}

// One bad diary does not fail the listing: the status stays 0, its row is still printed with "?"
// for the count, and the warning goes to standard error. The columns are row number, owner, file
// name, words, password mark and entry count.
TEST_F(ToolTest, ListWarnsAboutADiaryItCannotRead) {
  WriteRegistry(
      Registry{.key = kMixedKey, .rows = {Row{"A.QBJ", "Ann", "", 100}, Row{"GONE.QBJ", "Gone", "PW", 250}}});
  WriteDiary("A.QBJ", kMixedKey, indep::Diary{.words = 100, .entries = {{"01-01-2001", "one"}}});
  const ToolRun run = Tool({"list"});
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  EXPECT_EQ(run.out, "1\tAnn\tA.QBJ\t100\t-\t1\n2\tGone\tGONE.QBJ\t250\tpassword\t?\n");
  EXPECT_EQ(run.err, msg::ListWarning(2, "GONE.QBJ", msg::Reason(53)));
}

// A diary scrambled with another installation's key reads, but into noise:
// its count is unknown, not 0.
TEST_F(ToolTest, ListShowsAQuestionMarkForADiaryOfAnotherKey) {
  // Both rows have the 100 words of their diaries, so the record length is right for B.QBJ and the
  // key is all that differs.
  WriteRegistry(
      Registry{.key = kOnesKey, .rows = {Row{"A.QBJ", "Ann", "", 100}, Row{"B.QBJ", "Bea", "", 100}}});
  WriteDiary("A.QBJ", kOnesKey, indep::Diary{.words = 100, .entries = {{"01-01-2001", "one"}}});
  // Shifted further than the registry's key shifts back: it unscrambles.
  WriteDiary("B.QBJ", kMixedKey,
             indep::Diary{.words = 100, .entries = {{"01-01-2001", "one"}, {"01-02-2001", "two"}}});
  const ToolRun run = Tool({"list"});
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  EXPECT_EQ(run.out, "1\tAnn\tA.QBJ\t100\t-\t1\n2\tBea\tB.QBJ\t100\t-\t?\n");
  EXPECT_EQ(run.err, msg::ListWarning(2, "B.QBJ", msg::HeaderNotOfThisInstallation()));
}

}  // namespace
}  // namespace qb::test

namespace qb::test {
namespace {

TEST_F(ToolTest, ListAndDumpRefuseARegistryTheyCannotRead) {
  struct Case {
    std::string bytes;
    std::string reason;
  };
  // The count is written as 99999 while one row follows, so everything else in this registry is in
  // order. For the same damage check goes on and reports problems with status 1; list and dump
  // give up with status 2.
  Registry huge{.key = kMixedKey, .rows = {Row{"A.QBJ", "Ann", "", 100}}};
  huge.diary_count = 99999;
  const Case cases[] = {{"x", tool::msg::RegistryReason(62)},
                        {indep::RegistryBytes(huge), tool::msg::ReasonBadDiaryCount(99999)}};
  for (const Case& c : cases) {
    // Each case overwrites the registry of the one before. No diary is needed, as both commands
    // stop before they reach it.
    WriteFile(RegistryPath(), c.bytes);
    for (const std::vector<std::string>& args : {std::vector<std::string>{"list"}, {"dump", "1"}}) {
      const ToolRun run = Tool(args);
      EXPECT_EQ(run.exit_code, 2) << Describe(run);
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, tool::msg::RegistryUnreadable(RegistryPath(), c.reason));
    }
  }
}

}  // namespace
}  // namespace qb::test
