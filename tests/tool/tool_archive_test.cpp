// archive and restore: an installation through an encrypted file and back,
// byte for byte, with the passphrase never on the command line; the
// installation lock held while the archive is read.

#include <algorithm>
#include <filesystem>

#include "archive_messages.h"
#include "platform/installation_lock.h"
#include "tool/tool_fixture.h"

namespace qb::test {
namespace {

namespace msg = tool::msg;
using indep::Diary;
using indep::Entry;
using indep::Registry;
using indep::Row;

// The archive command packs a small installation into one file, restore unpacks it, and the
// results are compared through exit codes, exact messages and directory listings. ArchiveCommand
// builds the installation in dir_ before each test, while archives and restored folders go under
// out_, so neither mixes with the files being archived. Restoring depends on an archive made
// earlier in the same test with a matching passphrase. Tests of refused runs also look at what is
// on disk afterwards, since an error message alone would not show that nothing was written.
constexpr char kSentence[] = "We met at the lighthouse after dark";

// Directory iteration has no fixed order, so the names are sorted before they are compared with a
// literal list. Bare file names, without the folder, let two directories be compared with each
// other.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ArchiveCommand : public ToolTest {
 protected:
  // One registry and two diaries make the three files that the tests count. Words and password
  // code are the same in a row and in its diary: 100 and NORTH for the first, 250 and none for the
  // second.
  void SetUp() override {
    WriteRegistry(Registry{.key = kMixedKey,
                           .rows = {Row{"MARGARET.QBJ", "Margaret Hale", "NORTH", 100},
                                    Row{"JOHNTHOR.QBJ", "John Thornton", "", 250}}});
    WriteDiary("MARGARET.QBJ", kMixedKey,
               Diary{.words = 100,
                     .password_code = "NORTH",
                     .entries = {Entry{"06-01-1997", kSentence}, Entry{"06-02-1997", "rain"}}});
    WriteDiary("JOHNTHOR.QBJ", kMixedKey, Diary{.words = 250, .entries = {Entry{"06-03-1997", kSentence}}});
  }
  std::string ArchivePath() const { return out_.file("copy.qba"); }
  // The typed text includes its newline, and the default is the passphrase of the byte-for-byte
  // test; tests that archive under another passphrase pass their own.
  ToolRun Restore(const std::string& into, const std::string& typed = "a long passphrase\n") {
    return RunTool({"restore", ArchivePath(), "--into", into}, {.input = typed});
  }
  void ExpectSameInstallation(const std::string& restored) {
    std::vector<std::string> expected = Names(dir_.path());
    // The lock file belongs to the running tool and not to the archived data, so it is dropped
    // from the expected names; if it is absent, the erase does nothing.
    std::erase(expected, std::string(kLockFileName));
    // Comparing the whole list first catches surplus files in the restored folder, which the loop
    // over expected names would miss.
    EXPECT_EQ(Names(restored), expected);
    for (const std::string& name : expected)
      EXPECT_EQ(ReadFile(restored + "/" + name), ReadFile(dir_.file(name))) << name;
  }

