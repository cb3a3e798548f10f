// The crash campaign: on a diary of some 48 MB, the program's writing
// operations run in a process of their own (quillbook_crash_driver) that is
// killed with SIGKILL at a random moment of its work (the exit's encrypted
// back-up among them). After every kill the
// next start runs to its end (it takes the dead holder's lock, removes what
// the kill left and finishes what was cut short), quillbook-tool check finds
// nothing, and every entry stored before the operation is there byte for
// byte. A fixed seed in the test suite; scripts/crash runs it longer and
// with any seed (QB_CRASH_RUNS, QB_CRASH_SEED). quillbook-tool archive and
// restore have a campaign of their own, further down.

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
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "data/archive.h"
#include "data/leftovers.h"
#include "data/merge.h"
#include "data/reconfigure.h"
#include "data/registry.h"
#include "data/transfer_file.h"
#include "platform/date.h"
#include "platform/installation_lock.h"
#include "support/daily_dates.h"
#include "support/temp_dir.h"
#include "tool/tool_runner.h"

extern char** environ;

namespace qb::test {
namespace {

using Clock = std::chrono::steady_clock;

const std::vector<std::string> kOperations = {"record", "exit",   "change",      "bookmark",
                                              "export", "import", "reconfigure", "backup"};
// What the driver seals its back-ups with (crash_driver.cpp).
constexpr char kBackUpPassphrase[] = "the campaign's back-ups";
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
  bool Start(const std::vector<std::string>& args) { return StartProgram(QB_CRASH_DRIVER_PATH, args); }
  // Any program; `input` (a passphrase line) goes to its standard input,
  // which is then closed, and what it prints goes nowhere.
  bool StartProgram(const std::string& program, const std::vector<std::string>& args,
                    const std::optional<std::string>& input = std::nullopt) {
    std::vector<std::string> a = args;
    a.insert(a.begin(), program);
    std::vector<char*> argv;
    for (std::string& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    int fds[2] = {-1, -1};
    if (input && ::pipe2(fds, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (input) {
      posix_spawn_file_actions_adddup2(&actions, fds[0], 0);
      posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    const bool ok = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (input) {
      ::close(fds[0]);
      if (ok) {
        // Far shorter than a pipe holds, so this never waits.
        const ssize_t w = ::write(fds[1], input->data(), input->size());
        (void)w;
      }
      ::close(fds[1]);
    }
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
  Campaign()
      : inst_(top_.subdir("inst")),
        a_(top_.subdir("A")),
        b_(top_.subdir("B")),
        backups_(top_.subdir("backups")) {}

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
    if (op == "backup") return {inst_, a_, b_, op, Day(day), backups_};
    return {inst_, a_, b_, op, Day(day)};
  }

  // The back-up folder after a run: every back-up under its name new since
  // the last look opens with the passphrase alone and holds the registry and
  // the diary byte for byte as they stand (nothing since has changed them);
  // the temporary files of stopped back-ups are counted, and once a back-up
  // ran to its end none is left of an earlier day, nor more than three
  // back-ups.
  void LookAtBackUps(bool finished, int* whole, int* temps) {
    std::vector<std::string> ours;
    *temps = 0;
    for (const auto& e : std::filesystem::directory_iterator(backups_)) {
      const std::string name = e.path().filename().string();
      std::string target;
      if (IsReplacementTempName(name, &target)) {
        ++*temps;
        if (finished) ADD_FAILURE() << "left beside the back-ups after one ran to its end: " << name;
      } else {
        ours.push_back(name);
      }
    }
    if (finished) {
      EXPECT_LE(ours.size(), 3u) << "more back-ups than are kept";
    }
    for (const std::string& name : ours) {
      if (!looked_at_.insert(name).second) continue;
      const std::string into = top_.file("unpacked");
      std::filesystem::remove_all(into);
      ArchiveReader reader(*Env::Default());
      Status st = reader.Open(backups_ + "/" + name);
      if (st.ok()) st = reader.Unlock(kBackUpPassphrase);
      if (st.ok()) st = RestoreArchive(*Env::Default(), reader, into);
      EXPECT_TRUE(st.ok()) << name << " under its name is no whole back-up: " << st.detail();
      if (!st.ok()) continue;
      int same = 0;
      for (const auto& r : std::filesystem::directory_iterator(into)) {
        const std::string file = r.path().filename().string();
        const bool equal = ReadFile(r.path().string()) == ReadFile(inst_ + "/" + file);
        EXPECT_TRUE(equal) << name << ": " << file << " is not the installation's";
        same += equal ? 1 : 0;
      }
      EXPECT_EQ(same, 2) << name << ": the registry and the diary";
      *whole += same == 2 ? 1 : 0;
      std::filesystem::remove_all(into);
    }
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
  std::string inst_, a_, b_, backups_;
  std::set<std::string> looked_at_;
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
  int whole_backups = 0, no_temps = 0;
  c.LookAtBackUps(true, &whole_backups, &no_temps);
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
    // Every fourth back-up runs to its end, so that what the stopped ones
    // left is cleared, and that is checked.
    const bool spared = op == "backup" && f.runs % 4 == 0;
    if (spared) {
      EXPECT_EQ(child.Wait(), 0) << "a back-up that was not killed failed";
    } else {
      std::this_thread::sleep_for(delay);
    }
    const bool killed = !spared && !child.Ended();
    if (killed) {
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
    if (op == "backup") {
      int temps = 0;
      c.LookAtBackUps(!killed, &whole_backups, &temps);
      if (killed && temps > 0) ++f.left_files;
    }
  }
  int temps_at_end = 0;
  c.LookAtBackUps(false, &whole_backups, &temps_at_end);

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
  std::printf(
      "[ crash    ] back-ups: %d whole ones read back, %d temporary files of stopped ones there at the end\n",
      whole_backups, temps_at_end);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(left_after_start, 0);
}

// ---- Archives and restores, killed ----
//
// quillbook-tool archive and restore themselves, killed with SIGKILL at a
// moment of their writing. The key derivation comes first in both and takes
// about half a second; a kill there proves nothing, so the moment is drawn
// from the time after the archive's temporary file, or the restore's hidden
// folder, appeared. After a kill of an archive:
// nothing stands under the archive's name, or a whole archive that restores
// to the installation byte for byte; the installation is untouched and the
// next start takes the dead tool's lock over, and the next archive under the
// same name clears the temporary file the kill left. After a kill of a restore: the
// target is missing or empty, or the whole installation byte for byte, and
// the next restore into it clears the hidden folder the kill left and runs
// to its end.

constexpr char kArchivePassphrase[] = "a campaign passphrase";

using Files = std::map<std::string, std::string>;

// The regular files directly in `dir` and their bytes, the lock file left out.
Files FilesOf(const std::string& dir) {
  Files files;
  if (!std::filesystem::is_directory(dir)) return files;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && !e.is_symlink() && name != kLockFileName)
      files[name] = ReadFile(e.path().string());
  }
  return files;
}

std::vector<std::string> NamesStartingWith(const std::string& dir, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

// Waits until `begun` (the archive's temporary file, the restore's hidden
// folder is there), or the child has ended; the seconds waited.
double WaitUntilItWrites(Child& child, const std::function<bool()>& begun) {
  const auto t0 = Clock::now();
  while (!begun() && !child.Ended()) std::this_thread::sleep_for(std::chrono::microseconds(200));
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

class ArchiveCampaign {
 public:
  ArchiveCampaign(int diaries, int entries)
      : diaries_(diaries),
        entries_(entries),
        inst_(top_.subdir("inst")),
        a_(top_.subdir("A")),
        b_(top_.subdir("B")),
        archives_(top_.subdir("archives")),
        restores_(top_.subdir("restores")) {}

  // `diaries` diaries of `entries` entries each, every one its own texts.
  void Make() {
    OpenDiaryState s;
    for (int k = 1; k <= diaries_; ++k) {
      const std::string gen = top_.subdir("gen" + std::to_string(k));
      const std::string cmd = std::string(QB_MAKE_DIARY_PATH) + " " + gen + " --entries " +
                              std::to_string(entries_) + " --seed " + std::to_string(k) +
                              " --first 01-01-1900 > /dev/null";
      ASSERT_EQ(std::system(cmd.c_str()), 0);
      OpenDiaryState made;
      ASSERT_TRUE(DecodeRegistry(ReadFile(gen + "/GenInfo.qbg"), &made).ok());
      if (k == 1) s = made;
      const std::string name = "DIARY" + std::to_string(k) + ".QBJ";
      std::filesystem::rename(gen + "/BENCH.QBJ", inst_ + "/" + name);
      s.Row(k) = RegistryRow{name, "Owner " + std::to_string(k), "", made.Row(1).WordsSetting};
      std::filesystem::remove_all(gen);
    }
    s.DiaryCount = diaries_;
    s.CurrentDiary = 1;
    std::string registry;
    const Result<std::string> encoded = EncodeRegistry(s, RewrittenFinalSpaces(diaries_));
    ASSERT_TRUE(encoded.ok());
    registry = *encoded;
    WriteFile(inst_ + "/GenInfo.qbg", registry);
  }

  bool StartArchive(Child& child, const std::string& file) const {
    return child.StartProgram(QB_TOOL_PATH, {"--dir", inst_, "archive", file},
                              std::string(kArchivePassphrase) + "\n");
  }
  bool StartRestore(Child& child, const std::string& file, const std::string& into) const {
    return child.StartProgram(QB_TOOL_PATH, {"restore", file, "--into", into},
                              std::string(kArchivePassphrase) + "\n");
  }
  // The program's start after a kill: it takes the lock of a dead holder.
  int Start() const {
    Child c;
    if (!c.Start({inst_, a_, b_, "start", "01-01-2000"})) return -2;
    return c.Wait();
  }
  ToolRun Check() const { return RunTool({"--dir", inst_, "check"}, {.timeout_ms = 120000}); }

  // What an archive holds, read back in this process into a folder of its own.
  Files Unpack(const std::string& file) const {
    const std::string into = top_.file("unpacked");
    std::filesystem::remove_all(into);
    ArchiveReader reader(*Env::Default());
    Status st = reader.Open(file);
    if (st.ok()) st = reader.Unlock(kArchivePassphrase);
    if (st.ok()) st = RestoreArchive(*Env::Default(), reader, into);
    EXPECT_TRUE(st.ok()) << file << ": " << st.detail();
    Files files = FilesOf(into);
    std::filesystem::remove_all(into);
    return files;
  }

  // Whether the archive `name`.qba, or the restore into `name`, has begun
  // to write: its temporary file or hidden folder is there.
  std::function<bool()> Begun(const std::string& op, const std::string& name) const {
    const std::string dir = op == "archive" ? archives_ : restores_;
    const std::string prefix = op == "archive" ? "." + name + ".qba.tmp-" : "." + name + ".restore-";
    return [dir, prefix] { return !NamesStartingWith(dir, prefix).empty(); };
  }

  Files Installation() const { return FilesOf(inst_); }
  const std::string& archives() const { return archives_; }
  const std::string& restores() const { return restores_; }
  uint64_t Bytes() const {
    uint64_t n = 0;
    for (const auto& [name, bytes] : Installation()) n += bytes.size();
    return n;
  }

 private:
  int diaries_, entries_;
  TempDir top_;
  std::string inst_, a_, b_, archives_, restores_;
};

struct ArchiveFigures {
  int runs = 0, killed = 0, whole = 0, absent = 0, left = 0, cleared = 0;
};

TEST(CrashCampaign, NoKillLeavesAPartialArchiveOrAPartialRestore) {
#ifdef QB_SANITIZED
  GTEST_SKIP()
      << "the crash campaign runs in the plain build only: under the sanitizers its timing means little";
#endif
  const long runs = EnvNumber("QB_CRASH_ARCHIVE_RUNS", 6);
  const int diaries = static_cast<int>(EnvNumber("QB_CRASH_ARCHIVE_DIARIES", 2));
  const int entries = static_cast<int>(EnvNumber("QB_CRASH_ARCHIVE_ENTRIES", 4000));
  const unsigned seed = static_cast<unsigned>(EnvNumber("QB_CRASH_SEED", 1996));
  ArchiveCampaign c(diaries, entries);
  ASSERT_NO_FATAL_FAILURE(c.Make());
  const Files installation = c.Installation();
  ASSERT_EQ(installation.size(), static_cast<size_t>(diaries) + 1);

  // Each once to its end: how long it writes, and the archive every restore reads.
  const std::string archive = c.archives() + "/whole.qba";
  std::map<std::string, double> writing;
  {
    Child child;
    ASSERT_TRUE(c.StartArchive(child, archive));
    const double before = WaitUntilItWrites(child, c.Begun("archive", "whole"));
    const auto t0 = Clock::now();
    ASSERT_EQ(child.pid < 0 ? 0 : child.Wait(), 0) << "archive does not run to its end";
    writing["archive"] = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf(
        "[ crash    ] archive of %d diaries, %d entries each (%.1f MB): %.2f s before its first write\n",
        diaries, entries, c.Bytes() / 1e6, before);
  }
  ASSERT_EQ(c.Unpack(archive), installation) << "the archive does not restore to the installation";
  {
    Child child;
    ASSERT_TRUE(c.StartRestore(child, archive, c.restores() + "/measured"));
    WaitUntilItWrites(child, c.Begun("restore", "measured"));
    const auto t0 = Clock::now();
    ASSERT_EQ(child.pid < 0 ? 0 : child.Wait(), 0) << "restore does not run to its end";
    writing["restore"] = std::chrono::duration<double>(Clock::now() - t0).count();
    ASSERT_EQ(FilesOf(c.restores() + "/measured"), installation);
  }

  std::mt19937 rng(seed);
  std::map<std::string, ArchiveFigures> figures;
  long partial = 0;
  for (long i = 0; i < runs; ++i) {
    // Both kinds in turn, so even a short slice kills each.
    const std::string op = i % 2 == 0 ? "archive" : "restore";
    SCOPED_TRACE("run " + std::to_string(i) + ": " + op + ", seed " + std::to_string(seed));
    ArchiveFigures& f = figures[op];
    ++f.runs;
    const std::string name = "run" + std::to_string(i);
    const std::string file = c.archives() + "/" + name + ".qba";
    const std::string into = c.restores() + "/" + name;
    // Every other restore goes into an empty folder that is there already.
    if (op == "restore" && i % 4 == 3) std::filesystem::create_directory(into);

    Child child;
    ASSERT_TRUE(op == "archive" ? c.StartArchive(child, file) : c.StartRestore(child, archive, into));
    WaitUntilItWrites(child, c.Begun(op, name));
    std::uniform_real_distribution<double> when(0.0, writing[op]);
    std::this_thread::sleep_for(std::chrono::duration<double>(when(rng)));
    if (child.pid > 0 && !child.Ended()) {
      kill(child.pid, SIGKILL);
      child.Wait();
      ++f.killed;
    }

    if (op == "archive") {
      // Nothing under the archive's name, or the whole archive.
      if (!std::filesystem::exists(file)) {
        ++f.absent;
      } else if (c.Unpack(file) == installation) {
        ++f.whole;
      } else {
        ++partial;
        ADD_FAILURE() << "a partial archive under its name";
      }
      const size_t temps = NamesStartingWith(c.archives(), "." + name + ".qba.tmp-").size();
      f.left += static_cast<int>(temps);
      // The installation is as it was, and the next start takes the lock over.
      EXPECT_EQ(c.Start(), 0) << "the start after the kill failed";
      EXPECT_TRUE(c.Installation() == installation) << "the archive changed the installation";
      // The next archive under the name clears the kill's temporary file.
      if (temps > 0) {
        Child again;
        ASSERT_TRUE(c.StartArchive(again, file));
        EXPECT_EQ(again.Wait(), 0) << "the archive after the kill failed";
        const std::vector<std::string> still = NamesStartingWith(c.archives(), "." + name + ".qba.tmp-");
        for (const std::string& t : still) ADD_FAILURE() << "left after the next archive: " << t;
        f.cleared += static_cast<int>(temps - still.size());
      }
      std::filesystem::remove(file);
    } else {
      const Files restored = FilesOf(into);
      if (restored.empty()) {
        ++f.absent;
      } else if (restored == installation) {
        ++f.whole;
      } else {
        ++partial;
        ADD_FAILURE() << "a partial restore under its name: " << restored.size() << " files";
      }
      const std::vector<std::string> hidden = NamesStartingWith(c.restores(), "." + name + ".restore-");
      f.left += static_cast<int>(hidden.size());
      if (restored.empty()) {
        // The next restore into it clears what the kill left, and runs to its end.
        Child again;
        ASSERT_TRUE(c.StartRestore(again, archive, into));
        EXPECT_EQ(again.Wait(), 0) << "the restore after the kill failed";
        EXPECT_TRUE(FilesOf(into) == installation) << "the restore after the kill is not whole";
        const std::vector<std::string> still = NamesStartingWith(c.restores(), "." + name + ".restore-");
        for (const std::string& h : still) ADD_FAILURE() << "left after the next restore: " << h;
        f.cleared += static_cast<int>(hidden.size()) - static_cast<int>(still.size());
      }
      std::filesystem::remove_all(into);
    }
  }
  const ToolRun check = c.Check();
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;

  std::printf("[ crash    ] seed %u, %ld runs on %d diaries of %d entries (%.1f MB)\n", seed, runs, diaries,
              entries, c.Bytes() / 1e6);
  for (const std::string op : {"archive", "restore"}) {
    const ArchiveFigures& fig = figures[op];
    std::printf(
        "[ crash    ] %-8s %3d runs (%.2f s writing), %3d killed; under its name: %3d nothing, %3d whole; "
        "%3d %s left beside it, %3d cleared by the next %s\n",
        op.c_str(), fig.runs, writing[op], fig.killed, fig.absent, fig.whole, fig.left,
        op == "archive" ? "temporary files" : "hidden folders", fig.cleared, op.c_str());
  }
  EXPECT_EQ(partial, 0);
}

}  // namespace
}  // namespace qb::test
