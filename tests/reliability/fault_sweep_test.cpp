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
    case Op::kCreateDirectory:
    case Op::kRemoveDirectory:
      return {FaultKind::kIOError};
  }
  return {};
}

// A short write is what a filling disk does: part of the bytes go down,
// then the write fails with the full-disk number.
int CodeOf(FaultKind f) {
  return f == FaultKind::kFullDisk || f == FaultKind::kShortWrite ? err::kDiskFull : err::kDeviceIO;
}

// Whether operation k (1-based) comes after a rename of the run, other than
// as the directory sync that completes it.
bool AfterReplacement(const std::vector<LoggedOp>& ops, size_t k) {
  for (size_t j = k - 1; j-- > 0;) {
    if (ops[j].kind != Op::kRename) continue;
    return !(ops[k - 1].kind == Op::kSyncDirectory && j == k - 2);
  }
  return false;
}

class FaultSweep : public ::testing::TestWithParam<WritePath> {};

TEST_P(FaultSweep, EveryFailingFileOperationIsReportedAndLosesNothing) {
  const WritePath& path = GetParam();
  const CleanRun clean = RunClean(path);
  ASSERT_FALSE(clean.ops.empty());
  ASSERT_TRUE(clean.after_view.registry_reads || !clean.after_view.registry);

  int points = 0, recovered = 0;
  for (size_t k = 1; k <= clean.ops.size(); ++k) {
    for (FaultKind kind : FaultsFor(clean.ops[k - 1].kind)) {
      ++points;
      const Fault fault{CodeOf(kind), clean.ops[k - 1].name, AfterReplacement(clean.ops, k)};
      SCOPED_TRACE(std::string(path.name) + ": " + FaultKindName(kind) + " at operation " +
                   std::to_string(k) + " (" + KindName(clean.ops[k - 1].kind) + " of " + fault.path + ")");
      Installation in;
      path.setup(in);
      in.Reload();
      ASSERT_EQ(FilesIn(in.path()), clean.before) << "the set-up is not repeatable";

      int seen = 0;
      in.env.SetOperationHook([&](const Op& op, size_t* keep) {
        if (++seen != static_cast<int>(k)) return Status::Ok();
        // Short enough to tear a record whose new text differs early on.
        if (kind == FaultKind::kShortWrite) *keep = std::min<size_t>(op.data.size() / 2, 24);
        return Status::Error(fault.code, std::string("injected ") + FaultKindName(kind));
      });
      const Installation::Outcome out = path.run(in);
      in.env.Reset();

      // An operation may get round a full disk (the key disk makes room by
      // erasing the files it was to erase anyway); then it must leave
      // exactly what the clean run left. Any other fault must be reported.
      const bool full = kind == FaultKind::kFullDisk || kind == FaultKind::kShortWrite;
      if (full && out.ok && out.shown.empty() && out.status.ok()) {
        ++recovered;
        EXPECT_EQ(FilesIn(in.path()), clean.after) << "reported success, but left other files";
        continue;
      }
      // The change note's removal after a finished change is tidying: the
      // change stands, and a note left over is harmless to the next opening.
      if (IsChangeNote(fault.path) && clean.ops[k - 1].kind == Op::kRemove && out.ok && out.shown.empty()) {
        ++recovered;
        auto left = FilesIn(in.path());
        left.erase(fault.path);
        EXPECT_EQ(left, clean.after) << "reported success, but left other files";
        continue;
      }
      // So is what a row does once its new file is in place, when it says
      // so (the old back-ups beyond those kept): passed over, it leaves
      // everything the clean run left, and old files as they were.
      if (path.tidying_after_replacement && fault.after_replacement && out.ok && out.shown.empty()) {
        ++recovered;
        const auto left = FilesIn(in.path());
        for (const auto& [name, bytes] : clean.after)
          EXPECT_TRUE(Get(left, name) == bytes) << name << " is not as the clean run left it";
        for (const auto& [name, bytes] : left) {
          if (!clean.after.count(name)) {
            EXPECT_TRUE(Get(clean.before, name) == bytes) << name << " is left, and not as it was";
          }
        }
        continue;
      }
      ExpectFailureHandled(path, clean, in, out, fault);
      ExpectRunAgainSucceeds(path, clean, in);
      if (HasFatalFailure()) return;
    }
  }
  std::cout << "[ sweep    ] " << path.name << ": " << clean.ops.size() << " file operations, " << points
            << " fault points" << (recovered > 0 ? ", " + std::to_string(recovered) + " got round" : "")
            << "\n";
  RecordProperty("fault_points", points);
}

INSTANTIATE_TEST_SUITE_P(WritePaths, FaultSweep, ::testing::ValuesIn(WritePaths()), RowName());

}  // namespace
}  // namespace qb::test
