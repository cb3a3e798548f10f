/*
 * Tests the lock that lets one running program at a time hold an installation folder. Acquire
 * takes an flock on Quillbook.lock and writes the process number into it; a refused caller can
 * read the number through holder(). The lock decides, not the text in the file, so stale content
 * does not block a start.
 */
#include "platform/installation_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace qb {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;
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
    // The numbers are too large for a Linux process id. The long ones also show that the old text
    // is replaced whole, with no digits left behind the new number.
    std::string left;
  } rows[] = {{"a holder's number", "999999999\n"},
              {"a longer number than ours", "12345678901234567890\n"},
              {"an empty file", ""},
              {"noise", "not a number at all"}};
  for (const Row& r : rows) {
    WriteFile(dir.file("Quillbook.lock"), r.left);
    InstallationLock lock;
    EXPECT_EQ(lock.Acquire(dir.path()), Outcome::kHeld) << r.name;
    EXPECT_EQ(ReadFile(dir.file("Quillbook.lock")), std::to_string(::getpid()) + "\n") << r.name;
  }
}

TEST(InstallationLock, TheLockFileIsPrivateAndAFolderThatCannotHoldOneStillRuns) {
  TempDir dir;
  // With a zero umask the mode shows what the program asked for. The umask belongs to the whole
  // process, so it is put back afterwards.
  const mode_t old = ::umask(0);
  {
    InstallationLock lock;
    EXPECT_EQ(lock.Acquire(dir.path()), Outcome::kHeld);
  }
  ::umask(old);
  struct stat st;
  ASSERT_EQ(::stat(dir.file("Quillbook.lock").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  InstallationLock lock;
  // kUnlocked is distinct from kInUse: no lock could be made, but nobody else holds one.
  EXPECT_EQ(lock.Acquire(dir.file("no-such-folder")), Outcome::kUnlocked);
}

}  // namespace
}  // namespace qb
