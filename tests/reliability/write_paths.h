#pragma once
// The program's write paths as rows of one table, shared by the fault sweep,
// the crash sweep and the real full disk. A row makes a small installation,
// runs one operation through the data layer's public functions, and says
// what that operation shows when one of its file operations fails.
//
// Adding a write path is one entry in WritePaths() (write_paths.cpp):
//   {"ChangePassword",                       // row name, used in test names
//    SetUpTwoDiaries,                         // makes the installation on disk
//    [](Installation& in) { ...; return in.Done(ok); },  // the operation
//    [](const Fault& f) { return Reports{...}; },        // what a failure shows
//    {"TESTDIAR.QBJ", "GenInfo.qbg"}},        // the files it may change
// The run starts from the state a fresh start would read from the disk
// (Installation::Reload), so it opens what it needs itself, as the windows
// do. An operation that hands a Status to its window returns in.Done(status)
// and reports Reports{{}, f.code}; f.path says which file failed, so one row
// can expect the registry's message for the registry and another for the
// diary. Files on a drive are named "A/TempFile.mrg" for a drive folder made
// inside the installation. Both sweeps, and the full-disk run, pick the new
// row up by themselves.

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/data_fixture.h"
#include "platform/fault_env.h"
#include "platform/status.h"

namespace qb::test {

// A small installation: the data fixture's directory, key, clock, gauges and
// a FaultEnv, with message boxes recorded (answered with their first button).
class Installation : public DiaryFixture {
 public:
  // In a temporary directory of its own, or in `dir` (which must exist).
  // Its own is in memory (/dev/shm) where there is one: the sweeps model
  // what syncs keep themselves, and thousands of real ones on a busy disk
  // would only make them slow.
  explicit Installation(const std::string& dir = {});
  ~Installation();
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;
  std::string path() const { return s.AppPath.substr(0, s.AppPath.size() - 1); }
  std::string file(const std::string& name) const { return s.AppPath + name; }
  // The state a fresh start would have: everything but the directory
  // forgotten, then the registry read from the disk. Messages are cleared.
  void Reload();
  // Opens the registry's current diary at its current day, as start-up does.
  bool OpenCurrentDiary();
  // A diary registered as row `row` with one entry per day from March 1st.
  void AddDiary(int row, const std::string& file, const std::string& password,
                const std::vector<std::string>& texts);
  bool SaveRegistry();

  // Outcome helpers for the rows.
  struct Outcome {
    bool ok = true;
    Status status;               // for operations that hand a Status to their caller
    std::vector<Message> shown;  // boxes shown during the run
  };
  Outcome Done(bool ok);
  Outcome Done(const Status& st);

 private:
  std::string scratch_;  // removed with the installation
};

// One injected failure: the number the failing call reports and the file it
// was about (a temporary file stands for the file it replaces).
struct Fault {
  int code = 0;
  std::string path;
  // The operation had put a new file in place (renamed it over its target,
  // and synced the directory or failed to) before this one failed: what
  // fails now is what it does with the new file, such as opening it again.
  bool after_replacement = false;
};

// What an operation shows for a failure: its boxes, or the number of the
// Status it returns (0 = none expected).
struct Reports {
  std::vector<Message> messages;
  int status = 0;
};

struct WritePath {
  const char* name;
  std::function<void(Installation&)> setup;
  std::function<Installation::Outcome(Installation&)> run;
  std::function<Reports(const Fault&)> reports;
  // Names in the installation directory; a drive folder made inside it
  // names its files as "A/TempFile.mrg".
  std::vector<std::string> targets;
  // A folder in the installation that the operation fills whole or not at
  // all; "" for the others.
  std::string whole_copy = {};
  // What a stop leaves (a temporary file, a hidden folder) the next run of
  // the same operation clears, the crash sweep checks from every image.
  bool tidies_after_a_stop = false;
  // What the operation does once its new file is in place is tidying (the
  // old back-ups beyond those kept go): a failure there may be passed over,
  // and leaves the old files as they were.
  bool tidying_after_replacement = false;
  // Each target reaches its new state only once those before it have theirs
  // (the oldest back-up goes only when the new one is whole under its name).
  bool targets_in_order = false;
};

const std::vector<WritePath>& WritePaths();

// ---- Reading an installation back, as a fresh start would ----

// What the program can read of one diary file.
struct DiaryView {
  bool exists = false;
  bool opens = false;                // ReadCurrentEntry succeeded
  std::string header;                // header content, unscrambled
  std::vector<std::string> entries;  // contents of records 2 .. count + 1
  std::vector<Message> shown;
  bool operator==(const DiaryView& o) const {
    return exists == o.exists && opens == o.opens && header == o.header && entries == o.entries;
  }
};

struct InstallationView {
  std::optional<std::string> registry;  // bytes; nullopt when there is none
  bool registry_reads = false;
  OpenDiaryState state;                      // as read from the registry
  std::map<std::string, DiaryView> diaries;  // by file name, for every row
};

// Reads the installation in `dir` through the data layer, with the real
// file system. Diaries named in `also` are read too (with the row given),
// registered or not.
InstallationView LookAt(const std::string& dir, const std::vector<RegistryRow>& also = {});
std::string Describe(const DiaryView& v);

// Every regular file in `dir` and its folders, by its name relative to
// `dir` ("A/TempFile.mrg"), with its bytes.
std::map<std::string, std::string> FilesIn(const std::string& dir);
// Every folder in `dir` and its folders ("A", "A/sub"), symbolic links left out.
std::set<std::string> FoldersIn(const std::string& dir);

}  // namespace qb::test
