/*
 * Takes a non-blocking flock on a file in the installation directory and keeps its descriptor open
 * for as long as the lock is to last. Acquire drops any earlier lock first, then either stores the
 * new descriptor in fd_ or closes it before returning.
 */
#include "platform/installation_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/env.h"

namespace qb {

namespace {

long ReadHolder(int fd) {
  char buf[32] = {};
  const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
  if (n <= 0) return 0;
  buf[n] = '\0';
  return std::strtol(buf, nullptr, 10);
}

}  // namespace

InstallationLock::~InstallationLock() {
  Release();
}

void InstallationLock::Release() {
  // Closing the descriptor gives up the flock, and -1 makes a repeated call do nothing.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

InstallationLock::Outcome InstallationLock::Acquire(const std::string& dir) {
  Release();
  holder_ = 0;
  const std::string path = JoinPath(dir, std::string(kLockFileName));
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return Outcome::kUnlocked;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int e = errno;
    if (e != EWOULDBLOCK) {
      ::close(fd);
      return Outcome::kUnlocked;
    }
    // The holder writes its number just after it takes the lock; a start
    // that comes in between waits a moment for it.
    for (int i = 0; i < 20 && (holder_ = ReadHolder(fd)) == 0; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::close(fd);
    return Outcome::kInUse;
  }
  const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
  // Truncating first keeps digits of a longer old number from trailing the new one. A failed write
  // still leaves the lock held.
  if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
  fd_ = fd;
  return Outcome::kHeld;
}

}  // namespace qb
