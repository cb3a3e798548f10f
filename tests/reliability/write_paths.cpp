#include "write_paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include <sodium.h>

#include "data/archive.h"
#include "data/backup_archive.h"
#include "data/bookmarks.h"
#include "data/diary_admin.h"
#include "data/diary_header.h"
#include "data/draft_file.h"
#include "data/failure.h"
#include "data/header_font.h"
#include "data/key_disk.h"
#include "data/merge.h"
#include "data/messages.h"
#include "data/new_diary.h"
#include "data/password.h"
#include "data/reconfigure.h"
#include "data/registry.h"
#include "data/replacement.h"
#include "data/transfer_file.h"
#include "platform/drives.h"

namespace qb::test {

// ---- Installation ----

Installation::Installation(const std::string& dir) {
  if (dir.empty()) {
    std::string pattern = "/dev/shm/quillbook-sweep-XXXXXX";
    if (Env::Default()->DirectoryExists("/dev/shm") && ::mkdtemp(pattern.data()) != nullptr)
      scratch_ = pattern;
  }
  if (!dir.empty()) s.AppPath = dir + "/";
  if (!scratch_.empty()) s.AppPath = scratch_ + "/";
  messages.setLenient(true);
  clock.SetToday(Mar(2));
}

Installation::~Installation() {
  if (scratch_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(scratch_, ec);
}

void Installation::Reload() {
  const std::string app = s.AppPath;
  s = OpenDiaryState{};
  s.AppPath = app;
  // A missing registry stays missing here: making one is an operation of
  // its own (a row of the table), not part of looking.
  if (env.FileExists(s.RegistryPath())) AlreadyShown(Report(ReadRegistry(s, svc)).status);
  messages = ScriptedMessages{};
  messages.setLenient(true);
}

bool Installation::OpenCurrentDiary() {
  if (s.CurrentDiary < 1) return false;
  s.RecordNumber = 0;
  s.BookmarkCount = 0;
  return Report(ReadCurrentEntry(s, svc)).ok();
}

void Installation::AddDiary(int row, const std::string& file, const std::string& password,
                            const std::vector<std::string>& texts) {
  s.Row(row) = RegistryRow{file, "Owner of " + file, password, kDefaultWords};
  s.DiaryCount = std::max(s.DiaryCount, row);
  s.CurrentDiary = row;
  DiaryWithEntries(texts);
}

bool Installation::SaveRegistry() {
  return Report(WriteRegistry(s, svc)).ok();
}

Installation::Outcome Installation::Done(bool ok) {
  return Outcome{ok, Status::Ok(), messages.shown()};
}

Installation::Outcome Installation::Done(const Status& st) {
  return Outcome{st.ok(), st, messages.shown()};
}

namespace {

// ---- Installations the rows start from ----

constexpr char kDiary[] = "TESTDIAR.QBJ";
constexpr char kOther[] = "OTHER.QBJ";
constexpr char kNewDiary[] = "NEWDIARY.QBJ";

// Two diaries, the first with a password and entries on March 1st and 2nd,
// the second with one entry; the first is the current diary and today is
// March 2nd, so its last entry is today's.
void SetUpTwoDiaries(Installation& in) {
  in.AddDiary(2, kOther, "", {"the other diary"});
  in.AddDiary(1, kDiary, "SECRET", {"first day", "second day"});
  ASSERT_TRUE(in.SaveRegistry());
}

// The first diary with entries on March 1st to 3rd, and today is the 4th.
// Its new record crosses a page boundary, so it needs room on the disk.
void SetUpNextDay(Installation& in) {
  in.AddDiary(2, kOther, "", {"the other diary"});
  in.AddDiary(1, kDiary, "SECRET", {"first day", "second day", "third day"});
  ASSERT_TRUE(in.SaveRegistry());
  in.clock.SetToday(Mar(4));
}

// Back-ups made at an earlier exit, and a new entry since.
void SetUpOlderBackUps(Installation& in) {
  SetUpTwoDiaries(in);
  for (const char* name : {kDiary, kOther}) {
    const std::string stem = std::string(name).substr(0, std::string(name).size() - 4);
    ASSERT_TRUE(CopyFileAtomically(in.env, in.file(name), in.file(stem + ".bak")).ok());
  }
  in.clock.SetToday(Mar(3));
  in.s.CurrentDiary = 1;
  in.s.RecordNumber = 0;
  ASSERT_TRUE(in.Report(ReadCurrentEntry(in.s, in.svc)).ok());
  ASSERT_TRUE(in.RecordText("third day"));
}

// The second diary was removed from the registry; its file stayed.
void SetUpRemovedDiary(Installation& in) {
  SetUpTwoDiaries(in);
  in.s.DiaryCount = 1;
  in.s.Row(2) = RegistryRow{};
  ASSERT_TRUE(in.SaveRegistry());
}

// A drive folder "A" inside the installation that holds an older key disk
// and a file of the user's, which making a key disk erases.
void SetUpDriveWithOldKeyDisk(Installation& in) {
  SetUpTwoDiaries(in);
  ASSERT_TRUE(::mkdir(in.file("A").c_str(), 0700) == 0 || errno == EEXIST);
  ScrambleKeyValues other_key{};
  other_key.fill(4);
  std::string old_key_disk;
  const Result<std::string> encoded = EncodeKeyDisk(other_key);
  ASSERT_TRUE(encoded.ok());
  old_key_disk = *encoded;
  ASSERT_TRUE(WriteFileAtomically(in.env, in.file("A/GenInfo.qbg"), old_key_disk).ok());
  ASSERT_TRUE(WriteFileAtomically(in.env, in.file("A/LETTER.TXT"), "Dear Sam,\r\n").ok());
}

// Today's entry being typed, not yet recorded, and the draft an earlier
// pause of the typing left.
void SetUpOlderDraft(Installation& in) {
  SetUpTwoDiaries(in);
  ASSERT_TRUE(
      WriteDraft(in.env, in.file("TESTDIAR.drf"), in.s.ScrambleKey, Draft{"03-02-1996", "second d"}).ok());
}

// A draft of March 3rd, a day without an entry after the last one, left by a
// crash; today is the 4th.
void SetUpDraftOfAMissedDay(Installation& in) {
  SetUpTwoDiaries(in);
  ASSERT_TRUE(WriteDraft(in.env, in.file("TESTDIAR.drf"), in.s.ScrambleKey,
                         Draft{"03-03-1996", "third day, unrecorded"})
                  .ok());
  in.clock.SetToday(Mar(4));
}

// A transfer file in the clear, as export writes it: record 1 the count and
// the record length, then one full record per entry.
std::string TransferBytes(const std::vector<std::string>& entries, int record_length) {
  std::string bytes;
  record::AppendFull(bytes, TransferHeaderText(static_cast<int>(entries.size()), record_length),
                     record_length);
  for (const std::string& e : entries) record::AppendFull(bytes, e, record_length);
  return bytes;
}

// A drive folder "A" holding the transfer file of an earlier export and a
// file of the user's; the export's prompt has the user agree to erase them.
void SetUpDriveWithOldExport(Installation& in) {
  SetUpTwoDiaries(in);
  ASSERT_TRUE(::mkdir(in.file("A").c_str(), 0700) == 0 || errno == EEXIST);
  ASSERT_TRUE(WriteFileAtomically(in.env, in.file("A/TempFile.mrg"),
                                  TransferBytes({"02-20-1996an older export"}, RecordLength(kDefaultWords)))
                  .ok());
  ASSERT_TRUE(WriteFileAtomically(in.env, in.file("A/LETTER.TXT"), "Dear Sam,\r\n").ok());
}

// A drive folder "A" with entries exported from another diary: a day before
// the diary's first, a day it has (the text added after an empty line) and
// one whose text it holds already.
void SetUpDriveWithTransfer(Installation& in) {
  SetUpTwoDiaries(in);
  ASSERT_TRUE(::mkdir(in.file("A").c_str(), 0700) == 0 || errno == EEXIST);
  ASSERT_TRUE(WriteFileAtomically(in.env, in.file("A/TempFile.mrg"),
                                  TransferBytes({"02-28-1996the day before", "03-01-1996imported words",
                                                 "03-02-1996SECOND DAY"},
                                                RecordLength(kDefaultWords)))
                  .ok());
}

// A drive folder "A" with two entries of days after the diary's last, as an
// export of another diary made later leaves them; today is the 10th.
void SetUpDriveWithNewerTransfer(Installation& in) {
  SetUpTwoDiaries(in);
  ASSERT_TRUE(::mkdir(in.file("A").c_str(), 0700) == 0 || errno == EEXIST);
  ASSERT_TRUE(WriteFileAtomically(in.env, in.file("A/TempFile.mrg"),
                                  TransferBytes({"03-05-1996a later day", "03-08-1996and another"},
                                                RecordLength(kDefaultWords)))
                  .ok());
  in.clock.SetToday(Mar(10));
}

// ---- What the operations show ----

bool IsRegistry(const Fault& f) {
  return f.path == kRegistryName;
}

Reports EntryReports(const Fault& f) {
  return {{f.code == err::kDiskFull ? data::msg::EntryDiskFull() : data::msg::DataFileFailure(f.code)}};
}

Reports DataFileReports(const Fault& f) {
  return {{data::msg::DataFileFailure(f.code)}};
}

Reports RegistryWriteReports(const Fault& f) {
  return {{data::msg::RegistryNotWritable(f.code)}};
}

// ---- The operations ----

// The main window's Record of an edit of today's entry.
Installation::Outcome RecordEntry(Installation& in, const std::string& text) {
  if (!in.OpenCurrentDiary()) return in.Done(false);
  return in.Done(in.RecordText(text));
}

// The header rewrite of a name or password change, reported as its caller does.
Installation::Outcome RewriteHeader(Installation& in) {
  if (!in.OpenCurrentDiary()) return in.Done(false);
  const RegistryRow& row = in.s.Row(in.s.CurrentDiary);
  std::unique_ptr<DiaryFile> file;
  Status st = DiaryFile::Open(in.env, in.s.DiaryPath(in.s.CurrentDiary), RecordLength(row.WordsSetting),
                              OpenMode::kReadWrite, &file);
  if (st.ok()) st = UpdateHeader(in.s, in.svc, *file);
  file.reset();
  if (!st.ok()) in.ReportDataFileFailure(st.code());
  return in.Done(st.ok());
}

// The font command: the header's font fields, reported as the main window does.
Installation::Outcome ChangeFont(Installation& in) {
  EditorFont font;
  font.Name = "Courier New";
  font.Size = "12";
  font.Bold = true;
  font.Colour = 255;
  const Status st = WriteHeaderFont(in.s, font, in.svc);
  if (!st.ok()) in.ReportDataFileFailure(st.code());
  return in.Done(st.ok());
}

// The archive's salt, nonces and keys come from libsodium's random source.
// Here it is a counter run through a hash, started again by every run, so
// the sweeps can compare each run's archive with the clean run's bytes.
uint64_t g_random_counter = 0;
void SweepRandomBytes(void* buf, size_t size) {
  auto* out = static_cast<unsigned char*>(buf);
  while (size > 0) {
    unsigned char block[crypto_generichash_BYTES];
    const uint64_t n = g_random_counter++;
    crypto_generichash(block, sizeof block, reinterpret_cast<const unsigned char*>(&n), sizeof n, nullptr, 0);
    const size_t take = std::min(size, sizeof block);
    std::copy(block, block + take, out);
    out += take;
    size -= take;
  }
}
uint32_t SweepRandom() {
  uint32_t v = 0;
  SweepRandomBytes(&v, sizeof v);
  return v;
}
const char* SweepRandomName() {
  return "sweep";
}
randombytes_implementation g_sweep_random = {SweepRandomName, SweepRandom,      nullptr,
                                             nullptr,         SweepRandomBytes, nullptr};
// Before libsodium is first made ready, which nothing does before main.
const bool g_sweep_random_set = randombytes_set_implementation(&g_sweep_random) == 0;

constexpr char kSweepPassphrase[] = "sweep passphrase";
constexpr char kArchiveName[] = "diaries.qba";
constexpr char kRestored[] = "restored";

Installation::Outcome ArchiveInstallation(Installation& in) {
  // Making libsodium ready draws random bytes once; that comes first, so
  // every run draws the same ones after it.
  if (!g_sweep_random_set || sodium_init() < 0) return in.Done(Status::Error(err::kDeviceIO, "no libsodium"));
  g_random_counter = 0;
  std::vector<ArchiveMember> members;
  const Result<std::vector<ArchiveMember>> listed = InstallationMembers(in.env, in.s, 0);
  Status st = listed.status();
  if (listed.ok()) members = *listed;
  ArchiveOpening opening;
  if (st.ok()) st = PassphraseOpening(kSweepPassphrase, QuickestArchiveKdfCost(), &opening);
  if (st.ok()) st = WriteArchive(in.env, in.file(kArchiveName), opening, members, 0);
  return in.Done(st);
}

// Two diaries and an archive of them beside them, made with the same
// random bytes every time.
void SetUpArchive(Installation& in) {
  SetUpTwoDiaries(in);
  ASSERT_TRUE(g_sweep_random_set && sodium_init() >= 0);
  g_random_counter = 0;
  std::vector<ArchiveMember> members;
  const Result<std::vector<ArchiveMember>> listed = InstallationMembers(in.env, in.s, 0);
  ASSERT_TRUE(listed.ok());
  members = *listed;
  ArchiveOpening opening;
  ASSERT_TRUE(PassphraseOpening(kSweepPassphrase, QuickestArchiveKdfCost(), &opening).ok());
  ASSERT_TRUE(WriteArchive(in.env, in.file(kArchiveName), opening, members, 0).ok());
}

constexpr char kBackUps[] = "backups";

// The back-up key as Settings keeps it, made with the same random bytes
// every time (from a stretch of the counter of its own).
BackUpKey SweepBackUpKey() {
  g_random_counter = uint64_t{1} << 32;
  BackUpKey key;
  EXPECT_TRUE(MakeBackUpKey(kSweepPassphrase, QuickestArchiveKdfCost(), &key).ok());
  return key;
}

DateTime EveningOf(int day) {
  return DateTime{Date{1996, 3, day}, 20, 0, 0};
}

constexpr char kStoppedBackUp[] = "backups/.Quillbook-1996-03-02-210000.qba.tmp-00000000000000aa";

// The back-up folder of Settings, keeping two: the back-ups of the exits of
// March 1st and 2nd, the temporary file of one stopped later on the 2nd, and
// files of the user's there, one under our kind of name but no archive.
void SetUpBackUpFolder(Installation& in) {
  SetUpTwoDiaries(in);
  ASSERT_TRUE(g_sweep_random_set && sodium_init() >= 0);
  ASSERT_TRUE(in.env.CreateDirectory(in.file(kBackUps)).ok());
  const BackUpKey key = SweepBackUpKey();
  for (int day : {1, 2}) {
    g_random_counter = static_cast<uint64_t>(day) << 16;
    std::string written;
    ASSERT_TRUE(
        WriteBackUpArchive(in.env, in.s, key, in.file(kBackUps), 2, EveningOf(day), 0, &written).ok());
  }
  ASSERT_TRUE(WriteFileAtomically(in.env, in.file("backups/Quillbook-1996-02-01-200000.qba"), "mine").ok());
  // What the exit of March 2nd left when it was killed during a second back-up.
  ASSERT_TRUE(
      WriteFileAtomically(in.env, in.file(kStoppedBackUp), std::string(kArchiveMagic) + "cut short").ok());
  ASSERT_TRUE(WriteFileAtomically(in.env, in.file("backups/notes.txt"), "Dear Sam,\r\n").ok());
}

// The exit's encrypted back-up on March 3rd, sealed to the key without a
// passphrase; then the oldest of ours beyond the two kept goes.
Installation::Outcome BackUpArchiveAtExit(Installation& in) {
  if (!g_sweep_random_set || sodium_init() < 0) return in.Done(Status::Error(err::kDeviceIO, "no libsodium"));
  const BackUpKey key = SweepBackUpKey();
  g_random_counter = 0;
  std::string written;
  return in.Done(WriteBackUpArchive(in.env, in.s, key, in.file(kBackUps), 2, EveningOf(3), 0, &written));
}

// The restore window's OK, and quillbook-tool restore: the archive opened,
// the target asked for, the passphrase, then the restore into a new folder
// "restored" in the installation, so the sweeps see all it does.
Installation::Outcome RestoreInstallation(Installation& in) {
  if (!g_sweep_random_set || sodium_init() < 0) return in.Done(Status::Error(err::kDeviceIO, "no libsodium"));
  // The hidden folder's name is drawn from the random source.
  g_random_counter = 0;
  const std::string into = in.file(kRestored);
  // Restored by an attempt whose last step, the parent folder's sync, was
  // reported failed: the files are there under their names, and the target
  // is refused as not empty, as a user would see it.
  std::vector<std::string> there;
  if (in.env.DirectoryExists(into) && in.env.ListDirectory(into, &there).ok() && !there.empty())
    return in.Done(true);
  ArchiveReader reader(in.env);
  Status st = reader.Open(in.file(kArchiveName));
  if (st.ok()) st = CheckRestoreTarget(in.env, into);
  if (st.ok()) st = reader.Unlock(kSweepPassphrase);
  if (st.ok()) st = RestoreArchive(in.env, reader, into);
  return in.Done(st);
}

// The exit's back-up: every diary copied beside itself as .bak; a full disk
// ends the copying at once, another failure leaves the others to be copied.
Installation::Outcome BackUpDiaries(Installation& in) {
  Status first;
  for (int r = 1; r <= in.s.DiaryCount; ++r) {
    const std::string& name = in.s.Row(r).DiaryFileName;
    const std::string stem = name.substr(0, name.size() - 4);
    Status st = CopyFileAtomically(in.env, in.s.AppPath + name, in.s.AppPath + stem + ".bak");
    if (st.is(err::kDiskFull)) return in.Done(st);
    if (!st.ok() && first.ok()) first = st;
  }
  return in.Done(first);
}

// The wizard's Create New: it refuses a name whose file exists or that a row
// names, then creates the diary.
Installation::Outcome CreateDiary(Installation& in) {
  OpenDiaryState& s = in.s;
  // Made by an attempt whose registry rewrite failed only at its directory
  // sync: the registry names it already, and the user opens it.
  for (int r = 1; r <= s.DiaryCount; ++r) {
    if (s.Row(r).DiaryFileName != kNewDiary) continue;
    s.CurrentDiary = r;
    return in.Done(in.OpenCurrentDiary());
  }
  if (in.env.FileExists(in.file(kNewDiary))) return in.Done(false);
  return in.Done(
      in.Report(CreateNewDiary(s, in.svc, RegistryRow{kNewDiary, "New Owner", "NEWPASS", 300})).ok());
}

// Reinstate: the removed diary's row again, the registry written, the diary read.
Installation::Outcome ReinstateDiary(Installation& in) {
  OpenDiaryState& s = in.s;
  if (!in.env.FileExists(in.file(kOther))) return in.Done(false);
  // Registered by an attempt whose reading failed: the wizard refuses a
  // second row for the file, and the user opens the diary instead.
  for (int r = 1; r <= s.DiaryCount; ++r) {
    if (s.Row(r).DiaryFileName != kOther) continue;
    s.CurrentDiary = r;
    return in.Done(in.OpenCurrentDiary());
  }
  s.DiaryCount += 1;
  s.CurrentDiary = s.DiaryCount;
  s.Row(s.DiaryCount) = RegistryRow{kOther, "Sam Again", "", kDefaultWords};
  s.EntryCount = 1;
  s.RecordNumber = 0;
  s.BookmarkCount = 0;
  const bool registered = in.Report(WriteRegistry(s, in.svc)).ok();
  const bool read = in.Report(ReadCurrentEntry(s, in.svc)).ok();
  return in.Done(registered && read);
}

constexpr char kNewOwner[] = "Jo Renamed";
constexpr char kNewPassword[] = "NEWPASS";

// The name/password change window's Change, once its checks have passed: the
// open diary's header and registry row, the diary file's failure reported
// once the window is closed.
Installation::Outcome ChangeNameAndPassword(Installation& in) {
  if (!in.OpenCurrentDiary()) return in.Done(false);
  const RegistryRow& row = in.s.Row(in.s.CurrentDiary);
  const std::string code = PasswordCode(kNewPassword);
  // Done by an attempt that was reported failed: the window says nothing
  // has changed, and the diary opens with the new password.
  if (row.OwnerName == kNewOwner && row.PasswordCode == code) return in.Done(true);
  const OwnerChange change = in.Report(ChangeOwnerAndPassword(in.s, in.svc, kNewOwner, code));
  if (!change.diary_failure.ok()) in.ReportDataFileFailure(change.diary_failure.code());
  return in.Done(change.changed);
}

// The removal window's Remove of the open diary, once it is confirmed.
Installation::Outcome RemoveDiary(Installation& in) {
  OpenDiaryState& s = in.s;
  // Removed by an attempt that was reported failed: nothing is left to remove.
  bool listed = false;
  for (int r = 1; r <= s.DiaryCount; ++r) listed = listed || s.Row(r).DiaryFileName == kDiary;
  if (!listed) return in.Done(true);
  if (!in.OpenCurrentDiary()) return in.Done(false);
  return in.Done(in.Report(RemoveCurrentDiaryRow(s, in.svc)).ok());
}

// The settings window's OK: the registry written with the new values, the
// old ones back in memory when it cannot be.
Installation::Outcome ChangeSettings(Installation& in) {
  OpenDiaryState& s = in.s;
  const int verify_before = s.VerifyDateAtStartup, gauge_before = s.GaugeThresholdWords;
  s.VerifyDateAtStartup = 1;
  s.BackupOnExit = 1;
  s.GaugeThresholdWords = 250;
  if (in.Report(WriteRegistry(s, in.svc)).ok()) return in.Done(true);
  s.VerifyDateAtStartup = verify_before;
  s.GaugeThresholdWords = gauge_before;
  return in.Done(false);
}

// The key-disk window's Make Disk on drive A, its Status handed to the window.
Installation::Outcome MakeKeyDiskOnA(Installation& in) {
  const Drives drives(in.file("A"), "", in.path());
  return in.Done(MakeKeyDisk(in.env, drives, 'A', in.s.ScrambleKey));
}

// The bookmark window's Create on today's entry: the table written into the
// header, a failure reported once the window is gone.
Installation::Outcome CreateBookmark(Installation& in) {
  OpenDiaryState& s = in.s;
  if (!in.OpenCurrentDiary()) return in.Done(false);
  // Made by an attempt that was reported failed: the window refuses the name
  // again, and the bookmark is there to go to.
  if (BookmarkNamed(s, "Spring") > 0) return in.Done(true);
  if (!AddBookmark(s, "Spring", s.RecordNumber).ok()) return in.Done(false);
  const Status st = WriteBookmarks(s, in.svc);
  if (!st.ok()) in.ReportDataFileFailure(st.code());
  return in.Done(st.ok());
}

// A pause in the typing of today's entry: the unrecorded text kept as the
// diary's draft. Its failure is handed back and never shown, so the typing
// is not interrupted; recording reports its own.
Installation::Outcome KeepDraft(Installation& in) {
  OpenDiaryState& s = in.s;
  if (!in.OpenCurrentDiary()) return in.Done(false);
  const Draft d{s.EntryDate, "second day, and the evening after it"};
  return in.Done(WriteDraft(in.env, DraftPath(s, s.CurrentDiary), s.ScrambleKey, d));
}

// The opening's Yes to a draft of an earlier day: the entry stored on its
// day first, the draft removed only once the entry is in the diary. A draft
// that cannot be read or removed is not reported; it is offered again, or
// dropped quietly once its text is stored.
Installation::Outcome StoreDraftOnItsDay(Installation& in) {
  OpenDiaryState& s = in.s;
  if (!in.OpenCurrentDiary()) return in.Done(false);
  const std::string path = DraftPath(s, s.CurrentDiary);
  // Stored and removed by an attempt that was reported failed.
  if (!in.env.FileExists(path)) return in.Done(true);
  const Result<Draft> read = ReadDraft(in.env, path, s.ScrambleKey);
  if (!read.ok()) return in.Done(read.status());
  const Draft& d = *read;
  // The last entry's text is read only when the draft is of its day; a
  // failure to read it counts as no text, as the opening does.
  const auto last_day = ParseDiaryDate(s.LastEntryDate);
  std::string last;
  if (s.EntryCount > 0 && last_day && ParseDiaryDate(d.date) == last_day) {
    std::unique_ptr<DiaryFile> file;
    if (DiaryFile::Open(in.env, s.DiaryPath(s.CurrentDiary), RecordLength(s.Row(s.CurrentDiary).WordsSetting),
                        OpenMode::kReadOnly, &file)
            .ok() &&
        ReadRecordContent(s, *file, s.EntryCount + 1, &last).ok() && last.size() > 10)
      last = last.substr(10);
    else
      last.clear();
  }
  switch (DecideDraftFate(d, in.clock.Today(), s.EntryCount, s.LastEntryDate, s.EntryText, last)) {
    case DraftFate::kAlreadyStored:
      return in.Done(RemoveDraft(in.env, path));
    case DraftFate::kEarlierDay:
      break;
    default:
      return in.Done(false);
  }
  s.EntryDate = d.date;
  s.EntryText = TrimSpaces(d.text);
  s.EntryCount += 1;
  s.RecordNumber = s.EntryCount + 1;
  if (!in.Report(WriteCurrentEntry(s, in.svc)).ok()) {
    if (s.CurrentDiary > 0) {
      s.RecordNumber = 0;
      (void)in.Report(ReadCurrentEntry(s, in.svc));
    }
    return in.Done(false);
  }
  return in.Done(RemoveDraft(in.env, path));
}

// The transfer windows are opened on a diary that is open already: it was
// read before the command, and is no part of what they write.
bool OpenedBeforeTheWindow(Installation& in) {
  Services svc = in.svc;
  svc.env = Env::Default();
  in.s.RecordNumber = 0;
  in.s.BookmarkCount = 0;
  return in.s.CurrentDiary >= 1 && in.Report(ReadCurrentEntry(in.s, svc)).ok();
}

Drives DriveAInside(const Installation& in) {
  return Drives(in.file("A"), "", in.path());
}

// The export window's OK once its prompt is answered: the drive emptied, the
// open diary's entries of March 1st and 2nd written to the transfer file.
// Its Status goes to the window, which shows it.
Installation::Outcome ExportToA(Installation& in) {
  OpenDiaryState& s = in.s;
  if (!OpenedBeforeTheWindow(in)) return in.Done(false);
  const Result<ExportOutcome> exported =
      ExportToDrive(in.env, DriveAInside(in), 'A', OpenDiarySource(s), Mar(1), Mar(2));
  if (exported.ok() && exported->exported != 2) return in.Done(false);
  return in.Done(exported.status());
}

// The import window's OK and its answer to the room needed: the transfer
// header read, the merge built as Merge.mrg and put in place of the diary;
// then, as the window closes, the diary opened again. The merge's Status
// goes to the window; the opening shows its own failure.
Installation::Outcome ImportFromA(Installation& in) {
  OpenDiaryState& s = in.s;
  if (!OpenedBeforeTheWindow(in)) return in.Done(false);
  std::string transfer;
  TransferHeader header;
  uint64_t diary_size = 0;
  Status st = DriveAInside(in).PathOf('A', std::string(kTransferFileName), &transfer);
  if (st.ok()) {
    Result<TransferHeader> read_header = ReadTransferHeader(in.env, transfer);
    if (read_header.ok()) header = *read_header;
    st = read_header.status();
  }
  if (st.ok()) st = in.env.FileSize(s.DiaryPath(s.CurrentDiary), &diary_size);
  MergeOutcome outcome;
  if (st.ok())
    st = MergeTransfer(in.env, OpenDiarySource(s), transfer, header, s.AppPath + std::string(kMergeFileName),
                       &outcome);
  if (!st.ok()) {
    // The window reads the diary again: a merge that failed only at its
    // directory sync is in place.
    s.RecordNumber = 0;
    (void)in.Report(ReadCurrentEntry(s, in.svc));
    return in.Done(st);
  }
  // The window closes the diary while it shows its last words.
  const int row = s.CurrentDiary;
  s.CurrentDiary = 0;
  s.EntryCount = 0;
  s.EntryText.clear();
  s.CurrentDiary = row;
  s.RecordNumber = 0;
  return in.Done(in.Report(ReadCurrentEntry(s, in.svc)).ok());
}

// The import window's OK for entries all newer than the diary's last: they
// are written after its counted records, synced, then counted by its header.
// The opening that follows is the Import row's; here only the writing is.
Installation::Outcome ImportNewerFromA(Installation& in) {
  OpenDiaryState& s = in.s;
  if (!OpenedBeforeTheWindow(in)) return in.Done(false);
  std::string transfer;
  TransferHeader header;
  Status st = DriveAInside(in).PathOf('A', std::string(kTransferFileName), &transfer);
  if (st.ok()) {
    Result<TransferHeader> read_header = ReadTransferHeader(in.env, transfer);
    if (read_header.ok()) header = *read_header;
    st = read_header.status();
  }
  MergeOutcome outcome;
  if (st.ok())
    st = MergeTransfer(in.env, OpenDiarySource(s), transfer, header, s.AppPath + std::string(kMergeFileName),
                       &outcome);
  if (st.ok() && outcome.entries != 4) return in.Done(false);
  return in.Done(st);
}

constexpr int kReconfiguredWords = 300;

// The reconfigure windows: the diary measured as the first one opens, its
// file size asked for the room needed, then the rewrite with the new words
// setting, the registry and the header. A failed rewrite is shown by the
// second window: a full disk with its own box, any other as a data-file
// failure; the registry's and the header's failures show their own.
Installation::Outcome Reconfigure(Installation& in) {
  OpenDiaryState& s = in.s;
  if (!OpenedBeforeTheWindow(in)) return in.Done(false);
  // Reconfigured by an attempt that was reported failed.
  if (s.Row(s.CurrentDiary).WordsSetting == kReconfiguredWords) return in.Done(true);
  const Result<int> longest = MeasureLongestRecord(in.env, OpenDiarySource(s));
  if (!longest.ok()) {
    in.ReportDataFileFailure(longest.code());
    return in.Done(false);
  }
  uint64_t size = 0;
  if (!in.env.FileSize(s.DiaryPath(s.CurrentDiary), &size).ok()) return in.Done(false);
  const Status failure = in.Report(ReconfigureOpenDiary(s, in.svc, kReconfiguredWords));
  if (!failure.ok() && !failure.is(err::kRefused)) {
    if (failure.is(err::kDiskFull)) return in.Done(failure);
    in.ReportDataFileFailure(failure.code());
    return in.Done(false);
  }
  return in.Done(failure.ok());
}

}  // namespace

const std::vector<WritePath>& WritePaths() {
  static const std::vector<WritePath> rows = {
      {"RecordTodaysEntry",
       SetUpTwoDiaries,
       [](Installation& in) { return RecordEntry(in, "written again on the second day"); },
       EntryReports,
       {kDiary}},
      {"RecordNewDay",
       SetUpNextDay,
       [](Installation& in) { return RecordEntry(in, "fourth day"); },
       EntryReports,
       {kDiary}},
      {"RewriteHeader", SetUpTwoDiaries, RewriteHeader, DataFileReports, {kDiary}},
      {"ChangeFont", SetUpTwoDiaries, ChangeFont, DataFileReports, {kDiary}},
      {"RewriteRegistry",
       SetUpTwoDiaries,
       [](Installation& in) {
         in.s.CurrentDiary = 2;  // what the exit stores
         return in.Done(in.Report(WriteRegistry(in.s, in.svc)));
       },
       RegistryWriteReports,
       {std::string(kRegistryName)}},
      {"CreateRegistry",
       [](Installation&) {},
       [](Installation& in) {
         // Start-up's load: it makes the registry when there is none.
         const RegistryRead load = in.Report(ReadRegistry(in.s, in.svc));
         return in.Done(load == RegistryLoad::kCreated || load == RegistryLoad::kRead);
       },
       [](const Fault& f) {
         return Reports{{f.code == err::kDiskFull ? data::msg::RegistryDiskFull()
                                                  : data::msg::RegistryUnreadable(f.code)}};
       },
       {std::string(kRegistryName)}},
      {"BackUpAtExit",
       SetUpOlderBackUps,
       BackUpDiaries,
       [](const Fault& f) {
         return Reports{{}, f.code};
       },
       {"TESTDIAR.bak", "OTHER.bak"}},
      {"Archive",
       SetUpTwoDiaries,
       ArchiveInstallation,
       [](const Fault& f) {
         return Reports{{}, f.code};
       },
       {"diaries.qba"},
       "",
       true},
      {"Restore",
       SetUpArchive,
       RestoreInstallation,
       [](const Fault& f) {
         return Reports{{}, f.code};
       },
       {"restored/GenInfo.qbg", "restored/TESTDIAR.QBJ", "restored/OTHER.QBJ"},
       kRestored,
       true},
      {"BackUpArchiveAtExit",
       SetUpBackUpFolder,
       BackUpArchiveAtExit,
       [](const Fault& f) {
         return Reports{{}, f.code};
       },
       {"backups/Quillbook-1996-03-03-200000.qba", "backups/Quillbook-1996-03-01-200000.qba", kStoppedBackUp},
       "",
       false,
       true,
       true},
      {"NewDiary",
       SetUpTwoDiaries,
       CreateDiary,
       [](const Fault& f) { return IsRegistry(f) ? RegistryWriteReports(f) : EntryReports(f); },
       {kNewDiary, std::string(kRegistryName)}},
      {"Reinstate",
       SetUpRemovedDiary,
       ReinstateDiary,
       [](const Fault& f) { return IsRegistry(f) ? RegistryWriteReports(f) : DataFileReports(f); },
       {std::string(kRegistryName)}},
      {"ChangeNameAndPassword",
       SetUpTwoDiaries,
       ChangeNameAndPassword,
       [](const Fault& f) { return IsRegistry(f) ? RegistryWriteReports(f) : DataFileReports(f); },
       {kDiary, std::string(kRegistryName), "TESTDIAR.chg"}},
      {"RemoveDiary",
       SetUpTwoDiaries,
       RemoveDiary,
       // The diary is read as it opens, before the window can be used.
       [](const Fault& f) { return IsRegistry(f) ? RegistryWriteReports(f) : DataFileReports(f); },
       {std::string(kRegistryName)}},
      {"ChangeSettings", SetUpTwoDiaries, ChangeSettings, RegistryWriteReports, {std::string(kRegistryName)}},
      {"MakeKeyDisk",
       SetUpDriveWithOldKeyDisk,
       MakeKeyDiskOnA,
       [](const Fault& f) {
         return Reports{{}, f.code};
       },
       {"A/GenInfo.qbg", "A/LETTER.TXT"}},
      {"CreateBookmark", SetUpTwoDiaries, CreateBookmark, DataFileReports, {kDiary}},
      {"KeepDraft",
       SetUpOlderDraft,
       KeepDraft,
       [](const Fault& f) {
         return f.path == kDiary ? DataFileReports(f) : Reports{{}, f.code};
       },
       {"TESTDIAR.drf"}},
      {"StoreDraftOnItsDay",
       SetUpDraftOfAMissedDay,
       StoreDraftOnItsDay,
       [](const Fault& f) {
         return f.path == kDiary ? EntryReports(f) : Reports{{}, f.code};
       },
       {kDiary, "TESTDIAR.drf"}},
      {"Export",
       SetUpDriveWithOldExport,
       ExportToA,
       [](const Fault& f) {
         // A drive whose old files cannot be removed is not ready: the window
         // asks for another disk, and nothing of the diary was read yet.
         if (f.path.find("LETTER.TXT") != std::string::npos) return Reports{{}, err::kDiskNotReady};
         return Reports{{}, f.code};
       },
       {"A/TempFile.mrg", "A/LETTER.TXT"}},
      {"Import",
       SetUpDriveWithTransfer,
       ImportFromA,
       [](const Fault& f) {
         // Once the merged file is in place, what fails is the opening.
         return f.after_replacement ? DataFileReports(f) : Reports{{}, f.code};
       },
       {kDiary}},
      {"ImportNewer",
       SetUpDriveWithNewerTransfer,
       ImportNewerFromA,
       [](const Fault& f) {
         return Reports{{}, f.code};
       },
       {kDiary}},
      {"Reconfigure",
       SetUpTwoDiaries,
       Reconfigure,
       [](const Fault& f) {
         if (IsRegistry(f)) return RegistryWriteReports(f);
         if (f.path == kDiary && f.code == err::kDiskFull) return EntryReports(f);
         if (f.code == err::kDiskFull) return Reports{{}, f.code};
         return DataFileReports(f);
       },
       {kDiary, std::string(kRegistryName)}},
  };
  return rows;
}

// ---- Reading an installation back ----

namespace {

DiaryView LookAtDiary(const OpenDiaryState& registry, const RegistryRow& row) {
  DiaryView v;
  OpenDiaryState s = registry;
  const int slot = std::min(s.DiaryCount + 1, kMaxDiaries);
  int r = 0;
  for (int i = 1; i <= s.DiaryCount; ++i)
    if (s.Row(i).DiaryFileName == row.DiaryFileName) r = i;
  if (r == 0) {
    r = slot;
    s.Row(r) = row;
  }
  v.exists = Env::Default()->FileExists(s.DiaryPath(r));
  FixedClock clock;
  clock.SetToday(Mar(2));
  Services svc;
  svc.clock = &clock;
  s.CurrentDiary = r;
  s.RecordNumber = 0;
  const Status opened = ReadCurrentEntry(s, svc);
  v.opens = opened.ok();
  v.shown = data::msg::Reported(opened);
  const int words = s.Row(r).WordsSetting;
  std::unique_ptr<DiaryFile> file;
  if (!v.exists || words < kMinWords || words > kMaxWords ||
      !DiaryFile::Open(*Env::Default(), s.DiaryPath(r), RecordLength(words), OpenMode::kReadOnly, &file).ok())
    return v;
  if (!ReadRecordContent(s, *file, 1, &v.header).ok()) return v;
  const int count = DiaryHeader::Decode(v.header).EntryCount();
  for (int n = 2; n <= count + 1 && n <= kMaxEntries + 1; ++n) {
    std::string content;
    if (!ReadRecordContent(s, *file, n, &content).ok()) content = "<unreadable>";
    v.entries.push_back(content);
  }
  return v;
}

}  // namespace

InstallationView LookAt(const std::string& dir, const std::vector<RegistryRow>& also) {
  InstallationView view;
  view.state.AppPath = dir + "/";
  view.state.ScrambleKey = kTestKey;
  const std::string registry = view.state.RegistryPath();
  if (Env::Default()->FileExists(registry)) {
    view.registry = ReadFile(registry);
    Services svc;
    view.registry_reads = ReadRegistry(view.state, svc) == RegistryLoad::kRead;
  }
  for (int r = 1; r <= view.state.DiaryCount; ++r)
    view.diaries[view.state.Row(r).DiaryFileName] = LookAtDiary(view.state, view.state.Row(r));
  for (const RegistryRow& row : also)
    if (!view.diaries.count(row.DiaryFileName))
      view.diaries[row.DiaryFileName] = LookAtDiary(view.state, row);
  return view;
}

std::string Describe(const DiaryView& v) {
  std::string out = v.exists ? "" : "missing, ";
  out += v.opens ? "opens" : "does not open";
  for (const Message& m : v.shown) out += " [" + m.title + "]";
  out += "; header \"" + v.header.substr(0, 24) + "\"";
  for (const std::string& e : v.entries) out += "; \"" + e + "\"";
  return out;
}

namespace {
void CollectFiles(const std::string& dir, const std::string& prefix,
                  std::map<std::string, std::string>* files, std::set<std::string>* folders) {
  std::vector<std::string> names;
  if (!Env::Default()->ListDirectory(dir, &names).ok()) return;
  for (const std::string& n : names) {
    const std::string path = JoinPath(dir, n);
    if (Env::Default()->IsRegularFile(path)) {
      if (files) (*files)[prefix + n] = ReadFile(path);
    } else if (Env::Default()->DirectoryExists(path) && !Env::Default()->IsSymbolicLink(path)) {
      if (folders) folders->insert(prefix + n);
      CollectFiles(path, prefix + n + "/", files, folders);
    }
  }
}
}  // namespace

std::map<std::string, std::string> FilesIn(const std::string& dir) {
  std::map<std::string, std::string> files;
  CollectFiles(dir, "", &files, nullptr);
  return files;
}

std::set<std::string> FoldersIn(const std::string& dir) {
  std::set<std::string> folders;
  CollectFiles(dir, "", nullptr, &folders);
  return folders;
}

}  // namespace qb::test
