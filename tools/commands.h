#pragma once
// The commands of quillbook-tool. Each returns the process's exit status and
// writes its errors to standard error itself.

#include <string>
#include <vector>

#include "installation.h"

namespace qb::tool {

inline constexpr int kExitOk = 0;
inline constexpr int kExitProblems = 1;  // check found problems, search found nothing
inline constexpr int kExitError = 2;
inline constexpr int kExitWrongPassword = 3;

int RunList(const InstallDir& dir);
int RunDump(const InstallDir& dir, long long row);
int RunCheck(const InstallDir& dir);
int RunExport(const InstallDir& dir, const std::vector<std::string>& arguments);
// convert --from FORMAT SOURCE --to FOLDER: touches no installation; exit 0,
// or 1 with a message.
int RunConvert(const std::vector<std::string>& arguments);

// archive [--dir DIR] [--diary ROW] FILE: the installation in DIR (else
// `default_dir`), or one diary of it, encrypted under a passphrase; holds the
// installation lock throughout. restore FILE --into DIR.
int RunArchive(const std::string& default_dir, const std::vector<std::string>& arguments);
int RunRestore(const std::vector<std::string>& arguments);

// search: the memory search of the program, with the same matching and range
// rules; no limit unless `limit` > 0. `text` is as typed (UTF-8).
struct SearchOptions {
  std::string text;
  std::string from, to;  // both or neither, as given
  long long limit = 0;
};
int RunSearch(const InstallDir& dir, long long row, const SearchOptions& options);

// Writes to standard output, reporting whether everything reached it.
bool Print(const std::string& text);

}  // namespace qb::tool
