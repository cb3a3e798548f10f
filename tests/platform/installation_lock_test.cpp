#include "platform/installation_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/fault_lock_calls.h"
#include "support/lock_file_shapes.h"
#include "support/temp_dir.h"

namespace qb {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;
using Obstacle = InstallationLock::Obstacle;
using Outcome = InstallationLock::Outcome;

TEST(InstallationLock, OneHolderAtATimeNamedToTheNext) {
  TempDir dir;
  const std::string me = std::to_string(::getpid()) + "\n";
  InstallationLock first, second;
  ASSERT_EQ(first.Acquire(dir.path()), Outcome::kHeld);
  EXPECT_EQ(ReadFile(dir.file("Quillbook.lock")), me);
  // flock belongs to the open file, so a second open in one process is
  // refused as another program's would be.
  EXPECT_EQ(second.Acquire(dir.path()), Outcome::kInUse);
  EXPECT_EQ(second.holder(), ::getpid());
  EXPECT_EQ(ReadFile(dir.file("Quillbook.lock")), me) << "a refused start changes the lock file";
  first.Release();
  EXPECT_EQ(second.Acquire(dir.path()), Outcome::kHeld);
}

TEST(InstallationLock, ALockFileLeftByAProcessThatIsGoneIsTakenOver) {
  TempDir dir;
  struct Row {
    const char* name;
    std::string left;
  } rows[] = {{"a holder's number", "999999999\n"},
              {"a longer number than ours", "12345678901234567890\n"},
              {"an empty file", ""},
              {"a number cut short", "12"}};
  for (const Row& r : rows) {
    WriteFile(dir.file("Quillbook.lock"), r.left);
    InstallationLock lock;
    EXPECT_EQ(lock.Acquire(dir.path()), Outcome::kHeld) << r.name;
    EXPECT_EQ(ReadFile(dir.file("Quillbook.lock")), std::to_string(::getpid()) + "\n") << r.name;
  }
}

TEST(InstallationLock, TheLockFileIsPrivate) {
  TempDir dir;
  const mode_t old = ::umask(0);
  {
    InstallationLock lock;
    EXPECT_EQ(lock.Acquire(dir.path()), Outcome::kHeld);
  }
  ::umask(old);
  struct stat st;
  ASSERT_EQ(::stat(dir.file("Quillbook.lock").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Whatever else stands under the lock file's name is not taken, followed or
// written: the start is refused and the thing is left as it was.
TEST(InstallationLock, SomethingElseUnderItsNameIsInTheWayAndLeftAsItIs) {
  for (const test::LockFileShape& shape : test::LockFileShapes()) {
    SCOPED_TRACE(shape.name);
    TempDir dir;
    if (!shape.make(dir.path())) continue;  // another user's file, when not root
    const auto before = test::FolderPicture(dir.path());
    InstallationLock lock;
    EXPECT_EQ(lock.Acquire(dir.path()), Outcome::kInTheWay);
    EXPECT_EQ(lock.obstacle(), shape.obstacle);
    EXPECT_EQ(test::FolderPicture(dir.path()), before);
  }
}

TEST(InstallationLock, AFolderThatIsNotThereIsNoPlaceToRunUnlocked) {
  TempDir dir;
  InstallationLock lock;
  EXPECT_EQ(lock.Acquire(dir.file("no-such-folder")), Outcome::kInTheWay);
  EXPECT_EQ(lock.obstacle(), Obstacle::kCannotOpen);
  EXPECT_EQ(lock.error(), ENOENT);
}

// Only a folder that cannot hold a lock at all lets the program run
// unlocked; any other failure of the calls keeps it out.
TEST(InstallationLock, AFolderThatCannotHoldALockRunsUnlockedAndOtherFailuresAreInTheWay) {
  struct Row {
    const char* name;
    bool file_there;  // the lock file of an earlier run
    int open_error, flock_error;
    Outcome outcome;
  } rows[] = {
      {"a read-only folder", false, EACCES, 0, Outcome::kUnlocked},
      {"a read-only file system", false, EROFS, 0, Outcome::kUnlocked},
      {"a read-only file system with the file there", true, EROFS, 0, Outcome::kUnlocked},
      {"a file system without locks", true, 0, ENOLCK, Outcome::kUnlocked},
      {"a file system that does not support flock", false, 0, EOPNOTSUPP, Outcome::kUnlocked},
      {"an input/output error opening", false, EIO, 0, Outcome::kInTheWay},
      {"a lock file it may not write", true, EACCES, 0, Outcome::kInTheWay},
      {"an input/output error locking", true, 0, EIO, Outcome::kInTheWay},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TempDir dir;
    if (r.file_there) WriteFile(dir.file("Quillbook.lock"), "1\n");
    test::FaultLockCalls calls;
    calls.open_error = r.open_error;
    calls.flock_error = r.flock_error;
    InstallationLock lock(calls);
    EXPECT_EQ(lock.Acquire(dir.path()), r.outcome);
    EXPECT_EQ(lock.error(), r.open_error != 0 ? r.open_error : r.flock_error);
    if (r.outcome == Outcome::kInTheWay) {
      EXPECT_EQ(lock.obstacle(), Obstacle::kCannotOpen);
    }
    if (r.file_there) {
      EXPECT_EQ(ReadFile(dir.file("Quillbook.lock")), "1\n");
    }
  }
}

}  // namespace
}  // namespace qb
