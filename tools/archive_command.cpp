// archive [--dir DIR] [--diary ROW] FILE and restore FILE --into DIR: an
// encrypted private copy of an installation, and the installation back from
// one into a new or empty folder.

#include <sodium.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <system_error>

#include "archive_messages.h"
#include "commands.h"
#include "data/archive.h"
#include "output_text.h"
#include "password_prompt.h"
#include "platform/installation_lock.h"
#include "platform/numbers.h"
#include "tell.h"

namespace qb::tool {
namespace {

// Tells the message and returns false, so a parser with a bool result can report and fail in one
// return statement.
bool Complain(const Text& message) {
  Tell(message);
  return false;
}

// What the command line asked for. An empty dir means --dir was not given, and RunArchive then
// puts in the default folder; an unset row means --diary was not given.
struct ArchiveRequest {
  std::string dir;
  std::optional<long long> row;
  std::string file;
};

// Walks the arguments once, options and FILE in any order, and stops at the first mistake after
// telling it. With "--dir /q --diary 2 out" it leaves dir "/q", row 2 and file "out". On false, r
// may be partly filled and must not be used.
bool ParseArchive(const std::vector<std::string>& args, ArchiveRequest* r) {
  bool dir_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--dir" || a == "--diary") {
      if (i + 1 >= args.size() || args[i + 1].empty()) return Complain(msg::ArchiveOptionNeedsValue(a));
      // Steps i onto the value, so the loop's own ++i then moves past it and the value is not read
      // again as FILE.
      const std::string& value = args[++i];
      if (a == "--dir") {
        if (dir_given) return Complain(msg::ArchiveOptionRepeated(a));
        dir_given = true;
        r->dir = value;
      } else {
        if (r->row) return Complain(msg::ArchiveOptionRepeated(a));
        r->row = WholeNumber(value);
        // A value with a space in it is refused even where WholeNumber yields a number for it. The
        // range is not checked here, because the number of diaries is known only once the registry
        // is loaded.
        if (!r->row || value.find(' ') != std::string::npos) return Complain(msg::BadRow(ForOutput(value)));
      }
    } else if (a.starts_with("--")) {
      return Complain(msg::UnknownOption(ForOutput(a)));
    } else if (!r->file.empty()) {
      return Complain(msg::ExtraArgument(ForOutput(a)));
    } else {
      r->file = a;
    }
  }
  // An empty FILE argument leaves file empty as well, so it ends here as a missing file.
  return !r->file.empty() || Complain(msg::ArchiveMissingFile());
}

// Compares what the paths lead to and not their spelling, so a link to a or a relative path still
// matches. An error counts as different, which lets through the usual case of an archive that does
// not exist yet.
bool SameFile(const std::string& a, const std::string& b) {
  std::error_code ec;
  return std::filesystem::equivalent(a, b, ec) && !ec;
}

// The passphrase for a new archive: typed twice on a terminal, one line of
// standard input otherwise. Empty when refused (the reason is printed).
std::string NewPassphrase() {
  std::string first, again;
  const bool typed_twice = AskNewPassphrase(Localized(msg::kArchivePassphrasePrompt),
                                            Localized(msg::kArchivePassphraseAgainPrompt), &first, &again);
  // Must be worked out before again is forgotten. For a single line of input there is no second
  // entry to compare, so differ stays false.
  const bool differ = typed_twice && again != first;
  Forget(again);
  if (first.empty() || differ) {
    Forget(first);
    // An empty first entry followed by "abc" is told as a difference; two empty entries are told
    // as an empty passphrase.
    Complain(differ ? msg::PassphrasesDiffer() : msg::EmptyPassphrase());
  }
  return first;
}

// What stands under the lock file's name, for the tool's message.
Text InTheWay(InstallationLock::Obstacle o) {
  using Obstacle = InstallationLock::Obstacle;
  // There is no default case: kNone, and a value outside the list, reach the general wording after
  // the switch.
  switch (o) {
    case Obstacle::kFolder:
      return QB_TR_NOOP("Quillbook", "is a folder");
    case Obstacle::kSymbolicLink:
      return QB_TR_NOOP("Quillbook", "is a symbolic link");
    case Obstacle::kNotRegularFile:
      return QB_TR_NOOP("Quillbook", "is not a regular file");
    case Obstacle::kOtherOwner:
      return QB_TR_NOOP("Quillbook", "belongs to another user");
    case Obstacle::kOtherNames:
      return QB_TR_NOOP("Quillbook", "is a file with another name too (a hard link)");
    case Obstacle::kForeignContent:
      return QB_TR_NOOP("Quillbook", "is a file that Quillbook did not write");
    case Obstacle::kCannotOpen:
      return QB_TR_NOOP("Quillbook", "cannot be opened");
    case Obstacle::kNone:
      break;
  }
  return QB_TR_NOOP("Quillbook", "is in the way");
}

// Lets a command tell its reason and give its exit status in one return statement.
int ExitWith(const Text& message, int status) {
  Tell(message);
  return status;
}

