// Fault sweep over every write path of write_paths.cpp (a new path is one row
// there; see the comment at the top of write_paths.h). Each row runs once
// clean to count its file operations; then, for every operation k and every
// fault that operation can meet (full disk, I/O error, short write, failed
// sync, failed rename), a fresh installation runs it with operation k failing.
// After each run: the failure was shown with the operation's own message (or
// handed back with its number); every target file is as before or the
// complete new file, every other file untouched; the registry and its key
// intact; no temporary file left but a complete only copy; every diary reads
// as before or as after; and the same operation, run again without the
// fault from what a fresh start reads, succeeds and leaves the clean result.
#include <gtest/gtest.h>

#include <iostream>

#include "data/registry.h"
#include "support/table_rows.h"
#include "sweep_support.h"

namespace qb::test {
using qb::test::PrintTo;
namespace {

enum class FaultKind { kFullDisk, kIOError, kShortWrite, kFailedSync, kFailedRename };

const char* FaultKindName(FaultKind f) {
  switch (f) {
    case FaultKind::kFullDisk:
      return "full disk";
    case FaultKind::kIOError:
      return "I/O error";
    case FaultKind::kShortWrite:
      return "short write";
    case FaultKind::kFailedSync:
      return "failed sync";
    case FaultKind::kFailedRename:
      return "failed rename";
  }
  return "?";
}

std::vector<FaultKind> FaultsFor(Op::Kind k) {
  switch (k) {
    case Op::kWrite:
      return {FaultKind::kFullDisk, FaultKind::kIOError, FaultKind::kShortWrite};
    case Op::kSync:
    case Op::kSyncDirectory:
      return {FaultKind::kFailedSync};
    case Op::kRename:
      return {FaultKind::kFailedRename};
    case Op::kOpen:
    case Op::kRead:
    case Op::kRemove:
      return {FaultKind::kIOError};
  }
  return {};
}

// A short write is what a filling disk does: part of the bytes go down,
// then the write fails with the full-disk number.
int CodeOf(FaultKind f) {
  return f == FaultKind::kFullDisk || f == FaultKind::kShortWrite ? err::kDiskFull : err::kDeviceIO;
}

bool IsDiaryFile(const std::string& name) {
  return name.size() > 4 && name.compare(name.size() - 4, 4, ".QBJ") == 0;
}

class FaultSweep : public ::testing::TestWithParam<WritePath> {};

TEST_P(FaultSweep, EveryFailingFileOperationIsReportedAndLosesNothing) {
  const WritePath& path = GetParam();
  const CleanRun clean = RunClean(path);
  ASSERT_FALSE(clean.ops.empty());
  ASSERT_TRUE(clean.after_view.registry_reads || !clean.after_view.registry);

  int points = 0;
  for (size_t k = 1; k <= clean.ops.size(); ++k) {
    for (FaultKind kind : FaultsFor(clean.ops[k - 1].kind)) {
      ++points;
      const Fault fault{CodeOf(kind), clean.ops[k - 1].name};
      SCOPED_TRACE(std::string(path.name) + ": " + FaultKindName(kind) + " at operation " +
                   std::to_string(k) + " (" + KindName(clean.ops[k - 1].kind) + " of " + fault.path + ")");
      Installation in;
      path.setup(in);
      in.Reload();
      ASSERT_EQ(FilesIn(in.dir.path()), clean.before) << "the set-up is not repeatable";

      int seen = 0;
      in.env.SetOperationHook([&](const Op& op, size_t* keep) {
        if (++seen != static_cast<int>(k)) return Status::Ok();
        // Short enough to tear a record whose new text differs early on.
        if (kind == FaultKind::kShortWrite) *keep = std::min<size_t>(op.data.size() / 2, 24);
        return Status::Error(fault.code, std::string("injected ") + FaultKindName(kind));
      });
      const Installation::Outcome out = path.run(in);
      in.env.Reset();

      // Reported, with the operation's own message or number.
      const Reports expected = path.reports(fault);
      EXPECT_TRUE(!out.ok || !out.shown.empty()) << "the failure was not reported";
      EXPECT_EQ(out.shown.size(), expected.messages.size());
      for (size_t i = 0; i < std::min(out.shown.size(), expected.messages.size()); ++i)
        EXPECT_EQ(out.shown[i], expected.messages[i]) << Describe(out.shown[i]);
      if (expected.status != 0) {
        EXPECT_EQ(out.status.code(), expected.status) << out.status.detail();
      }

      // Targets as before or complete and new; nothing else touched.
      const auto now = FilesIn(in.dir.path());
      for (const std::string& t : path.targets) {
        const auto was = Get(clean.before, t), is = Get(now, t), new_one = Get(clean.after, t);
        const bool fresh_registry = t == kRegistryName && !was && is && IsCompleteRegistry(*is);
        // Bytes past a diary's old end that its count does not reach are
        // never read; the diary views below judge what is read.
        const bool tail_only =
            IsDiaryFile(t) && was && is && is->size() > was->size() && is->compare(0, was->size(), *was) == 0;
        EXPECT_TRUE(is == was || is == new_one || fresh_registry || tail_only)
            << t << " is neither as before nor the complete new file (" << (is ? is->size() : 0) << " bytes)";
      }
      for (const auto& [name, bytes] : clean.before) {
        if (std::find(path.targets.begin(), path.targets.end(), name) != path.targets.end()) continue;
        EXPECT_EQ(Get(now, name), bytes) << name << " was changed, but is no target of this operation";
      }
      // The registry and its key.
      if (auto reg = Get(now, std::string(kRegistryName));
          reg && Get(clean.before, std::string(kRegistryName))) {
        OpenDiaryState s;
        EXPECT_TRUE(DecodeRegistry(*reg, &s).ok()) << "the registry does not read";
        EXPECT_EQ(s.ScrambleKey, kTestKey) << "the installation's key changed";
      }
      // No temporary file, unless it is the only complete copy of a target.
      for (const auto& [name, bytes] : now) {
        if (clean.before.count(name) || clean.after.count(name)) continue;
        const std::string target = StandsFor(name);
        const bool only_copy = Get(clean.after, target) == bytes && Get(now, target) != bytes;
        EXPECT_TRUE(only_copy) << "left behind: " << name;
      }
      // Everything stored is still readable.
      const InstallationView view = LookAt(in.dir.path(), clean.rows);
      if (clean.before_view.registry) {
        EXPECT_TRUE(view.registry_reads);
      }
      ExpectEveryDiaryBeforeOrAfter(clean, view, "after the failure");

      // Without the fault, the same operation succeeds from what a fresh
      // start reads, and leaves what the clean run left.
      in.Reload();
      const Installation::Outcome again = path.run(in);
      EXPECT_TRUE(again.ok) << "running it again without the fault fails";
      EXPECT_TRUE(again.shown.empty()) << (again.shown.empty() ? "" : Describe(again.shown.front()));
      const auto finally = FilesIn(in.dir.path());
      for (const std::string& t : path.targets) {
        const auto is = Get(finally, t);
        if (t == kRegistryName && !Get(clean.before, t)) {
          EXPECT_TRUE(is && IsCompleteRegistry(*is)) << "no complete registry";
        } else {
          EXPECT_EQ(is, Get(clean.after, t)) << t << " differs from the clean run's";
        }
      }
      const InstallationView view_again = LookAt(in.dir.path(), clean.rows);
      for (const auto& [name, v] : clean.after_view.diaries) {
        auto it = view_again.diaries.find(name);
        ASSERT_NE(it, view_again.diaries.end()) << name;
        EXPECT_TRUE(it->second == v) << name << " reads as " << Describe(it->second)
                                     << "\n  after the clean run: " << Describe(v);
      }
      if (HasFatalFailure()) return;
    }
  }
  std::cout << "[ sweep    ] " << path.name << ": " << clean.ops.size() << " file operations, " << points
            << " fault points\n";
  RecordProperty("fault_points", points);
}

INSTANTIATE_TEST_SUITE_P(WritePaths, FaultSweep, ::testing::ValuesIn(WritePaths()), RowName());

}  // namespace
}  // namespace qb::test
