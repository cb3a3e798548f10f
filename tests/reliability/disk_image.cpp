/*
 * Replays logged file operations on an in-memory model of a file system, to tell what a power cut
 * would leave. Append packs an operation into a binary record and Read unpacks the records; Apply
 * must then get them in logged order, since each step builds on the state before it. Contents sit
 * in inodes_, while two directories map names to indexes there, so a file's bytes and its name
 * become durable separately.
 */
#include "disk_image.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "support/temp_dir.h"
#include "sweep_support.h"

namespace qb::test {

namespace {

void Put(std::string& out, const void* p, size_t n) {
  out.append(static_cast<const char*>(p), n);
}

// The length goes first, as four bytes in host order, so a string may hold zero bytes or be empty.
void PutString(std::string& out, std::string_view s) {
  const uint32_t n = static_cast<uint32_t>(s.size());
  Put(out, &n, sizeof n);
  out.append(s);
}

// Reads values back in the order they were packed. Past the end it gives zeros and empty strings
// but still moves on, so a record cut short ends Read's loop instead of reading outside the
// buffer. It holds a reference: the bytes must outlive it.
class Cursor {
 public:
  explicit Cursor(const std::string& bytes) : bytes_(bytes) {}
  bool more() const { return pos_ < bytes_.size(); }
  template <typename T>
  T Take() {
    T v{};
    if (pos_ + sizeof v <= bytes_.size()) std::memcpy(&v, bytes_.data() + pos_, sizeof v);
    pos_ += sizeof v;
    return v;
  }
  std::string TakeString() {
    const uint32_t n = Take<uint32_t>();
    // substr throws if it starts past the end, hence the test; a length that runs over is clipped.
    std::string s = pos_ < bytes_.size() ? bytes_.substr(pos_, n) : std::string();
    pos_ += n;
    return s;
  }

 private:
  const std::string& bytes_;
  size_t pos_ = 0;
};

// "A/new" gives "A" and "old" gives "", the name a sync of the installation directory itself
// carries.
std::string FolderOf(const std::string& name) {
  const size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? "" : name.substr(0, slash);
}

}  // namespace

// The order of fields here is the format: Read must take the same fields with the same widths.
void OperationLog::Append(const FaultEnv::Operation& op) {
  std::string rec;
  const uint8_t kind = static_cast<uint8_t>(op.kind);
  Put(rec, &kind, 1);
  Put(rec, &op.file, sizeof op.file);
  PutString(rec, op.path);
  PutString(rec, op.to);
  const uint8_t create = op.create ? 1 : 0;
  Put(rec, &create, 1);
  Put(rec, &op.offset, sizeof op.offset);
  PutString(rec, op.data);
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return;
  size_t done = 0;
  // write may take only part of the record, so the loop goes on from what is done.
  while (done < rec.size()) {
    const ssize_t w = ::write(fd, rec.data() + done, rec.size() - done);
    if (w <= 0) break;
    done += static_cast<size_t>(w);
  }
  ::close(fd);
}

LoggedOperation Logged(const FaultEnv::Operation& op, const std::string& root) {
  return LoggedOperation{op.kind,   op.file,   NameIn(root, op.path), NameIn(root, op.to),
                         op.create, op.offset, std::string(op.data)};
}

std::vector<LoggedOperation> OperationLog::Read(const std::string& root) const {
  const std::string bytes = ReadFile(path_);
  std::vector<LoggedOperation> ops;
  Cursor c(bytes);
  while (c.more()) {
    LoggedOperation op;
    op.kind = static_cast<FaultEnv::Operation::Kind>(c.Take<uint8_t>());
    op.file = c.Take<int>();
    op.name = NameIn(root, c.TakeString());
    op.to = NameIn(root, c.TakeString());
    op.create = c.Take<uint8_t>() != 0;
    op.offset = c.Take<uint64_t>();
    op.data = c.TakeString();
    ops.push_back(std::move(op));
  }
  return ops;
}

DiskImage::DiskImage(const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) {
    // A file from before the log counts as fully durable: same bytes in both states, same inode in
    // both directories.
    inodes_.push_back(Inode{bytes, bytes, true});
    written_dir_[name] = synced_dir_[name] = inodes_.size() - 1;
  }
}

void DiskImage::Apply(const LoggedOperation& op) {
  using K = FaultEnv::Operation;
  switch (op.kind) {
    case K::kOpen: {
      auto it = written_dir_.find(op.name);
      if (it != written_dir_.end()) {
        // The handle keeps the inode's index, not the name, so later writes still reach the file
        // after a rename.
        handles_[op.file] = it->second;
      } else if (op.create) {
        inodes_.push_back(Inode{});
        written_dir_[op.name] = handles_[op.file] = inodes_.size() - 1;
      }
      break;
    }
    case K::kWrite: {
      auto h = handles_.find(op.file);
      if (h == handles_.end()) break;
      std::string& bytes = inodes_[h->second].written;
      // A write past the end fills the gap with zeros; one inside the file leaves its length
      // alone.
      if (bytes.size() < op.offset + op.data.size()) bytes.resize(op.offset + op.data.size(), '\0');
      bytes.replace(op.offset, op.data.size(), op.data);
      break;
    }
    case K::kSync: {
      auto h = handles_.find(op.file);
      if (h != handles_.end()) inodes_[h->second].synced = inodes_[h->second].written;
      break;
    }
    case K::kRename: {
      auto it = written_dir_.find(op.name);
      if (it == written_dir_.end()) break;
      const size_t inode = it->second;
      written_dir_.erase(it);
      // A replaced target's inode stays in inodes_, because synced_dir_ may still lead to it until
      // the folder is synced.
      written_dir_[op.to] = inode;
      break;
    }
    case K::kSyncDirectory: {
      // Only the names in that folder become durable.
      for (auto it = synced_dir_.begin(); it != synced_dir_.end();)
        it = FolderOf(it->first) == op.name ? synced_dir_.erase(it) : std::next(it);
      // With the folder's old names erased first, this copy also makes removals and renames away
      // durable. Contents are not touched: a file never synced appears here empty.
      for (const auto& [name, inode] : written_dir_)
        if (FolderOf(name) == op.name) synced_dir_[name] = inode;
      break;
    }
    case K::kRemove:
      written_dir_.erase(op.name);
      break;
    case K::kRead:
      break;
  }
}

std::map<std::string, std::string> DiskImage::Written() const {
  std::map<std::string, std::string> files;
  for (const auto& [name, inode] : written_dir_) files[name] = inodes_[inode].written;
  return files;
}

std::map<std::string, std::string> DiskImage::Synced() const {
  std::map<std::string, std::string> files;
  for (const auto& [name, inode] : synced_dir_) files[name] = inodes_[inode].synced;
  return files;
}

// Gives the current name, so the new one after a rename, and "" for an unknown handle or a file
// whose name was removed or replaced.
std::string DiskImage::NameOf(int file) const {
  auto h = handles_.find(file);
  if (h == handles_.end()) return {};
  for (const auto& [name, inode] : written_dir_)
    if (inode == h->second) return name;
  return {};
}

// Goes by inode: a new file renamed over an old one still did not exist.
bool DiskImage::Existed(int file) const {
  auto h = handles_.find(file);
  return h != handles_.end() && inodes_[h->second].existed;
}

void WriteFiles(const std::string& dir, const std::map<std::string, std::string>& files) {
  for (const auto& [name, bytes] : files) {
    // A name may hold folders, which must be there before the file is written.
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
    WriteFile(dir + "/" + name, bytes);
  }
}

}  // namespace qb::test
