#pragma once
// The registry file GenInfo.qbg: the installation's key, its settings and its
// diaries, one value per CR LF line, every value but the key scrambled.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/services.h"
#include "data/state.h"
#include "platform/status.h"

namespace qb {

// Key values are stored multiplied by this factor (registry and key disk).
inline constexpr int kKeyStorageFactor = 3;
// Creation values of the two reserved lines: a format tag and an empty value.
inline constexpr std::string_view kReserved1Initial = "QB1";
inline constexpr std::string_view kReserved2Initial = "";
inline constexpr int kCreatedFinalSpaces = 1500;
inline constexpr int kKeyDiskFinalSpaces = 1000;
inline constexpr std::string_view kRegistryName = "GenInfo.qbg";
// A real registry is a few kilobytes; nothing reads more than this of one.
inline constexpr uint64_t kMaxRegistryBytes = 1 << 20;

constexpr int RewrittenFinalSpaces(int diary_count) {
  return 711 - 71 * diary_count;
}

// How start-up's read went; like a Status, it must not be ignored.
enum class [[nodiscard]] RegistryLoad{
    kRead,       // every value read
    kCreated,    // there was none; a fresh one with a new key was written
    kFailed,     // values read so far stay, BackupOnExit = 0
    kEndProcess  // disk full while creating; the program must end
};

// How start-up's read went, and the failure for the window to report
// (Outcome::kRegistryUnreadable, or kRegistryDiskFull with kEndProcess).
struct [[nodiscard]] RegistryRead {
  RegistryLoad load = RegistryLoad::kRead;
  Status status;
  friend bool operator==(const RegistryRead& read, RegistryLoad load) { return read.load == load; }
};

// Start-up: reads AppPath + GenInfo.qbg, or creates it when it or its
// directory is missing.
RegistryRead ReadRegistry(OpenDiaryState& s, Services& svc);
RegistryRead CreateRegistry(OpenDiaryState& s, Services& svc);
// Rewrites the registry from memory, atomically. On failure sets
// BackupOnExit = 0 and returns the failure as Outcome::kRegistryNotWritten;
// the old file stands. Refuses, nothing written, when the registry was not
// read whole (RegistryComplete false): Outcome::kRegistryIncomplete.
Status WriteRegistry(OpenDiaryState& s, Services& svc);
// Ok when the registry may be rewritten from memory. A registry that was not
// read whole must not be: kRefused as Outcome::kRegistryIncomplete, and the
// caller then changes nothing. Every writer asks this before it changes
// anything, WriteRegistry last.
Status RegistryWritable(const OpenDiaryState& s);

// The codec, for the tool and tests.
// The file bytes of the registry's values with a last line of
// `final_spaces` spaces. Fails with 5 when a value cannot be scrambled.
Result<std::string> EncodeRegistry(const Registry& values, int final_spaces);
// Reads registry bytes into `values`; on a failure the values read so far
// are there.
// Lines end at CR LF (a lone CR or LF is taken as a line end too).
Status DecodeRegistry(std::string_view bytes, Registry* values);
// The key disk's file: the key lines of `key`, default settings, no rows.
Result<std::string> EncodeKeyDisk(const std::array<int, kKeyLength>& key);

// Twenty key values 1..10 from a generator seeded by the clock.
std::array<int, kKeyLength> NewScrambleKey(unsigned long long seed);

}  // namespace qb
