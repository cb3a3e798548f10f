// The crash campaign: on a diary of some 48 MB, the program's writing
// operations run in a process of their own (quillbook_crash_driver) that is
// killed with SIGKILL at a random moment of its work. After every kill the
// next start runs to its end (it takes the dead holder's lock, removes what
// the kill left and finishes what was cut short), quillbook-tool check finds
// nothing, and every entry stored before the operation is there byte for
// byte. A fixed seed in the test suite; scripts/crash runs it longer and
// with any seed (QB_CRASH_RUNS, QB_CRASH_SEED).

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "data/leftovers.h"
#include "data/merge.h"
#include "data/reconfigure.h"
#include "data/transfer_file.h"
#include "platform/date.h"
#include "support/daily_dates.h"
#include "support/temp_dir.h"
#include "tool/tool_runner.h"

extern char** environ;

namespace qb::test {
namespace {

using Clock = std::chrono::steady_clock;

const std::vector<std::string> kOperations = {"record", "exit",   "change",     "bookmark",
                                              "export", "import", "reconfigure"};
constexpr int kEntries = 6000;  // some 48 MB
constexpr int kWords = 1000;    // 8,016-byte records
constexpr int kTransferRecord = 2016;

long EnvNumber(const char* name, long fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtol(v, nullptr, 10) : fallback;
}

// The system call a process is in, from /proc (-1 when it is running, or gone).
long SystemCallOf(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string first;
  if (!(in >> first) || first == "running") return -1;
  return std::strtol(first.c_str(), nullptr, 10);
}

// The bytes a process has handed to write calls so far, from /proc.
long long BytesWrittenBy(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/io");
  for (std::string key; in >> key;) {
    long long value = 0;
    in >> value;
    if (key == "wchar:") return value;
  }
  return 0;
}

// The calls through which a file changes on x86-64 Linux: write, pwrite64,
// writev, fsync, fdatasync, rename, ftruncate, unlink, renameat,
// sync_file_range, renameat2, unlinkat, openat (a creation).
bool IsWriteCall(long nr) {
  static const std::set<long> calls = {1, 18, 20, 74, 75, 82, 77, 87, 264, 277, 316, 263, 257};
  return calls.count(nr) != 0;
}

struct Child {
  pid_t pid = -1;
  bool Start(const std::vector<std::string>& args) {
    std::vector<std::string> a = args;
    a.insert(a.begin(), QB_CRASH_DRIVER_PATH);
    std::vector<char*> argv;
    for (std::string& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const bool ok = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return ok;
  }
  // The exit status, or -1 after a signal.
  int Wait() {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    pid = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  bool Ended() {
    int status = 0;
    return waitpid(pid, &status, WNOHANG) == pid ? (pid = -1, true) : false;
  }
};

class Campaign {
 public:
  Campaign() : inst_(top_.subdir("inst")), a_(top_.subdir("A")), b_(top_.subdir("B")) {}

  void Make() {
    const std::string cmd = std::string(QB_MAKE_DIARY_PATH) + " " + inst_ + " --entries " +
                            std::to_string(kEntries) + " --words " + std::to_string(kWords) +
                            " --first 01-01-1900 > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    // The disk to import: days before the diary's first, each once.
    std::string transfer;
    const auto record = [&](std::string text) {
      text.resize(kTransferRecord - 2, ' ');
      transfer += std::string{static_cast<char>((kTransferRecord - 2) & 0xFF),
                              static_cast<char>((kTransferRecord - 2) >> 8)} +
                  text;
    };
    std::string head = "20";
    head.resize(5, ' ');
    record(head + std::to_string(kTransferRecord));
    for (const std::string& d : DailyDates(20, Date{1899, 12, 1})) record(d + "Imported on its own day " + d);
    WriteFile(b_ + "/" + std::string(kTransferFileName), transfer);
  }

  int Run(const std::string& op, int day) {
    Child c;
    if (!c.Start(Args(op, day))) return -2;
    return c.Wait();
  }
  std::vector<std::string> Args(const std::string& op, int day) const {
    return {inst_, a_, b_, op, Day(day)};
  }
  static std::string Day(int day) {
    Date d{2000, 1, 1};
    for (int i = 0; i < day; ++i) d = NextDay(d);
    return FormatDiaryDate(d);
  }

  // Temporary and work files of the program, and change notes, in the
  // installation and drive A.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> found;
    for (const std::string& dir : {inst_, a_}) {
      for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        std::string target;
        if (IsReplacementTempName(name, &target) || name == kMergeFileName || name == kReconfigureTempName ||
            name == kTransferPartName || name.ends_with(".chg"))
          found.push_back(e.path().string());
      }
    }
    return found;
  }

