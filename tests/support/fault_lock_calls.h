#pragma once
// The installation lock's system calls failed as a folder or a file system
// would fail them: a read-only folder (the lock file cannot be made), a
// read-only file system, one without flock.

#include <cerrno>

#include "platform/installation_lock.h"

namespace qb::test {

class FaultLockCalls : public LockCalls {
 public:
  // 0: the call goes through.
  int open_error = 0;
  int flock_error = 0;

  int Open(const std::string& path, int flags, unsigned mode) override {
    if (open_error == 0) return LockCalls::Open(path, flags, mode);
    errno = open_error;
    return -1;
  }
  int Flock(int fd, int operation) override {
    if (flock_error == 0) return LockCalls::Flock(fd, operation);
    errno = flock_error;
    return -1;
  }
};

}  // namespace qb::test
