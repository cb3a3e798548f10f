// The built program's command line: what Qt leaves over must be one of our
// options, and without --dir the installation is QUILLBOOK_DIR or
// ~/Quillbook, never the directory the program was started in.

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/temp_dir.h"
#include "tool/independent_writer.h"
#include "tool/tool_runner.h"

namespace qb::test {
namespace {

using Clock = std::chrono::steady_clock;

constexpr indep::Key kKey = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4};

// An installation that opens without a prompt: a registry with no diary.
void MakeInstallation(const std::string& dir) {
  ::mkdir(dir.c_str(), 0700);
  WriteFile(dir + "/GenInfo.qbg", indep::RegistryBytes(indep::Registry{.key = kKey}));
}

// A home of its own and a configuration nobody else reads; the program leaves
// as soon as its window is shown.
struct Session {
  Session() { ::chmod(runtime.path().c_str(), 0700); }
  TempDir home, config, runtime, cwd;
  std::vector<std::string> env(std::vector<std::string> more = {}) const {
    std::vector<std::string> e = {"HOME=" + home.path(),
                                  "XDG_CONFIG_HOME=" + config.path(),
                                  "XDG_RUNTIME_DIR=" + runtime.path(),
                                  "QUILLBOOK_DIR",
                                  "QUILLBOOK_DRIVE_A",
                                  "QUILLBOOK_DRIVE_B",
                                  "QT_QPA_PLATFORM",
                                  "QUILLBOOK_QUIT_WHEN_SHOWN=1"};
    e.insert(e.end(), more.begin(), more.end());
    return e;
  }
  ToolRun run(std::vector<std::string> args, std::vector<std::string> more_env = {},
              const std::string& cwd = {}) const {
    args.insert(args.begin(), {"-platform", "offscreen"});
    return RunTool(args, {.cwd = cwd.empty() ? this->cwd.path() : cwd,
                          .timeout_ms = 30000,
                          .env = env(std::move(more_env)),
                          .program = QB_PROGRAM_PATH});
  }
};

struct Refused {
  const char* name;
  std::vector<std::string> args;
  std::string error;
};

class RefusedCommandLine : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedCommandLine, EndsWithItsUsageAndStatus2) {
  const Session s;
  MakeInstallation(s.home.file("Quillbook"));
  const ToolRun run = s.run(GetParam().args);
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.substr(0, run.err.find("\n\n")), "quillbook: " + GetParam().error);
  EXPECT_NE(run.err.find("\n\nUsage: quillbook [--dir DIR] [--drive-a DIR] [--drive-b DIR]"),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(Exists(s.cwd.file("GenInfo.qbg")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(Refused{"AnUnknownOption", {"--bogus"}, "Unknown option 'bogus'."},
                      Refused{"AnUnknownShortOption", {"-q"}, "Unknown option 'q'."},
                      Refused{"ALeftOverArgument", {"diary.QBJ"}, "unexpected argument 'diary.QBJ'."},
                      Refused{"DirWithoutItsFolder", {"--dir"}, "Missing value after '--dir'."},
                      Refused{"AnEmptyDir", {"--dir", ""}, "--dir needs a folder name after it."},
                      Refused{"AnEmptyDrive", {"--drive-b="}, "--drive-b needs a folder name after it."},
                      Refused{"AMistypedDrive", {"--drive-c", "/tmp"}, "Unknown option 'drive-c'."}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

TEST(CommandLine, AnUnknownOptionIsRefusedWithoutADisplayToo) {
  const Session s;
  const ToolRun run = RunTool(
      {"--bogus"},
      {.cwd = s.cwd.path(), .env = s.env({"DISPLAY", "WAYLAND_DISPLAY"}), .program = QB_PROGRAM_PATH});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.err.substr(0, run.err.find("\n\n")), "quillbook: Unknown option 'bogus'.");
}

struct Found {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::string> env;  // INST stands for the installation's folder
  bool start_inside;             // started with the installation as its current directory
};

class InstallationFound : public ::testing::TestWithParam<Found> {};

// The program opens the installation it was meant to and leaves at once;
// opening any other folder would have made a registry there and asked the
// first-run questions.
TEST_P(InstallationFound, WithoutWritingAnywhereElse) {
  const Session s;
  const bool in_home = GetParam().env.empty() && GetParam().args.empty();
  TempDir other;
  const std::string inst = in_home ? s.home.file("Quillbook") : other.file("inst");
  MakeInstallation(inst);
  std::vector<std::string> env = GetParam().env, args = GetParam().args;
  for (std::string& e : env)
    if (const size_t at = e.find("INST"); at != std::string::npos) e.replace(at, 4, inst);
  const std::string registry = ReadFile(inst + "/GenInfo.qbg");
  const ToolRun run = s.run(args, env, GetParam().start_inside ? inst : std::string());
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  EXPECT_EQ(ReadFile(inst + "/GenInfo.qbg"), registry);
  EXPECT_FALSE(Exists(s.cwd.file("GenInfo.qbg"))) << "nothing where it was started";
  if (!in_home) {
    EXPECT_FALSE(Exists(s.home.file("Quillbook"))) << "nothing in the home directory";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InstallationFound,
    ::testing::Values(Found{"QuillbookInTheHomeDirectory", {}, {}, false},
                      Found{"QuillbookDirFromTheEnvironment", {}, {"QUILLBOOK_DIR=INST"}, false},
                      Found{"DotIsTheCurrentDirectory", {"--dir", "."}, {}, true},
                      Found{"QtOptionsAreQts", {"-style", "Fusion", "--dir=."}, {}, true}),
    [](const ::testing::TestParamInfo<Found>& info) { return std::string(info.param.name); });

// A first start makes ~/Quillbook, private, and its registry there.
TEST(CommandLine, AFirstStartMakesQuillbookInTheHomeDirectory) {
  const Session s;
  const std::string inst = s.home.file("Quillbook");
  std::vector<std::string> env = s.env();
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (chdir(s.cwd.path().c_str()) != 0) _exit(127);
    for (const std::string& e : env) {
      const size_t eq = e.find('=');
      if (eq == std::string::npos)
        unsetenv(e.c_str());
      else
        setenv(e.substr(0, eq).c_str(), e.substr(eq + 1).c_str(), 1);
    }
    unsetenv("QUILLBOOK_QUIT_WHEN_SHOWN");
    execl(QB_PROGRAM_PATH, QB_PROGRAM_PATH, "-platform", "offscreen", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The first-run question then waits for an answer nobody gives.
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (!Exists(inst + "/GenInfo.qbg") && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  ASSERT_TRUE(Exists(inst + "/GenInfo.qbg"));
  struct stat st {};
  ASSERT_EQ(stat(inst.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_FALSE(Exists(s.cwd.file("GenInfo.qbg")));
}

}  // namespace
}  // namespace qb::test
