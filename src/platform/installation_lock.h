#pragma once
// One running program per installation. Two programs on one folder would
// each append "today's" entry over the other's and write the registry back
// from what they read at start, so the second start is refused while the
// first holds the lock. The lock is an flock on `Quillbook.lock` in the
// installation directory: the kernel lets go of it when its holder ends in
// any way, so a lock left by a crash is never in the way, and the file keeps
// the holder's process number to name it to a second start. quillbook-tool
// takes it only for `archive`, for as long as that reads the installation.
//
// The lock fails closed: whatever else stands under that name (a folder, a
// symbolic link, a FIFO, a file somebody else made) is left as it is and the
// start is refused, since taking no lock would let two programs run at
// once. Only a folder that cannot hold a lock at all (read-only, a file
// system without flock) lets the program run unlocked, so the diaries in it
// can still be read.

#include <string>
#include <string_view>

namespace qb {

inline constexpr std::string_view kLockFileName = "Quillbook.lock";

// The system calls the lock makes, so that a test can fail them as a
// read-only folder or a file system without locks would. Each returns what
// the system call returns and leaves errno set on a failure.
class LockCalls {
 public:
  virtual ~LockCalls() = default;
  virtual int Open(const std::string& path, int flags, unsigned mode);
  virtual int Flock(int fd, int operation);
};

// The real calls.
LockCalls& SystemLockCalls();

class InstallationLock {
 public:
  enum class Outcome {
    kHeld,      // this process holds the installation
    kInUse,     // another process holds it; holder() names it when known
    kInTheWay,  // something else stands under the lock file's name; obstacle() says what
    kUnlocked,  // the folder cannot hold a lock (read-only, no flock): run on; error() says why
  };
  // What stands where the lock file goes, after kInTheWay.
  enum class Obstacle {
    kNone,
    kFolder,
    kSymbolicLink,
    kNotRegularFile,  // a FIFO, a socket, a device
    kOtherOwner,      // a file of another user
    kOtherNames,      // a file with more than one name (a hard link)
    kForeignContent,  // a file that holds something else than a process number
    kCannotOpen,      // the file cannot be opened or locked; error() says why
  };

  explicit InstallationLock(LockCalls& calls = SystemLockCalls()) : calls_(calls) {}
  ~InstallationLock();
  InstallationLock(const InstallationLock&) = delete;
  InstallationLock& operator=(const InstallationLock&) = delete;

  // `dir` is the installation directory. Changes nothing unless the
  // outcome is kHeld: then the lock file (made if missing, mode 0600) holds
  // this process's number.
  Outcome Acquire(const std::string& dir);
  // The holder's process number after kInUse; 0 when it could not be read.
  long holder() const { return holder_; }
  Obstacle obstacle() const { return obstacle_; }
  // The errno behind kUnlocked or kCannotOpen.
  int error() const { return error_; }
  void Release();

 private:
  Outcome InTheWay(Obstacle o, int error = 0);
  Outcome Failed(int error, bool creating);

  LockCalls& calls_;
  int fd_ = -1;
  long holder_ = 0;
  Obstacle obstacle_ = Obstacle::kNone;
  int error_ = 0;
};

}  // namespace qb
