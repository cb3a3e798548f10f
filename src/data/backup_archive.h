#pragma once
// The encrypted back-up that the exit writes into a folder of the user's
// choice: an archive sealed to the back-up key, so that no passphrase is asked
// at exit and the passphrase alone opens it. Archives are named by the time
// they were made; the oldest go once the newest is on the disk, and only
// files of our own naming that begin with an archive's magic are ever removed.

#include <cstdint>
#include <string>
#include <string_view>

#include "data/archive_keys.h"
#include "data/state.h"
#include "platform/date.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

inline constexpr int kDefaultBackUpsKept = 10;
inline constexpr int kMostBackUpsKept = 999;

// "Quillbook-1996-03-15-140500.qba"; a second one in the same second is
// "Quillbook-1996-03-15-140500-2.qba".
std::string BackUpArchiveName(const DateTime& t, int n = 1);
bool IsBackUpArchiveName(std::string_view name);

// Writes the installation's archive into `folder` (which must exist), sealed
// to `key`, then removes the oldest of our archives there beyond `keep`, and
// the temporary files of back-ups stopped an hour or more before `now`.
// `*written` is the new archive's path. A failure to remove an old archive is
// not one of the back-up: the new one is whole.
Status WriteBackUpArchive(Env& env, const OpenDiaryState& s, const BackUpKey& key, const std::string& folder,
                          int keep, const DateTime& now, int64_t created, std::string* written);

}  // namespace qb