  // Every entry, date to its text as dump writes it.
  std::map<std::string, std::string> Entries() const {
    const ToolRun run = RunTool({"--dir", inst_, "dump", "1"}, {.input = "SECRET\n", .timeout_ms = 60000});
    EXPECT_EQ(run.exit_code, 0) << Describe(run) << run.err;
    std::map<std::string, std::string> entries;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) entries[line.substr(0, 10)] = line.substr(11);
    return entries;
  }
  ToolRun Check() const { return RunTool({"--dir", inst_, "check"}, {.timeout_ms = 60000}); }

 private:
  TempDir top_;
  std::string inst_, a_, b_;
};

struct Figures {
  int runs = 0, killed = 0;
  int writing = 0;   // killed after its first write, before its end
  int in_write = 0;  // killed inside a call that changes a file
  int left_files = 0;
};

TEST(CrashCampaign, NoKillLosesAnEntryOrLeavesAFileBehind) {
#ifdef QB_SANITIZED
  GTEST_SKIP()
      << "the crash campaign runs in the plain build only: under the sanitizers its timing means little";
#endif
  const long runs = EnvNumber("QB_CRASH_RUNS", 150);
  const unsigned seed = static_cast<unsigned>(EnvNumber("QB_CRASH_SEED", 1996));
  Campaign c;
  ASSERT_NO_FATAL_FAILURE(c.Make());

  // Each operation once to its end, to know how long it takes.
  std::map<std::string, double> seconds;
  int day = 0;
  for (const std::string& op : kOperations) {
    const auto t0 = Clock::now();
    ASSERT_EQ(c.Run(op, day++), 0) << op << " does not run to its end without a kill";
    seconds[op] = std::chrono::duration<double>(Clock::now() - t0).count();
  }
  ASSERT_EQ(c.Check().exit_code, 0) << c.Check().out;
  std::map<std::string, std::string> before = c.Entries();
  ASSERT_GE(before.size(), static_cast<size_t>(kEntries));

  std::mt19937 rng(seed);
  std::map<std::string, Figures> figures;
  long lost = 0, left_after_start = 0;
  for (long i = 0; i < runs; ++i) {
    const std::string& op = kOperations[rng() % kOperations.size()];
    const int today = day++;
    SCOPED_TRACE("run " + std::to_string(i) + ": " + op + " on " + Campaign::Day(today) + ", seed " +
                 std::to_string(seed));
    Figures& f = figures[op];
    ++f.runs;
    // A moment anywhere in the operation's work, and now and then just after.
    std::uniform_real_distribution<double> when(0.0, seconds[op] * 1.1);
    const auto delay = std::chrono::duration<double>(when(rng));
    Child child;
    ASSERT_TRUE(child.Start(c.Args(op, today)));
    std::this_thread::sleep_for(delay);
    if (!child.Ended()) {
      const long call = SystemCallOf(child.pid);
      const long long written = BytesWrittenBy(child.pid);
      kill(child.pid, SIGKILL);
      child.Wait();
      ++f.killed;
      if (written > 0) ++f.writing;
      if (IsWriteCall(call)) ++f.in_write;
    }
    if (!c.Leftovers().empty()) ++f.left_files;

    // The next start takes the lock over and tidies up.
    ASSERT_EQ(c.Run("start", today), 0) << "the start after the kill failed";
    const std::vector<std::string> left = c.Leftovers();
    left_after_start += static_cast<long>(left.size());
    for (const std::string& l : left) ADD_FAILURE() << "left after the start: " << l;
    const ToolRun check = c.Check();
    EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
    EXPECT_EQ(check.out, "");

    std::map<std::string, std::string> after = c.Entries();
    for (const auto& [date, text] : before) {
      const auto it = after.find(date);
      if (it == after.end() || it->second != text) {
        ++lost;
        ADD_FAILURE() << "the entry of " << date << (it == after.end() ? " is gone" : " changed");
      }
    }
    before = std::move(after);
  }

  Figures all;
  std::cout << "[ crash    ] seed " << seed << ", " << runs << " runs on a diary of " << kEntries
            << " entries of 8,016 bytes\n";
  for (const std::string& op : kOperations) {
    const Figures& f = figures[op];
    all.runs += f.runs, all.killed += f.killed, all.writing += f.writing, all.in_write += f.in_write;
    all.left_files += f.left_files;
    std::printf(
        "[ crash    ] %-12s %3d runs (%.2f s each), %3d killed: %3d while writing, %3d inside a write call, "
        "%3d left files\n",
        op.c_str(), f.runs, seconds[op], f.killed, f.writing, f.in_write, f.left_files);
  }
  std::printf(
      "[ crash    ] all          %3d runs, %3d killed: %3d while writing, %3d inside a write call, %3d left "
      "files; %ld entries lost, %ld files left after the next start\n",
      all.runs, all.killed, all.writing, all.in_write, all.left_files, lost, left_after_start);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(left_after_start, 0);
}

}  // namespace
}  // namespace qb::test
