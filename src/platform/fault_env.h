#pragma once
// An Env for tests: passes everything to a real Env and injects failures on
// request, so a test can prove that a failed write, sync or rename loses nothing.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/env.h"

namespace qb {

class FaultEnv : public Env {
 public:
  explicit FaultEnv(Env* base = Env::Default()) : base_(base) {}

  // One file operation as it is about to reach the wrapped Env. Sweeps see
  // every one of them in order: to count them, to fail the k-th, to log what
  // reached the disk, or to stop the process dead after it.
  struct Operation {
    // A folder made or removed is an operation like a file's: a restore
    // builds a whole installation in a folder of its own and renames it.
    enum Kind {
      kOpen,
      kRead,
      kWrite,
      kSync,
      kRename,
      kSyncDirectory,
      kRemove,
      kCreateDirectory,
      kRemoveDirectory
    };
    Kind kind;
    int file = 0;           // open files are numbered from 1 in opening order; 0 for the others
    std::string path;       // the file (as opened), directory, or rename source (a file or a folder)
    std::string to;         // rename target
    bool create = false;    // open: makes the file when it is missing
    uint64_t offset = 0;    // write: where the bytes go
    std::string_view data;  // write: the bytes
  };
  // Called before each operation, after the triggers above. A failure it
  // returns is the operation's result. For a write it may set `*keep` to a
  // number of leading bytes that are written before the failure is returned
  // (a short write). Reset() removes it.
  using OperationHook = std::function<Status(const Operation&, size_t* keep)>;
  void SetOperationHook(OperationHook hook) { hook_ = std::move(hook); }

  // Fail the Nth (1-based) call from now on of the kind with `code`; 0 = never.
  void FailNthWrite(int n, int code = err::kDeviceIO) { write_.Arm(n, code); }
  void FailNthSync(int n, int code = err::kDeviceIO) { sync_.Arm(n, code); }
  void FailNthRename(int n, int code = err::kDeviceIO) { rename_.Arm(n, code); }
  void FailNthOpen(int n, int code = err::kDeviceIO) { open_.Arm(n, code); }
  // After `bytes` more bytes have been written, every write fails with 61
  // (the write that crosses the limit writes nothing).
  void DiskFullAfter(uint64_t bytes) {
    full_after_ = bytes;
    written_ = 0;
    full_ = true;
  }
  void Reset();

  // Counters since the last arming, for tests that try every position.
  int writes() const { return write_.calls; }
  int syncs() const { return sync_.calls; }
  int renames() const { return rename_.calls; }

  Status OpenRandom(const std::string& path, OpenMode mode, std::unique_ptr<RandomFile>* out) override;
  Status NewWritable(const std::string& path, std::unique_ptr<WritableFile>* out) override;
  bool FileExists(const std::string& path) override { return base_->FileExists(path); }
  bool DirectoryExists(const std::string& path) override { return base_->DirectoryExists(path); }
  Status FileSize(const std::string& path, uint64_t* size) override { return base_->FileSize(path, size); }
  Status RemoveFile(const std::string& path) override;
  Status RenameFile(const std::string& from, const std::string& to) override;
  Status SyncDirectory(const std::string& dir) override;
  Status ListDirectory(const std::string& dir, std::vector<std::string>* names) override {
    return base_->ListDirectory(dir, names);
  }
  bool IsRegularFile(const std::string& path) override { return base_->IsRegularFile(path); }
  bool IsSymbolicLink(const std::string& path) override { return base_->IsSymbolicLink(path); }
  Status CopyOwnership(const std::string& model, const std::string& path) override {
    return base_->CopyOwnership(model, path);
  }
  Status CreateDirectory(const std::string& path) override;
  Status RemoveDirectory(const std::string& path) override;

  // Used by the wrapped files.
  Status BeforeWrite(size_t n);
  Status BeforeSync();
  int NextFileNumber() { return ++files_opened_; }
  // Runs the hook, if any; `keep` may be null for all but writes.
  Status Observe(const Operation& op, size_t* keep = nullptr);

 private:
  Env* base_;
  // One kind of call that can be made to fail: the Nth one after arming.
  struct Trigger {
    int nth = 0, code = 0, calls = 0;
    void Arm(int n, int c) {
      nth = n;
      code = c;
      calls = 0;
    }
    Status Count(const char* what) {
      ++calls;
      if (nth > 0 && calls == nth) return Status::Error(code, std::string("injected ") + what + " failure");
      return Status::Ok();
    }
  };
  Trigger write_, sync_, rename_, open_;
  bool full_ = false;
  uint64_t full_after_ = 0, written_ = 0;
  OperationHook hook_;
  int files_opened_ = 0;
};

}  // namespace qb
