// quillbook_crash_driver DIR DRIVE_A DRIVE_B OPERATION mm-dd-yyyy [BACK-UP FOLDER]
//
// One of the program's writing operations, run through the same data-layer
// calls its windows make once their questions are answered, in a process of
// its own so the crash campaign can kill it at any moment. Every operation
// begins as the program does: the installation's lock, the registry, the
// leftovers of an earlier crash removed, the open diary read at its current
// day (which finishes a name change or a reconfigure cut short). "start" is
// only that. The date is the program's today. Exit status 0 when the
// operation succeeded, 1 when it reported a failure, 2 for a wrong command
// line or an installation that does not read, 3 when another process holds
// the installation or its lock file is in the way. "backup" is the exit's
// encrypted back-up into the back-up folder, at 20:00 of the day, keeping
// three, sealed to a key made for the run under kBackUpPassphrase.

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "data/archive_keys.h"
#include "data/backup.h"
#include "data/backup_archive.h"
#include "data/bookmarks.h"
#include "data/diary_admin.h"
#include "data/entries.h"
#include "data/leftovers.h"
#include "data/merge.h"
#include "data/password.h"
#include "data/reconfigure.h"
#include "data/registry.h"
#include "data/transfer_file.h"
#include "platform/clock.h"
#include "platform/drives.h"
#include "platform/installation_lock.h"

namespace qb {
namespace {

// Every box answered with its first button, as a user who agrees would.
// The two names and passwords the campaign changes between.
constexpr const char* kOwners[] = {"Ann Campaign", "Ann Renamed"};
constexpr const char* kPasswords[] = {"", "SECRET"};
// The two words settings reconfiguring changes between.
constexpr int kWords[] = {1000, 1010};

struct Run {
  OpenDiaryState s;
  Services svc;
  Drives drives;
  FixedClock clock;
};

bool Open(Run& r) {
  r.s.RecordNumber = 0;
  return r.s.CurrentDiary > 0 && ReadCurrentEntry(r.s, r.svc).ok();
}

// The main window's Record of today's entry: the opening resolved today as
// the record after the last (a new day, counted now) or as the last one.
bool Record(Run& r, const std::string& today) {
  OpenDiaryState& s = r.s;
  if (s.RecordNumber == s.EntryCount + 2) s.EntryCount += 1;
  s.EntryDate = today;
  s.EntryText = "Written on " + today + " by the crash campaign.\r\nA second line of the entry.";
  return WriteCurrentEntry(s, r.svc).ok();
}

// The exit: the registry, then every diary copied to its back-up.
bool Exit(Run& r) {
  r.s.BackupOnExit = 1;
  if (!WriteRegistry(r.s, r.svc).ok()) return false;
  for (int row = 1; row <= r.s.DiaryCount; ++row)
    if (!BackUpDiary(*r.svc.env, r.s, row).ok()) return false;
  return true;
}

bool Change(Run& r) {
  const RegistryRow& row = r.s.Row(r.s.CurrentDiary);
  const int next = row.OwnerName == kOwners[0] ? 1 : 0;
  return ChangeOwnerAndPassword(r.s, r.svc, kOwners[next], PasswordCode(kPasswords[next])).changed;
}

bool Bookmark(Run& r) {
  OpenDiaryState& s = r.s;
  // A full table loses its oldest mark, as the user would remove one.
  if (BookmarksInUse(s) >= kMaxBookmarks) RemoveBookmark(s, 1);
  const std::string name = "Mark " + std::to_string(s.EntryCount) + "/" + std::to_string(BookmarksInUse(s));
  if (BookmarkNamed(s, name) == 0 && !AddBookmark(s, name, s.EntryCount + 1).ok()) return false;
  return WriteBookmarks(s, r.svc).ok();
}

bool Export(Run& r) {
  return ExportToDrive(*r.svc.env, r.drives, 'A', OpenDiarySource(r.s), Date{1899, 1, 1}, Date{2099, 12, 31})
      .ok();
}

bool Import(Run& r) {
  std::string transfer;
  TransferHeader header;
  Status st = r.drives.PathOf('B', std::string(kTransferFileName), &transfer);
  if (st.ok()) {
    Result<TransferHeader> read_header = ReadTransferHeader(*r.svc.env, transfer);
    if (read_header.ok()) header = *read_header;
    st = read_header.status();
  }
  MergeOutcome outcome;
  if (st.ok())
    st = MergeTransfer(*r.svc.env, OpenDiarySource(r.s), transfer, header,
                       r.s.AppPath + std::string(kMergeFileName), &outcome);
  // The window reads the diary again whatever happened.
  const bool read = Open(r);
  return st.ok() && read;
}

constexpr const char* kBackUpPassphrase = "the campaign's back-ups";

bool BackUp(Run& r, const Date& today, const std::string& folder) {
  BackUpKey key;
  if (!MakeBackUpKey(kBackUpPassphrase, QuickestArchiveKdfCost(), &key).ok()) return false;
  std::string written;
  return WriteBackUpArchive(*r.svc.env, r.s, key, folder, 3, DateTime{today, 20, 0, 0}, 0, &written).ok();
}

bool Reconfigure(Run& r) {
  const int now = r.s.Row(r.s.CurrentDiary).WordsSetting;
  return ReconfigureOpenDiary(r.s, r.svc, now == kWords[0] ? kWords[1] : kWords[0]).ok();
}

int Main(int argc, char** argv) {
  if (argc != 6 && argc != 7) {
    std::fputs("usage: quillbook_crash_driver DIR DRIVE_A DRIVE_B OPERATION mm-dd-yyyy [BACK-UP FOLDER]\n",
               stderr);
    return 2;
  }
  const std::string dir = argv[1], op = argv[4], today = argv[5];
  const std::optional<Date> date = ParseDiaryDate(today);
  if (!date) return 2;
  Run r;
  r.s.AppPath = dir + "/";
  r.clock.SetToday(*date);
  r.svc.clock = &r.clock;
  r.drives = Drives(argv[2], argv[3], dir);

  InstallationLock lock;
  const InstallationLock::Outcome locked = lock.Acquire(dir);
  if (locked == InstallationLock::Outcome::kInUse || locked == InstallationLock::Outcome::kInTheWay) return 3;
  if (ReadRegistry(r.s, r.svc) != RegistryLoad::kRead) return 2;
  std::vector<std::string> roots;
  for (const char letter : {'A', 'B'}) {
    std::string root;
    if (r.drives.Root(letter, &root).ok()) roots.push_back(root);
  }
  // Only the holder of the installation may judge what is left over.
  if (locked == InstallationLock::Outcome::kHeld) (void)RemoveLeftovers(*r.svc.env, r.s, roots);
  if (!Open(r)) return 1;

  bool ok = false;
  if (op == "start")
    ok = true;
  else if (op == "record")
    ok = Record(r, today);
  else if (op == "exit")
    ok = Exit(r);
  else if (op == "change")
    ok = Change(r);
  else if (op == "bookmark")
    ok = Bookmark(r);
  else if (op == "export")
    ok = Export(r);
  else if (op == "import")
    ok = Import(r);
  else if (op == "reconfigure")
    ok = Reconfigure(r);
  else if (op == "backup" && argc == 7)
    ok = BackUp(r, *date, argv[6]);
  else
    return 2;
  return ok ? 0 : 1;
}

}  // namespace
}  // namespace qb

int main(int argc, char** argv) {
  return qb::Main(argc, argv);
}
