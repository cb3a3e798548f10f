/*
 * Wraps a real Env and the files it opens, so that chosen operations fail before they reach the
 * disk. A write, sync, rename or open first passes its counting trigger, writes also pass the
 * full-disk budget, and then the hook sees an Operation describing the call; only if all agree
 * does the base Env do the work. Reads, removals and directory changes meet the hook alone. Open
 * files share the counters, budget and hook of the FaultEnv they refer to, so it must outlive
 * them.
 */
#include "platform/fault_env.h"

#include <algorithm>

namespace qb {

namespace {

using Op = FaultEnv::Operation;

Op MakeOp(Op::Kind kind, int file, const std::string& path) {
  Op op{};
  op.kind = kind;
  op.file = file;
  op.path = path;
  return op;
}

Op OpenOp(int file, const std::string& path, bool create) {
  Op op = MakeOp(Op::kOpen, file, path);
  op.create = create;
  return op;
}

Op RenameOp(const std::string& from, const std::string& to) {
  Op op = MakeOp(Op::kRename, 0, from);
  op.to = to;
  return op;
}

Op ReadOp(int file, const std::string& path, uint64_t offset) {
  Op op = MakeOp(Op::kRead, file, path);
  op.offset = offset;
  return op;
}

Op WriteOp(int file, const std::string& path, uint64_t offset, std::string_view data) {
  Op op = MakeOp(Op::kWrite, file, path);
  op.offset = offset;
  // A view of the caller's bytes, valid only during the call; a hook that logs writes must copy
  // them.
  op.data = data;
  return op;
}

// A write through the hook: a short write puts the kept bytes down first.
Status HookedWrite(FaultEnv& env, const Op& op, const std::function<Status(std::string_view)>& write) {
  size_t keep = 0;
  Status s = env.Observe(op, &keep);
  if (s.ok()) return write(op.data);
  if (keep > 0) (void)write(op.data.substr(0, std::min(keep, op.data.size())));
  return s;
}

class FaultRandomFile : public RandomFile {
 public:
  FaultRandomFile(FaultEnv& env, std::unique_ptr<RandomFile> base, std::string path)
      : env_(env), base_(std::move(base)), path_(std::move(path)), number_(env.NextFileNumber()) {}
  int number() const { return number_; }
  Status ReadAt(uint64_t offset, size_t n, std::string* out) override {
    Status s = env_.Observe(ReadOp(number_, path_, offset));
    if (!s.ok()) {
      // Matches the real file, which also leaves the output empty when a read fails.
      out->clear();
      return s;
    }
    return base_->ReadAt(offset, n, out);
  }
  Status WriteAt(uint64_t offset, std::string_view data) override {
    // A failure from here writes nothing and the hook never hears of the write, so a hook's log
    // lacks it.
    Status s = env_.BeforeWrite(data.size());
    if (!s.ok()) return s;
    return HookedWrite(env_, WriteOp(number_, path_, offset, data),
                       [&](std::string_view d) { return base_->WriteAt(offset, d); });
  }
  Status Sync() override {
    Status s = env_.BeforeSync();
    if (s.ok()) s = env_.Observe(MakeOp(Op::kSync, number_, path_));
    // After an injected failure the real sync is not run, so earlier writes have no promise of
    // being on disk.
    return s.ok() ? base_->Sync() : s;
  }
  Status Size(uint64_t* size) override { return base_->Size(size); }
  Status Truncate(uint64_t size) override { return base_->Truncate(size); }

 private:
  FaultEnv& env_;
  std::unique_ptr<RandomFile> base_;
  std::string path_;
  int number_;
};

class FaultWritableFile : public WritableFile {
 public:
  FaultWritableFile(FaultEnv& env, std::unique_ptr<WritableFile> base, std::string path)
      : env_(env), base_(std::move(base)), path_(std::move(path)), number_(env.NextFileNumber()) {}
  int number() const { return number_; }
  Status Append(std::string_view data) override {
    Status s = env_.BeforeWrite(data.size());
    if (!s.ok()) return s;
    // Appends are logged with their offset, so a log of them replays like
    // positioned writes; a short one moves the end by what it kept.
    const uint64_t at = appended_;
    return HookedWrite(env_, WriteOp(number_, path_, at, data), [&](std::string_view d) {
      Status w = base_->Append(d);
      // Runs for whole and short appends alike. With 100 bytes down, a 10-byte append cut to 4
      // moves the end to 104, where the next one is logged.
      if (w.ok()) appended_ += d.size();
      return w;
    });
  }
  Status Sync() override {
    Status s = env_.BeforeSync();
    if (s.ok()) s = env_.Observe(MakeOp(Op::kSync, number_, path_));
    return s.ok() ? base_->Sync() : s;
  }
  Status Close() override { return base_->Close(); }
  void StartWriteBack(uint64_t offset, uint64_t n) override { base_->StartWriteBack(offset, n); }

