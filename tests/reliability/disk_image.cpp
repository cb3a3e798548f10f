/*
 * Carries file operations from a process that may stop dead to the one that checks the result, and
 * replays them on a model of the disk. Append packs each operation into a log, Read unpacks them
 * in the same order, and Apply works them one by one into a tree of inodes. Each inode keeps two
 * states, what was written and what was synced, and a folder does so for its names. Written and
 * Synced then walk the tree from inode 0, the root, to give the files under either state. Apply
 * depends on the log's order, since handles and names mean what earlier operations made them.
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

// Length first, as four bytes, then the bytes themselves, so data holding zeros or line ends comes
// back whole: "abc" takes seven bytes.
void PutString(std::string& out, std::string_view s) {
  const uint32_t n = static_cast<uint32_t>(s.size());
  Put(out, &n, sizeof n);
  out.append(s);
}

// Reads back what Put and PutString wrote, in the machine's own byte order. It keeps a reference,
// so the string must outlive it.
class Cursor {
 public:
  explicit Cursor(const std::string& bytes) : bytes_(bytes) {}
  bool more() const { return pos_ < bytes_.size(); }
  // A value cut short by the end of the log comes back as zero, and the position still moves past
  // the end, so more() turns false and the reading loop ends.
  template <typename T>
  T Take() {
    T v{};
    if (pos_ + sizeof v <= bytes_.size()) std::memcpy(&v, bytes_.data() + pos_, sizeof v);
    pos_ += sizeof v;
    return v;
  }
  std::string TakeString() {
    const uint32_t n = Take<uint32_t>();
    std::string s = pos_ < bytes_.size() ? bytes_.substr(pos_, n) : std::string();
    pos_ += n;
    return s;
  }

 private:
  const std::string& bytes_;
  size_t pos_ = 0;
};

}  // namespace

// The record is built whole, then written straight to the descriptor and closed, with no buffer in
// the process: the child ends with _exit, which would drop anything still buffered. Fields and
// their widths must match those Read takes.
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
  // One write may take only part of the record, so the rest is sent from where it stopped.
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

// The paths were logged as the child used them; they pass through NameIn here, as Logged does for
// operations taken down in the same process.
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

// Inodes are only ever added, so an index stays good for handles and names, while a reference into
// the vector may not outlive the next call.
size_t DiskImage::NewInode(bool folder, bool existed) {
  Inode inode;
  inode.folder = folder;
  inode.existed = existed;
  inodes_.push_back(std::move(inode));
  return inodes_.size() - 1;
}

DiskImage::DiskImage(const Files& files, const Folders& folders) {
  NewInode(true, true);
  // Every folder on the way to a name, made durable as it was before the log.
  const auto folder_for = [this](const std::string& name) {
    size_t at = 0;
    for (size_t from = 0, slash; (slash = name.find('/', from)) != std::string::npos; from = slash + 1) {
      const std::string part = name.substr(from, slash - from);
      auto it = inodes_[at].written_names.find(part);
      if (it == inodes_[at].written_names.end()) {
        const size_t made = NewInode(true, true);
        inodes_[at].written_names[part] = inodes_[at].synced_names[part] = made;
        at = made;
      } else {
        at = it->second;
      }
    }
    return at;
  };
  // The added slash makes the last part a folder too: "a/b/" makes a and b, where "a/b" would stop
  // at a.
  for (const std::string& folder : folders) folder_for(folder + "/");
  for (const auto& [name, bytes] : files) {
    const size_t parent = folder_for(name);
    const size_t inode = NewInode(false, true);
    inodes_[inode].written = inodes_[inode].synced = bytes;
    const std::string leaf =
        name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    inodes_[parent].written_names[leaf] = inodes_[parent].synced_names[leaf] = inode;
  }
}

// Follows the current names, not the synced ones. For "a/b/c" it returns the inode of b and sets
// the leaf to "c"; a missing part, or a file in the middle, gives nothing.
std::optional<size_t> DiskImage::ParentOf(const std::string& name, std::string* leaf) const {
  size_t at = 0;
  size_t from = 0;
  for (size_t slash; (slash = name.find('/', from)) != std::string::npos; from = slash + 1) {
    auto it = inodes_[at].written_names.find(name.substr(from, slash - from));
    if (it == inodes_[at].written_names.end() || !inodes_[it->second].folder) return std::nullopt;
    at = it->second;
  }
  *leaf = name.substr(from);
  return at;
}

std::optional<size_t> DiskImage::Find(const std::string& name) const {
  // The empty name is the root folder itself, which has no entry in any parent.
  if (name.empty()) return 0;
  std::string leaf;
  const std::optional<size_t> parent = ParentOf(name, &leaf);
  if (!parent) return std::nullopt;
  auto it = inodes_[*parent].written_names.find(leaf);
  if (it == inodes_[*parent].written_names.end()) return std::nullopt;
  return it->second;
}

void DiskImage::Apply(const LoggedOperation& op) {
  using K = FaultEnv::Operation;
  std::string leaf;
  switch (op.kind) {
    case K::kOpen: {
      if (const std::optional<size_t> found = Find(op.name)) {
        if (!inodes_[*found].folder) handles_[op.file] = *found;
      } else if (op.create) {
        const std::optional<size_t> parent = ParentOf(op.name, &leaf);
        if (!parent) break;
        // A new file gets only a written name. Even with its bytes synced, it stays out of
        // Synced() until its folder is synced as well.
        const size_t made = NewInode(false, false);
        inodes_[*parent].written_names[leaf] = handles_[op.file] = made;
      }
      break;
    }
    case K::kWrite: {
      auto h = handles_.find(op.file);
      if (h == handles_.end()) break;
      std::string& bytes = inodes_[h->second].written;
      // A write past the end fills the gap with zeros: two bytes at offset 5 of a three-byte file
      // make it seven long, bytes 3 and 4 zero.
      if (bytes.size() < op.offset + op.data.size()) bytes.resize(op.offset + op.data.size(), '\0');
      bytes.replace(op.offset, op.data.size(), op.data);
      break;
    }
    case K::kSync: {
      auto h = handles_.find(op.file);
      // Takes the whole file as it stands, so later writes show in Written() but not in Synced()
      // until the next sync.
      if (h != handles_.end()) inodes_[h->second].synced = inodes_[h->second].written;
      break;
    }
    case K::kRename: {
      // A file or a whole folder: the inode takes its new name, its
      // contents (and what of them is durable) going with it. A folder
      // replaces only an empty one, a file only a file.
      const std::optional<size_t> from = ParentOf(op.name, &leaf);
      std::string to_leaf;
      const std::optional<size_t> to = ParentOf(op.to, &to_leaf);
      if (!from || !to) break;
      auto it = inodes_[*from].written_names.find(leaf);
      if (it == inodes_[*from].written_names.end()) break;
      const size_t inode = it->second;
      auto over = inodes_[*to].written_names.find(to_leaf);
      if (over != inodes_[*to].written_names.end()) {
        const Inode& old = inodes_[over->second];
        if (old.folder != inodes_[inode].folder || (old.folder && !old.written_names.empty())) break;
      }
      // Only the written names change. Until the folders are synced, Synced() still shows the old
      // name, and a replaced file under the new one, as its inode is kept.
      inodes_[*from].written_names.erase(it);
      inodes_[*to].written_names[to_leaf] = inode;
      break;
    }
    case K::kSyncDirectory: {
      // Only the names in that folder become durable.
      const std::optional<size_t> folder = Find(op.name);
      if (folder && inodes_[*folder].folder) inodes_[*folder].synced_names = inodes_[*folder].written_names;
      break;
    }
    case K::kCreateDirectory: {
      const std::optional<size_t> parent = ParentOf(op.name, &leaf);
      if (!parent || inodes_[*parent].written_names.count(leaf)) break;
      const size_t made = NewInode(true, false);
      inodes_[*parent].written_names[leaf] = made;
      break;
    }
    case K::kRemove:
    case K::kRemoveDirectory: {
      const std::optional<size_t> parent = ParentOf(op.name, &leaf);
      if (!parent) break;
      auto it = inodes_[*parent].written_names.find(leaf);
      if (it == inodes_[*parent].written_names.end()) break;
      const bool folder = inodes_[it->second].folder;
      if (folder != (op.kind == K::kRemoveDirectory) ||
          (folder && !inodes_[it->second].written_names.empty()))
        break;
      // Drops the name, not the inode: a removed file comes back in Synced() until its folder is
      // synced.
      inodes_[*parent].written_names.erase(it);
      break;
    }
    case K::kRead:
      break;
  }
}

// With `synced` set, a file is reached only if each folder above it has a durable name too. A null
// `files` or `folders` leaves that kind out.
void DiskImage::Collect(size_t folder, const std::string& prefix, bool synced, Files* files,
                        Folders* folders) const {
  const Inode& f = inodes_[folder];
  for (const auto& [name, inode] : synced ? f.synced_names : f.written_names) {
    const Inode& n = inodes_[inode];
    if (n.folder) {
      if (folders) folders->insert(prefix + name);
      Collect(inode, prefix + name + "/", synced, files, folders);
    } else if (files) {
      (*files)[prefix + name] = synced ? n.synced : n.written;
    }
  }
}

Files DiskImage::Written() const {
  Files files;
  Collect(0, "", false, &files, nullptr);
  return files;
}

Files DiskImage::Synced() const {
  Files files;
  Collect(0, "", true, &files, nullptr);
  return files;
}

Folders DiskImage::WrittenFolders() const {
  Folders folders;
  Collect(0, "", false, nullptr, &folders);
  return folders;
}

Folders DiskImage::SyncedFolders() const {
  Folders folders;
  Collect(0, "", true, nullptr, &folders);
  return folders;
}

bool DiskImage::NameIn(size_t folder, size_t inode, const std::string& prefix, std::string* name) const {
  for (const auto& [n, i] : inodes_[folder].written_names) {
    if (i == inode) {
      *name = prefix + n;
      return true;
    }
    if (inodes_[i].folder && NameIn(i, inode, prefix + n + "/", name)) return true;
  }
  return false;
}

// Searches the tree for the handle's inode, so a file renamed while open gives its present name,
// and one without a name gives an empty string.
std::string DiskImage::NameOf(int file) const {
  auto h = handles_.find(file);
  std::string name;
  if (h == handles_.end() || !NameIn(0, h->second, "", &name)) return {};
  return name;
}

// Goes by inode, not by name: a new file renamed over an old one does not count as existing
// before.
bool DiskImage::Existed(int file) const {
  auto h = handles_.find(file);
  return h != handles_.end() && inodes_[h->second].existed;
}

// Folders are made on their own first because empty ones appear in no file's path; parents are
// made again per file for callers that pass no folders.
void WriteFiles(const std::string& dir, const Files& files, const Folders& folders) {
  for (const std::string& folder : folders) std::filesystem::create_directories(dir + "/" + folder);
  for (const auto& [name, bytes] : files) {
    std::filesystem::create_directories(std::filesystem::path(dir + "/" + name).parent_path());
    WriteFile(dir + "/" + name, bytes);
  }
}

}  // namespace qb::test
