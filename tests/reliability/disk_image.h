#pragma once
// What a power cut leaves on the disk. A child process logs every file
// operation it makes through the FaultEnv hook; from the files before and
// that log, DiskImage rebuilds two states of the installation directory:
// everything written (what the page cache held), and only what was synced
// (data written after a file's last sync dropped, names created or renamed
// since the last directory sync gone).

#include <map>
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

class DiskImage {
 public:
  explicit DiskImage(const std::map<std::string, std::string>& files);
  void Apply(const LoggedOperation& op);
  // The directory's files as the page cache holds them, and as they are
  // after a power cut.
  std::map<std::string, std::string> Written() const;
  std::map<std::string, std::string> Synced() const;
  // Which file a write of the log goes to, by name, as things stand now.
  std::string NameOf(int file) const;
  // Whether the file existed, with content, before the log began.
  bool Existed(int file) const;

 private:
  struct Inode {
    std::string written, synced;
    bool existed = false;
  };
  std::vector<Inode> inodes_;
  std::map<std::string, size_t> written_dir_, synced_dir_;
  std::map<int, size_t> handles_;
};

void WriteFiles(const std::string& dir, const std::map<std::string, std::string>& files);

}  // namespace qb::test
