// Encrypted archives: round trips, the all-or-nothing restore, and every kind
// of damage refused with nothing written. Keys are derived at libsodium's
// least cost; the cost stands in the header, so the reader takes it.
#include <gtest/gtest.h>

#include <sodium.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "data/archive.h"
#include "data/archive_bytes.h"
#include "data/registry.h"
#include "platform/fault_env.h"
#include "support/table_rows.h"
#include "support/temp_dir.h"

namespace qb {
namespace {

using test::ReadFile;
using test::TempDir;
using test::WriteFile;

// Archive() and Restore() share this phrase by default. The wrong-passphrase test changes only the
// case of its first letter.
constexpr char kPassphrase[] = "correct horse battery";
// Words that stand in the diary files in plain bytes here, so that finding
// none of them in the archive shows that nothing leaves unencrypted.
constexpr char kSentence[] = "I buried the letter under the old pear tree.";

// Sorted, so that tests can compare with a literal list whatever order the directory gives. It
// lists through the default Env, never a FaultEnv, so looking at a folder neither meets an armed
// fault nor counts as an operation.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  EXPECT_TRUE(Env::Default()->ListDirectory(dir, &names).ok());
  std::sort(names.begin(), names.end());
  return names;
}

class ArchiveTest : public ::testing::Test {
 protected:
  // An installation of `diaries` diaries, the registry written by the codec.
  void MakeInstallation(int diaries, size_t diary_bytes = 3000) {
    s.AppPath = install.slash();
    // The one-row test compares this key after a round trip, so its values must survive in a
    // registry that is encoded anew for fewer rows.
    s.ScrambleKey = {3, 7, 1, 10, 5, 2, 9, 4, 6, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    s.DiaryCount = diaries;
    // The last row is the open diary. The one-row test leans on this: it takes row 2 of 3, so the
    // open row is not among those archived.
    s.CurrentDiary = diaries;
    for (int r = 1; r <= diaries; ++r) {
      s.Row(r) = {"OWNER" + std::to_string(r) + ".QBJ", "Ann Lee " + std::to_string(r), "", 100};
      // The row number makes each diary's bytes differ, so two files restored under each other's
      // names would not compare equal. Filler letters follow from the length: diary 1 has a prefix
      // of 53 bytes, 53 * 7 % 26 is 7, so its first filler letter is 'h' and the next 'o'.
      std::string bytes = std::string(kSentence) + " diary " + std::to_string(r) + " ";
      while (bytes.size() < diary_bytes) bytes += static_cast<char>('a' + bytes.size() * 7 % 26);
      // Matters only when diary_bytes is shorter than the prefix; otherwise the loop has stopped
      // at exactly this size.
      bytes.resize(diary_bytes);
      WriteFile(install.file(s.Row(r).DiaryFileName), bytes);
    }
    std::string registry;
    const Result<std::string> encoded = EncodeRegistry(s, RewrittenFinalSpaces(diaries));
    // A failed ASSERT returns from this helper only; the test that called it runs on, with no
    // registry file written.
    ASSERT_TRUE(encoded.ok());
    registry = *encoded;
    WriteFile(install.file("GenInfo.qbg"), registry);
  }

  // Each step runs only if the one before it succeeded, and the first failure is what comes back.
  // Both the listing and the writing go through env, so an armed FaultEnv can strike in either.
  // Row 0 takes the whole installation, another number that row alone.
  Status Archive(Env& env, int row = 0, const ArchiveStartThread& start = {}) {
    std::vector<ArchiveMember> members;
    const Result<std::vector<ArchiveMember>> listed = InstallationMembers(env, s, row);
    Status st = listed.status();
    if (listed.ok()) members = *listed;
    ArchiveOpening opening;
    if (st.ok()) st = PassphraseOpening(kPassphrase, QuickestArchiveKdfCost(), &opening);
    // The number given here ends up as the first eight bytes of the encrypted content; the
    // chunk-edge test passes the same one and spells those bytes out.
    if (st.ok()) st = WriteArchive(env, archive, opening, members, 851990400, {}, start);
    return st;
  }
  // Open, Unlock and RestoreArchive must come in this order. The reader gets the same env as the
  // restore, so faults reach the reading of the archive as well as the writing of the files.
  Status Restore(Env& env, const std::string& into, const std::string& passphrase = kPassphrase,
                 const ArchiveStartThread& start = {}) {
    ArchiveReader reader(env);
    Status st = reader.Open(archive);
    if (st.ok()) st = reader.Unlock(passphrase);
    if (st.ok()) st = RestoreArchive(env, reader, into, {}, start);
    return st;
  }
  // Takes a restored installation away again.
  static void ClearRestored(const std::string& into) {
    // Makes the call harmless when nothing was restored, which the fault sweep relies on after its
    // counting run in the archive pass.
    if (!Env::Default()->DirectoryExists(into)) return;
    for (const std::string& name : Names(into))
      EXPECT_TRUE(Env::Default()->RemoveFile(JoinPath(into, name)).ok());
    EXPECT_TRUE(Env::Default()->RemoveDirectory(into).ok());
  }
  // The name lists are compared first, because the loop walks only the installation's names and
  // would not notice an extra file in the restored folder.
  void ExpectSameInstallation(const std::string& restored) {
    EXPECT_EQ(Names(restored), Names(install.path()));
    for (const std::string& name : Names(install.path()))
      EXPECT_EQ(ReadFile(JoinPath(restored, name)), ReadFile(install.file(name))) << name;
  }

  // Two folders, so that a listing of elsewhere shows exactly what archiving or restoring left
  // behind. It must be declared before archive, whose initializer calls it; members are
  // initialized in order of declaration.
  TempDir install, elsewhere;
  // MakeInstallation fills this and Archive reads it, so the installation must be made before
  // anything is archived.
  OpenDiaryState s;
  std::string archive = elsewhere.file("diaries.qba");
};

TEST_F(ArchiveTest, OneDiaryComesBackByteForByte) {
  MakeInstallation(1);
  ASSERT_TRUE(Archive(*Env::Default()).ok());
  ASSERT_TRUE(Restore(*Env::Default(), elsewhere.file("back")).ok());
  ExpectSameInstallation(elsewhere.file("back"));
  // Nothing but the archive and the restored folder: no hidden folder stays.
  EXPECT_EQ(Names(elsewhere.path()), (std::vector<std::string>{"back", "diaries.qba"}));
}

TEST_F(ArchiveTest, TenDiariesComeBackByteForByteIntoAnEmptyFolder) {
  MakeInstallation(10, 70000);  // each diary spans chunks
  ASSERT_TRUE(Archive(*Env::Default()).ok());
  // subdir() gives a folder that already exists, where file() in the other tests only names a
  // path. The slash added below shows that a target written with one is taken too.
  const std::string into = elsewhere.subdir("empty");
  ASSERT_TRUE(Restore(*Env::Default(), into + "/").ok());
  ExpectSameInstallation(into);
}

TEST_F(ArchiveTest, NoSentenceOwnerOrFileNameStandsInTheArchive) {
  MakeInstallation(2);
  ASSERT_TRUE(Archive(*Env::Default()).ok());
  const std::string bytes = ReadFile(archive);
  // The magic stands in plain bytes. Finding it proves that a real archive was read, since the
  // searches below would also find nothing in an empty string.
  ASSERT_EQ(bytes.substr(0, 8), "QBARCHIV");
  for (const std::string& clear : {std::string(kSentence), std::string("buried"), std::string("Ann Lee"),
                                   std::string("OWNER1"), std::string("GenInfo"), std::string("QBJ")})
    EXPECT_EQ(bytes.find(clear), std::string::npos) << clear;
}

TEST_F(ArchiveTest, OneRowTakesItsDiaryAndARegistryOfThatRowAlone) {
  MakeInstallation(3);
  ASSERT_TRUE(Archive(*Env::Default(), 2).ok());
  const std::string into = elsewhere.file("one");
  ASSERT_TRUE(Restore(*Env::Default(), into).ok());
  EXPECT_EQ(Names(into), (std::vector<std::string>{"GenInfo.qbg", "OWNER2.QBJ"}));
  EXPECT_EQ(ReadFile(JoinPath(into, "OWNER2.QBJ")), ReadFile(install.file("OWNER2.QBJ")));
  OpenDiaryState back;
  // The diary of row 2 becomes row 1 of the new registry, keeping its file name, its owner and the
  // key.
  ASSERT_TRUE(DecodeRegistry(ReadFile(JoinPath(into, "GenInfo.qbg")), &back).ok());
  EXPECT_EQ(back.DiaryCount, 1);
  EXPECT_EQ(back.Row(1).OwnerName, "Ann Lee 2");
  EXPECT_EQ(back.Row(1).DiaryFileName, "OWNER2.QBJ");
  EXPECT_EQ(back.ScrambleKey, s.ScrambleKey);
  EXPECT_EQ(back.CurrentDiary, 0);  // row 3 was the open one
}

// The registry still lists OWNER2.QBJ, so the installation is incomplete. An archive without that
// diary would look like a good back-up, hence the demand for an error and an empty folder.
TEST_F(ArchiveTest, AMissingDiaryFileWritesNoArchive) {
  MakeInstallation(2);
  ASSERT_TRUE(Env::Default()->RemoveFile(install.file("OWNER2.QBJ")).ok());
  EXPECT_EQ(Archive(*Env::Default()).code(), err::kFileNotFound);
  EXPECT_TRUE(Names(elsewhere.path()).empty());
}

TEST_F(ArchiveTest, ARestoreGoesOnlyIntoANewOrEmptyFolder) {
  MakeInstallation(1);
  ASSERT_TRUE(Archive(*Env::Default()).ok());
  const std::string full = elsewhere.subdir("full");
  WriteFile(JoinPath(full, "GenInfo.qbg"), "a live installation");
  EXPECT_EQ(Restore(*Env::Default(), full).code(), err::kArchiveTargetNotEmpty);
  EXPECT_EQ(Names(full), (std::vector<std::string>{"GenInfo.qbg"}));
  EXPECT_EQ(ReadFile(JoinPath(full, "GenInfo.qbg")), "a live installation");
  // The target here is the archive itself: a path that exists but is no folder gets the same
  // refusal as a full one, and the archive must survive it.
  EXPECT_EQ(Restore(*Env::Default(), archive).code(), err::kArchiveTargetNotEmpty);  // a file
  // A restore makes the last folder of the path at most, not its missing parents.
  EXPECT_EQ(Restore(*Env::Default(), elsewhere.file("no/such/parent")).code(), err::kPathNotFound);
  // Checked once after all three refusals, so anything one of them left would show here.
  EXPECT_EQ(Names(elsewhere.path()), (std::vector<std::string>{"diaries.qba", "full"}));
}

TEST_F(ArchiveTest, ASealedBackUpOpensWithThePassphraseAlone) {
  MakeInstallation(2);
  BackUpKey key;
  ASSERT_TRUE(MakeBackUpKey(kPassphrase, QuickestArchiveKdfCost(), &key).ok());
  // What Settings keeps comes back as it was.
  const Result<LockedSecretKey> kept = DecodeLockedSecretKey(EncodeLockedSecretKey(key.locked));
  ASSERT_TRUE(kept.ok());
  EXPECT_EQ(*kept, key.locked);
  std::vector<ArchiveMember> members;
  const Result<std::vector<ArchiveMember>> listed = InstallationMembers(*Env::Default(), s, 0);
  ASSERT_TRUE(listed.ok());
  members = *listed;
  ArchiveOpening opening;
  // The opening comes from the key alone, so a back-up can be made without asking for the
  // passphrase; only the restores below need it.
  ASSERT_TRUE(SealedOpening(key, &opening).ok());  // no passphrase
  ASSERT_TRUE(WriteArchive(*Env::Default(), archive, opening, members, 0).ok());
  // The wrong phrase is tried first. The good restore after it shows that the archive was sound
  // and the phrase was the reason for the refusal.
  EXPECT_EQ(Restore(*Env::Default(), elsewhere.file("x"), "another phrase").code(), err::kArchiveNotOpened);
  ASSERT_TRUE(Restore(*Env::Default(), elsewhere.file("back")).ok());
  ExpectSameInstallation(elsewhere.file("back"));
}

// --- Damage: each refused, and nothing written ------------------------------

struct Damage {
  const char* name;
  // Changes the whole archive in place. It is a plain function pointer, so the lambdas in the
  // table cannot capture anything.
  void (*apply)(std::string& bytes);
  // Most rows leave this out. Damage of nearly every kind gives the same code, so a caller cannot
  // tell a wrong passphrase from a broken file.
  int code = err::kArchiveNotOpened;
};

// Flipping a bit always changes the byte, where storing a fixed value might happen to match what
// was there. The index must lie inside the string.
void FlipAt(std::string& b, size_t at) {
  b[at] = static_cast<char>(b[at] ^ 0x01);
}

// By the row names, the header runs: magic from 0, version at 8, kind at 9, derivation at 10,
// opslimit from 11, memlimit from 19, salt from 27. The limits take eight bytes, low byte first,
// so b[18] is the top byte of opslimit and 0x40 there makes it enormous. Only the version has a
// code of its own. After the header come 24 bytes that open the stream, then the chunks.
const Damage kHeaderDamage[] = {
    {.name = "magic", .apply = [](std::string& b) { FlipAt(b, 0); }},
    {.name = "version", .apply = [](std::string& b) { b[8] = 2; }, .code = err::kArchiveUnknownVersion},
    {.name = "kind_sealed", .apply = [](std::string& b) { b[9] = kArchiveKindSealed; }},
    {.name = "kind_unknown", .apply = [](std::string& b) { b[9] = 7; }},
    {.name = "derivation", .apply = [](std::string& b) { b[10] = 1; }},
    {.name = "opslimit_up", .apply = [](std::string& b) { b[11] = 2; }},
    {.name = "opslimit_past_cap", .apply = [](std::string& b) { b[18] = 0x40; }},
    {.name = "memlimit_doubled", .apply = [](std::string& b) { b[20] = static_cast<char>(b[20] << 1); }},
    {.name = "memlimit_past_cap", .apply = [](std::string& b) { b[26] = 0x01; }},
    {.name = "salt", .apply = [](std::string& b) { FlipAt(b, 27 + 5); }},
    {.name = "stream_opening", .apply = [](std::string& b) { FlipAt(b, kArchivePassphraseHeaderBytes + 3); }},
    {.name = "first_chunk_tag",
     .apply = [](std::string& b) { FlipAt(b, kArchivePassphraseHeaderBytes + 24); }},
    {.name = "last_byte", .apply = [](std::string& b) { FlipAt(b, b.size() - 1); }},
    {.name = "appended_byte", .apply = [](std::string& b) { b += '\0'; }},
    {.name = "appended_chunk", .apply = [](std::string& b) { b += std::string(4096, 'x'); }},
    {.name = "last_chunk_dropped", .apply = [](std::string& b) { b.resize(b.size() - 17); }},
    {.name = "header_only", .apply = [](std::string& b) { b.resize(kArchivePassphraseHeaderBytes + 24); }},
    {.name = "empty", .apply = [](std::string& b) { b.clear(); }},
};

using test::PrintTo;
// Joins the fixture's helpers with one row of the damage table for each test, read through
// GetParam().
class ArchiveDamage : public ArchiveTest, public ::testing::WithParamInterface<Damage> {};

// Restores the damaged archive and asserts the refusal and that nothing
// stands beside the archive afterwards.
void ExpectRefusedLeavingNothing(const std::string& dir, const Status& st, int code,
                                 const std::string& what) {
  // Expectations rather than assertions, so that a wrong code does not hide a leftover file and
  // the loops go on to their next case; what names the case in the message.
  EXPECT_EQ(st.code(), code) << what << ": " << st.detail();
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"diaries.qba"})) << what;
}

