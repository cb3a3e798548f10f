#pragma once
// The file-system seam. Everything the data layer and the windows do with files
// goes through an Env, so tests can swap in one that fails the Nth write, sync
// or rename, or reports a full disk, and prove that nothing is lost.
//
// Paths are plain UTF-8 strings of this machine; no drive letters.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace qb {

// An open file for positioned reads and writes. Closed by its destructor.
class RandomFile {
 public:
  virtual ~RandomFile() = default;
  // Reads up to n bytes at offset; a short result means the end of the file.
  // Two threads may read one file at once (the search reads ahead that way),
  // so a positioned read keeps no state of its own.
  virtual Status ReadAt(uint64_t offset, size_t n, std::string* out) = 0;
  // One positioned write of all of data.
  virtual Status WriteAt(uint64_t offset, std::string_view data) = 0;
  virtual Status Sync() = 0;
  virtual Status Size(uint64_t* size) = 0;
  // Cuts the file back to `size` bytes: a write that fails part-way past the
  // end takes its stray bytes back with it. Files that cannot be cut say so.
  virtual Status Truncate(uint64_t /*size*/) {
    return Status::Error(err::kDeviceIO, "this file cannot be cut back");
  }
  // Asks for the bytes written so far in [offset, offset + n) to go to the
  // disk now, without waiting, so a long write overlaps its final Sync. Only
  // a hint: it promises nothing, and Sync is still needed.
  virtual void StartWriteBack(uint64_t /*offset*/, uint64_t /*n*/) {}
};

// A file being written front to back (temporary files, copies).
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual Status Append(std::string_view data) = 0;
  virtual Status Sync() = 0;
  virtual Status Close() = 0;
  // As RandomFile::StartWriteBack: the bytes appended so far in
  // [offset, offset + n) may start for the disk now. Only a hint.
  virtual void StartWriteBack(uint64_t /*offset*/, uint64_t /*n*/) {}
};

enum class OpenMode {
  kReadOnly,        // fails with 53 when missing
  kReadWrite,       // fails with 53 when missing
  kReadWriteCreate  // created (0600) when missing
};

class Env {
 public:
  virtual ~Env() = default;

  // Anything but a regular file (a directory, a FIFO, a device) is refused
  // with 75 at once; opening never waits.
  virtual Status OpenRandom(const std::string& path, OpenMode mode, std::unique_ptr<RandomFile>* out) = 0;
  // Creates a new file (0600) for appending; fails when it exists.
  virtual Status NewWritable(const std::string& path, std::unique_ptr<WritableFile>* out) = 0;

  virtual bool FileExists(const std::string& path) = 0;
  virtual bool DirectoryExists(const std::string& path) = 0;
  virtual Status FileSize(const std::string& path, uint64_t* size) = 0;
  virtual Status RemoveFile(const std::string& path) = 0;
  virtual Status RenameFile(const std::string& from, const std::string& to) = 0;
  virtual Status SyncDirectory(const std::string& dir) = 0;
  // Names (not paths) of the entries directly in dir, "." and ".." left out.
  virtual Status ListDirectory(const std::string& dir, std::vector<std::string>* names) = 0;
  // True for a regular file that is not a symbolic link.
  virtual bool IsRegularFile(const std::string& path) = 0;
  // True for a symbolic link itself, whatever it points to.
  virtual bool IsSymbolicLink(const std::string& path) = 0;
  // Gives `path` the owner and permission bits of `model`, where allowed.
  virtual Status CopyOwnership(const std::string& model, const std::string& path) = 0;
  // A new directory readable by its owner only (0700); fails when the path
  // exists. RenameFile moves a directory as well (onto an empty one too).
  virtual Status CreateDirectory(const std::string& path) {
    return Status::Error(err::kPathFileAccess, path + ": no directories here");
  }
  // Removes an empty directory.
  virtual Status RemoveDirectory(const std::string& path) {
    return Status::Error(err::kPathFileAccess, path + ": no directories here");
  }

  // The process-wide real file system.
  static Env* Default();
};

// Directory part of a path ("" -> ".").
std::string DirName(const std::string& path);
std::string JoinPath(const std::string& dir, const std::string& name);

// Reads a whole (small) file.
Status ReadWholeFile(Env& env, const std::string& path, std::string* out);
// Reads at most `max_bytes` from the start of a file.
Status ReadFilePrefix(Env& env, const std::string& path, uint64_t max_bytes, std::string* out);

// Replaces `path` with `contents` durably: temporary file in the same
// directory, fsync, rename over, fsync the directory. On any failure the old
// file is untouched and the temporary file is gone.
Status WriteFileAtomically(Env& env, const std::string& path, std::string_view contents);

// The last steps of every whole-file replacement, once `temp` is complete and
// fsynced in the target's directory: the owner and permissions of the file it
// replaces (a new file stays 0600), the rename over `target`, the directory
// fsync. `*renamed` tells whether the rename was done: from then on `temp` is
// gone and the new content is the only copy, so a failed directory fsync is
// reported but nothing may be removed.
Status PutInPlace(Env& env, const std::string& temp, const std::string& target, bool* renamed);

// Streaming form of WriteFileAtomically for large files (copies, merges).
// Nothing replaces the target until Commit(); destroying an uncommitted writer
// removes its temporary file.
class AtomicFileWriter {
 public:
  AtomicFileWriter(Env& env, std::string target);
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  Status Open();
  Status Append(std::string_view data);
  // Lets the bytes appended so far in [offset, offset + n) start for the
  // disk, so that a long write overlaps the sync Commit ends with.
  void StartWriteBack(uint64_t offset, uint64_t n);
  Status Commit();
  void Abort();
  const std::string& temp_path() const { return temp_; }

 private:
  Env& env_;
  std::string target_;
  std::string temp_;
  std::unique_ptr<WritableFile> file_;
  bool committed_ = false;
};

// Copies `from` over `to` through an AtomicFileWriter, reading in large blocks.
// A source that cannot be read completely never replaces `to`.
Status CopyFileAtomically(Env& env, const std::string& from, const std::string& to);

}  // namespace qb
