#pragma once
// What the fault and crash sweeps share: the clean run of a row that counts
// its file operations, and the judgements of an installation afterwards.

#include <optional>
#include <string>
#include <vector>

#include "write_paths.h"

namespace qb::test {

using Op = FaultEnv::Operation;

// One file operation of a clean run, as the sweeps number them.
struct LoggedOp {
  Op::Kind kind;
  std::string name;  // file name in the installation; a temporary file's target
  size_t bytes = 0;  // writes
};
const char* KindName(Op::Kind k);
bool Mutates(Op::Kind k);
bool IsDiaryFile(const std::string& name);   // a ".QBJ"
bool IsChangeNote(const std::string& name);  // a name/password change note, ".chg"

// A path's name inside the installation directory `root` ("GenInfo.qbg",
// "A/TempFile.mrg" for a drive folder in it); the file name for others.
std::string NameIn(const std::string& root, const std::string& path);
// The file a name stands for: itself, or for a temporary file beside a
// target (".NAME.tmp-...") the target's name, in the same folder.
std::string StandsFor(const std::string& name);

// A row run once without faults, from a fresh installation.
struct CleanRun {
  std::map<std::string, std::string> before, after;  // files of the installation
  std::set<std::string> before_folders, after_folders;
  std::vector<LoggedOp> ops;
  InstallationView before_view, after_view;
  std::vector<RegistryRow> rows;  // every row named before or after
};
CleanRun RunClean(const WritePath& path);

// The rows of both registries of a clean run, to read every diary by.
std::vector<RegistryRow> RowsOf(const InstallationView& a, const InstallationView& b);

std::optional<std::string> Get(const std::map<std::string, std::string>& files, const std::string& name);

// A registry file that is whole: it reads, and writing what it holds gives
// the same bytes again.
bool IsCompleteRegistry(const std::string& bytes);

// Every diary read back is as it was before or as the clean run left it;
// failures are added to the current test. `what` names the image.
void ExpectEveryDiaryBeforeOrAfter(const CleanRun& clean, const InstallationView& now,
                                   const std::string& what);

// After a run that met `fault`: the failure shown as the row says (or handed
// back with its number); every target as before or the complete new file,
// every other file untouched; the registry and its key intact; no temporary
// file left but a complete only copy; every diary as before or after.
void ExpectFailureHandled(const WritePath& path, const CleanRun& clean, Installation& in,
                          const Installation::Outcome& out, const Fault& fault);
// Without the fault, the same operation succeeds from what a fresh start
// reads, and leaves what the clean run left.
void ExpectRunAgainSucceeds(const WritePath& path, const CleanRun& clean, Installation& in);

// For a row whose targets change in order: no target is in its new state
// while one before it is still in its old one.
void ExpectTargetsInOrder(const WritePath& path, const CleanRun& clean,
                          const std::map<std::string, std::string>& files, const std::string& what);

// The files under `folder` of `files`, by their names in it.
std::map<std::string, std::string> FilesUnder(const std::map<std::string, std::string>& files,
                                              const std::string& folder);
// For a row with a whole copy: its folder is missing or empty, or holds the
// clean run's files byte for byte and nothing else.
void ExpectWholeCopyOrNothing(const WritePath& path, const CleanRun& clean,
                              const std::map<std::string, std::string>& files,
                              const std::set<std::string>& folders, const std::string& what);

}  // namespace qb::test
