/*
 * Exercises opening, positioned reads and writes, whole-file replacement and copying on real files
 * in temporary directories, and then the Result type. Failures come either from real conditions,
 * such as a missing file or a FIFO, or from FaultEnv, which is armed first and then used in place
 * of Env::Default(). Tests of a failed replacement put an old file in place, make the call fail
 * and compare the target with its old content. Result, tested last, carries either a value or the
 * Status that explains its absence.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>

#include <gtest/gtest.h>

#include "platform/env.h"
#include "platform/fault_env.h"
#include "support/fault_files.h"
#include "support/temp_dir.h"

namespace qb {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

TEST(ErrorNumbers, ErrnoValuesMapToTheProgramsNumbers) {
  // The mapping is not one to one: ENOSPC and EDQUOT both give 61, EACCES and EPERM both give 70,
  // so the errno cannot be recovered from the number.
  struct Row {
    int e, number;
  } rows[] = {{ENOENT, 53}, {ENOSPC, 61}, {EDQUOT, 61},       {EACCES, 70}, {EPERM, 70}, {ENOTDIR, 76},
              {EIO, 57},    {EISDIR, 75}, {ENAMETOOLONG, 52}, {ENXIO, 71},  {EBUSY, 55}};
  for (const Row& r : rows) EXPECT_EQ(ErrorNumberFromErrno(r.e), r.number) << "errno " << r.e;
}

TEST(Files, MissingFileAndMissingDirectoryHaveTheirOwnNumbers) {
  TempDir dir;
  std::unique_ptr<RandomFile> f;
  EXPECT_EQ(Env::Default()->OpenRandom(dir.file("none"), OpenMode::kReadOnly, &f).code(), 53);
  // The system reports ENOENT for both of these opens, which the table above maps to 53. The 76
  // for a missing directory therefore needs more than errno to tell the two apart.
  EXPECT_EQ(Env::Default()->OpenRandom(dir.file("no/such/file"), OpenMode::kReadOnly, &f).code(), 76);
}

TEST(Files, CreatedFilesArePrivate) {
  TempDir dir;
  std::unique_ptr<RandomFile> f;
  ASSERT_TRUE(Env::Default()->OpenRandom(dir.file("a"), OpenMode::kReadWriteCreate, &f).ok());
  ASSERT_TRUE(WriteFileAtomically(*Env::Default(), dir.file("b"), "x").ok());
  // The two files are made in different ways, "a" by opening with create and "b" by a whole-file
  // write, and both must come out readable and writable by the owner alone.
  for (const char* name : {"a", "b"}) {
    struct stat st;
    ASSERT_EQ(::stat(dir.file(name).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << name;
  }
}

TEST(Files, PositionedReadsStopAtTheEnd) {
  TempDir dir;
  WriteFile(dir.file("f"), "abcdef");
  std::unique_ptr<RandomFile> f;
  ASSERT_TRUE(Env::Default()->OpenRandom(dir.file("f"), OpenMode::kReadWrite, &f).ok());
  std::string got;
  // A read that runs past the end succeeds with what there is: from offset 4 of six bytes, two of
  // the ten asked for.
  ASSERT_TRUE(f->ReadAt(4, 10, &got).ok());
  EXPECT_EQ(got, "ef");
  // Starting beyond the end is no error either; the result is empty and replaces the "ef" of the
  // read before.
  ASSERT_TRUE(f->ReadAt(10, 10, &got).ok());
  EXPECT_EQ(got, "");
  ASSERT_TRUE(f->WriteAt(2, "XY").ok());
  EXPECT_EQ(ReadFile(dir.file("f")), "abXYef");
}

// A FIFO standing where a data file belongs (the registry, a diary) is refused
// at once in every mode; before, opening it to read waited for a writer
// forever and start-up or the back-up at exit never finished.
TEST(Files, AFifoWhereAFileBelongsIsRefusedWithoutWaiting) {
  TempDir dir;
  const std::string fifo = dir.file("GenInfo.qbg");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (OpenMode mode : {OpenMode::kReadOnly, OpenMode::kReadWrite, OpenMode::kReadWriteCreate}) {
    // The open runs on its own thread so that one that blocks can be timed out here instead of
    // hanging the test.
    auto open = std::async(std::launch::async, [&] {
      std::unique_ptr<RandomFile> f;
      return Env::Default()->OpenRandom(fifo, mode, &f).code();
    });
    if (open.wait_for(std::chrono::seconds(5)) == std::future_status::timeout) {
      // Let the waiting open go, so the test ends with its failure.
      const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      ADD_FAILURE() << "opening a FIFO waited, mode " << static_cast<int>(mode);
      // The writer stays open until the waiting open has returned. The future's destructor would
      // wait for that thread as well, so it must be released first.
      open.wait();
      // The non-blocking open gives -1 if no reader holds the FIFO by then, and there is nothing
      // to close.
      if (writer >= 0) ::close(writer);
      continue;
    }
    EXPECT_EQ(open.get(), 75) << "mode " << static_cast<int>(mode);
  }
}

// Every failure point of a replacement leaves the old file byte for byte
// and no temporary file behind.
class AtomicReplace : public ::testing::TestWithParam<int> {};

TEST_P(AtomicReplace, AFailureAnywhereKeepsTheOldFile) {
  TempDir dir;
  const std::string target = dir.file("GenInfo.qbg");
  WriteFile(target, "old content");
  ::chmod(target.c_str(), 0640);
  FaultEnv env;
  // Each parameter arms one failure before the replacement starts; the numbers must keep the order
  // of kNames in StepName.
  switch (GetParam()) {
    case 0:
      env.FailNthWrite(1, 57);
      break;
    case 1:
      // Three bytes fit and the new content is longer, so the disk fills in the middle of the
      // write.
      env.DiskFullAfter(3);
      break;
    case 2:
      env.FailNthSync(1, 57);
      break;
    case 3:
      env.FailNthRename(1, 75);
      break;
    case 4:
      env.FailNthOpen(1, 70);
      break;
  }
  Status s = WriteFileAtomically(env, target, "new content that is longer");
  EXPECT_FALSE(s.ok());
  if (GetParam() == 1) {
    EXPECT_EQ(s.code(), 61);
  }
  EXPECT_EQ(ReadFile(target), "old content");
  // Counts the entries of the directory: the target alone gives 1, and a temporary file left
  // behind would make it 2.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator()),
      1);
}

// Turns the parameter into the suffix of the test's name. It indexes the array directly, so a new
// parameter needs a name here as well.
std::string StepName(const ::testing::TestParamInfo<int>& info) {
  static const char* const kNames[] = {"Write", "DiskFull", "Sync", "Rename", "Open"};
  return kNames[info.param];
}

INSTANTIATE_TEST_SUITE_P(EveryStep, AtomicReplace, ::testing::Values(0, 1, 2, 3, 4), StepName);

TEST(AtomicReplaceOk, ReplacementKeepsThePermissionsOfTheReplacedFile) {
  TempDir dir;
  const std::string target = dir.file("d.bak");
  WriteFile(target, "old");
  ::chmod(target.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(*Env::Default(), target, "new").ok());
  EXPECT_EQ(ReadFile(target), "new");
  struct stat st;
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // New files get 0600, as tested above, so 0640 can only come from the file that was replaced.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(CopyFile, CopiesLargeFilesAndNeverReplacesWithAPartialCopy) {
  TempDir dir;
  // Three MiB and 17 bytes, so copying in chunks of a power of two leaves an odd remainder at the
  // end.
  std::string big(3 * (1 << 20) + 17, '\0');
  // 31 is odd, so the bytes run through all 256 values before they repeat, zero and the upper half
  // included.
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 31);
  WriteFile(dir.file("A.QBJ"), big);
  ASSERT_TRUE(CopyFileAtomically(*Env::Default(), dir.file("A.QBJ"), dir.file("A.bak")).ok());
  EXPECT_EQ(ReadFile(dir.file("A.bak")), big);

  WriteFile(dir.file("A.bak"), "previous backup");
  FaultEnv env;
  // Room for one MiB of the three, so the copy fails after much of it has been written.
  env.DiskFullAfter(1 << 20);
  Status s = CopyFileAtomically(env, dir.file("A.QBJ"), dir.file("A.bak"));
  EXPECT_EQ(s.code(), 61);
  EXPECT_EQ(ReadFile(dir.file("A.bak")), "previous backup");
  // A missing source is reported as 53 and must leave the existing backup alone as well.
  EXPECT_EQ(CopyFileAtomically(*Env::Default(), dir.file("missing"), dir.file("A.bak")).code(), 53);
  EXPECT_EQ(ReadFile(dir.file("A.bak")), "previous backup");
}

TEST(FaultEnvCounts, FailsExactlyTheNthWrite) {
  TempDir dir;
  FaultEnv env;
  env.FailNthWrite(2, 57);
  std::unique_ptr<RandomFile> f;
  ASSERT_TRUE(env.OpenRandom(dir.file("f"), OpenMode::kReadWriteCreate, &f).ok());
  EXPECT_TRUE(f->WriteAt(0, "a").ok());
  EXPECT_EQ(f->WriteAt(1, "b").code(), 57);
  EXPECT_TRUE(f->WriteAt(2, "c").ok());
  // Closes the file before its content is read back.
  f.reset();
  // The failed write left nothing at offset 1, and the write at offset 2 went past the end, so the
  // gap reads as a zero byte. The length 3 is given because the literal would otherwise end at
  // that zero.
  EXPECT_EQ(ReadFile(dir.file("f")), std::string("a\0c", 3));
}

// A whole-file write goes through a temporary copy; failing "B" by name
// fails that copy's write, once, and leaves the other files alone.
TEST(FaultEnvByFile, FailsTheFirstOperationOfTheNamedFileOnly) {
  using Op = FaultEnv::Operation;
  struct Row {
    const char* name;
    Op::Kind kind;
    int code;
  } rows[] = {{.name = "write", .kind = Op::kWrite, .code = 61},
              {.name = "sync", .kind = Op::kSync, .code = 57},
              {.name = "rename", .kind = Op::kRename, .code = 70}};
  for (const Row& r : rows) {
    TempDir dir;
    WriteFile(dir.file("B"), "old B");
    FaultEnv env;
    // Armed before A is written, so the success of A shows that the failure waits for its file and
    // does not strike the first operation of that kind.
    test::FailOn(env, r.kind, "B", r.code);
    EXPECT_TRUE(WriteFileAtomically(env, dir.file("A"), "new A").ok()) << r.name;
    EXPECT_EQ(WriteFileAtomically(env, dir.file("B"), "new B").code(), r.code) << r.name;
    EXPECT_EQ(ReadFile(dir.file("B")), "old B") << r.name;
    // The failure was used up by the attempt before, so the same write now goes through.
    EXPECT_TRUE(WriteFileAtomically(env, dir.file("B"), "newer B").ok()) << r.name;
    EXPECT_EQ(ReadFile(dir.file("A")), "new A") << r.name;
    EXPECT_EQ(ReadFile(dir.file("B")), "newer B") << r.name;
  }
}

TEST(FaultEnvByFile, ATemporaryCopyIsNamedForTheFileItReplaces) {
  FaultEnv::Operation op{};
  // A leading dot and a ".tmp-" ending are removed together to give the name of the replaced file.
  // ".hidden" has the dot but not the ending and keeps its name.
  const std::pair<const char*, const char*> rows[] = {{"/d/GenInfo.qbg", "GenInfo.qbg"},
                                                      {"/d/.GenInfo.qbg.tmp-00ff00ff00ff00ff", "GenInfo.qbg"},
                                                      {"ANN.QBJ", "ANN.QBJ"},
                                                      {"/d/.hidden", ".hidden"}};
  for (const auto& [path, name] : rows) {
    op.kind = FaultEnv::Operation::kWrite;
    op.path = path;
    EXPECT_EQ(test::FileOf(op), name) << path;
  }
  // A rename carries two paths, the temporary copy and its target, and here both lead to the same
  // name.
  op.kind = FaultEnv::Operation::kRename;
  op.path = "/d/.ANN.QBJ.tmp-1";
  op.to = "/d/ANN.QBJ";
  EXPECT_EQ(test::FileOf(op), "ANN.QBJ");
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

TEST(Result, CarriesAValueOrTheFailureThatKeptItFromBeingMade) {
  const Result<std::string> made = std::string("header");
  ASSERT_TRUE(made.ok());
  EXPECT_EQ(*made, "header");
  const Result<std::string> failed = Status::Error(err::kInputPastEnd, "no header record");
  EXPECT_FALSE(failed.ok());
  EXPECT_EQ(failed.code(), err::kInputPastEnd);
  EXPECT_EQ(failed.status().detail(), "no header record");
  // A failure without a failure is still one: nothing may pass for a value.
  const Result<int> odd = Status::Ok();
  EXPECT_FALSE(odd.ok());
  EXPECT_EQ(odd.code(), err::kDeviceIO);
}

}  // namespace
}  // namespace qb

namespace qb {
namespace {

TEST(Result, ValueOfAFailureEndsTheProgramInsteadOfMakingOneUp) {
  const Result<int> failed = Status::Error(err::kInputPastEnd, "no header record");
  // Reading through value_or is the way to take a failed Result without ending the program.
  EXPECT_EQ(failed.value_or(7), 7);
  // The statement runs in a child process, which must die with this text on its error output; the
  // test itself goes on.
  EXPECT_DEATH((void)failed.value(), "error 62: no header record");
  EXPECT_DEATH((void)*failed, "error 62");
}

TEST(Result, HoldsAValueWithoutADefaultConstructor) {
  // The only constructor besides copy and move needs a number, so this compiles only if Result
  // never default-constructs its value.
  struct Count {
    explicit Count(int n) : n(n) {}
    int n;
  };
  const Result<Count> made = Count(3);
  ASSERT_TRUE(made.ok());
  EXPECT_EQ(made->n, 3);
  // A value is present, so the fallback of 9 is not used.
  EXPECT_EQ(made.value_or(Count(9)).n, 3);
}

}  // namespace
}  // namespace qb
