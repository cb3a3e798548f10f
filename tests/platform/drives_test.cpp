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
    EXPECT_EQ(d.Root('a', &root).code(), r.code) << r.name;
  }
  Drives d("", floppy, install);
  std::string path;
  ASSERT_TRUE(d.PathOf('B', "TempFile.mrg", &path).ok());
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
  ASSERT_EQ(::symlink((outside + "/target.txt").c_str(), (floppy + "/link").c_str()), 0);
  ASSERT_EQ(::symlink(outside.c_str(), (floppy + "/dirlink").c_str()), 0);

  Drives d(floppy, "", top.subdir("install"));
  int deleted = 0;
  ASSERT_TRUE(d.EmptyRoot(*Env::Default(), 'A', &deleted).ok());
  EXPECT_EQ(deleted, 4);
  EXPECT_FALSE(Exists(floppy + "/one.txt"));
  EXPECT_FALSE(Exists(floppy + "/TempFile.mrg"));
  EXPECT_FALSE(std::filesystem::is_symlink(floppy + "/link"));
  EXPECT_FALSE(std::filesystem::is_symlink(floppy + "/dirlink"));
  EXPECT_TRUE(Exists(floppy + "/sub/kept.txt"));
  EXPECT_TRUE(Exists(outside + "/target.txt"));
}

}  // namespace
}  // namespace qb
