// Whole-file replacement that never leaves a torn or missing file behind.
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>

#include "platform/env.h"

namespace qb {

namespace {

// The name lies in the target's own directory, so the later rename does not have to cross file
// systems. For target "d/a.dat" the last part is ".a.dat.tmp-" followed by 16 hex digits.
std::string TempNameFor(const std::string& target) {
  static std::atomic<unsigned> counter{0};
  // Taken once, at the first call; the counter added below gives each later call in this process a
  // different generator seed.
  static const unsigned long long seed =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::mt19937_64 gen(seed + counter.fetch_add(1));
  const std::string dir = DirName(target);
  std::string base =
      target.substr(target.find_last_of('/') == std::string::npos ? 0 : target.find_last_of('/') + 1);
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(gen()));
  return JoinPath(dir, "." + base + ".tmp-" + suffix);
}

}  // namespace

Status ReadWholeFile(Env& env, const std::string& path, std::string* out) {
  // The largest limit makes the file's own size the smaller value, so nothing is cut off.
  return ReadFilePrefix(env, path, UINT64_MAX, out);
}

Status ReadFilePrefix(Env& env, const std::string& path, uint64_t max_bytes, std::string* out) {
  std::unique_ptr<RandomFile> f;
  Status s = env.OpenRandom(path, OpenMode::kReadOnly, &f);
  if (!s.ok()) return s;
  uint64_t size = 0;
  s = f->Size(&size);
  if (!s.ok()) return s;
  size = std::min(size, max_bytes);
  s = f->ReadAt(0, static_cast<size_t>(size), out);
  if (!s.ok()) return s;
  // A file that shrinks between Size and ReadAt is reported as an error, not returned as a short
  // success.
  if (out->size() != size) return Status::Error(err::kInputPastEnd, path + ": shorter than its size");
  return Status::Ok();
}

// `renamed` is separate from the status because the directory sync can fail after the rename has
// succeeded. The caller then gets an error although the target is already replaced and the
// temporary name is gone.
Status PutInPlace(Env& env, const std::string& temp, const std::string& target, bool* renamed) {
  *renamed = false;
  if (env.FileExists(target)) {
    // Done before the rename, so a failure here leaves the old target untouched.
    Status s = env.CopyOwnership(target, temp);
    if (!s.ok()) return s;
  }
  Status s = env.RenameFile(temp, target);
  if (!s.ok()) return s;
  *renamed = true;
  return env.SyncDirectory(DirName(target));
}

AtomicFileWriter::AtomicFileWriter(Env& env, std::string target) : env_(env), target_(std::move(target)) {}

AtomicFileWriter::~AtomicFileWriter() {
  Abort();
}

Status AtomicFileWriter::Open() {
  // Only a name already in use leads to another try; a failure to create the file is returned at
  // once.
  for (int attempt = 0; attempt < 8; ++attempt) {
    temp_ = TempNameFor(target_);
    if (env_.FileExists(temp_)) continue;
    Status s = env_.NewWritable(temp_, &file_);
    if (s.ok()) return s;
    // With no name kept, Abort has nothing to remove.
    temp_.clear();
    return s;
  }
  temp_.clear();
  return Status::Error(err::kPathFileAccess, "no free temporary name beside " + target_);
}

Status AtomicFileWriter::Append(std::string_view data) {
  if (!file_) return Status::Error(err::kDeviceIO, "temporary file not open");
  return file_->Append(data);
}

void AtomicFileWriter::StartWriteBack(uint64_t offset, uint64_t n) {
  if (file_) file_->StartWriteBack(offset, n);
}

Status AtomicFileWriter::Commit() {
  if (!file_) return Status::Error(err::kDeviceIO, "temporary file not open");
  // The data must be synced before the rename, or a crash could leave the target's name on
  // incomplete contents. If syncing or closing fails, temp_ keeps its name so that Abort can
  // remove the file.
  Status s = file_->Sync();
  if (s.ok()) s = file_->Close();
  file_.reset();
  if (!s.ok()) return s;
  s = PutInPlace(env_, temp_, target_, &committed_);
  if (committed_) temp_.clear();
  return s;
}

// Does nothing after a successful rename, so the destructor can call it every time.
void AtomicFileWriter::Abort() {
  file_.reset();
  if (!committed_ && !temp_.empty()) {
    LeftoverMayStay(env_.RemoveFile(temp_));
    temp_.clear();
  }
}

Status WriteFileAtomically(Env& env, const std::string& path, std::string_view contents) {
  AtomicFileWriter w(env, path);
  Status s = w.Open();
  // A failed step skips the rest, and the writer's destructor then removes the temporary file.
  if (s.ok()) s = w.Append(contents);
  if (s.ok()) s = w.Commit();
  return s;
}

Status CopyFileAtomically(Env& env, const std::string& from, const std::string& to) {
  std::unique_ptr<RandomFile> in;
  Status s = env.OpenRandom(from, OpenMode::kReadOnly, &in);
  if (!s.ok()) return s;
  uint64_t size = 0;
  s = in->Size(&size);
  if (!s.ok()) return s;
  AtomicFileWriter w(env, to);
  s = w.Open();
  if (!s.ok()) return s;
  constexpr size_t kBlock = 1 << 20;
  std::string buf;
  for (uint64_t off = 0; off < size;) {
    s = in->ReadAt(off, kBlock, &buf);
    if (!s.ok()) return s;
    // An empty read before the expected size would otherwise repeat this loop forever, as `off`
    // would not advance. Short reads are fine, since `off` moves by what was actually read.
    if (buf.empty()) return Status::Error(err::kInputPastEnd, from + ": ended before its size");
    s = w.Append(buf);
    if (!s.ok()) return s;
    off += buf.size();
  }
  return w.Commit();
}

}  // namespace qb
