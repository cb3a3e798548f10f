// dump of a diary with a password: asked on the terminal without echo, or
// read as one line of standard input; compared without regard to case.

#include "support/table_rows.h"
#include "tool/tool_fixture.h"
#include "tool_messages.h"

namespace qb::test {
namespace {

namespace msg = tool::msg;
using indep::Diary;
using indep::Entry;
using indep::Registry;
using indep::Row;

// Runs dump on diaries with and without a password and checks what the password typed lets
// through. SetUp writes three diaries whose headers carry the same password code as their registry
// rows. Most input goes in through a pipe, where output and errors are compared apart; the
// terminal tests find prompt, entries and errors together in one output. Status 0 means opened, 3
// a wrong password, and 2 a diary whose header contradicts its row.
class PasswordDump : public ToolTest {
 protected:
  void SetUp() override {
    WriteRegistry(
        Registry{.key = kMixedKey,
                 .rows = {Row{"LOCKED.QBJ", "Ann", "OPEN SESAME", 100}, Row{"PLAIN.QBJ", "Bob", "", 100},
                          Row{"FRENCH.QBJ", "Zo\xEB", "\xC9T\xC9", 100}}});
    WriteDiary(
        "LOCKED.QBJ", kMixedKey,
        Diary{
            .words = 100, .password_code = "OPEN SESAME", .entries = {Entry{"06-01-1997", "kept private"}}});
    WriteDiary("PLAIN.QBJ", kMixedKey, Diary{.words = 100, .entries = {Entry{"06-02-1997", "open to all"}}});
    WriteDiary(
        "FRENCH.QBJ", kMixedKey,
        Diary{.words = 100, .password_code = "\xC9T\xC9", .entries = {Entry{"06-03-1997", "l'\xE9t\xE9"}}});
  }
};

// A text as a terminal shows it: each line end as CR LF.
std::string OnTerminal(const std::string& text) {
  std::string out;
  // A terminal puts a CR before each LF written to it, so a message compared with terminal output
  // needs the same change first.
  for (char c : text) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out;
}

// The expected error text is not a field: it follows from exit_code, where 3 means the wrong
// password message and any other value an empty standard error.
struct Attempt {
  const char* name;
  const char* row;
  const char* typed;  // standard input
  int exit_code;
  const char* out;
};

class PasswordAttempt : public PasswordDump, public ::testing::WithParamInterface<Attempt> {};

TEST_P(PasswordAttempt, OnlyTheRightPasswordInAnyCaseOpensTheDiary) {
  const Attempt& a = GetParam();
  const ToolRun run = Tool({"dump", a.row}, {.input = a.typed});
  EXPECT_EQ(run.exit_code, a.exit_code) << Describe(run);
  EXPECT_EQ(run.out, a.out);
  EXPECT_EQ(run.err, a.exit_code == 3 ? msg::WrongPassword() : "");
}

// The codes are stored in upper case in the code page, while input arrives as UTF-8, so "été" must
// be both converted and folded to match \xC9T\xC9. Spaces are trimmed at the ends but count
// inside. The snowman has no place in the code page and must make the password wrong; if it were
// merely dropped, the rest would match. No input at all counts as a wrong password, not as a
// failure to read.
const Attempt kAttempts[] = {
    {"RightInUpperCase", "1", "OPEN SESAME\n", 0, "06-01-1997\tkept private\n"},
    {"RightInLowerCase", "1", "open sesame\n", 0, "06-01-1997\tkept private\n"},
    {"RightInMixedCaseWithCrLf", "1", "oPeN sEsAmE\r\n", 0, "06-01-1997\tkept private\n"},
    {"RightWithoutALineEnd", "1", "Open Sesame", 0, "06-01-1997\tkept private\n"},
    {"OnlyTheFirstLineCounts", "1", "open sesame\nsomething else\n", 0, "06-01-1997\tkept private\n"},
    {"AccentedLettersAreFoldedToo", "3", "été\n", 0, "06-03-1997\tl'été\n"},
    {"Wrong", "1", "open sesam\n", 3, ""},
    // Spaces at the ends do not count, as in the program's password prompt.
    {"RightWithSpacesAtItsEnds", "1", "  open sesame \n", 0, "06-01-1997\tkept private\n"},
    {"WrongWithASpaceInside", "1", "opensesame\n", 3, ""},
    {"Empty", "1", "\n", 3, ""},
    {"NothingOnStandardInput", "1", "", 3, ""},
    {"NotInTheCharacterSet", "1", "open sesame\xE2\x98\x83\n", 3, ""},
    {"NoPasswordNeedsNone", "2", "", 0, "06-02-1997\topen to all\n"},
    {"NoPasswordLeavesStandardInputAlone", "2", "anything\n", 0, "06-02-1997\topen to all\n"},
};

INSTANTIATE_TEST_SUITE_P(Dump, PasswordAttempt, ::testing::ValuesIn(kAttempts), ::qb::test::RowName());

TEST_F(PasswordDump, AVeryLongLineIsReadOnlyInPartAndRefused) {
  // 1 << 20 is 1,048,576 letters before the line end. The result must be the ordinary refusal with
  // status 3.
  const ToolRun run = Tool({"dump", "1"}, {.input = std::string(1 << 20, 'a') + "\n"});
  EXPECT_EQ(run.exit_code, 3) << Describe(run);
  EXPECT_EQ(run.err, msg::WrongPassword());
}

TEST_F(PasswordDump, TheTerminalIsAskedWithoutEcho) {
  const ToolRun run = Tool({"dump", "1"}, {.input = "Open Sesame\n", .terminal = true});
  EXPECT_EQ(run.exit_code, 0) << Describe(run) << run.out;
  // The prompt names the diary's owner, not its file. With echo off the user's Enter does not
  // show, so a line end has to follow the prompt, or the first entry would stand on the same line.
  EXPECT_EQ(run.out, msg::PasswordPrompt("Ann") + "\r\n06-01-1997\tkept private\r\n");
  EXPECT_EQ(run.out.find("Sesame"), std::string::npos);
}

TEST_F(PasswordDump, AWrongPasswordOnTheTerminal) {
  const ToolRun run = Tool({"dump", "1"}, {.input = "guess\n", .terminal = true});
  EXPECT_EQ(run.exit_code, 3) << Describe(run) << run.out;
  // The refusal is looked for in out, not err, because on a terminal both streams reach the same
  // screen.
  EXPECT_EQ(run.out, msg::PasswordPrompt("Ann") + "\r\n" + OnTerminal(msg::WrongPassword()));
  EXPECT_EQ(run.out.find("guess"), std::string::npos);
}

TEST_F(PasswordDump, TheProgramsRefusalOfAMismatchedHeaderIsKept) {
  // The registry row lost its password, but the diary's header still has one.
  WriteRegistry(Registry{.key = kMixedKey, .rows = {Row{"LOCKED.QBJ", "Ann", "", 100}}});
  // Nothing is typed, since the row asks for no password. The status is 2, not 3: the files
  // disagree, and no password could mend that.
  const ToolRun run = Tool({"dump", "1"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, msg::PasswordCodeMismatch("LOCKED.QBJ"));
}

TEST_F(PasswordDump, ThePasswordIsNeverPrinted) {
  // One right and one wrong password, as both paths could leak. The typed lower case is searched
  // for in both streams, and the stored upper case in the output, in case the tool prints the code
  // from the file instead of the input.
  for (const char* typed : {"open sesame\n", "wrong guess\n"}) {
    const ToolRun run = Tool({"dump", "1"}, {.input = typed});
    EXPECT_EQ(run.out.find("sesame"), std::string::npos);
    EXPECT_EQ(run.err.find("sesame"), std::string::npos);
    EXPECT_EQ(run.err.find("guess"), std::string::npos);
    EXPECT_EQ(run.out.find("OPEN SESAME"), std::string::npos);
  }
}

}  // namespace
}  // namespace qb::test
