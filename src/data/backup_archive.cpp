#include "data/backup_archive.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "data/archive.h"
#include "data/leftovers.h"

namespace qb {

namespace {

constexpr std::string_view kBackUpPrefix = "Quillbook-";
constexpr std::string_view kBackUpSuffix = ".qba";

bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether the file begins with an archive's magic: a file of that name that
// is no archive of ours is never removed.
bool BeginsWithArchiveMagic(Env& env, const std::string& path) {
  std::string head;
  return ReadFilePrefix(env, path, kArchiveMagic.size(), &head).ok() && head == kArchiveMagic;
}

// Our archives in `folder`, oldest first (their names sort by time).
std::vector<std::string> OurArchives(Env& env, const std::string& folder) {
  std::vector<std::string> names, ours;
  if (!env.ListDirectory(folder, &names).ok()) return ours;
  for (const std::string& n : names) {
    const std::string path = JoinPath(folder, n);
    if (IsBackUpArchiveName(n) && !env.IsSymbolicLink(path) && env.IsRegularFile(path) &&
        BeginsWithArchiveMagic(env, path))
      ours.push_back(n);
  }
  std::sort(ours.begin(), ours.end(), [](const std::string& a, const std::string& b) {
    // "...-140500.qba" before "...-140500-2.qba".
    const std::string_view sa(a), sb(b);
    const auto stamp = [](std::string_view s) { return s.substr(0, kBackUpPrefix.size() + 17); };
    if (stamp(sa) != stamp(sb)) return stamp(sa) < stamp(sb);
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  return ours;
}

int Digits(std::string_view s) {
  int n = 0;
  for (char c : s) n = n * 10 + (c - '0');
  return n;
}

// Seconds since 1970 of a time of the program's clock, taken as UTC: only
// differences of them count.
int64_t SecondsOf(const DateTime& t) {
  using namespace std::chrono;
  const sys_days date{year{t.date.year} / month{static_cast<unsigned>(t.date.month)} /
                      std::chrono::day{static_cast<unsigned>(t.date.day)}};
  return duration_cast<seconds>(date.time_since_epoch()).count() + t.hour * 3600 + t.minute * 60 + t.second;
}

// The time a back-up's name was given, in seconds since 1970; none for a
// name whose date is no date.
std::optional<int64_t> SecondsOfName(std::string_view name) {
  const std::string_view stamp = name.substr(kBackUpPrefix.size(), 17);
  const int year = Digits(stamp.substr(0, 4)), month = Digits(stamp.substr(5, 2)),
            day = Digits(stamp.substr(8, 2));
  if (!IsValidDate(year, month, day)) return std::nullopt;
  const DateTime t{Date{year, month, day}, Digits(stamp.substr(11, 2)), Digits(stamp.substr(13, 2)),
                   Digits(stamp.substr(15, 2))};
  return SecondsOf(t);
}

// A back-up stopped while it was written (the program killed at exit, as a
// session's logout may do) leaves its temporary file in the folder, as large
// as what it had written, in a folder that may be synced to a cloud. Its
// name is of its own time, so no later back-up has it, and nothing else
// would take it away. Each back-up clears those of earlier ones: regular
// files under the temporary name of one of our back-up names, empty or
// beginning with an archive's magic, stamped an hour or more before this
// one. One stamped later or within the hour may belong to a back-up that
// another Quillbook is writing into the same folder, and stays.
void ClearStoppedBackUps(Env& env, const std::string& folder, const DateTime& now) {
  constexpr int64_t kStillBeingWritten = 3600;
  std::vector<std::string> names;
  if (!env.ListDirectory(folder, &names).ok()) return;
  for (const std::string& n : names) {
    std::string target;
    if (!IsReplacementTempName(n, &target) || !IsBackUpArchiveName(target)) continue;
    const std::optional<int64_t> made = SecondsOfName(target);
    if (!made || *made > SecondsOf(now) - kStillBeingWritten) continue;
    const std::string path = JoinPath(folder, n);
    if (env.IsSymbolicLink(path) || !env.IsRegularFile(path)) continue;
    std::string head;
    if (!ReadFilePrefix(env, path, kArchiveMagic.size(), &head).ok()) continue;
    if (head.empty() || head == kArchiveMagic) LeftoverMayStay(env.RemoveFile(path));
  }
}

}  // namespace

std::string BackUpArchiveName(const DateTime& t, int n) {
  char stamp[40];
  std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d-%02d%02d%02d", t.date.year, t.date.month, t.date.day,
                t.hour, t.minute, t.second);
  std::string name = std::string(kBackUpPrefix) + stamp;
  if (n > 1) name += "-" + std::to_string(n);
  return name + std::string(kBackUpSuffix);
}

bool IsBackUpArchiveName(std::string_view name) {
  if (!name.starts_with(kBackUpPrefix) || !name.ends_with(kBackUpSuffix)) return false;
  std::string_view stamp =
      name.substr(kBackUpPrefix.size(), name.size() - kBackUpPrefix.size() - kBackUpSuffix.size());
  // yyyy-mm-dd-hhmmss, then perhaps -n
  if (stamp.size() < 17 || stamp[4] != '-' || stamp[7] != '-' || stamp[10] != '-') return false;
  if (!AllDigits(stamp.substr(0, 4)) || !AllDigits(stamp.substr(5, 2)) || !AllDigits(stamp.substr(8, 2)) ||
      !AllDigits(stamp.substr(11, 6)))
    return false;
  const std::string_view rest = stamp.substr(17);
  return rest.empty() || (rest[0] == '-' && AllDigits(rest.substr(1)) && rest.size() <= 4);
}

Status WriteBackUpArchive(Env& env, const OpenDiaryState& s, const BackUpKey& key, const std::string& folder,
                          int keep, const DateTime& now, int64_t created, std::string* written) {
  if (!env.DirectoryExists(folder)) return Status::Error(err::kPathNotFound, folder + ": folder not found");
  std::string path;
  for (int n = 1; n < 100 && (path.empty() || env.FileExists(path) || env.IsSymbolicLink(path)); ++n)
    path = JoinPath(folder, BackUpArchiveName(now, n));
  if (env.FileExists(path) || env.IsSymbolicLink(path))
    return Status::Error(err::kPathFileAccess, path + ": no free name");
  std::vector<ArchiveMember> members;
  const Result<std::vector<ArchiveMember>> listed = InstallationMembers(env, s, 0);
  Status st = listed.status();
  if (listed.ok()) members = *listed;
  ArchiveOpening opening;
  if (st.ok()) st = SealedOpening(key, &opening);
  if (st.ok()) st = WriteArchive(env, path, opening, members, created);
  if (!st.ok()) return st;
  *written = path;
  // Only now, with the new archive synced under its name, do old ones go.
  std::vector<std::string> ours = OurArchives(env, folder);
  const size_t kept = static_cast<size_t>(std::clamp(keep, 1, kMostBackUpsKept));
  for (size_t i = 0; ours.size() - i > kept; ++i) {
    if (JoinPath(folder, ours[i]) == path) continue;
    LeftoverMayStay(env.RemoveFile(JoinPath(folder, ours[i])));
  }
  ClearStoppedBackUps(env, folder, now);
  return Status::Ok();
}

}  // namespace qb
