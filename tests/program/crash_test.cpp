// The built program killed while today's entry holds unrecorded text: the next
// start offers the text back, and the entry stored afterwards equals it. The
// program runs on Qt's "vnc" platform and is typed at through it, key by key,
// as a user would; quillbook-tool dump reads what it stored.

#include <gtest/gtest.h>

#include <ctime>

#include "program/program_process.h"
#include "program/vnc_keyboard.h"
#include "support/temp_dir.h"
#include "tool/independent_writer.h"
#include "tool/tool_runner.h"

namespace qb::test {
namespace {

constexpr indep::Key kKey = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4};
constexpr uint32_t kWhite = 0xFFFFFF;

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[16];
  std::strftime(buf, sizeof buf, "%m-%d-%Y", &local);
  return buf;
}

TEST(Crash, TextTypedBeforeAKillIsOfferedBackAndStored) {
  TempDir dir;
  indep::Registry registry{.key = kKey, .current_diary = 1, .rows = {indep::Row{"ANN.QBJ", "Ann", "", 250}}};
  WriteFile(dir.file("GenInfo.qbg"), indep::RegistryBytes(registry));
  WriteFile(dir.file("ANN.QBJ"),
            indep::DiaryBytes(kKey, indep::Diary{.words = 250, .entries = {{"01-05-1996", "an old day"}}}));
  const std::string draft = dir.file("ANN.drf");
  const std::string typed = "Typed before the crash\rand a second line";

  long editorWhite = 0;
  {
    // The diary opens on today's new entry: the editor turns white.
    const int port = FreeLocalPort();
    Program program(Program::OnVnc(port, dir.path()));
    ASSERT_TRUE(program.started());
    VncKeyboard keys;
    ASSERT_TRUE(keys.Connect(port, 20000));
    ASSERT_TRUE(WaitFor([&] { return (editorWhite = keys.CountPixels(kWhite)) > 20000; }, 20000))
        << "the editor never became editable (" << editorWhite << " white pixels)";
    ASSERT_TRUE(keys.Type(typed));
    ASSERT_TRUE(WaitFor([&] { return Exists(draft); }, 20000)) << "no draft was written";
    program.Kill();
  }
  ASSERT_TRUE(Exists(draft));
  // Nothing reached the diary: the kill came before any Record.
  ToolRun before = RunTool({"--dir", dir.path(), "dump", "1"});
  ASSERT_EQ(before.exit_code, 0) << Describe(before) << before.err;
  EXPECT_EQ(before.out, "01-05-1996\tan old day\n");

  {
    const int port = FreeLocalPort();
    Program program(Program::OnVnc(port, dir.path()));
    ASSERT_TRUE(program.started());
    VncKeyboard keys;
    ASSERT_TRUE(keys.Connect(port, 20000));
    // The question covers part of the white editor.
    long white = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
          white = keys.CountPixels(kWhite);
          return white > editorWhite / 5 && white < editorWhite - 5000;
        },
        20000))
        << "the question never came (" << white << " of " << editorWhite << " white pixels)";
    // Enter answers with the default button, Yes: the text is put back.
    ASSERT_TRUE(keys.Press(VncKeyboard::kReturn));
    // The question gone, the editor shows the text.
    ASSERT_TRUE(WaitFor([&] { return (white = keys.CountPixels(kWhite)) > editorWhite - 5000; }, 20000))
        << "the question stayed (" << white << " of " << editorWhite << " white pixels)";
    // E&xit records the entry and ends the program.
    ASSERT_TRUE(keys.PressWith(VncKeyboard::kAltLeft, 'x'));
    EXPECT_EQ(program.Wait(20000), 0) << "the program did not exit";
  }
  ToolRun after = RunTool({"--dir", dir.path(), "dump", "1"});
  ASSERT_EQ(after.exit_code, 0) << Describe(after) << after.err;
  EXPECT_EQ(after.out,
            "01-05-1996\tan old day\n" + TodayText() + "\tTyped before the crash\\nand a second line\n");
  EXPECT_FALSE(Exists(draft));
}

}  // namespace
}  // namespace qb::test
