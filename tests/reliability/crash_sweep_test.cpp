// Crash sweep over the rows of write_paths.cpp: a child process runs the
// operation and stops dead (_exit) right after its k-th changing file
// operation, for every k. The parent rebuilds what reached the disk from the
// child's log (everything written, and only what was synced) and reads the
// installation back as a fresh start would: the registry reads with its key,
// every registered diary opens, and every diary reads as before or as after
// the operation, so no entry that had been reported recorded is missing.
// A torn write (a power cut in the middle of one positioned write over an
// existing record, split at a sector boundary) must leave the rest of the
// diary readable.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <iostream>
#include <set>

#include "data/registry.h"
#include "disk_image.h"
#include "support/table_rows.h"
#include "sweep_support.h"

namespace qb::test {
using qb::test::PrintTo;
namespace {

constexpr int kSector = 512;

// Runs the row in a child that dies after `die_after` changing operations;
// returns the operations it made, in order.
std::vector<LoggedOperation> RunAndDie(const WritePath& path, Installation& in, int die_after,
                                       const std::string& log_path) {
  OperationLog log(log_path);
  const pid_t pid = ::fork();
  if (pid == 0) {
    int changes = 0;
    in.env.SetOperationHook([&](const Op& op, size_t*) {
      if (Mutates(op.kind) && ++changes > die_after) ::_exit(0);
      log.Append(op);
      return Status::Ok();
    });
    (void)path.run(in);
    ::_exit(0);
  }
  int status = 0;
  EXPECT_GT(pid, 0);
  if (pid > 0) ::waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not end by itself";
  return log.Read(in.path());
}

int Changes(const std::vector<LoggedOperation>& ops) {
  int n = 0;
  for (const LoggedOperation& op : ops) n += Mutates(op.kind) ? 1 : 0;
  return n;
}

// What a fresh start makes of an image: the registry whole, with its key;
// every registered diary opens; every diary as before or as after.
void ExpectRecoverable(const WritePath& path, const CleanRun& clean,
                       const std::map<std::string, std::string>& files, const Folders& folders,
                       const std::string& what) {
  if (!path.whole_copy.empty()) ExpectWholeCopyOrNothing(path, clean, files, folders, what);
  if (path.targets_in_order) ExpectTargetsInOrder(path, clean, files, what);
  // Whole files (back-ups, transfer files) are the old or the new one.
  for (const std::string& t : path.targets) {
    if (IsDiaryFile(t) || IsChangeNote(t) || t == kRegistryName) continue;
    const auto is = Get(files, t);
    EXPECT_TRUE(is == Get(clean.before, t) || is == Get(clean.after, t))
        << what << ": " << t << " is neither the old nor the new file";
  }
  TempDir image;
  WriteFiles(image.path(), files);
  const InstallationView view = LookAt(image.path(), clean.rows);
  const auto registry = Get(files, std::string(kRegistryName));
  const auto was = Get(clean.before, std::string(kRegistryName));
  if (was) {
    ASSERT_TRUE(registry) << what << ": the registry is gone";
    EXPECT_TRUE(*registry == *was || registry == Get(clean.after, std::string(kRegistryName)))
        << what << ": the registry is neither the old nor the new one";
    EXPECT_TRUE(view.registry_reads) << what;
    EXPECT_EQ(view.state.ScrambleKey, kTestKey) << what << ": the key changed";
  } else if (registry) {
    EXPECT_TRUE(IsCompleteRegistry(*registry)) << what << ": a torn registry";
  }
  for (int r = 1; r <= view.state.DiaryCount; ++r) {
    const std::string& name = view.state.Row(r).DiaryFileName;
    EXPECT_TRUE(view.diaries.at(name).opens)
        << what << ": registered diary " << name << " does not open: " << Describe(view.diaries.at(name));
  }
  ExpectEveryDiaryBeforeOrAfter(clean, view, what);
}

// For a row that tidies after a stop: what the stopped run left (an
// archive's temporary file, a restore's hidden folder with some of the
// files, which hold readable entries) the next run clears, and that run
// leaves exactly what the clean run left. True when there was something to
// clear.
bool ExpectNextRunClears(const WritePath& path, const CleanRun& clean, const Files& files,
                         const Folders& folders, const std::string& what) {
  TempDir image;
  WriteFiles(image.path(), files, folders);
  bool left = false;
  for (const auto& [name, bytes] : files)
    left = left || (!clean.after.count(name) && !clean.before.count(name));
  for (const std::string& f : folders)
    left = left || (!clean.after_folders.count(f) && !clean.before_folders.count(f));
  Installation in(image.path());
  in.Reload();
  const Installation::Outcome again = path.run(in);
  in.env.Reset();
  EXPECT_TRUE(again.ok) << what << ": the next run fails: " << again.status.detail();
  const Files now = FilesIn(image.path());
  for (const auto& [name, bytes] : now)
    EXPECT_TRUE(Get(clean.after, name) == bytes)
        << what << ": after the next run, " << name << " is "
        << (clean.after.count(name) ? "not the clean run's" : "left");
  for (const auto& [name, bytes] : clean.after)
    EXPECT_TRUE(now.count(name)) << what << ": after the next run, " << name << " is missing";
  EXPECT_EQ(FoldersIn(image.path()), clean.after_folders) << what << ": the folders after the next run";
  return left;
}

class CrashSweep : public ::testing::TestWithParam<WritePath> {};

TEST_P(CrashSweep, AStopAfterAnyFileOperationLeavesARecoverableInstallation) {
  const WritePath& path = GetParam();
  const CleanRun clean = RunClean(path);
  TempDir logs;

  // The whole run in a child first, for the number of crash points.
  std::vector<LoggedOperation> full;
  {
    Installation in;
    path.setup(in);
    in.Reload();
    full = RunAndDie(path, in, INT_MAX, logs.file("full.log"));
    // A new registry has a new random key; everything else is repeatable.
    auto left = FilesIn(in.path()), expected = clean.after;
    if (!Get(clean.before, std::string(kRegistryName))) {
      left.erase(std::string(kRegistryName));
      expected.erase(std::string(kRegistryName));
    }
    EXPECT_EQ(left, expected) << "the child's run differs from the clean run";
  }
  const int points = Changes(full);
  ASSERT_GT(points, 0);

  int cleared = 0;
  // The last stop is right after the operation's end: what it reported
  // done must be on the disk.
  for (int k = 0; k <= points; ++k) {
    SCOPED_TRACE(std::string(path.name) + ": stopped after changing operation " + std::to_string(k));
    Installation in;
    path.setup(in);
    in.Reload();
    const auto before = FilesIn(in.path());
    const auto before_folders = FoldersIn(in.path());
    const std::vector<LoggedOperation> ops =
        RunAndDie(path, in, k, logs.file("crash-" + std::to_string(k) + ".log"));
    EXPECT_EQ(Changes(ops), k);

    DiskImage disk(before, before_folders);
    for (const LoggedOperation& op : ops) disk.Apply(op);
    const auto written = disk.Written();
    ASSERT_EQ(written, FilesIn(in.path())) << "the log does not replay to what the child left";
    ASSERT_EQ(disk.WrittenFolders(), FoldersIn(in.path())) << "the log does not replay the child's folders";
    ExpectRecoverable(path, clean, written, disk.WrittenFolders(), "everything written");
    ExpectRecoverable(path, clean, disk.Synced(), disk.SyncedFolders(), "only what was synced");
    if (!path.whole_copy.empty() && k == points) {
      EXPECT_EQ(FilesUnder(disk.Synced(), path.whole_copy), FilesUnder(clean.after, path.whole_copy))
          << "a power cut after the end loses the copy";
    }
    if (path.tidies_after_a_stop) {
      cleared +=
          ExpectNextRunClears(path, clean, written, disk.WrittenFolders(), "everything written") ? 1 : 0;
      cleared += ExpectNextRunClears(path, clean, disk.Synced(), disk.SyncedFolders(), "only what was synced")
                     ? 1
                     : 0;
    }
    if (HasFatalFailure()) return;
  }

  // Torn writes: every write over bytes that were there before, split at
  // each sector boundary inside it, with either part reaching the disk.
  int torn = 0;
  std::set<std::string> shown;
  DiskImage disk(clean.before, clean.before_folders);
  for (const LoggedOperation& op : full) {
    if (op.kind == Op::kWrite && disk.Existed(op.file)) {
      const std::string name = disk.NameOf(op.file);
      for (uint64_t b = (op.offset / kSector + 1) * kSector; b < op.offset + op.data.size(); b += kSector) {
        for (bool front : {true, false}) {
          DiskImage tear = disk;
          LoggedOperation part = op;
          const size_t cut = static_cast<size_t>(b - op.offset);
          part.data = front ? op.data.substr(0, cut) : op.data.substr(cut);
          part.offset = front ? op.offset : b;
          tear.Apply(part);
          const std::string what = std::string("torn write of ") + name + " at byte " + std::to_string(b) +
                                   (front ? ", front part down" : ", back part down");
          SCOPED_TRACE(std::string(path.name) + ": " + what);
          TempDir image;
          WriteFiles(image.path(), tear.Written());
          const InstallationView view = LookAt(image.path(), clean.rows);
          EXPECT_TRUE(view.registry_reads || !clean.before_view.registry);
          auto it = view.diaries.find(name);
          if (it != view.diaries.end()) {
            // The rest of the diary stays reachable: it opens, and every
            // entry but the torn one reads as before or after.
            const DiaryView& v = it->second;
            EXPECT_TRUE(v.opens) << Describe(v);
            const DiaryView& was = clean.before_view.diaries.at(name);
            const DiaryView& will = clean.after_view.diaries.at(name);
            int words = kDefaultWords;
            for (const RegistryRow& row : clean.rows)
              if (row.DiaryFileName == name) words = row.WordsSetting;
            const size_t torn_entry =
                static_cast<size_t>(op.offset / RecordLength(words)) - 1;  // record 1 is the header
            for (size_t i = 0; i < v.entries.size(); ++i) {
              const bool same = (i < was.entries.size() && v.entries[i] == was.entries[i]) ||
                                (i < will.entries.size() && v.entries[i] == will.entries[i]);
              if (i != torn_entry) {
                EXPECT_TRUE(same) << "entry " << i + 1 << " was not written, and reads \"" << v.entries[i]
                                  << "\"";
              } else if (!same) {
                shown.insert(std::string(path.name) + ": " + what + ": entry " + std::to_string(i + 1) +
                             " shows \"" + v.entries[i] + "\"");
              }
            }
          }
          ++torn;
        }
      }
    }
    disk.Apply(op);
  }
  for (const std::string& s : shown) std::cout << "[ torn     ] " << s << "\n";
  std::cout << "[ crash    ] " << path.name << ": " << points << " crash points, " << torn << " torn writes"
            << (cleared > 0
                    ? ", " + std::to_string(cleared) + " images with something left that the next run cleared"
                    : "")
            << "\n";
  RecordProperty("crash_points", points);
}

// Today's long entry rewritten when the power fails: the record write is
// torn at a sector boundary. The diary still opens without a word, its
// other entries and its count are as they were, and today's entry shows the
// front of one text and the rest of the other, its date intact: a mix that
// no message points out, and the only entry affected.
TEST(TornRewrite, OfTodaysEntryLeavesTheRestOfTheDiaryReadable) {
  std::string old_text, new_text;
  for (int i = 0; i < 150; ++i) {
    old_text += "old words ";
    new_text += "NEW LINES ";
  }
  old_text += "the old end";
  new_text += "THE NEW END";
  Installation in;
  in.AddDiary(1, "TESTDIAR.QBJ", "SECRET", {"first day", old_text});
  ASSERT_TRUE(in.SaveRegistry());
  in.Reload();
  const auto before = FilesIn(in.path());
  const int L = RecordLength(kDefaultWords);
  std::vector<LoggedOperation> ops;
  const std::string root = in.path();
  in.env.SetOperationHook([&ops, &root](const Op& op, size_t*) {
    ops.push_back(Logged(op, root));
    return Status::Ok();
  });
  ASSERT_TRUE(in.OpenCurrentDiary());
  ASSERT_EQ(in.s.RecordNumber, 3) << "today's entry is the second one";
  ASSERT_TRUE(in.RecordText(new_text));
  in.env.Reset();

  const std::string old_content = "03-02-1996" + old_text, new_content = "03-02-1996" + new_text;
  int tried = 0;
  for (size_t i = 0; i < ops.size(); ++i) {
    const LoggedOperation& op = ops[i];
    if (op.kind != Op::kWrite || op.offset != static_cast<uint64_t>(2 * L)) continue;
    for (uint64_t b = (op.offset / kSector + 1) * kSector; b < op.offset + op.data.size(); b += kSector) {
      for (bool front : {true, false}) {
        SCOPED_TRACE("torn at byte " + std::to_string(b) +
                     (front ? ", front part down" : ", back part down"));
        DiskImage disk(before);
        for (size_t j = 0; j < i; ++j) disk.Apply(ops[j]);
        LoggedOperation part = op;
        const size_t cut = static_cast<size_t>(b - op.offset);
        part.data = front ? op.data.substr(0, cut) : op.data.substr(cut);
        part.offset = front ? op.offset : b;
        disk.Apply(part);
        TempDir image;
        WriteFiles(image.path(), disk.Written());
        const InstallationView view = LookAt(image.path());
        const DiaryView& diary = view.diaries.at("TESTDIAR.QBJ");
        EXPECT_TRUE(diary.opens) << Describe(diary);
        EXPECT_TRUE(diary.shown.empty());
        ASSERT_EQ(diary.entries.size(), 2u);
        EXPECT_EQ(diary.entries[0], "03-01-1996first day");
        // The record's first two bytes are its length field.
        const std::string& first = front ? new_content : old_content;
        const std::string& rest = front ? old_content : new_content;
        // Both texts are as long; past their end the record is fill.
        const size_t split = std::min(cut - 2, first.size());
        EXPECT_EQ(diary.entries[1], first.substr(0, split) + rest.substr(split));
        ++tried;
      }
    }
  }
  EXPECT_GE(tried, 6);
}

INSTANTIATE_TEST_SUITE_P(WritePaths, CrashSweep, ::testing::ValuesIn(WritePaths()), RowName());

}  // namespace
}  // namespace qb::test