// Whole seconds since the system clock's epoch, handed to WriteArchive as the time of writing.
int64_t SecondsNow() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// Everything that can be refused without a passphrase (arguments, lock, registry, row, member
// list, target file) is checked before the user is asked to type one.
int RunArchive(const std::string& default_dir, const std::vector<std::string>& arguments) {
  ArchiveRequest request;
  if (!ParseArchive(arguments, &request)) return kExitError;
  if (request.dir.empty()) request.dir = default_dir;
  const InstallDir dir(request.dir);
  // The lock is held from before the registry is read until the archive has
  // its name, so the copy is one moment of the installation.
  // A folder that cannot hold a lock at all (read-only) cannot be written by
  // a program either, so the archive goes on; anything else fails closed.
  InstallationLock lock;
  const InstallationLock::Outcome locked = lock.Acquire(request.dir);
  if (locked == InstallationLock::Outcome::kInUse)
    return ExitWith(msg::InstallationInUse(ForOutput(request.dir), lock.holder()), kExitProblems);
  if (locked == InstallationLock::Outcome::kInTheWay)
    return ExitWith(msg::LockInTheWay(ForOutput(request.dir), InTheWay(lock.obstacle())), kExitProblems);
  OpenDiaryState state;
  if (!LoadRegistry(dir, &state).ok()) return kExitError;
  // AppPath has to end in a slash: "/q" becomes "/q/", and "/q/" stays as it is.
  state.AppPath = request.dir.ends_with('/') ? request.dir : request.dir + "/";
  // Row 0 stands for no --diary, which is free for this because given rows start at 1. The
  // narrowing to int comes before the range check, but the check looks at the full number and
  // returns before row is used.
  const int row = static_cast<int>(request.row.value_or(0));
  if (request.row && (*request.row < 1 || *request.row > state.DiaryCount)) {
    Complain(msg::NoSuchRow(*request.row, state.DiaryCount));
    return kExitError;
  }
  std::vector<ArchiveMember> members;
  const Result<std::vector<ArchiveMember>> listed = InstallationMembers(*Env::Default(), state, row);
  Status s = listed.status();
  // A failed result holds no list to copy, so it is read only when ok; s carries the failure to
  // the next check.
  if (listed.ok()) members = *listed;
  if (!s.ok()) {
    Complain(msg::ArchiveNotWritten(
        ForOutput(request.file),
        tool::Text(s.detail_phrase().Recoded([](const std::string& t) { return ForOutput(t); }))));
    return kExitError;
  }
  for (const ArchiveMember& m : members) {
    // Refuses an archive name that leads to one of the files about to be copied, or to the lock
    // file held now, since writing there would damage the installation.
    if (SameFile(request.file, m.path) || SameFile(request.file, dir.Path(std::string(kLockFileName)))) {
      Complain(msg::ArchiveIsInstallationFile(ForOutput(request.file)));
      return kExitError;
    }
  }
  std::string passphrase = NewPassphrase();
  if (passphrase.empty()) return kExitError;
  ArchiveOpening opening;
  s = PassphraseOpening(passphrase, DefaultArchiveKdfCost(), &opening);
  // Forgotten whether or not the opening was made, and before the writing starts; from here on
  // only opening is needed.
  Forget(passphrase);
  if (s.ok()) s = WriteArchive(*Env::Default(), request.file, opening, members, SecondsNow());
  if (!s.ok()) {
    Complain(msg::ArchiveNotWritten(ForOutput(request.file), msg::WriteReason(s.code())));
    return kExitError;
  }
  // The archive is already written here. A failure to print the confirmation still gives an error
  // status.
  return PrintText(msg::ArchiveWritten(ForOutput(request.file), members.size())) ? kExitOk : kExitError;
}

// One status, s, runs through open, target check, unlock and restore. Each step runs only if those
// before it succeeded, and the lines after RestoreArchive turn the first failure into a message
// and exit status.
int RunRestore(const std::vector<std::string>& args) {
  std::string file, into;
  bool into_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--into") {
      if (into_given) return ExitWith(msg::ArchiveOptionRepeated(a), kExitError);
      if (i + 1 >= args.size() || args[i + 1].empty())
        return ExitWith(msg::ArchiveOptionNeedsValue(a), kExitError);
      into = args[++i];
      into_given = true;
    } else if (a.starts_with("--")) {
      return ExitWith(msg::UnknownOption(ForOutput(a)), kExitError);
    } else if (!file.empty()) {
      return ExitWith(msg::ExtraArgument(ForOutput(a)), kExitError);
    } else {
      file = a;
    }
  }
  if (file.empty()) return ExitWith(msg::RestoreMissingFile(), kExitError);
  if (!into_given) return ExitWith(msg::RestoreMissingInto(), kExitError);
  Env& env = *Env::Default();
  ArchiveReader reader(env);
  Status s = reader.Open(file);
  // These two failures are let through to the end of the function, where they have their own
  // messages; any other failure to open is told as an unreadable file.
  if (!s.ok() && !s.is(err::kArchiveNotOpened) && !s.is(err::kArchiveUnknownVersion))
    return ExitWith(msg::ArchiveUnreadable(ForOutput(file), msg::Reason(s.code())), kExitError);
  // Comes before the prompt, so that nobody types a passphrase for a folder that will be refused.
  if (s.ok()) s = CheckRestoreTarget(env, into);
  if (s.ok()) {
    std::string passphrase = AskPassword(Localized(msg::kRestorePassphrasePrompt));
    s = reader.Unlock(passphrase);
    Forget(passphrase);
  }
  if (s.ok()) s = RestoreArchive(env, reader, into);
  if (s.ok()) return PrintText(msg::Restored(ForOutput(into))) ? kExitOk : kExitError;
  // Reached from Open as well as Unlock, with the same message and status for both.
  if (s.is(err::kArchiveNotOpened)) return ExitWith(msg::ArchiveNotOpened(), kExitWrongPassword);
  if (s.is(err::kArchiveUnknownVersion)) return ExitWith(msg::ArchiveUnknownVersion(), kExitError);
  if (s.is(err::kArchiveTargetNotEmpty))
    return ExitWith(msg::RestoreTargetNotEmpty(ForOutput(into)), kExitError);
  return ExitWith(msg::RestoreFailed(msg::WriteReason(s.code())), kExitError);
}

}  // namespace qb::tool
