// convert: a journal of another program written as a transfer file, what
// was left out listed on standard error, and bad input refused with exit 1;
// the installation is never touched.

#include <filesystem>

#include "convert_messages.h"
#include "support/table_rows.h"
#include "tool/tool_fixture.h"

namespace qb::test {
namespace {

namespace msg = tool::msg;

// A sample journal is converted by the tool and the resulting transfer file is checked byte by
// byte, then a table of bad command lines and sources is run to check the refusals. The fixture
// keeps the source and the output folder in journal_, apart from the installation directory dir_,
// which the tests expect to stay empty. ConvertRefuses reuses that setup and adds its own bad
// sources, so each table row differs from a working call in its arguments or its source.
class Convert : public ToolTest {
 protected:
  void SetUp() override {
    out_ = journal_.subdir("out");
    // Each entry exercises one rule: the first has a star and a character outside Windows-1252,
    // the second is earlier on the same day, and the third is dated far in the future.
    WriteFile(journal_.file("j.txt"),
              "[2021-03-01 18:30] Evening *\nTea \xE2\x98\x95.\n\n[2021-03-01 09:00] Morning\nWalk.\n"
              "[2999-01-01 10:00] Far ahead\n");
  }
  // The files in the installation directory: none, before and after.
  std::vector<std::string> InstallationFiles() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_.path())) names.push_back(e.path().string());
    return names;
  }
  TempDir journal_;
  std::string out_;
};

TEST_F(Convert, WritesTheTransferFileAndListsWhatItLeftOut) {
  const ToolRun run = Tool({"convert", "--from", "jrnl", journal_.file("j.txt"), "--to", out_});
  ASSERT_EQ(run.exit_code, 0) << Describe(run) << run.err;
  const std::string path = out_ + "/TempFile.mrg";
  EXPECT_EQ(run.out, msg::ConvertDone(3, 1, 1, path));
  EXPECT_EQ(run.err,
            "quillbook-tool: 03-01-2021: left out what a diary cannot store, 1 character: \xE2\x98\x95\n"
            "quillbook-tool: 01-01-2999: dated after today, left out (1 entry)\n" +
                msg::ConvertBookmarkNotCarried("03-01-2021", "Evening"));
  const std::string bytes = ReadFile(path);
  // Two records of 816 bytes, a header and one day, since both 2021 entries share a date. By the
  // documented formula 816 is (100 + 2) * 8, a diary of 100 words.
  ASSERT_EQ(bytes.size(), 2u * 816u);
  // The count of 1 is padded to five positions and the record length follows; the two bytes
  // skipped are the record's length field.
  EXPECT_EQ(bytes.substr(2, 8), "1    816");
  // The entries are joined in order of time, so 09:00 comes first although the source has it
  // second. The star is gone from the title, and dropping the cup leaves the space in "Tea .".
  const std::string content = "03-01-202109:00 Morning\r\nWalk.\r\n\r\n18:30 Evening\r\nTea .";
  EXPECT_EQ(bytes.substr(816 + 2, content.size()), content);
  EXPECT_TRUE(InstallationFiles().empty());
}

struct BadRow {
  const char* name;
  std::vector<std::string> args;  // SOURCE and FOLDER written as @J and @O
  std::string err;                // @J and @O stand for the paths
};

class ConvertRefuses : public Convert, public ::testing::WithParamInterface<BadRow> {};

TEST_P(ConvertRefuses, WithExitOneAndAMessage) {
  WriteFile(journal_.file("bad.txt"), "[2021-02-30 10:00] no such day\n");
  WriteFile(journal_.file("future.txt"), "[2999-02-03 10:00] later\n");
  // The temporary paths exist only while a test runs, so the table holds marks that are filled in
  // here: "@J/none" becomes the journal folder followed by "/none". The search restarts after each
  // replacement, so it ends only if the path does not itself contain the mark.
  auto fill = [&](std::string s) {
    for (const auto& [mark, path] : {std::pair{"@J", journal_.path()}, std::pair{"@O", out_}})
      for (size_t at; (at = s.find(mark)) != std::string::npos;) s.replace(at, 2, path);
    return s;
  };
  std::vector<std::string> args{"convert"};
  for (const std::string& a : GetParam().args) args.push_back(fill(a));
  const ToolRun run = Tool(args);
  EXPECT_EQ(run.exit_code, 1) << Describe(run);
  EXPECT_EQ(run.err, fill(GetParam().err));
  // This matters most for the source with only future days, which is read without error but leaves
  // nothing to write.
  EXPECT_FALSE(Exists(out_ + "/TempFile.mrg"));
  EXPECT_TRUE(InstallationFiles().empty());
}

// Expected messages are built with the marks still in them, and go through the same fill as the
// arguments. The last argument supplies the test names, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ConvertRefuses,
    ::testing::Values(BadRow{"no_arguments", {}, msg::ConvertUsage()},
                      BadRow{"no_folder", {"--from", "jrnl", "@J/j.txt"}, msg::ConvertUsage()},
                      BadRow{"unknown_format",
                             {"--from", "diaro", "@J/j.txt", "--to", "@O"},
                             msg::ConvertBadFormat("diaro")},
                      BadRow{"folder_missing",
                             {"--from", "jrnl", "@J/j.txt", "--to", "@J/none"},
                             msg::ConvertNoFolder("@J/none")},
                      BadRow{"source_missing",
                             {"--from", "jrnl-json", "@J/none.json", "--to", "@O"},
                             msg::ConvertUnreadable("@J/none.json: no such file")},
                      BadRow{"a_date_that_is_none",
                             {"--from", "jrnl", "@J/bad.txt", "--to", "@O"},
                             msg::ConvertUnreadable("@J/bad.txt, line 1: 2021-02-30 is not a date")},
                      BadRow{"only_days_after_today",
                             {"--from", "jrnl", "@J/future.txt", "--to", "@O"},
                             "quillbook-tool: 02-03-2999: dated after today, left out (1 entry)\n" +
                                 msg::ConvertNothing("@J/future.txt")},
                      BadRow{"an_extra_argument",
                             {"--from", "jrnl", "@J/j.txt", "--to", "@O", "more"},
                             msg::ExtraArgument("more")}),
    RowName());

}  // namespace
}  // namespace qb::test
