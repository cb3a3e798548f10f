#include "platform/fault_env.h"

namespace qb {

namespace {

class FaultRandomFile : public RandomFile {
 public:
  FaultRandomFile(FaultEnv& env, std::unique_ptr<RandomFile> base) : env_(env), base_(std::move(base)) {}
  Status ReadAt(uint64_t offset, size_t n, std::string* out) override {
    return base_->ReadAt(offset, n, out);
  }
  Status WriteAt(uint64_t offset, std::string_view data) override {
    Status s = env_.BeforeWrite(data.size());
    return s.ok() ? base_->WriteAt(offset, data) : s;
  }
  Status Sync() override {
    Status s = env_.BeforeSync();
    return s.ok() ? base_->Sync() : s;
  }
  Status Size(uint64_t* size) override { return base_->Size(size); }

 private:
  FaultEnv& env_;
  std::unique_ptr<RandomFile> base_;
};

class FaultWritableFile : public WritableFile {
 public:
  FaultWritableFile(FaultEnv& env, std::unique_ptr<WritableFile> base) : env_(env), base_(std::move(base)) {}
  Status Append(std::string_view data) override {
    Status s = env_.BeforeWrite(data.size());
    return s.ok() ? base_->Append(data) : s;
  }
  Status Sync() override {
    Status s = env_.BeforeSync();
    return s.ok() ? base_->Sync() : s;
  }
  Status Close() override { return base_->Close(); }

 private:
  FaultEnv& env_;
  std::unique_ptr<WritableFile> base_;
};

}  // namespace

void FaultEnv::Reset() {
  write_ = sync_ = rename_ = open_ = Trigger{};
  full_ = false;
  written_ = 0;
}

Status FaultEnv::BeforeWrite(size_t n) {
  Status s = write_.Count("write");
  if (!s.ok()) return s;
  if (full_) {
    if (written_ + n > full_after_) return Status::Error(err::kDiskFull, "injected full disk");
    written_ += n;
  }
  return Status::Ok();
}

Status FaultEnv::BeforeSync() {
  return sync_.Count("sync");
}

Status FaultEnv::OpenRandom(const std::string& path, OpenMode mode, std::unique_ptr<RandomFile>* out) {
  Status injected = open_.Count("open");
  if (!injected.ok()) return injected;
  std::unique_ptr<RandomFile> base;
  Status s = base_->OpenRandom(path, mode, &base);
  if (!s.ok()) return s;
  *out = std::make_unique<FaultRandomFile>(*this, std::move(base));
  return s;
}

Status FaultEnv::NewWritable(const std::string& path, std::unique_ptr<WritableFile>* out) {
  Status injected = open_.Count("open");
  if (!injected.ok()) return injected;
  std::unique_ptr<WritableFile> base;
  Status s = base_->NewWritable(path, &base);
  if (!s.ok()) return s;
  *out = std::make_unique<FaultWritableFile>(*this, std::move(base));
  return s;
}

Status FaultEnv::RenameFile(const std::string& from, const std::string& to) {
  Status injected = rename_.Count("rename");
  if (!injected.ok()) return injected;
  return base_->RenameFile(from, to);
}

Status FaultEnv::SyncDirectory(const std::string& dir) {
  Status s = BeforeSync();
  return s.ok() ? base_->SyncDirectory(dir) : s;
}

}  // namespace qb
