#include "platform/installation_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/env.h"

namespace qb {

namespace {

// The longest lock file we write: a process number and its line end.
constexpr off_t kLongestLockFile = 32;

long ReadHolder(int fd) {
  char buf[kLongestLockFile + 1] = {};
  const ssize_t n = ::pread(fd, buf, kLongestLockFile, 0);
  if (n <= 0) return 0;
  buf[n] = '\0';
  return std::strtol(buf, nullptr, 10);
}

// What our lock file holds: nothing yet, or digits and one line end.
bool HoldsAProcessNumber(int fd, off_t size) {
  if (size > kLongestLockFile) return false;
  char buf[kLongestLockFile] = {};
  const ssize_t n = ::pread(fd, buf, sizeof buf, 0);
  if (n < 0 || n != size) return false;
  for (ssize_t i = 0; i < n; ++i) {
    const bool digit = buf[i] >= '0' && buf[i] <= '9';
    const bool line_end = buf[i] == '\n' && i == n - 1 && i > 0;
    if (!digit && !line_end) return false;
  }
  return true;
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

}  // namespace

int LockCalls::Open(const std::string& path, int flags, unsigned mode) {
  return ::open(path.c_str(), flags, static_cast<mode_t>(mode));
}

int LockCalls::Flock(int fd, int operation) {
  return ::flock(fd, operation);
}

LockCalls& SystemLockCalls() {
  static LockCalls calls;
  return calls;
}

InstallationLock::~InstallationLock() {
  Release();
}

void InstallationLock::Release() {
  // Closing the descriptor gives up the flock, and -1 makes a repeated call do nothing.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

InstallationLock::Outcome InstallationLock::InTheWay(Obstacle o, int error) {
  obstacle_ = o;
  error_ = error;
  return Outcome::kInTheWay;
}

// A folder the lock file cannot be made in, or a file system that has no
// locks, cannot keep a second program out by any means: the program runs
// unlocked. Every other failure is something in the way.
InstallationLock::Outcome InstallationLock::Failed(int error, bool creating) {
  const bool read_only = error == EROFS || (creating && (error == EACCES || error == EPERM));
  const bool no_locks = error == ENOLCK || error == EOPNOTSUPP || error == ENOTSUP;
  if (read_only || no_locks) {
    error_ = error;
    return Outcome::kUnlocked;
  }
  return InTheWay(Obstacle::kCannotOpen, error);
}

InstallationLock::Outcome InstallationLock::Acquire(const std::string& dir) {
  Release();
  holder_ = 0;
  obstacle_ = Obstacle::kNone;
  error_ = 0;
  const std::string path = JoinPath(dir, std::string(kLockFileName));
  // The name is looked at before anything is opened, and the open file is
  // checked to be what was looked at; a name that changes in between (a
  // second start making the file at the same moment) is looked at again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    struct stat seen {};
    bool created = false;
    int fd = -1;
    if (::lstat(path.c_str(), &seen) != 0) {
      if (errno != ENOENT) return Failed(errno, false);
      fd = calls_.Open(path, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        return Failed(errno, true);
      }
      created = true;
    } else {
      if (S_ISDIR(seen.st_mode)) return InTheWay(Obstacle::kFolder);
      if (S_ISLNK(seen.st_mode)) return InTheWay(Obstacle::kSymbolicLink);
      if (!S_ISREG(seen.st_mode)) return InTheWay(Obstacle::kNotRegularFile);
      // Non-blocking, so that a FIFO put there meanwhile cannot hold the start.
      fd = calls_.Open(path, O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0);
      if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP) continue;
        return Failed(errno, false);
      }
    }
    FileDescriptor file(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0) return Failed(errno, false);
    if (!S_ISREG(st.st_mode)) continue;
    if (!created && (st.st_dev != seen.st_dev || st.st_ino != seen.st_ino)) continue;
    // Writing our number into a file would destroy what it holds: only a
    // file this user's program made, under this one name, is taken.
    if (st.st_uid != ::geteuid()) return InTheWay(Obstacle::kOtherOwner);
    if (st.st_nlink != 1) return InTheWay(Obstacle::kOtherNames);
    if (!created && !HoldsAProcessNumber(fd, st.st_size)) return InTheWay(Obstacle::kForeignContent);
    if (calls_.Flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int e = errno;
      if (e != EWOULDBLOCK) return Failed(e, false);
      // The holder writes its number just after it takes the lock; a start
      // that comes in between waits a moment for it.
      for (int i = 0; i < 20 && (holder_ = ReadHolder(fd)) == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      return Outcome::kInUse;
    }
    const std::string pid = std::to_string(static_cast<long>(::getpid())) + "\n";
    // The number only names the holder to a second start; the lock holds
    // without it.
    if (::ftruncate(fd, 0) == 0) (void)!::pwrite(fd, pid.data(), pid.size(), 0);
    fd_ = file.release();
    return Outcome::kHeld;
  }
  return InTheWay(Obstacle::kCannotOpen, EAGAIN);
}

}  // namespace qb
