#pragma once
// One running program per installation. Two programs on one folder would
// each append "today's" entry over the other's and write the registry back
// from what they read at start, so the second start is refused while the
// first holds the lock. The lock is an flock on `Quillbook.lock` in the
// installation directory: the kernel lets go of it when its holder ends in
// any way, so a lock left by a crash is never in the way, and the file keeps
// the holder's process number to name it to a second start. quillbook-tool
// takes it only for `archive`, for as long as that reads the installation.

#include <string>
#include <string_view>

namespace qb {

inline constexpr std::string_view kLockFileName = "Quillbook.lock";

class InstallationLock {
 public:
  enum class Outcome {
    kHeld,      // this process holds the installation
    kInUse,     // another process holds it; holder() names it when known
    kUnlocked,  // the folder cannot hold a lock (read-only, no flock): run on
  };

  InstallationLock() = default;
  ~InstallationLock();
  InstallationLock(const InstallationLock&) = delete;
  InstallationLock& operator=(const InstallationLock&) = delete;

  // `dir` is the installation directory.
  Outcome Acquire(const std::string& dir);
  // The holder's process number after kInUse; 0 when it could not be read.
  long holder() const { return holder_; }
  void Release();

 private:
  int fd_ = -1;
  long holder_ = 0;
};

}  // namespace qb