  TempDir out_;
};

TEST_F(ArchiveCommand, ArchiveThenRestoreGiveTheInstallationByteForByte) {
  ToolRun run = Tool({"archive", ArchivePath()}, {.input = "a long passphrase\n"});
  ASSERT_EQ(run.exit_code, 0) << Describe(run) << run.err;
  EXPECT_EQ(run.out, ArchivePath() + ": 3 files archived.\n");
  EXPECT_EQ(run.err, "");
  const std::string bytes = ReadFile(ArchivePath());
  // File names and the registry's name are searched for as well as contents, so an archive that
  // encrypted the data but listed its members in clear would fail.
  for (const char* clear : {kSentence, "lighthouse", "Margaret", "Thornton", "MARGARET", "GenInfo", "NORTH"})
    EXPECT_EQ(bytes.find(clear), std::string::npos) << clear;

  run = Restore(out_.file("back"));
  ASSERT_EQ(run.exit_code, 0) << Describe(run) << run.err;
  EXPECT_EQ(run.out, out_.file("back") + ": the archive is restored.\n");
  ExpectSameInstallation(out_.file("back"));
  // The restored installation reads as the first one does.
  run = RunTool({"--dir", out_.file("back"), "dump", "2"});
  // Row 2 is the diary without a password code, and its single entry gives a single line: date,
  // tab, text.
  EXPECT_EQ(run.out, std::string("06-03-1997\t") + kSentence + "\n");
}

TEST_F(ArchiveCommand, DiaryAfterTheCommandTakesOneRowAndDirMayFollowTheCommand) {
  ToolRun run =
      RunTool({"archive", "--dir", dir_.path(), "--diary", "2", ArchivePath()}, {.input = "pass\n"});
  ASSERT_EQ(run.exit_code, 0) << Describe(run) << run.err;
  // The count is the registry plus the one chosen diary.
  EXPECT_EQ(run.out, ArchivePath() + ": 2 files archived.\n");
  run = Restore(out_.file("one"), "pass\n");
  ASSERT_EQ(run.exit_code, 0) << Describe(run) << run.err;
  EXPECT_EQ(Names(out_.file("one")), (std::vector<std::string>{"GenInfo.qbg", "JOHNTHOR.QBJ"}));
  run = RunTool({"--dir", out_.file("one"), "list"});
  // John Thornton was row 2 and is now row 1, so the archived registry holds just the chosen row
  // and is not a plain copy of the original.
  EXPECT_EQ(run.out, "1\tJohn Thornton\tJOHNTHOR.QBJ\t250\t-\t1\n");
}

TEST_F(ArchiveCommand, AWrongPassphraseRestoresNothing) {
  ASSERT_EQ(Tool({"archive", ArchivePath()}, {.input = "right\n"}).exit_code, 0);
  // Another word, a difference in case only, an empty line and no input at all must all give the
  // same exit code and message.
  for (const char* typed : {"wrong\n", "Right\n", "\n", ""}) {
    const ToolRun run = Restore(out_.file("back"), typed);
    EXPECT_EQ(run.exit_code, 3) << Describe(run) << typed;
    EXPECT_EQ(run.err, msg::ArchiveNotOpened());
    EXPECT_EQ(run.err.find("right"), std::string::npos);
    // The listing shows that the target folder was not even created and that no partial file
    // stayed beside the archive.
    EXPECT_EQ(Names(out_.path()), (std::vector<std::string>{"copy.qba"})) << typed;
  }
}

TEST_F(ArchiveCommand, OnATerminalThePassphraseIsAskedTwiceUnseen) {
  ToolRun run = Tool({"archive", ArchivePath()}, {.input = "secret words\nsecret words\n", .terminal = true});
  ASSERT_EQ(run.exit_code, 0) << Describe(run) << run.out;
  // Exact equality also proves that the typed words are not echoed: each prompt is followed by a
  // line end alone. The terminal turns each newline into CR LF.
  EXPECT_EQ(run.out, std::string(msg::kArchivePassphrasePrompt) + "\r\n" +
                         msg::kArchivePassphraseAgainPrompt + "\r\n" + ArchivePath() +
                         ": 3 files archived.\r\n");
  ASSERT_TRUE(Exists(ArchivePath()));
  // The first archive has to go, or the check at the end could not tell whether the second run
  // wrote one.
  ASSERT_TRUE(std::filesystem::remove(ArchivePath()));

  run = Tool({"archive", ArchivePath()}, {.input = "secret words\nsecret word\n", .terminal = true});
  EXPECT_EQ(run.exit_code, 2) << Describe(run) << run.out;
  EXPECT_NE(run.out.find("the two passphrases differ; nothing was written."), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("secret"), std::string::npos);
  EXPECT_FALSE(Exists(ArchivePath()));
}

TEST_F(ArchiveCommand, WhileTheProgramHoldsTheInstallationNothingIsArchived) {
  InstallationLock held;
  ASSERT_EQ(held.Acquire(dir_.path()), InstallationLock::Outcome::kHeld);
  const ToolRun run = Tool({"archive", ArchivePath()}, {.input = "pass\n"});
  EXPECT_EQ(run.exit_code, 1) << Describe(run);
  // The lock is held by the test process itself, so its own process id is the one expected in the
  // message.
  EXPECT_EQ(run.err, msg::InstallationInUse(dir_.path(), static_cast<long>(getpid())));
  EXPECT_FALSE(Exists(ArchivePath()));
}

TEST_F(ArchiveCommand, ALockFileInTheWayIsLeftAndNothingIsArchived) {
  // A folder under the lock file's name cannot be opened as a lock file, which is a different case
  // from a lock held by a running program.
  std::filesystem::create_directory(dir_.file("Quillbook.lock"));
  const ToolRun run = Tool({"archive", ArchivePath()}, {.input = "pass\n"});
  EXPECT_EQ(run.exit_code, 1) << Describe(run);
  EXPECT_EQ(run.err, msg::LockInTheWay(dir_.path(), "is a folder"));
  EXPECT_FALSE(Exists(ArchivePath()));
  EXPECT_TRUE(std::filesystem::is_directory(dir_.file("Quillbook.lock")));
}

TEST_F(ArchiveCommand, RefusalsWithTheirMessages) {
  ASSERT_EQ(Tool({"archive", ArchivePath()}, {.input = "pass\n"}).exit_code, 0);
  const std::string full = out_.subdir("full");
  WriteFile(full + "/notes.txt", "mine");
  // The arguments are complete command lines, with --dir written out where it is wanted, because
  // the restore cases run without it. Exit code 2 marks a refused request; 3 is expected only in
  // the last case, where a registry is given as the archive and gets the same message as a wrong
  // passphrase.
  struct Case {
    std::vector<std::string> args;
    std::string input;
    int exit_code;
    std::string err;
  } cases[] = {
      {{"--dir", dir_.path(), "archive"}, "", 2, msg::ArchiveMissingFile()},
      {{"--dir", dir_.path(), "archive", "--diary", "3", out_.file("x")}, "pass\n", 2, msg::NoSuchRow(3, 2)},
      {{"--dir", dir_.path(), "archive", "--diary", "two", out_.file("x")}, "", 2, msg::BadRow("two")},
      {{"--dir", dir_.path(), "archive", out_.file("x")}, "\n", 2, msg::EmptyPassphrase()},
      {{"--dir", dir_.path(), "archive", dir_.file("JOHNTHOR.QBJ")},
       "pass\n",
       2,
       msg::ArchiveIsInstallationFile(dir_.file("JOHNTHOR.QBJ"))},
      {{"restore", ArchivePath()}, "pass\n", 2, msg::RestoreMissingInto()},
      {{"restore", ArchivePath(), "--into", full}, "pass\n", 2, msg::RestoreTargetNotEmpty(full)},
      {{"restore", dir_.file("GenInfo.qbg"), "--into", out_.file("y")}, "pass\n", 3, msg::ArchiveNotOpened()},
  };
  for (const Case& c : cases) {
    const ToolRun run = RunTool(c.args, {.input = c.input});
    EXPECT_EQ(run.exit_code, c.exit_code) << Describe(run) << c.err;
    EXPECT_EQ(run.err, c.err);
  }
  // Neither x nor y may appear, so a refused command leaves no empty output behind.
  EXPECT_EQ(Names(out_.path()), (std::vector<std::string>{"copy.qba", "full"}));
  EXPECT_EQ(Names(full), (std::vector<std::string>{"notes.txt"}));
  // The mark is eight characters long, so finding it in the first eight bytes would mean that the
  // diary had been overwritten by an archive.
  EXPECT_EQ(ReadFile(dir_.file("JOHNTHOR.QBJ")).substr(0, 8).find("QBARCHIV"), std::string::npos);
}

TEST_F(ArchiveCommand, AnArchiveOfANewerFormatSaysSo) {
  ASSERT_EQ(Tool({"archive", ArchivePath()}, {.input = "pass\n"}).exit_code, 0);
  std::string bytes = ReadFile(ArchivePath());
  // Offset 8 is the byte right after the eight-character mark. The passphrase stays correct, so
  // the refusal comes from this byte alone, and with exit code 2 instead of the 3 of an archive
  // that cannot be opened.
  bytes[8] = 9;
  WriteFile(ArchivePath(), bytes);
  const ToolRun run = Restore(out_.file("back"), "pass\n");
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.err, msg::ArchiveUnknownVersion());
  EXPECT_EQ(Names(out_.path()), (std::vector<std::string>{"copy.qba"}));
}

}  // namespace
}  // namespace qb::test
