#pragma once
// The encrypted back-up at exit, as the person sets it up in Settings: on or
// off, the folder, how many archives to keep, and the back-up key (the
// public key and the secret key locked under the passphrase). Kept in the
// user's QSettings with their other own choices; the passphrase never is.

#include <string>

#include "data/archive_keys.h"
#include "data/backup_archive.h"

namespace qb {

struct ArchiveBackUpSetting {
  bool on = false;
  std::string folder;
  int keep = kDefaultBackUpsKept;
  bool has_key = false;
  BackUpKey key;
};

ArchiveBackUpSetting RememberedArchiveBackUp();
void RememberArchiveBackUp(const ArchiveBackUpSetting& setting);
// Forgets all of it, the key too.
void ForgetArchiveBackUp();

}  // namespace qb
