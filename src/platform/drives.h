#pragma once
// The removable drives A: and B:. Each is a directory named on the command line
// (--drive-a, --drive-b) or in QUILLBOOK_DRIVE_A / QUILLBOOK_DRIVE_B. A drive
// that is unset, missing, or would reach the installation directory counts as
// "disk not ready" (71), so emptying a drive can never erase a diary. Where
// neither names a folder, one chosen in the program may stand for the drive.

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

  // Fills unset drives from the environment variables. What is set then is
  // given: a folder chosen in the program never replaces it.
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

  // A folder chosen in the program; ignored for a drive that is given.
  void SetChosenDrive(char letter, std::string dir);
  // The folder named for the drive ("" when none), as given or chosen.
  std::string Folder(char letter) const;
  bool IsGiven(char letter) const;

 private:
  std::string a_, b_, install_;
  bool a_given_ = false, b_given_ = false;
};

}  // namespace qb
