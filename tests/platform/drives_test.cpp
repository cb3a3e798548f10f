/*
 * Checks which folders may serve as drive A or B and what emptying a drive removes. Drives takes
 * the two drive folders and the installation folder; Root and PathOf turn a letter into a path,
 * and EmptyRoot deletes from the drive's root. The tests use real files, links and mounts under a
 * TempDir, then look at the disk to see what was kept.
 */
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "platform/drives.h"
#include "support/temp_dir.h"

namespace qb {
namespace {

using test::Exists;
using test::TempDir;
using test::WriteFile;

TEST(Drives, UnsetMissingOrCoveringTheInstallationIsNotReady) {
  TempDir top;
  const std::string install = top.subdir("install");
  const std::string floppy = top.subdir("floppy");
  WriteFile(top.file("plain"), "not a folder");
  struct Row {
    const char* name;
    std::string dir;
    // 71 is the number for a drive that is not ready, 0 is success.
    int code;
  } rows[] = {{"unset", "", 71},
              {"missing", top.file("gone"), 71},
              {"a plain file", top.file("plain"), 71},
              {"the installation itself", install, 71},
              {"a folder holding the installation", top.path(), 71},
              {"a plain folder", floppy, 0}};
  for (const Row& r : rows) {
    Drives d(r.dir, "", install);
    std::string root;
    // The lower-case letter must find the same drive as the upper-case one.
    EXPECT_EQ(d.Root('a', &root).code(), r.code) << r.name;
  }
  Drives d("", floppy, install);
  std::string path;
  ASSERT_TRUE(d.PathOf('B', "TempFile.mrg", &path).ok());
  // PathOf answers with the canonical folder, so the expected path is made canonical too; a
  // temporary folder reached through a link would otherwise compare unequal.
  EXPECT_EQ(path, std::filesystem::canonical(floppy).string() + "/TempFile.mrg");
}

TEST(Drives, EmptyingTheRootRemovesFilesAndLinksButNothingElse) {
  TempDir top;
  const std::string floppy = top.subdir("floppy");
  const std::string outside = top.subdir("outside");
  WriteFile(floppy + "/one.txt", "1");
  WriteFile(floppy + "/TempFile.mrg", "2");
  top.subdir("floppy/sub");
  WriteFile(floppy + "/sub/kept.txt", "3");
  WriteFile(outside + "/target.txt", "4");
  // One link leads to a file and the other to a folder, both outside the drive. Emptying must
  // remove the links themselves and not follow them.
  ASSERT_EQ(::symlink((outside + "/target.txt").c_str(), (floppy + "/link").c_str()), 0);
  ASSERT_EQ(::symlink(outside.c_str(), (floppy + "/dirlink").c_str()), 0);

  Drives d(floppy, "", top.subdir("install"));
  int deleted = 0;
  ASSERT_TRUE(d.EmptyRoot(*Env::Default(), 'A', &deleted).ok());
  // Two plain files and two links; the subfolder and the file in it are neither counted nor
  // removed.
  EXPECT_EQ(deleted, 4);
  EXPECT_FALSE(Exists(floppy + "/one.txt"));
  EXPECT_FALSE(Exists(floppy + "/TempFile.mrg"));
  EXPECT_FALSE(std::filesystem::is_symlink(floppy + "/link"));
  EXPECT_FALSE(std::filesystem::is_symlink(floppy + "/dirlink"));
  EXPECT_TRUE(Exists(floppy + "/sub/kept.txt"));
  EXPECT_TRUE(Exists(outside + "/target.txt"));
}

// A folder mounted again elsewhere: the same files under a path that names
// neither the installation nor a folder above it.
class BindMount {
 public:
  BindMount(const std::string& from, const std::string& on) : on_(on) {
    // A mount that fails is only noted here, so callers must ask mounted() before they rely on it.
    mounted_ = ::mount(from.c_str(), on.c_str(), nullptr, MS_BIND, nullptr) == 0;
  }
  ~BindMount() {
    // MNT_DETACH takes the mount out of the tree at once, even while something still has it in
    // use.
    if (mounted_) ::umount2(on_.c_str(), MNT_DETACH);
  }
  bool mounted() const { return mounted_; }

 private:
  std::string on_;
  bool mounted_ = false;
};

TEST(Drives, AFolderMountedOverTheInstallationOrAboveItIsNotReadyAndEmptiesNothing) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "a bind mount needs root; the drive identity check is not tried on one";
  TempDir top;
  const std::string install = top.subdir("home/install");
  WriteFile(install + "/GenInfo.qbg", "key");
  WriteFile(install + "/ANN.QBJ", "diary");
  struct Row {
    const char* name;
    std::string source;
    const char* drive;
    std::string listed;  // where the registry appears under the mount
  } rows[] = {{"the installation", install, "drive-a", "/GenInfo.qbg"},
              {"the folder above it", top.path() + "/home", "drive-b", "/install/GenInfo.qbg"}};
  for (const Row& r : rows) {
    const std::string drive = top.subdir(r.drive);
    // Lives inside the loop, so it is unmounted before top is destroyed. With the mount still in
    // place, removing the temporary tree could run into it.
    BindMount mount(r.source, drive);
    if (!mount.mounted()) GTEST_SKIP() << "no bind mount could be made";
    ASSERT_TRUE(Exists(drive + r.listed)) << r.name;
    // Comparing path text cannot reveal the match here; a bind mount does keep the device and
    // inode numbers of its source.
    Drives d(drive, "", install);
    std::string root;
    EXPECT_EQ(d.Root('A', &root).code(), 71) << r.name;
    EXPECT_EQ(d.EmptyRoot(*Env::Default(), 'A').code(), 71) << r.name;
    EXPECT_TRUE(Exists(install + "/GenInfo.qbg")) << r.name;
    EXPECT_TRUE(Exists(install + "/ANN.QBJ")) << r.name;
  }
}

TEST(Drives, EmptyingNeverRemovesANameOfOneOfTheInstallationsFiles) {
  TempDir top;
  const std::string install = top.subdir("install");
  const std::string floppy = top.subdir("floppy");
  WriteFile(install + "/GenInfo.qbg", "key");
  WriteFile(install + "/ANN.QBJ", "diary");
  WriteFile(floppy + "/stranger.txt", "x");
  // Second names of the diary and of the registry on the floppy.
  ASSERT_EQ(::link((install + "/ANN.QBJ").c_str(), (floppy + "/COPY.QBJ").c_str()), 0);
  ASSERT_EQ(::link((install + "/GenInfo.qbg").c_str(), (floppy + "/GenInfo.qbg").c_str()), 0);
  Drives d(floppy, "", install);
  int deleted = 0;
  ASSERT_TRUE(d.EmptyRoot(*Env::Default(), 'A', &deleted).ok());
  // Only stranger.txt goes. COPY.QBJ shares no name with the diary, so it has to be recognised as
  // the same file by its identity. Hard links need one file system, which both folders share under
  // top.
  EXPECT_EQ(deleted, 1);
  EXPECT_FALSE(Exists(floppy + "/stranger.txt"));
  EXPECT_TRUE(Exists(floppy + "/COPY.QBJ"));
  EXPECT_TRUE(Exists(floppy + "/GenInfo.qbg"));
  EXPECT_EQ(test::ReadFile(install + "/ANN.QBJ"), "diary");
}

}  // namespace
}  // namespace qb
