#pragma once
// The removable drives A: and B:. Each is a directory named on the command line
// (--drive-a, --drive-b) or in QUILLBOOK_DRIVE_A / QUILLBOOK_DRIVE_B. A drive
// that is unset, missing, or would reach the installation directory counts as
// "disk not ready" (71), so emptying a drive can never erase a diary.

#include <string>
#include <vector>

#include "platform/env.h"
#include "platform/status.h"

namespace qb {

class Drives {
 public:
  Drives() = default;
  Drives(std::string a, std::string b, std::string installation_dir)
      : a_(std::move(a)), b_(std::move(b)), install_(std::move(installation_dir)) {}

  // Fills unset drives from the environment variables.
  void TakeEnvironmentDefaults();
  void SetDrive(char letter, std::string dir);
  void SetInstallationDirectory(std::string dir) { install_ = std::move(dir); }

  // The root directory of drive "A" or "B" (any case), or 71.
  Status Root(char letter, std::string* dir) const;
  // Path of a file in a drive's root.
  Status PathOf(char letter, const std::string& name, std::string* path) const;
  // Deletes every regular file directly in the drive's root (symbolic links as
  // links, never followed; subdirectories untouched). `deleted` tells how many.
  // A file named `keep` stays.
  Status EmptyRoot(Env& env, char letter, int* deleted = nullptr, const std::string& keep = {}) const;

 private:
  std::string a_, b_, install_;
};

}  // namespace qb
