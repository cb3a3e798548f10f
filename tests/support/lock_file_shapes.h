#pragma once
// The things that can stand where an installation's lock file goes, each
// made in a folder, and a picture of a folder to show that a refused start
// left every one of them as it was.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/installation_lock.h"
#include "support/temp_dir.h"

namespace qb::test {

struct LockFileShape {
  const char* name;
  InstallationLock::Obstacle obstacle;
  // What the refusal says of the file, and what the user is asked to do.
  const char* is;
  const char* todo;
  // Makes DIR/Quillbook.lock (and what it points at); false when it cannot
  // be made here (another user's file needs root).
  bool (*make)(const std::string& dir);
};

inline std::string LockPath(const std::string& dir) {
  return dir + "/Quillbook.lock";
}

// Every shape, with a file of the user's beside it that a wrong start would
// write over through the lock file.
inline std::vector<LockFileShape> LockFileShapes() {
  using O = InstallationLock::Obstacle;
  return {
      {"a_folder", O::kFolder, "is a folder", "Remove it",
       [](const std::string& dir) { return ::mkdir(LockPath(dir).c_str(), 0700) == 0; }},
      {"a_link_to_a_file_of_the_user", O::kSymbolicLink, "is a symbolic link", "Remove it",
       [](const std::string& dir) {
         WriteFile(dir + "/letter.txt", "Dear Ann, the words of a letter.\n");
         return ::symlink("letter.txt", LockPath(dir).c_str()) == 0;
       }},
      {"a_dangling_link", O::kSymbolicLink, "is a symbolic link", "Remove it",
       [](const std::string& dir) { return ::symlink("nowhere/at/all", LockPath(dir).c_str()) == 0; }},
      {"a_fifo", O::kNotRegularFile, "is not a regular file", "Remove it",
       [](const std::string& dir) { return ::mkfifo(LockPath(dir).c_str(), 0600) == 0; }},
      {"a_file_quillbook_did_not_write", O::kForeignContent, "is a file that Quillbook did not write",
       "Move it elsewhere",
       [](const std::string& dir) {
         WriteFile(LockPath(dir), "my own notes\n");
         return true;
       }},
      // It holds a number, as ours does: only its second name tells it apart.
      {"a_hard_link_to_a_file_of_the_user", O::kOtherNames, "is a file with another name too (a hard link)",
       "Remove it",
       [](const std::string& dir) {
         WriteFile(dir + "/count.txt", "12345\n");
         return ::link((dir + "/count.txt").c_str(), LockPath(dir).c_str()) == 0;
       }},
      {"a_file_of_another_user", O::kOtherOwner, "belongs to another user", "Move it elsewhere",
       [](const std::string& dir) {
         if (::geteuid() != 0) return false;
         WriteFile(LockPath(dir), "1\n");
         ::chmod(LockPath(dir).c_str(), 0666);
         return ::chown(LockPath(dir).c_str(), 65534, 65534) == 0;
       }},
  };
}

// Each name in `dir` (and one level below) with its kind, link target,
// owner, mode and bytes: two pictures are equal when nothing was changed.
inline std::map<std::string, std::string> FolderPicture(const std::string& dir) {
  std::map<std::string, std::string> out;
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.push_back(e.path().filename().string());
    std::error_code ignored;
    if (e.is_directory(ignored) && !e.is_symlink(ignored))
      for (const auto& inner : std::filesystem::directory_iterator(e.path()))
        names.push_back(e.path().filename().string() + "/" + inner.path().filename().string());
  }
  for (const std::string& name : names) {
    const std::string path = dir + "/" + name;
    struct stat st {};
    ::lstat(path.c_str(), &st);
    std::string what = std::to_string(st.st_mode) + " " + std::to_string(st.st_uid) + " " +
                       std::to_string(st.st_nlink) + " " + std::to_string(st.st_size) + " ";
    if (S_ISLNK(st.st_mode)) {
      what += "-> " + std::filesystem::read_symlink(path).string();
    } else if (S_ISREG(st.st_mode)) {
      what += ReadFile(path);
    }
    out[name] = what;
  }
  return out;
}

}  // namespace qb::test
