#pragma once
// What a power cut leaves on the disk. A child process logs every file
// operation it makes through the FaultEnv hook; from the files before and
// that log, DiskImage rebuilds two states of the installation directory:
// everything written (what the page cache held), and only what was synced
// (data written after a file's last sync dropped, names created or renamed
// since the last directory sync gone).
//
// Folders are modelled as the file system keeps them: a folder is an inode
// whose names become durable when that folder is synced, and a rename moves
// the inode with everything in it. So a folder made, filled, synced and
// renamed (a restore) is what a power cut leaves of it: its files are gone
// unless it was synced, and its new name is gone unless its parent was.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/fault_env.h"

namespace qb::test {

struct LoggedOperation {
  FaultEnv::Operation::Kind kind;
  int file = 0;
  std::string name;  // name in the installation (rename: the source; directory sync: the folder, "" for it)
  std::string to;    // rename target's name
  bool create = false;
  uint64_t offset = 0;
  std::string data;
};

// The operation as the log keeps it: names without their directory.
LoggedOperation Logged(const FaultEnv::Operation& op, const std::string& root);

// Appends operations to a log file with plain system calls, so that what
// was logged survives the child's _exit.
class OperationLog {
 public:
  explicit OperationLog(std::string path) : path_(std::move(path)) {}
  void Append(const FaultEnv::Operation& op);  // in the child
  // In the parent; names relative to the installation directory `root`.
  std::vector<LoggedOperation> Read(const std::string& root) const;

 private:
  std::string path_;
};

using Files = std::map<std::string, std::string>;
using Folders = std::set<std::string>;

class DiskImage {
 public:
  // The files before the log began ("A/TempFile.mrg" in a folder "A"), and
  // any folders besides those that hold them; all of it durable.
  explicit DiskImage(const Files& files, const Folders& folders = {});
  void Apply(const LoggedOperation& op);
  // The directory's files as the page cache holds them, and as they are
  // after a power cut.
  Files Written() const;
  Files Synced() const;
  // The folders in it ("A", ".x.restore-0123456789abcdef"), as above.
  Folders WrittenFolders() const;
  Folders SyncedFolders() const;
  // Which file a write of the log goes to, by name, as things stand now.
  std::string NameOf(int file) const;
  // Whether the file existed, with content, before the log began.
  bool Existed(int file) const;

 private:
  struct Inode {
    bool folder = false;
    std::string written, synced;                                // a file's bytes
    std::map<std::string, size_t> written_names, synced_names;  // a folder's entries
    bool existed = false;
  };
  // The folder that holds `name` in the written tree, and the last part of
  // the name; nullopt when a folder on the way is not there.
  std::optional<size_t> ParentOf(const std::string& name, std::string* leaf) const;
  std::optional<size_t> Find(const std::string& name) const;
  size_t NewInode(bool folder, bool existed);
  void Collect(size_t folder, const std::string& prefix, bool synced, Files* files, Folders* folders) const;
  bool NameIn(size_t folder, size_t inode, const std::string& prefix, std::string* name) const;

  std::vector<Inode> inodes_;  // the first is the installation folder
  std::map<int, size_t> handles_;
};

// Makes the files, and the folders besides those that hold them, in `dir`.
void WriteFiles(const std::string& dir, const Files& files, const Folders& folders = {});

}  // namespace qb::test
