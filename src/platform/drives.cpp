#include "platform/drives.h"

#include <sys/stat.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <optional>
#include <set>
#include <utility>

namespace qb {

namespace {

std::string RealPath(const std::string& p) {
  char buf[PATH_MAX];
  if (::realpath(p.c_str(), buf) == nullptr) return {};
  return buf;
}

bool IsDirectory(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct Identity {
  dev_t dev;
  ino_t ino;
  bool operator==(const Identity&) const = default;
};

std::optional<Identity> IdentityOf(const std::string& p, bool follow) {
  struct stat st;
  if ((follow ? ::stat(p.c_str(), &st) : ::lstat(p.c_str(), &st)) != 0) return std::nullopt;
  return Identity{st.st_dev, st.st_ino};
}

// True when the folder `drive` is the installation folder or one of the
// folders above it. Judged by device and inode, not by the path: a bind
// mount, a second mount of the same disk or a hard-linked name all reach the
// diaries under a path no spelling check would recognise.
bool HoldsInstallation(const std::string& drive, const std::string& installation) {
  const std::optional<Identity> d = IdentityOf(drive, true);
  if (!d) return false;
  std::string p = installation;
  while (true) {
    if (IdentityOf(p, true) == d) return true;
    if (p == "/" || p.empty()) return false;
    const size_t slash = p.find_last_of('/');
    p = slash == 0 || slash == std::string::npos ? "/" : p.substr(0, slash);
  }
}

// The installation's own files, by identity: every file directly in its folder
// (the registry, diaries, back-ups, drafts, change notes, the work files).
std::set<std::pair<dev_t, ino_t>> InstallationFiles(Env& env, const std::string& installation) {
  std::set<std::pair<dev_t, ino_t>> ids;
  std::vector<std::string> names;
  if (installation.empty() || !env.ListDirectory(installation, &names).ok()) return ids;
  for (const std::string& name : names)
    if (const auto id = IdentityOf(JoinPath(installation, name), false)) ids.emplace(id->dev, id->ino);
  return ids;
}

}  // namespace

void Drives::TakeEnvironmentDefaults() {
  if (a_.empty())
    if (const char* v = std::getenv("QUILLBOOK_DRIVE_A")) a_ = v;
  if (b_.empty())
    if (const char* v = std::getenv("QUILLBOOK_DRIVE_B")) b_ = v;
  a_given_ = !a_.empty();
  b_given_ = !b_.empty();
}

void Drives::SetDrive(char letter, std::string dir) {
  if (std::toupper(static_cast<unsigned char>(letter)) == 'A')
    a_ = std::move(dir);
  else if (std::toupper(static_cast<unsigned char>(letter)) == 'B')
    b_ = std::move(dir);
}

Status Drives::Root(char letter, std::string* dir) const {
  const char l = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const std::string& d = l == 'A' ? a_ : l == 'B' ? b_ : std::string();
  const std::string name = std::string(1, l) + ":";
  if (d.empty()) return Status::Error(err::kDiskNotReady, "drive " + name + " is not set");
  const std::string real = RealPath(d);
  if (real.empty())
    return Status::Error(err::kDiskNotReady, "drive " + name + " folder " + d + " is missing");
  // A plain file named as the drive holds no disk either; let through, it
  // surfaced later as "path not found" (76), which no caller takes for an
  // empty drive.
  if (!IsDirectory(real))
    return Status::Error(err::kDiskNotReady, "drive " + name + " folder " + d + " is not a folder");
  if (!install_.empty()) {
    const std::string inst = RealPath(install_);
    // Emptying a drive must never reach the diaries.
    if (!inst.empty() && HoldsInstallation(real, inst))
      return Status::Error(err::kDiskNotReady, "drive " + name + " folder holds the installation directory");
  }
  *dir = real;
  return Status::Ok();
}

Status Drives::PathOf(char letter, const std::string& name, std::string* path) const {
  std::string root;
  Status s = Root(letter, &root);
  if (!s.ok()) return s;
  *path = JoinPath(root, name);
  return Status::Ok();
}

Status Drives::EmptyRoot(Env& env, char letter, int* deleted, const std::string& keep) const {
  std::string root;
  Status s = Root(letter, &root);
  if (!s.ok()) return s;
  std::vector<std::string> names;
  s = env.ListDirectory(root, &names);
  if (!s.ok()) return s;
  // A hard link, or a folder that reaches the installation's files some way
  // the folder check cannot see, still never loses one of them.
  const std::string inst = install_.empty() ? std::string() : RealPath(install_);
  const auto own = InstallationFiles(env, inst);
  int n = 0;
  for (const std::string& name : names) {
    if (!keep.empty() && name == keep) continue;
    const std::string p = JoinPath(root, name);
    if (const auto id = IdentityOf(p, false); id && own.count({id->dev, id->ino}) != 0) continue;
    // Regular files and links go; a link is removed as a link, never followed.
    if (!env.IsRegularFile(p) && !env.IsSymbolicLink(p)) continue;
    s = env.RemoveFile(p);
    if (!s.ok()) return s;
    ++n;
  }
  if (deleted) *deleted = n;
  return Status::Ok();
}

void Drives::SetChosenDrive(char letter, std::string dir) {
  if (!IsGiven(letter)) SetDrive(letter, std::move(dir));
}

std::string Drives::Folder(char letter) const {
  const char l = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return l == 'A' ? a_ : l == 'B' ? b_ : std::string();
}

bool Drives::IsGiven(char letter) const {
  const char l = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  return l == 'A' ? a_given_ : l == 'B' && b_given_;
}

}  // namespace qb
