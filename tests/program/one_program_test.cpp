// Two real programs on one installation: the second is told that the first
// holds it, by its process number, and ends without touching a file; the
// tool reads meanwhile; once the first is killed, the next start takes the
// lock it left.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "program/program_process.h"
#include "program/vnc_keyboard.h"
#include "support/lock_file_shapes.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"
#include "tool/independent_writer.h"
#include "tool/tool_runner.h"

namespace qb::test {
namespace {

constexpr indep::Key kKey = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4};

std::map<std::string, std::string> FilesIn(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.is_regular_file()) files[e.path().filename().string()] = ReadFile(e.path().string());
  return files;
}

// The process number in the lock file, once it is there.
long LockHolder(const std::string& dir) {
  if (!Exists(dir + "/Quillbook.lock")) return 0;
  return std::atol(ReadFile(dir + "/Quillbook.lock").c_str());
}

TEST(OneProgram, ASecondStartIsToldWhoHoldsTheInstallationAndChangesNothing) {
  TempDir dir;
  indep::Registry registry{.key = kKey, .current_diary = 1, .rows = {indep::Row{"ANN.QBJ", "Ann", "", 250}}};
  WriteFile(dir.file("GenInfo.qbg"), indep::RegistryBytes(registry));
  WriteFile(dir.file("ANN.QBJ"),
            indep::DiaryBytes(kKey, indep::Diary{.words = 250, .entries = {{"01-05-1996", "an old day"}}}));

  Program first({"-platform", "offscreen", "--dir", dir.path()});
  ASSERT_TRUE(first.started());
  ASSERT_TRUE(WaitFor([&] { return LockHolder(dir.path()) == first.pid(); }, 20000))
      << "the first program never took the lock";
  const auto before = FilesIn(dir.path());

  // The second start shows its message box over nothing; Enter answers it.
  const int port = FreeLocalPort();
  const std::string err = dir.file("second.err");
  {
    Program second(Program::OnVnc(port, dir.path()), err);
    ASSERT_TRUE(second.started());
    const std::string told = "Quillbook is already running with the diaries of this installation (process " +
                             std::to_string(first.pid()) +
                             ").  Switch to that window, or close it, then start Quillbook again.";
    ASSERT_TRUE(WaitFor([&] { return Exists(err) && ReadFile(err).find(told) != std::string::npos; }, 20000))
        << (Exists(err) ? ReadFile(err) : "no output");
    VncKeyboard keys;
    ASSERT_TRUE(keys.Connect(port, 20000));
    ASSERT_TRUE(keys.Press(VncKeyboard::kReturn));
    EXPECT_EQ(second.Wait(20000), 1) << "the second program did not end when its box was answered";
  }
  std::remove(err.c_str());
  EXPECT_EQ(FilesIn(dir.path()), before) << "the second start changed a file";

  // The tool only reads, and runs beside the program.
  const ToolRun listed = RunTool({"--dir", dir.path(), "list"});
  EXPECT_EQ(listed.exit_code, 0) << Describe(listed) << listed.err;
  EXPECT_EQ(listed.out, "1\tAnn\tANN.QBJ\t250\t-\t1\n");

  // A crash leaves the lock file with a holder that is gone: the next start
  // takes it over.
  const pid_t dead = first.pid();
  first.Kill();
  EXPECT_EQ(LockHolder(dir.path()), dead);
  Program third({"-platform", "offscreen", "--dir", dir.path()});
  ASSERT_TRUE(third.started());
  EXPECT_TRUE(WaitFor([&] { return LockHolder(dir.path()) == third.pid(); }, 20000))
      << "the lock of a killed program was not taken over";
  EXPECT_NE(third.Wait(1000), 1) << "the start after a crash was refused";
}

// Whatever stands where the lock goes, no program runs on the installation:
// two starts at once are both refused with the name of the file and what to
// do, in a box and on the standard error, and neither changes a thing.
class OneProgramLockFile : public ::testing::TestWithParam<LockFileShape> {};

TEST_P(OneProgramLockFile, TwoStartsAreBothRefusedAndChangeNothing) {
  const LockFileShape& shape = GetParam();
  TempDir dir;
  indep::Registry registry{.key = kKey, .current_diary = 1, .rows = {indep::Row{"ANN.QBJ", "Ann", "", 250}}};
  WriteFile(dir.file("GenInfo.qbg"), indep::RegistryBytes(registry));
  WriteFile(dir.file("ANN.QBJ"),
            indep::DiaryBytes(kKey, indep::Diary{.words = 250, .entries = {{"01-05-1996", "an old day"}}}));
  // What a start would tidy away if it ran.
  WriteFile(dir.file(".GenInfo.qbg.tmp-0123456789abcdef"), "left by a crash");
  if (!shape.make(dir.path())) GTEST_SKIP() << "this shape needs root";
  const auto before = FolderPicture(dir.path());
  const std::string told =
      std::string("quillbook: Quillbook can not lock its installation because Quillbook.lock ") + shape.is +
      ". " + shape.todo + ", then start Quillbook again.\n";

  TempDir errors;
  struct Start {
    int port;
    std::string err;
    std::unique_ptr<Program> program;
  } starts[2];
  for (int i = 0; i < 2; ++i) {
    starts[i].port = FreeLocalPort();
    starts[i].err = errors.file("start" + std::to_string(i) + ".err");
    starts[i].program = std::make_unique<Program>(Program::OnVnc(starts[i].port, dir.path()), starts[i].err);
    ASSERT_TRUE(starts[i].program->started());
  }
  for (Start& s : starts) {
    ASSERT_TRUE(
        WaitFor([&] { return Exists(s.err) && ReadFile(s.err).find(told) != std::string::npos; }, 20000))
        << (Exists(s.err) ? ReadFile(s.err) : "no output");
    VncKeyboard keys;
    ASSERT_TRUE(keys.Connect(s.port, 20000));
    ASSERT_TRUE(keys.Press(VncKeyboard::kReturn));
    EXPECT_EQ(s.program->Wait(20000), 1) << "a start did not end when its box was answered";
    const std::string err = ReadFile(s.err);
    EXPECT_EQ(err.find(told), err.rfind(told)) << "told more than once: " << err;
  }
  EXPECT_EQ(FolderPicture(dir.path()), before) << "a refused start changed the installation";
}

INSTANTIATE_TEST_SUITE_P(OneProgram, OneProgramLockFile, ::testing::ValuesIn(LockFileShapes()), RowName());

}  // namespace
}  // namespace qb::test
