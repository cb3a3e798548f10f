#include "platform/installation_dir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace qb {

namespace {

std::string HomeDirectory() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  // A session started without HOME (a service, sudo -H off) still has an
  // account with a home folder.
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return {};
}

}  // namespace

std::string DefaultInstallationDirectory() {
  if (const char* dir = std::getenv("QUILLBOOK_DIR"); dir && *dir) return dir;
  std::string home = HomeDirectory();
  if (home.empty()) return {};
  if (home.back() != '/') home += '/';
  return home + "Quillbook";
}

}  // namespace qb
