// The running program keeps what it holds to its user: no core file (a crash
// would dump a typed password and the entry's text), and a umask that keeps
// every file it or a library makes private, whatever the desktop started it
// with. Read from outside, in the running process's /proc entries.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <sstream>

#include "program/program_process.h"
#include "support/temp_dir.h"

namespace qb::test {
namespace {

// The line of /proc/PID/FILE that starts with `name`, without the name.
std::string ProcLine(pid_t pid, const char* file, const std::string& name) {
  std::istringstream lines(ReadFile("/proc/" + std::to_string(pid) + "/" + file));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(name, 0) == 0) return line.substr(name.size());
  return "(no line " + name + ")";
}

TEST(ProcessPrivacy, TheRunningProgramWritesNoCoreFileAndMakesPrivateFiles) {
  TempDir dir;
  const mode_t old = ::umask(0);  // a desktop that shares everything
  Program program({"-platform", "offscreen", "--dir", dir.path()});
  ::umask(old);
  ASSERT_TRUE(program.started());
  // Up once the lock holds its number (the first start makes the registry too).
  ASSERT_TRUE(WaitFor(
      [&] {
        return Exists(dir.file("Quillbook.lock")) &&
               std::atol(ReadFile(dir.file("Quillbook.lock")).c_str()) == program.pid();
      },
      20000));
  std::istringstream core(ProcLine(program.pid(), "limits", "Max core file size"));
  std::string soft, hard, unit;
  core >> soft >> hard >> unit;
  EXPECT_EQ(soft, "0");
  EXPECT_EQ(hard, "0");
  EXPECT_EQ(ProcLine(program.pid(), "status", "Umask:"), "\t0077");
}

}  // namespace
}  // namespace qb::test
