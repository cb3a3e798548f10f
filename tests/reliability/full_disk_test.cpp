// Every write path of write_paths.cpp on a small file system that really
// fills up: a tmpfs mounted for the test (which needs root; CI runs as root),
// the installation made on it, then a filler file takes all the room but a
// few pages. The operation either succeeds (a record rewritten in place
// needs no new room) and leaves the clean result, or shows its full-disk
// failure and loses nothing; once the filler is gone it runs to its end.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "data/messages.h"
#include "data/registry.h"
#include "support/table_rows.h"
#include "sweep_support.h"

namespace qb::test {
using qb::test::PrintTo;
namespace {

constexpr long kPage = 4096;
constexpr char kFiller[] = "filler";

// A tmpfs of `bytes` mounted on a fresh directory, unmounted however the test ends.
class SmallFileSystem {
 public:
  explicit SmallFileSystem(long bytes) : path_(dir_.subdir("mnt")) {
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0700";
    if (::mount("tmpfs", path_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0) {
      mounted_ = true;
    } else {
      error_ = std::strerror(errno);
    }
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(path_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }

  // Fills the file system up, then gives `free_pages` pages back.
  void FillLeaving(int free_pages) {
    const std::string filler = path_ + "/" + kFiller;
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    const std::string block(kPage, 'x');
    off_t size = 0;
    for (;;) {
      const ssize_t w = ::write(fd, block.data(), block.size());
      if (w <= 0) break;
      size += w;
    }
    ASSERT_EQ(errno, ENOSPC);
    size -= size % kPage;
    EXPECT_EQ(::ftruncate(fd, std::max<off_t>(size - free_pages * kPage, 0)), 0);
    ::close(fd);
  }
  void Empty() { ::unlink((path_ + "/" + kFiller).c_str()); }

 private:
  TempDir dir_;
  std::string path_;
  bool mounted_ = false;
  std::string error_;
};

// A write that reaches past its file's end, so the disk must find room.
bool NeedsRoom(const Op& op) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(op.path, ec);
  return ec || op.offset + op.data.size() > size;
}

class RealFullDisk : public ::testing::TestWithParam<WritePath> {};

TEST_P(RealFullDisk, ShowsItsFullDiskFailureAndLosesNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root; the real full disk is not tried";
  const WritePath& path = GetParam();
  const CleanRun clean = RunClean(path);
  int failed = 0;
  for (int free_pages : {0, 1, 2, 3}) {
    SCOPED_TRACE(std::string(path.name) + " with " + std::to_string(free_pages) + " pages free");
    SmallFileSystem fs(256 * 1024);
    if (!fs.mounted()) GTEST_SKIP() << "no tmpfs could be mounted (" << fs.error() << ")";
    Installation in(fs.path());
    path.setup(in);
    in.Reload();
    ASSERT_EQ(FilesIn(in.path()), clean.before);
    fs.FillLeaving(free_pages);

    // The real file system says which write found the disk full; the hook
    // only remembers which file each write was for, and only writes that
    // need room the file does not have yet: what an operation writes in
    // place after a failure (an old header put back) cannot fill the disk,
    // and is not what failed.
    std::string last_write;
    bool renamed = false, write_after_rename = false;
    const std::string root = in.path();
    in.env.SetOperationHook([&](const Op& op, size_t*) {
      if (op.kind == Op::kRename) renamed = true;
      if (op.kind == Op::kWrite && in.messages.shown().empty() && NeedsRoom(op)) {
        last_write = StandsFor(NameIn(root, op.path));
        write_after_rename = renamed;
      }
      return Status::Ok();
    });
    const Installation::Outcome out = path.run(in);
    in.env.Reset();
    auto left = FilesIn(in.path());
    left.erase(kFiller);
    if (out.ok && out.shown.empty()) {
      // Room enough after all: the clean result (a new registry has a new key).
      for (const auto& [name, bytes] : clean.after) {
        if (name == kRegistryName && !Get(clean.before, name)) {
          EXPECT_TRUE(Get(left, name) && IsCompleteRegistry(*Get(left, name)));
        } else {
          EXPECT_EQ(Get(left, name), bytes) << name;
        }
      }
    } else {
      ++failed;
      fs.Empty();  // the filler is no file of the installation
      ExpectFailureHandled(path, clean, in, out, Fault{err::kDiskFull, last_write, write_after_rename});
    }
    fs.Empty();
    ExpectRunAgainSucceeds(path, clean, in);
  }
  std::cout << "[ full     ] " << path.name << ": a real full disk stopped it " << failed << " of 4 times\n";
}

// A new day in a diary of large records (8,016 bytes, two pages and more):
// the disk fills part-way through the record. The file goes back to the whole
// records it had, and quillbook-tool check would find nothing.
TEST(RealFullDiskAppend, ANewDayThatDoesNotFitLeavesOnlyWholeRecords) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root; the real full disk is not tried";
  int failed = 0;
  for (int free_pages : {0, 1, 2, 3}) {
    SCOPED_TRACE(std::to_string(free_pages) + " pages free");
    SmallFileSystem fs(256 * 1024);
    if (!fs.mounted()) GTEST_SKIP() << "no tmpfs could be mounted (" << fs.error() << ")";
    Installation in(fs.path());
    in.s.Row(1) = RegistryRow{"BIG.QBJ", "Big Records", "", 1000};
    in.DiaryWithEntries({"first day", "second day", "third day"});
    ASSERT_TRUE(in.SaveRegistry());
    in.clock.SetToday(Mar(4));
    in.Reload();
    const uint64_t before = ReadFile(in.file("BIG.QBJ")).size();
    fs.FillLeaving(free_pages);
    ASSERT_TRUE(in.OpenCurrentDiary());
    const bool stored = in.RecordText("fourth day");
    const uint64_t after = ReadFile(in.file("BIG.QBJ")).size();
    if (stored) {
      EXPECT_EQ(after, before + 8016);
    } else {
      ++failed;
      EXPECT_EQ(after, before);
      ASSERT_FALSE(in.messages.shown().empty());
      EXPECT_EQ(in.messages.shown().front(), data::msg::EntryDiskFull());
    }
  }
  EXPECT_GT(failed, 0) << "the disk never filled during the append";
}

INSTANTIATE_TEST_SUITE_P(WritePaths, RealFullDisk, ::testing::ValuesIn(WritePaths()), RowName());

}  // namespace
}  // namespace qb::test