TEST_P(ArchiveDamage, IsRefusedAndNothingIsWritten) {
  MakeInstallation(2, 20000);
  ASSERT_TRUE(Archive(*Env::Default()).ok());
  std::string bytes = ReadFile(archive);
  // The damage is done in memory to a freshly written archive, so every row starts from a sound
  // one.
  GetParam().apply(bytes);
  WriteFile(archive, bytes);
  ExpectRefusedLeavingNothing(elsewhere.path(), Restore(*Env::Default(), elsewhere.file("back")),
                              GetParam().code, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Header, ArchiveDamage, ::testing::ValuesIn(kHeaderDamage), test::RowName());

// Every 4 KiB of an archive of about 60 KiB: a flipped byte there, and the
// archive cut there; and a wrong passphrase.
TEST_F(ArchiveTest, AFlipOrACutAtEvery4KiBAndAWrongPassphraseAreRefusedLeavingNothing) {
  MakeInstallation(3, 20000);
  ASSERT_TRUE(Archive(*Env::Default()).ok());
  const std::string good = ReadFile(archive);
  // The two bounds keep the sweep honest: a size above 56 KiB and up to 64 KiB gives 15 or 16
  // offsets. Offset 0 flips the first byte of the magic, and the cut there leaves an empty file.
  ASSERT_LE(good.size(), 64u * 1024);
  ASSERT_GT(good.size(), 56u * 1024);
  const std::string into = elsewhere.file("back");
  for (size_t at = 0; at < good.size(); at += 4096) {
    // Each round starts from the good bytes, so damage never adds up and each refusal has a single
    // cause.
    std::string flipped = good;
    FlipAt(flipped, at);
    WriteFile(archive, flipped);
    ExpectRefusedLeavingNothing(elsewhere.path(), Restore(*Env::Default(), into), err::kArchiveNotOpened,
                                "flip at " + std::to_string(at));
    WriteFile(archive, good.substr(0, at));
    ExpectRefusedLeavingNothing(elsewhere.path(), Restore(*Env::Default(), into), err::kArchiveNotOpened,
                                "cut at " + std::to_string(at));
  }
  WriteFile(archive, good);
  ExpectRefusedLeavingNothing(elsewhere.path(), Restore(*Env::Default(), into, "Correct horse battery"),
                              err::kArchiveNotOpened, "wrong passphrase");
  // Without this, a broken original would have passed all the refusals above.
  ASSERT_TRUE(Restore(*Env::Default(), into).ok());  // the archive itself was sound
}

// Archives whose content a hostile writer made (with the right key): names
// that leave the folder, a file twice. The reader refuses them all.
TEST_F(ArchiveTest, HostileNamesInsideTheEncryptionAreRefused) {
  // The length is given for "a\0b", because a string built from the literal alone would end at the
  // zero byte.
  for (const std::string& name : {std::string("../escaped"), std::string("sub/file"), std::string(".."),
                                  std::string("."), std::string("a\0b", 3), std::string(300, 'N')}) {
    // The content is handed over in the member itself, so no file of such a name has to exist. The
    // writer accepts these names, as the assertion on it shows, and the refusal therefore has to
    // come from the reading side.
    std::vector<ArchiveMember> members = {{name, "", std::string("bytes")}};
    ArchiveOpening opening;
    ASSERT_TRUE(PassphraseOpening(kPassphrase, QuickestArchiveKdfCost(), &opening).ok());
    ASSERT_TRUE(WriteArchive(*Env::Default(), archive, opening, members, 0).ok());
    ExpectRefusedLeavingNothing(elsewhere.path(), Restore(*Env::Default(), elsewhere.file("back")),
                                err::kArchiveNotOpened, name);
  }
  // Each name is harmless alone; only the second one makes the archive wrong. By then a restore
  // may already have dealt with the first file, and that too must not stay.
  std::vector<ArchiveMember> twice = {{"A.QBJ", "", std::string("one")}, {"A.QBJ", "", std::string("two")}};
  ArchiveOpening opening;
  ASSERT_TRUE(PassphraseOpening(kPassphrase, QuickestArchiveKdfCost(), &opening).ok());
  ASSERT_TRUE(WriteArchive(*Env::Default(), archive, opening, twice, 0).ok());
  ExpectRefusedLeavingNothing(elsewhere.path(), Restore(*Env::Default(), elsewhere.file("back")),
                              err::kArchiveNotOpened, "twice");
}

// --- Write faults -------------------------------------------------------------

TEST_F(ArchiveTest, AFailedWriteSyncOrRenameLeavesNoArchiveAndNoTemporaryFile) {
  MakeInstallation(2, 200000);
  for (int n = 1; n <= 3; ++n) {
    for (auto arm : {&FaultEnv::FailNthWrite, &FaultEnv::FailNthSync, &FaultEnv::FailNthRename}) {
      // A new FaultEnv for each case, so that its count of operations starts from nothing and only
      // one fault is armed.
      FaultEnv env;
      (env.*arm)(n, err::kDiskFull);
      const Status st = Archive(env);
      if (st.ok()) {  // fewer operations of that kind than n
        // The archive has to go before the next case, which takes an empty folder to mean that the
        // failure left nothing.
        ASSERT_TRUE(Env::Default()->RemoveFile(archive).ok());
        continue;
      }
      EXPECT_EQ(st.code(), err::kDiskFull);
      if (Names(elsewhere.path()).empty()) continue;
      // Only the folder's sync after the rename fails past the rename: the
      // archive under its name is then whole, and no temporary file stays.
      EXPECT_EQ(Names(elsewhere.path()), (std::vector<std::string>{"diaries.qba"})) << n;
      EXPECT_TRUE(Restore(*Env::Default(), elsewhere.file("whole")).ok()) << n;
      ASSERT_TRUE(Env::Default()->RemoveFile(archive).ok());
      for (const std::string& name : Names(elsewhere.file("whole"))) {
        ASSERT_TRUE(Env::Default()->RemoveFile(JoinPath(elsewhere.file("whole"), name)).ok());
      }
      ASSERT_TRUE(Env::Default()->RemoveDirectory(elsewhere.file("whole")).ok());
    }
  }
  FaultEnv full;
  // The diaries alone come to 400,000 bytes, so the disk fills in the middle of writing, well past
  // the start and before the rename.
  full.DiskFullAfter(100000);
  EXPECT_EQ(Archive(full).code(), err::kDiskFull);
  EXPECT_TRUE(Names(elsewhere.path()).empty());
}

TEST_F(ArchiveTest, AFailedRestoreWriteLeavesNothingAndAnEmptyFolderEmpty) {
  MakeInstallation(3, 100000);
  ASSERT_TRUE(Archive(*Env::Default()).ok());
  // The second kind of target: a folder that was there before the restore must still be there, and
  // empty, after a failure, while a new one must vanish.
  const std::string empty = elsewhere.subdir("empty");
  for (int n = 1; n <= 4; ++n) {
    for (auto arm : {&FaultEnv::FailNthWrite, &FaultEnv::FailNthSync, &FaultEnv::FailNthRename,
                     &FaultEnv::FailNthOpen}) {
      for (const std::string& into : {elsewhere.file("new"), empty}) {
        FaultEnv env;
        (env.*arm)(n, err::kDeviceIO);
        const Status st = Restore(env, into);
        if (st.ok()) {
          // Fewer operations of that kind than n: a whole restore. Undo it.
          ExpectSameInstallation(into);
          for (const std::string& name : Names(into)) {
            ASSERT_TRUE(Env::Default()->RemoveFile(JoinPath(into, name)).ok());
          }
          // Only the new folder is removed. The other has to stay for later rounds, and the
          // listing below expects it.
          if (into != empty) {
            ASSERT_TRUE(Env::Default()->RemoveDirectory(into).ok());
          }
          continue;
        }
        EXPECT_EQ(Names(elsewhere.path()), (std::vector<std::string>{"diaries.qba", "empty"})) << n;
        EXPECT_TRUE(Names(empty).empty());
      }
    }
  }
}

// --- Large archives: the reading, sealing and writing overlap ---------------
//
// Archives of several megabytes span many of the blocks the file thread reads
// ahead and writes behind, and more than its ring holds at once.

// As a machine out of threads: the calling thread does everything.
const ArchiveStartThread kNoThread = [](std::function<void()>) -> std::thread {
  // The same exception the std::thread constructor throws when the system has no thread to give,
  // so the archive code must catch it and carry on by itself.
  throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
};

struct Threads {
  const char* label;
  // Left empty, it is the same as the helpers' default argument, so the archive code starts its
  // thread in its own way.
  ArchiveStartThread start;
};
const Threads kThreadChoices[] = {{"file_thread", {}}, {"no_thread", kNoThread}};

constexpr size_t kLargeDiary = 2'500'000;  // two of them: some 80 chunks

// Reads an archive with libsodium alone, chunk by chunk as the file format
// lays it out, and returns its content; fails the test on any departure.
std::string OpenByTheBook(const std::string& bytes, const ArchiveOpening& opening) {
  // The archive's own header comes first in the file, in plain bytes; everything after it is
  // libsodium's secretstream.
  const size_t h = opening.header.size();
  EXPECT_EQ(bytes.substr(0, h), opening.header);
  // The state moves on with every pull, so the chunks can only be opened from the first one
  // onwards and in order.
  crypto_secretstream_xchacha20poly1305_state st;
  EXPECT_EQ(crypto_secretstream_xchacha20poly1305_init_pull(
                &st, reinterpret_cast<const unsigned char*>(bytes.data() + h), opening.content_key.data()),
            0);
  std::string content;
  size_t at = h + crypto_secretstream_xchacha20poly1305_HEADERBYTES;
  // Sealing adds 17 bytes to each chunk: one for the tag and 16 for the authenticator.
  const size_t sealed = kArchiveChunk + crypto_secretstream_xchacha20poly1305_ABYTES;
  for (bool first = true;; first = false) {
    // Every chunk but the final one is full, so only the end of the file makes this shorter.
    const size_t n = std::min(sealed, bytes.size() - at);
    std::string plain(n, '\0');
    unsigned long long length = 0;
    unsigned char tag = 0;
    // The first chunk carries the archive's header as additional data. That binds the plain header
    // to the encryption: a changed header byte makes this pull fail even if the key were still
    // right. Later chunks pass none.
    if (crypto_secretstream_xchacha20poly1305_pull(
            &st, reinterpret_cast<unsigned char*>(plain.data()), &length, &tag,
            reinterpret_cast<const unsigned char*>(bytes.data() + at), n,
            first ? reinterpret_cast<const unsigned char*>(opening.header.data()) : nullptr,
            first ? h : 0) != 0) {
      ADD_FAILURE() << "chunk at " << at << " does not open";
      return content;
    }
    content.append(plain, 0, static_cast<size_t>(length));
    at += n;
    if (tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL) {
      // Strictly less: content that fills its chunks exactly is followed by an empty final chunk,
      // so a full chunk is never the last.
      EXPECT_LT(length, kArchiveChunk);
      EXPECT_EQ(at, bytes.size()) << "bytes after the final chunk";
      return content;
    }
    EXPECT_EQ(tag, crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
    EXPECT_EQ(length, kArchiveChunk) << "a message chunk not full, at " << at;
    // Stops here with a clear message; another round would pull zero bytes and report a chunk that
    // does not open.
    if (at >= bytes.size()) {
      ADD_FAILURE() << "no final chunk";
      return content;
    }
  }
}

class LargeArchive : public ArchiveTest, public ::testing::WithParamInterface<Threads> {};

// Content sizes at and around the edges of chunks, of the file thread's
// blocks and of its ring, in one file made for the archive: the preamble
// (10 bytes) and the file's name and size (11) come first.
TEST_P(LargeArchive, TheStreamIsTheChunksOfTheFileFormatAtEveryEdge) {
  // 21 bytes: the preamble, then two for the name's length, one for the name "A" and eight for the
  // file's size. The smallest content below is just this, with an empty file.
  constexpr size_t kHead = 10 + 2 + 1 + 8;
  const size_t block = 4 * kArchiveChunk;
  for (const size_t content : {kHead, kArchiveChunk - 1, kArchiveChunk, kArchiveChunk + 1, block - 1, block,
                               block + 1, 12 * block, 12 * block + 1, 13 * block + kArchiveChunk + 5}) {
    // The head is taken off, so that the whole content, and not the file, has the size under test.
    std::string bytes(content - kHead, '\0');
    // The pattern repeats every 251 bytes, an odd prime, so places a power of two apart hold
    // different bytes and a misplaced block would show.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 % 251);
    const std::vector<ArchiveMember> members = {{"A", "", bytes}};
    ArchiveOpening opening;
    ASSERT_TRUE(PassphraseOpening(kPassphrase, QuickestArchiveKdfCost(), &opening).ok());
    ASSERT_TRUE(
        WriteArchive(*Env::Default(), archive, opening, members, 851990400, {}, GetParam().start).ok());
    const std::string sealed = ReadFile(archive);
    // Content of kArchiveChunk - 1 bytes gives one chunk; exactly kArchiveChunk gives two, the
    // second one empty; kArchiveChunk + 1 gives two as well.
    const size_t chunks = content / kArchiveChunk + 1;  // the final one holds what is left, maybe nothing
    EXPECT_EQ(sealed.size(), opening.header.size() + 24 + content + chunks * 17) << content;
    std::string expected;
    PutArchiveU64(851990400, &expected);
    // The length 5 is needed because of the zero bytes. The "A" stands in a literal of its own,
    // since a hex escape takes all the hex digits after it and \x00A would be a single character.
    // The first two bytes end the preamble, the next two are the name's length.
    expected += std::string(
        "\x01\x00\x01\x00"
        "A",
        5);
    PutArchiveU64(bytes.size(), &expected);
    expected += bytes;
    EXPECT_EQ(OpenByTheBook(sealed, opening), expected) << content;
    const std::string into = elsewhere.file("back");
    ASSERT_TRUE(Restore(*Env::Default(), into, kPassphrase, GetParam().start).ok()) << content;
    EXPECT_EQ(ReadFile(JoinPath(into, "A")), bytes) << content;
    // The next size restores into the same path, which must not hold anything by then.
    ClearRestored(into);
  }
}

TEST_P(LargeArchive, ComesBackByteForByteAndTellsItsProgressOnTheCallingThread) {
  MakeInstallation(2, kLargeDiary);
  std::vector<ArchiveMember> members;
  const Result<std::vector<ArchiveMember>> listed = InstallationMembers(*Env::Default(), s, 0);
  ASSERT_TRUE(listed.ok());
  members = *listed;
  ArchiveOpening opening;
  ASSERT_TRUE(PassphraseOpening(kPassphrase, QuickestArchiveKdfCost(), &opening).ok());
  const std::thread::id caller = std::this_thread::get_id();
  std::vector<uint64_t> dones;
  uint64_t last_total = 0;
  bool elsewhere_called = false;
  const ArchiveProgress progress = [&](uint64_t done, uint64_t total) {
    // Only noted here and checked after the call, so that a call from the wrong thread gives one
    // plain failure.
    if (std::this_thread::get_id() != caller) elsewhere_called = true;
    dones.push_back(done);
    last_total = total;
  };
  ASSERT_TRUE(WriteArchive(*Env::Default(), archive, opening, members, 0, progress, GetParam().start).ok());
  // About one call a mebibyte: a window repaints its gauge at each.
  EXPECT_FALSE(elsewhere_called);
  // The two diaries are 5,000,000 bytes, about 4.8 MiB. The bounds leave room for an extra call at
  // an end, but would catch one call per chunk, which would be some 80.
  EXPECT_GE(dones.size(), 4u);
  EXPECT_LE(dones.size(), 7u);
  EXPECT_TRUE(std::is_sorted(dones.begin(), dones.end()));
  EXPECT_EQ(dones.back(), last_total);
  // When writing, the total counts the content of the members, without the header or what sealing
  // adds.
  EXPECT_EQ(last_total, 2 * kLargeDiary + ReadFile(install.file("GenInfo.qbg")).size());

  // The same callback serves the restore, so the calls of the writing must be dropped first.
  dones.clear();
  ArchiveReader reader(*Env::Default());
  ASSERT_TRUE(reader.Open(archive).ok());
  ASSERT_TRUE(reader.Unlock(kPassphrase).ok());
  const std::string into = elsewhere.file("back");
  ASSERT_TRUE(RestoreArchive(*Env::Default(), reader, into, progress, GetParam().start).ok());
  EXPECT_FALSE(elsewhere_called);
  EXPECT_GE(dones.size(), 4u);
  EXPECT_LE(dones.size(), 7u);
  EXPECT_TRUE(std::is_sorted(dones.begin(), dones.end()));
  // When restoring, progress is measured on the archive file instead, with its header and seals,
  // so the last call gives its full size.
  EXPECT_EQ(dones.back(), ReadFile(archive).size());
  ExpectSameInstallation(into);
}

// Damage far into a large archive, past the blocks read ahead at the start.
TEST_P(LargeArchive, DamageFarIntoTheStreamIsRefusedLeavingNothing) {
  MakeInstallation(2, kLargeDiary);
  ASSERT_TRUE(Archive(*Env::Default(), 0, GetParam().start).ok());
  const std::string good = ReadFile(archive);
  const size_t sealed = kArchiveChunk + 17;
  const size_t first = kArchivePassphraseHeaderBytes + 24;  // where the first chunk starts
  // Rounded up, to count the shorter final chunk: two full chunks and 5 bytes more give 3.
  const size_t chunks = (good.size() - first + sealed - 1) / sealed;
  // The cases below reach into chunk 57, counted from 0, and need it to be well before the final
  // one.
  ASSERT_GT(chunks, 60u);
  struct Case {
    std::string label;
    std::string bytes;
  };
  std::vector<Case> cases;
  auto flipped = [&](size_t at) {
    std::string b = good;
    b[at] = static_cast<char>(b[at] ^ 0x40);
    return b;
  };
  cases.push_back({"flip_in_chunk_50", flipped(first + 50 * sealed + 1000)});
  cases.push_back({"flip_in_the_last_tag", flipped(good.size() - 1)});
  // A sealed chunk begins with its encrypted tag byte, the one that says whether the chunk is the
  // final one.
  cases.push_back({"flip_in_the_final_chunks_tag_byte", flipped(first + (chunks - 1) * sealed)});
  // The cut falls between chunks, so all 48 that remain would open. Only the lack of a final tag
  // tells that the archive is incomplete.
  cases.push_back({"cut_after_whole_chunks", good.substr(0, first + 48 * sealed)});
  cases.push_back({"cut_inside_chunk_57", good.substr(0, first + 57 * sealed + 333)});
  cases.push_back({"final_chunk_dropped", good.substr(0, first + (chunks - 1) * sealed)});
  {
    std::string b = good;  // chunks 40 and 41 swapped
    // Both chunks stay whole and the file keeps its length. The refusal rests on the stream's
    // state, which ties each chunk to its place.
    std::swap_ranges(b.begin() + static_cast<long>(first + 40 * sealed),
                     b.begin() + static_cast<long>(first + 41 * sealed),
                     b.begin() + static_cast<long>(first + 41 * sealed));
    cases.push_back({"two_chunks_swapped", b});
  }
  {
    std::string b = good;  // chunk 30 twice, chunk 31 gone
    // The copy lies over chunk 31, so the length does not change and only the order is wrong.
    std::copy_n(good.begin() + static_cast<long>(first + 30 * sealed), sealed,
                b.begin() + static_cast<long>(first + 31 * sealed));
    cases.push_back({"a_chunk_repeated", b});
  }
  // Everything up to the final chunk is good here; the reader must also insist that the file ends
  // there.
  cases.push_back({"a_whole_chunk_appended", good + good.substr(first + 10 * sealed, sealed)});
  for (const Case& c : cases) {
    WriteFile(archive, c.bytes);
    ExpectRefusedLeavingNothing(
        elsewhere.path(), Restore(*Env::Default(), elsewhere.file("back"), kPassphrase, GetParam().start),
        err::kArchiveNotOpened, c.label);
  }
}

// Every file operation of a large archive and of its restore failed in turn:
// the failure is what the call returns, and nothing stays behind, whichever
// thread met it. Only a failed sync of the folder after the final rename
// leaves the whole result, which the callers report.
TEST_P(LargeArchive, EveryFileOperationFailedInTurnLeavesNothing) {
  MakeInstallation(2, kLargeDiary);
  const std::string into = elsewhere.file("back");
  for (const bool restoring : {false, true}) {
    if (restoring) {
      // Written through the default Env, so the operations counted and failed in this pass are
      // those of the restore alone.
      ASSERT_TRUE(Archive(*Env::Default()).ok());
    }
    // Nothing in the archive pass, the archive alone in the restore pass. Every failure must bring
    // the folder back to this.
    const std::vector<std::string> before = Names(elsewhere.path());
    int operations = 0;
    {
      // A first run lets every operation through and counts them, which tells the loop below how
      // far to go.
      FaultEnv counting;
      counting.SetOperationHook([&](const FaultEnv::Operation&, size_t*) {
        ++operations;
        return Status::Ok();
      });
      ASSERT_TRUE((restoring ? Restore(counting, into, kPassphrase, GetParam().start)
                             : Archive(counting, 0, GetParam().start))
                      .ok());
    }
    ASSERT_GT(operations, 40);
    ClearRestored(into);
    for (int k = 1; k <= operations; ++k) {
      // The counting run leaves an archive behind, a failed round does not, so the result of the
      // removal is not held against the test.
      if (!restoring) LeftoverMayStay(Env::Default()->RemoveFile(archive));
      FaultEnv env;
      int seen = 0;
      FaultEnv::Operation::Kind failed_kind{};
      env.SetOperationHook([&](const FaultEnv::Operation& op, size_t*) {
        // Only the k-th operation fails. Those after it succeed, so the clean-up can do its work,
        // and the status must still be the first failure and not the outcome of the clean-up.
        if (++seen != k) return Status::Ok();
        failed_kind = op.kind;
        return Status::Error(err::kDeviceIO, "failed on purpose");
      });
      const Status st =
          restoring ? Restore(env, into, kPassphrase, GetParam().start) : Archive(env, 0, GetParam().start);
      EXPECT_EQ(st.code(), err::kDeviceIO) << (restoring ? "restore" : "archive") << " operation " << k;
      // Both conditions are needed: a folder sync that fails earlier, or a last operation of
      // another kind, must leave nothing like the rest.
      if (k == operations && failed_kind == FaultEnv::Operation::kSyncDirectory) {
        // The folder's sync after the rename: the result stands whole.
        if (!restoring) {
          // An archive proves itself whole by being restored; in the restore pass the folder to
          // compare already stands.
          EXPECT_TRUE(Restore(*Env::Default(), into).ok());
        }
        ExpectSameInstallation(into);
        ClearRestored(into);
        continue;
      }
      EXPECT_EQ(Names(elsewhere.path()), before) << (restoring ? "restore" : "archive") << " operation " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Threads, LargeArchive, ::testing::ValuesIn(kThreadChoices), test::RowName());

// The fault sweeps and the crash campaign fail or stop the k-th file
// operation and compare runs: the file thread must meet the operations in
// one fixed order, the very order of a run without it.
TEST_F(ArchiveTest, WithOrWithoutTheFileThreadTheFileOperationsComeInOneOrder) {
  MakeInstallation(2, kLargeDiary);
  struct Seen {
    FaultEnv::Operation::Kind kind;
    int file;
    uint64_t offset;
    // Only the number of bytes is kept, not the bytes: the stream's opening is random, so two
    // archives of the same diaries differ while their operations must not.
    size_t bytes;
    bool operator==(const Seen&) const = default;
  };
  auto log_of = [&](bool restoring, const ArchiveStartThread& start) {
    std::vector<Seen> log;
    FaultEnv env;
    env.SetOperationHook([&](const FaultEnv::Operation& op, size_t*) {
      log.push_back({op.kind, op.file, op.offset, op.data.size()});
      return Status::Ok();
    });
    const std::string into = elsewhere.file("back");
    // An expectation, since ASSERT needs a function that returns void and this lambda returns the
    // log.
    EXPECT_TRUE((restoring ? Restore(env, into, kPassphrase, start) : Archive(env, 0, start)).ok());
    // Cleared through the default Env, outside the log, so that every restore starts with no
    // folder there.
    if (restoring) ClearRestored(into);
    return log;
  };
  int started = 0;
  // Starts a real thread and counts it. Without the count, the comparison with kNoThread could
  // pass because no thread was ever used.
  const ArchiveStartThread counted = [&](std::function<void()> run) {
    ++started;
    return std::thread(std::move(run));
  };
  const std::vector<Seen> threaded = log_of(false, counted);
  EXPECT_EQ(started, 1);
  ASSERT_GT(threaded.size(), 40u);
  // Repeated, because an order that hung on the scheduling of the threads could match once by
  // luck. From the second run on, an archive already stands under the name, and replacing it must
  // take the same operations as making it.
  for (int run = 0; run < 3; ++run) EXPECT_EQ(log_of(false, counted), threaded) << run;
  EXPECT_EQ(log_of(false, kNoThread), threaded);
  // Reads the archive that the last writing run above left in place.
  const std::vector<Seen> restored = log_of(true, counted);
  ASSERT_GT(restored.size(), 40u);
  for (int run = 0; run < 3; ++run) EXPECT_EQ(log_of(true, counted), restored) << run;
  EXPECT_EQ(log_of(true, kNoThread), restored);
}

}  // namespace
}  // namespace qb
