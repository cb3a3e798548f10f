#include "data/key_disk.h"

#include <string>

#include "data/registry.h"

namespace qb {

Status MakeKeyDisk(Env& env, const Drives& drives, char letter, const ScrambleKeyValues& key) {
  // The content is made first: a key that cannot be written leaves the disk
  // as it was.
  std::string bytes;
  Status st = EncodeKeyDisk(key, &bytes);
  std::string path;
  if (st.ok()) st = drives.PathOf(letter, std::string(kRegistryName), &path);
  if (st.ok()) st = drives.EmptyRoot(env, letter);
  if (st.ok()) st = WriteFileAtomically(env, path, bytes);
  return st;
}

}  // namespace qb