 private:
  FaultEnv& env_;
  std::unique_ptr<WritableFile> base_;
  std::string path_;
  int number_;
  uint64_t appended_ = 0;
};

}  // namespace

// Clears triggers with their counts, the budget and the hook. File numbering goes on, so files
// opened later do not repeat a number.
void FaultEnv::Reset() {
  write_ = sync_ = rename_ = open_ = Trigger{};
  full_ = false;
  written_ = 0;
  hook_ = nullptr;
}

Status FaultEnv::Observe(const Operation& op, size_t* keep) {
  if (!hook_) return Status::Ok();
  // Lets a hook set *keep on any operation without checking for null; outside writes the value is
  // dropped.
  size_t ignored = 0;
  return hook_(op, keep != nullptr ? keep : &ignored);
}

Status FaultEnv::BeforeWrite(size_t n) {
  Status s = write_.Count("write");
  if (!s.ok()) return s;
  if (full_) {
    // With a budget of 10, a write of 6 passes, one of 5 is refused whole since 11 > 10, and one
    // of 4 still fits. Refused bytes are not charged, but a write the hook fails later has already
    // been charged.
    if (written_ + n > full_after_) return Status::Error(err::kDiskFull, "injected full disk");
    written_ += n;
  }
  return Status::Ok();
}

Status FaultEnv::BeforeSync() {
  // File and directory syncs share this one count, so the Nth sync may be either kind.
  return sync_.Count("sync");
}

Status FaultEnv::OpenRandom(const std::string& path, OpenMode mode, std::unique_ptr<RandomFile>* out) {
  Status injected = open_.Count("open");
  // Announces the number the file will get; its constructor takes it through NextFileNumber. A
  // failed open uses up no number, so the next attempt announces the same one.
  if (injected.ok()) injected = Observe(OpenOp(files_opened_ + 1, path, mode == OpenMode::kReadWriteCreate));
  if (!injected.ok()) return injected;
  std::unique_ptr<RandomFile> base;
  Status s = base_->OpenRandom(path, mode, &base);
  if (!s.ok()) return s;
  *out = std::make_unique<FaultRandomFile>(*this, std::move(base), path);
  return s;
}

Status FaultEnv::NewWritable(const std::string& path, std::unique_ptr<WritableFile>* out) {
  Status injected = open_.Count("open");
  if (injected.ok()) injected = Observe(OpenOp(files_opened_ + 1, path, true));
  if (!injected.ok()) return injected;
  std::unique_ptr<WritableFile> base;
  Status s = base_->NewWritable(path, &base);
  if (!s.ok()) return s;
  *out = std::make_unique<FaultWritableFile>(*this, std::move(base), path);
  return s;
}

Status FaultEnv::RenameFile(const std::string& from, const std::string& to) {
  // Counted even when the rename then fails. If the trigger fires, the hook is not called.
  Status injected = rename_.Count("rename");
  if (injected.ok()) injected = Observe(RenameOp(from, to));
  if (!injected.ok()) return injected;
  return base_->RenameFile(from, to);
}

Status FaultEnv::SyncDirectory(const std::string& dir) {
  Status s = BeforeSync();
  if (s.ok()) s = Observe(MakeOp(Op::kSyncDirectory, 0, dir));
  return s.ok() ? base_->SyncDirectory(dir) : s;
}

Status FaultEnv::RemoveFile(const std::string& path) {
  // No trigger covers removals or the folder calls below; only a hook can make them fail.
  Status s = Observe(MakeOp(Op::kRemove, 0, path));
  return s.ok() ? base_->RemoveFile(path) : s;
}

Status FaultEnv::CreateDirectory(const std::string& path) {
  Status s = Observe(MakeOp(Op::kCreateDirectory, 0, path));
  return s.ok() ? base_->CreateDirectory(path) : s;
}

Status FaultEnv::RemoveDirectory(const std::string& path) {
  Status s = Observe(MakeOp(Op::kRemoveDirectory, 0, path));
  return s.ok() ? base_->RemoveDirectory(path) : s;
}

}  // namespace qb
