#include "data/key_disk.h"

#include <string>

#include "data/registry.h"

namespace qb {

Status MakeKeyDisk(Env& env, const Drives& drives, char letter, const ScrambleKeyValues& key) {
  // The content is made first: a key that cannot be written leaves the disk
  // as it was.
  std::string bytes;
  const Result<std::string> encoded = EncodeKeyDisk(key);
  Status st = encoded.status();
  if (encoded.ok()) bytes = *encoded;
  std::string path;
  if (st.ok()) st = drives.PathOf(letter, std::string(kRegistryName), &path);
  if (!st.ok()) return st;
  // The new key file replaces an older one whole before anything else goes,
  // so a failed attempt never leaves the disk without the key it held.
  st = WriteFileAtomically(env, path, bytes);
  if (st.is(err::kDiskFull)) {
    // The files the user agreed to erase make the room; an older key file
    // stays until the new one is there to replace it.
    st = drives.EmptyRoot(env, letter, nullptr, std::string(kRegistryName));
    if (st.ok()) st = WriteFileAtomically(env, path, bytes);
    return st;
  }
  if (st.ok()) st = drives.EmptyRoot(env, letter, nullptr, std::string(kRegistryName));
  return st;
}

}  // namespace qb
