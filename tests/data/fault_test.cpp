// Failures injected at every write, sync and rename of the data layer's
// writers: nothing already stored may be lost, and the right message shows.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/entries.h"
#include "data/messages.h"
#include "data/registry.h"
#include "data_fixture.h"

namespace qb::test {
namespace {

// Makes a chosen write, sync, rename or open fail while the registry or a diary entry is stored or
// read, then checks the bytes left on disk, the message shown and the state in memory. One
// registry test counts the operations of a clean run and fails them one by one; the entry tests
// run a table of positions whose size a separate count test holds in place. Arm must run after the
// set-up writes, because it restarts the counting. The enumerators' order matters, since their
// values index an array of totals.
enum class Fault { kWrite, kSync, kRename };

const char* FaultName(Fault f) {
  switch (f) {
    case Fault::kWrite:
      return "write";
    case Fault::kSync:
      return "sync";
    case Fault::kRename:
      return "rename";
  }
  // Reached only by a value outside the enumerators; it gives every path a return value.
  return "?";
}

// Reset comes first, so n counts from 1 over the operations after this call and not those of the
// fixture's set-up.
void Arm(FaultEnv& env, Fault f, int n, int code) {
  env.Reset();
  switch (f) {
    case Fault::kWrite:
      env.FailNthWrite(n, code);
      break;
    case Fault::kSync:
      env.FailNthSync(n, code);
      break;
    case Fault::kRename:
      env.FailNthRename(n, code);
      break;
  }
}

// Lists through the default environment, not the fixture's, so an armed fault cannot hit the
// listing. Sorted because a directory has no promised order and callers compare whole vectors.
std::vector<std::string> DirectoryNames(const std::string& dir) {
  std::vector<std::string> names;
  EXPECT_TRUE(Env::Default()->ListDirectory(dir, &names).ok());
  std::sort(names.begin(), names.end());
  return names;
}

// ---- Registry ----

class RegistryFaults : public ::testing::Test {
 protected:
  // Stores a registry of one diary and keeps its bytes, then changes the state in memory only. The
  // expected new bytes come from the encoder, so a test can tell old from new without a successful
  // write.
  RegistryFaults() {
    fx.s.DiaryCount = 1;
    fx.s.CurrentDiary = 0;
    EXPECT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
    old_bytes = ReadFile(fx.s.RegistryPath());
    // The change that the failing rewrite tries to store.
    fx.s.DiaryCount = 2;
    fx.s.Row(2) = RegistryRow{"SECOND.QBJ", "Second Owner", "", 300};
    fx.s.CurrentDiary = 2;
    const Result<std::string> encoded = EncodeRegistry(fx.s, RewrittenFinalSpaces(2));
    EXPECT_TRUE(encoded.ok());
    // A constructor cannot use the ASSERT macros, which return from the function, so the result is
    // tested again before it is dereferenced.
    if (encoded.ok()) new_bytes = *encoded;
  }
  DiaryFixture fx;
  std::string old_bytes, new_bytes;
};

TEST_F(RegistryFaults, EveryFailingStepLeavesACompleteRegistryAndIsReported) {
  fx.env.Reset();
  ASSERT_TRUE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  // Same order as the enumerators of Fault, whose values are the indexes below.
  const int totals[] = {fx.env.writes(), fx.env.syncs(), fx.env.renames()};
  ASSERT_EQ(ReadFile(fx.s.RegistryPath()), new_bytes);

  int tried = 0;
  for (Fault f : {Fault::kWrite, Fault::kSync, Fault::kRename}) {
    const int total = totals[static_cast<int>(f)];
    // A total of zero would skip the inner loop and let the test pass without trying that kind of
    // fault.
    ASSERT_GT(total, 0) << FaultName(f);
    for (int n = 1; n <= total; ++n) {
      SCOPED_TRACE(std::string(FaultName(f)) + " " + std::to_string(n));
      // The round that fails the last sync leaves the new bytes in place, so each round puts the
      // old ones back.
      WriteFile(fx.s.RegistryPath(), old_bytes);
      // Set to 1 so that the 0 expected below can only come from the failed write.
      fx.s.BackupOnExit = 1;
      Arm(fx.env, f, n, err::kDeviceIO);
      fx.messages.expect(data::msg::RegistryNotWritable(err::kDeviceIO));
      EXPECT_FALSE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
      fx.messages.verify();
      EXPECT_EQ(fx.s.BackupOnExit, 0);
      const std::string now = ReadFile(fx.s.RegistryPath());
      // Only the directory sync comes after the rename: by then the new file
      // is the only copy, complete, and stays.
      const bool after_rename = f == Fault::kSync && n == total;
      EXPECT_EQ(now, after_rename ? new_bytes : old_bytes);
      EXPECT_EQ(DirectoryNames(fx.dir.path()), std::vector<std::string>{"GenInfo.qbg"})
          << "no temporary file left";
      ++tried;
    }
  }
  // One write, the file's sync, the rename and the directory's sync make four.
  EXPECT_GE(tried, 4);
}

TEST_F(RegistryFaults, AFullDiskKeepsTheOldRegistryAndShowsItsNumber) {
  fx.env.DiskFullAfter(100);
  // A rewrite reports a full disk through the general message with its code; creating a registry
  // has a message of its own for it.
  fx.messages.expect(data::msg::RegistryNotWritable(err::kDiskFull));
  EXPECT_FALSE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  EXPECT_EQ(ReadFile(fx.s.RegistryPath()), old_bytes);
  EXPECT_EQ(fx.s.BackupOnExit, 0);
}

TEST_F(RegistryFaults, ATemporaryFileThatCannotBeMadeIsReported) {
  fx.env.FailNthOpen(1, err::kPermissionDenied);
  fx.messages.expect(data::msg::RegistryNotWritable(err::kPermissionDenied));
  EXPECT_FALSE(fx.Report(WriteRegistry(fx.s, fx.svc)).ok());
  EXPECT_EQ(ReadFile(fx.s.RegistryPath()), old_bytes);
}

// The fixture starts without a registry, so reading creates one. The empty directory shows that
// neither a partial registry nor a temporary file stays behind.
TEST(RegistryCreationFaults, AFullDiskEndsTheProgramAndLeavesNoRegistry) {
  DiaryFixture fx;
  fx.env.DiskFullAfter(200);
  fx.messages.expect(data::msg::RegistryDiskFull());
  EXPECT_EQ(fx.Report(ReadRegistry(fx.s, fx.svc)), RegistryLoad::kEndProcess);
  EXPECT_TRUE(DirectoryNames(fx.dir.path()).empty());
}

// Calls CreateRegistry directly, with a file already at the registry's path. Cleaning up after the
// failure must not remove that file, whatever it holds.
TEST(RegistryCreationFaults, AFullDiskNeverDeletesARegistryThatWasThere) {
  DiaryFixture fx;
  WriteFile(fx.s.RegistryPath(), "an older registry");
  fx.env.DiskFullAfter(0);
  fx.messages.expect(data::msg::RegistryDiskFull());
  EXPECT_EQ(fx.Report(CreateRegistry(fx.s, fx.svc)), RegistryLoad::kEndProcess);
  EXPECT_EQ(ReadFile(fx.s.RegistryPath()), "an older registry");
}

// The same start as the full disk case, but another error code gives kFailed in place of
// kEndProcess, and the message for an unreadable registry.
TEST(RegistryCreationFaults, OtherFailuresAreReportedAndStartUpGoesOn) {
  DiaryFixture fx;
  fx.env.FailNthSync(1, err::kDeviceIO);
  fx.messages.expect(data::msg::RegistryUnreadable(err::kDeviceIO));
  EXPECT_EQ(fx.Report(ReadRegistry(fx.s, fx.svc)), RegistryLoad::kFailed);
  EXPECT_EQ(fx.s.BackupOnExit, 0);
  EXPECT_FALSE(Exists(fx.s.RegistryPath()));
}

// ---- Entries ----

struct EntryWrite {
  const char* name;
  bool new_day;  // append a new day's entry, or rewrite today's
};

// One run of the entry tests: which write is made, and which operation fails, the n-th of its kind
// counted from 1, with which code.
struct EntryFaultCase {
  EntryWrite write;
  Fault fault;
  int n;
  int code;
};

// Gives names such as NewDay_sync2_ followed by the error number. All four fields go in because
// gtest wants unique names within a suite.
std::string CaseName(const ::testing::TestParamInfo<EntryFaultCase>& info) {
  return std::string(info.param.write.name) + "_" + FaultName(info.param.fault) +
         std::to_string(info.param.n) + "_" + std::to_string(info.param.code);
}

class EntryFaults : public ::testing::TestWithParam<EntryFaultCase> {
 protected:
  void SetUp() override {
    fx.DiaryWithEntries({"first day", "second day"});  // today is March 2nd
    if (GetParam().write.new_day) {
      fx.clock.SetToday(Mar(3));
      // Record number 0 lets the read choose the entry itself. With the clock on March 3 no stored
      // entry is today's, so the next text recorded is appended.
      fx.s.RecordNumber = 0;
      ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
    }
    before = fx.bytes();
  }
  DiaryFixture fx;
  std::string before;
};

TEST_P(EntryFaults, KeepEveryStoredEntryReadableAndShowTheRightMessage) {
  const EntryFaultCase& c = GetParam();
  Arm(fx.env, c.fault, c.n, c.code);
  fx.messages.expect(c.code == err::kDiskFull ? data::msg::EntryDiskFull()
                                              : data::msg::DataFileFailure(c.code));
  EXPECT_FALSE(fx.RecordText("the new text"));
  fx.messages.verify();
  // The code decides what happens to the open diary: a full disk leaves it open, while a device
  // error closes it and turns off the backup on exit.
  if (c.code == err::kDiskFull) {
    EXPECT_EQ(fx.s.CurrentDiary, 1) << "a full disk keeps the diary open";
  } else {
    EXPECT_EQ(fx.s.CurrentDiary, 0);
    EXPECT_EQ(fx.s.BackupOnExit, 0);
  }
  if (c.fault == Fault::kWrite && c.n == 1) {
    EXPECT_EQ(fx.bytes(), before) << "the failed first write wrote nothing";
  }

  // Opened again afterwards, the diary reads, and each entry holds either
  // what it held before or the complete new text.
  fx.env.Reset();
  // A device error has set this to 0, so the diary is chosen again before the read.
  fx.s.CurrentDiary = 1;
  fx.s.RecordNumber = 0;
  ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  // Record 1 is the header, so the first entry is record 2; its content is the ten-character date
  // followed by the text.
  EXPECT_EQ(fx.Content(2), "03-01-1996first day");
  if (c.write.new_day) {
    EXPECT_EQ(fx.Content(3), "03-02-1996second day");
    // Both counts are allowed: a fault in the header's sync, for example, can come after the
    // header already counts the third entry. If it is counted, its text must be complete.
    ASSERT_TRUE(fx.s.EntryCount == 2 || fx.s.EntryCount == 3) << fx.s.EntryCount;
    if (fx.s.EntryCount == 3) {
      EXPECT_EQ(fx.s.EntryText, "the new text");
    }
  } else {
    EXPECT_EQ(fx.s.EntryCount, 2);
    EXPECT_TRUE(fx.s.EntryText == "second day" || fx.s.EntryText == "the new text") << fx.s.EntryText;
  }
}

std::vector<EntryFaultCase> AllEntryFaults() {
  // Two positioned writes (entry, header), each followed by its sync.
  std::vector<EntryFaultCase> cases;
  // Two writes, two faults, two positions and two codes give 16 cases. Renames are left out
  // because storing an entry makes none.
  for (EntryWrite w : {EntryWrite{"NewDay", true}, EntryWrite{"Today", false}})
    for (Fault f : {Fault::kWrite, Fault::kSync})
      for (int n = 1; n <= 2; ++n)
        for (int code : {err::kDeviceIO, err::kDiskFull}) cases.push_back({w, f, n, code});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Positions, EntryFaults, ::testing::ValuesIn(AllEntryFaults()), CaseName);

// Holds the ranges in AllEntryFaults in place: if storing an entry took a third write or sync,
// this would fail and the loop over n would need to grow.
TEST(EntryFaultCount, WritingAnEntryIsTwoWritesAndTwoSyncs) {
  DiaryFixture fx;
  fx.DiaryWithEntries({"first day"});
  fx.env.Reset();
  ASSERT_TRUE(fx.RecordText("changed"));
  EXPECT_EQ(fx.env.writes(), 2);
  EXPECT_EQ(fx.env.syncs(), 2);
  EXPECT_EQ(fx.env.renames(), 0);
}

TEST(EntryFaultCount, AFullDiskReportsHardDriveFull) {
  DiaryFixture fx;
  fx.DiaryWithEntries({"first day"});
  const std::string before = fx.bytes();
  fx.env.DiskFullAfter(0);
  fx.messages.expect(data::msg::EntryDiskFull());
  EXPECT_FALSE(fx.RecordText("changed"));
  EXPECT_EQ(fx.bytes(), before);
  EXPECT_EQ(fx.s.CurrentDiary, 1);
}

// A new day's record that does not reach the disk whole leaves no part of
// itself behind: the file is its size before, whole records only.
TEST(EntryFaultCount, AFailedNewDayCutsTheFileBackToItsFormerSize) {
  struct Row {
    const char* name;
    size_t kept;      // bytes of the record that reach the file
    bool sync_fails;  // the write goes through whole, its sync fails
    int code;
    Message shown;
  } rows[] = {
      {"a full disk after 700 bytes", 700, false, err::kDiskFull, data::msg::EntryDiskFull()},
      {"a device failure after 1 byte", 1, false, err::kDeviceIO, data::msg::DataFileFailure(err::kDeviceIO)},
      {"a sync that fails after the whole record", 0, true, err::kDeviceIO,
       data::msg::DataFileFailure(err::kDeviceIO)},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    DiaryFixture fx;
    fx.DiaryWithEntries({"first day", "second day"});
    fx.clock.SetToday(Mar(3));
    fx.s.RecordNumber = 0;
    ASSERT_TRUE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
    const std::string before = fx.bytes();
    // The new record is appended here, which tells its write apart from the header's at a lower
    // offset.
    const uint64_t end = before.size();
    bool failed_once = false;
    fx.env.SetOperationHook([&](const FaultEnv::Operation& op, size_t* keep) {
      // Fails one operation only, so that cutting the file back afterwards can succeed.
      if (failed_once) return Status::Ok();
      if (!r.sync_fails && op.kind == FaultEnv::Operation::kWrite && op.offset == end) {
        failed_once = true;
        *keep = r.kept;
        return Status::Error(r.code, "injected");
      }
      // The first sync follows the entry's write and comes before the header's, so the header does
      // not count the new day yet.
      if (r.sync_fails && op.kind == FaultEnv::Operation::kSync) {
        failed_once = true;
        return Status::Error(r.code, "injected");
      }
      return Status::Ok();
    });
    fx.messages.expect(r.shown);
    EXPECT_FALSE(fx.RecordText("the new day"));
    // Without this, a failure from some other cause could pass for the injected one.
    EXPECT_TRUE(failed_once);
    EXPECT_EQ(fx.bytes(), before);
  }
}

TEST(EntryFaultCount, AFileThatCannotBeOpenedIsADataFileFailure) {
  DiaryFixture fx;
  fx.DiaryWithEntries({"first day"});
  fx.env.FailNthOpen(1, err::kPermissionDenied);
  fx.messages.expect(data::msg::DataFileFailure(err::kPermissionDenied));
  fx.s.RecordNumber = 0;
  EXPECT_FALSE(fx.Report(ReadCurrentEntry(fx.s, fx.svc)).ok());
  EXPECT_EQ(fx.s.CurrentDiary, 0);
}

}  // namespace
}  // namespace qb::test
