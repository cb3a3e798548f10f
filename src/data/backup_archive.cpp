#include "data/backup_archive.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "data/archive.h"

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
  Status st = InstallationMembers(env, s, 0, &members);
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
  return Status::Ok();
}

}  // namespace qb
