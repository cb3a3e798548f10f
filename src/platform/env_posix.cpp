// The real file system over POSIX calls, reporting the program's failure numbers.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/env.h"

namespace qb {

namespace {

// Every failing call here reports through this, so each message names the path (or whatever else
// was being worked on), then the system's own text for the error.
Status Errno(const std::string& what, int e) {
  return Status::Error(ErrorNumberFromErrno(e), what + ": " + std::strerror(e));
}

// A missing file in a missing directory is "path not found", as users know it.
Status OpenFailure(const std::string& path, int e) {
  // The error arrives as a value because the stat below overwrites errno. For "x/y.dat", a missing
  // x gives kPathNotFound, while a missing y.dat in an existing x falls through to the plain
  // ENOENT number.
  if (e == ENOENT) {
    struct stat st;
    if (::stat(DirName(path).c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
      return Status::Error(err::kPathNotFound, path + ": directory not found");
  }
  return Errno(path, e);
}

// Owns one descriptor and closes it on leaving scope, so early error returns leak nothing. A
// negative value means none is held. Copying is forbidden because two owners would close the same
// number twice, and by the second time it could belong to another open file.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Hands the descriptor to the caller, who must close it from then on; the -1 keeps the
  // destructor from closing it too.
  int release() {
    int f = fd_;
    fd_ = -1;
    return f;
  }

 private:
  int fd_;
};

// Writes all of `data`, at `offset` or, when it is negative, at the file's
// current position; short writes and interruptions are carried on.
Status WriteFully(int fd, const std::string& path, std::string_view data, off_t offset) {
  // Counts what has gone out, so each round sends only the rest. With 10 bytes for offset 100, if
  // the first pwrite takes 4, the next sends 6 bytes at 104. Empty data makes no call and
  // succeeds.
  size_t done = 0;
  while (done < data.size()) {
    const char* from = data.data() + done;
    const size_t left = data.size() - done;
    const ssize_t w =
        offset < 0 ? ::write(fd, from, left) : ::pwrite(fd, from, left, offset + static_cast<off_t>(done));
    if (w < 0) {
      if (errno == EINTR) continue;
      // Pieces written by earlier rounds stay in the file; a caller that must not keep them has to
      // cut the file back.
      return Errno(path, errno);
    }
    done += static_cast<size_t>(w);
  }
  return Status::Ok();
}

Status SyncFd(int fd, const std::string& path) {
  if (::fsync(fd) != 0) return Errno(path, errno);
  return Status::Ok();
}

// Asks the kernel to start writing the range out, without waiting for it.
void StartFdWriteBack(int fd, uint64_t offset, uint64_t n) {
#ifdef SYNC_FILE_RANGE_WRITE
  (void)::sync_file_range(fd, static_cast<off_t>(offset), static_cast<off_t>(n), SYNC_FILE_RANGE_WRITE);
#else
  (void)fd;
  (void)offset;
  (void)n;
#endif
}

class PosixRandomFile : public RandomFile {
 public:
  PosixRandomFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  // Sizes the buffer for the full request, then trims it to what came. Asking for 5 bytes at
  // offset 8 of a 10-byte file gets 2, then a read of 0 ends the loop, and the result is Ok with 2
  // bytes. pread takes its own offset and leaves the descriptor's position alone, which lets two
  // threads read at once.
  Status ReadAt(uint64_t offset, size_t n, std::string* out) override {
    out->resize(n);
    size_t got = 0;
    while (got < n) {
      ssize_t r = ::pread(fd_.get(), out->data() + got, n - got, static_cast<off_t>(offset + got));
      if (r < 0) {
        if (errno == EINTR) continue;
        // On failure the caller gets an empty string, never the zero filling from resize or a
        // partly read block.
        out->clear();
        return Errno(path_, errno);
      }
      if (r == 0) break;
      got += static_cast<size_t>(r);
    }
    out->resize(got);
    return Status::Ok();
  }
  Status WriteAt(uint64_t offset, std::string_view data) override {
    return WriteFully(fd_.get(), path_, data, static_cast<off_t>(offset));
  }
  Status Sync() override { return SyncFd(fd_.get(), path_); }
  void StartWriteBack(uint64_t offset, uint64_t n) override { StartFdWriteBack(fd_.get(), offset, n); }
  Status Size(uint64_t* size) override {
    struct stat st;
    if (::fstat(fd_.get(), &st) != 0) return Errno(path_, errno);
    *size = static_cast<uint64_t>(st.st_size);
    return Status::Ok();
  }
  Status Truncate(uint64_t size) override {
    while (::ftruncate(fd_.get(), static_cast<off_t>(size)) != 0) {
      if (errno != EINTR) return Errno(path_, errno);
    }
    return Status::Ok();
  }

 private:
  Fd fd_;
  std::string path_;
};

class PosixWritableFile : public WritableFile {
 public:
  PosixWritableFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  // The -1 selects plain write, which carries on at the descriptor's own position.
  Status Append(std::string_view data) override { return WriteFully(fd_.get(), path_, data, -1); }
  Status Sync() override { return SyncFd(fd_.get(), path_); }
  void StartWriteBack(uint64_t offset, uint64_t n) override { StartFdWriteBack(fd_.get(), offset, n); }
  // Gives up the descriptor before closing, so the destructor cannot close it again even if close
  // fails. A second Close finds -1 and returns Ok. Unlike the destructor, this reports a close
  // error.
  Status Close() override {
    int fd = fd_.release();
    if (fd >= 0 && ::close(fd) != 0) return Errno(path_, errno);
    return Status::Ok();
  }

 private:
  Fd fd_;
  std::string path_;
};

class PosixEnv : public Env {
 public:
  Status OpenRandom(const std::string& path, OpenMode mode, std::unique_ptr<RandomFile>* out) override {
    // Opened without blocking: a FIFO where a data file belongs would
    // otherwise hold the program in open() until some writer came along.
    // Only regular files are kept, and they are put back to blocking below.
    int flags = O_CLOEXEC | O_NONBLOCK;
    switch (mode) {
      case OpenMode::kReadOnly:
        flags |= O_RDONLY;
        break;
      case OpenMode::kReadWrite:
        flags |= O_RDWR;
        break;
      case OpenMode::kReadWriteCreate:
        flags |= O_RDWR | O_CREAT;
        break;
    }
    int fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) return OpenFailure(path, errno);
    // From here every early return closes the descriptor; only release() at the end passes it on
    // to the new file object.
    Fd guard(fd);
    struct stat st;
    if (::fstat(fd, &st) != 0) return Errno(path, errno);
    // The check uses the open descriptor, not the path, so it judges the very file that was opened
    // even if the path is replaced meanwhile. A directory opened read-only gets past open() and is
    // stopped here.
    if (!S_ISREG(st.st_mode)) return Status::Error(err::kPathFileAccess, path + ": not a regular file");
    const int status_flags = ::fcntl(fd, F_GETFL);
    if (status_flags < 0 || ::fcntl(fd, F_SETFL, status_flags & ~O_NONBLOCK) != 0) return Errno(path, errno);
    *out = std::make_unique<PosixRandomFile>(guard.release(), path);
    return Status::Ok();
  }

  Status NewWritable(const std::string& path, std::unique_ptr<WritableFile>* out) override {
    // O_EXCL makes the existence check and the creation one step, so an existing file is never
    // overwritten; a symbolic link at that path counts as existing too.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return OpenFailure(path, errno);
    *out = std::make_unique<PosixWritableFile>(fd, path);
    return Status::Ok();
  }

  bool FileExists(const std::string& path) override {
    struct stat st;
    // stat follows symbolic links: a link to a regular file counts as existing, a dangling one
    // does not. IsRegularFile uses lstat and says no to both.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }
  bool DirectoryExists(const std::string& path) override {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }
  Status FileSize(const std::string& path, uint64_t* size) override {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return OpenFailure(path, errno);
    *size = static_cast<uint64_t>(st.st_size);
    return Status::Ok();
  }
  Status RemoveFile(const std::string& path) override {
    // unlink removes a symbolic link itself, not the file it points to.
    if (::unlink(path.c_str()) != 0) return OpenFailure(path, errno);
    return Status::Ok();
  }
  Status RenameFile(const std::string& from, const std::string& to) override {
    // An existing target file is replaced in one step, so others see either the old or the new
    // one. The change is durable only after SyncDirectory on the directory.
    if (::rename(from.c_str(), to.c_str()) != 0) return Errno(from + " -> " + to, errno);
    return Status::Ok();
  }
  Status SyncDirectory(const std::string& dir) override {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The added "/." makes DirName return dir itself, so a missing "x" is reported as path not
    // found rather than as a missing file.
    if (fd < 0) return OpenFailure(dir + "/.", errno);
    Fd guard(fd);
    // Some file systems answer EINVAL because they cannot fsync a directory; that is let pass,
    // since otherwise every atomic replacement there would report failure.
    if (::fsync(fd) != 0 && errno != EINVAL) return Errno(dir, errno);
    return Status::Ok();
  }
  Status ListDirectory(const std::string& dir, std::vector<std::string>* names) override {
    names->clear();
    DIR* d = ::opendir(dir.c_str());
    if (!d) return errno == ENOENT ? Status::Error(err::kPathNotFound, dir) : Errno(dir, errno);
    while (struct dirent* e = ::readdir(d)) {
      std::string n = e->d_name;
      // Names come in whatever order the system gives them; a caller that needs an order must
      // sort.
      if (n != "." && n != "..") names->push_back(std::move(n));
    }
    ::closedir(d);
    return Status::Ok();
  }
  Status CreateDirectory(const std::string& path) override {
    if (::mkdir(path.c_str(), 0700) != 0) return OpenFailure(path, errno);
    // The umask may have taken bits away, never added them; 0700 stands.
    return Status::Ok();
  }
  Status RemoveDirectory(const std::string& path) override {
    if (::rmdir(path.c_str()) != 0) return OpenFailure(path, errno);
    return Status::Ok();
  }
  bool IsRegularFile(const std::string& path) override {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }
  bool IsSymbolicLink(const std::string& path) override {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }
  Status CopyOwnership(const std::string& model, const std::string& path) override {
    struct stat st;
    if (::stat(model.c_str(), &st) != 0) return Errno(model, errno);
    // st_mode also holds the file type; the mask keeps just the permission, set-id and sticky
    // bits.
    if (::chmod(path.c_str(), st.st_mode & 07777) != 0) return Errno(path, errno);
    // Changing the owner is only possible for a privileged process; the mode
    // is what keeps a diary private, so a refused chown is not a failure.
    if (::chown(path.c_str(), st.st_uid, st.st_gid) != 0 && errno != EPERM) return Errno(path, errno);
    return Status::Ok();
  }
};

}  // namespace

// Built on the first call and shared by the whole process; callers must not delete it.
Env* Env::Default() {
  static PosixEnv env;
  return &env;
}

std::string DirName(const std::string& path) {
  // "/a/b" gives "/a", "/a" gives "/" and "a" gives ".", so the result can always be opened as a
  // directory path. A trailing slash counts as the separator: "a/" gives "a".
  auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace qb
