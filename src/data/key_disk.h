#pragma once
// Making a key disk: the drive's root is emptied of its files and GenInfo.qbg
// is written there in the registry's layout, with this installation's key,
// the default settings and no diaries.

#include "data/scramble.h"
#include "platform/drives.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

// Writes the key-disk file through a temporary name renamed over any older
// one, then empties the rest of the root of drive `letter` (regular files and
// links only; never its subdirectories, and never a drive that is or holds
// the installation directory, which is "not ready", 71). A full disk first
// erases the other files to make room. A failed attempt leaves no half key
// disk, keeps the key file the disk held, and closes everything it opened.
Status MakeKeyDisk(Env& env, const Drives& drives, char letter, const ScrambleKeyValues& key);

}  // namespace qb
