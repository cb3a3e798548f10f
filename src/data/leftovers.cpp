#include "data/leftovers.h"

#include "data/diary_admin.h"
#include "data/diary_file.h"
#include "data/header_check.h"
#include "data/journal_transfer.h"
#include "data/merge.h"
#include "data/reconfigure.h"
#include "data/registry.h"
#include "data/transfer_file.h"

namespace qb {

namespace {

constexpr std::string_view kTempMark = ".tmp-";
constexpr std::string_view kNewDiaryMark = "new";
constexpr size_t kTempDigits = 16;

bool EndsWith(const std::string& s, std::string_view end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool IsLowerHex(std::string_view s) {
  for (const char c : s)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Temporary files that are never the only copy of anything: the file they
// were to replace can be made again from what stands.
bool AlwaysRedundant(const std::string& target) {
  return EndsWith(target, ".bak") || EndsWith(target, ".chg") || EndsWith(target, ".QBJ") ||
         target == kJournalTransferName;
}

void Remove(Env& env, const std::string& path, LeftoverSweep* sweep) {
  if (env.RemoveFile(path).ok())
    sweep->removed.push_back(path);
  else
    sweep->kept.push_back(path);
}

// Whether records 2 .. count + 1 of `file` each read as an entry at the
// record length `length`: a length field inside the record, a text that
// unscrambles, a date first. A wrong record length finds its fields inside
// other records' texts and fails here.
bool EveryCountedRecordReads(RandomFile& file, int length, int count, const ScrambleKeyValues& key) {
  RecordReader reader(file, length);
  if (!reader.SkipTo(2).ok()) return false;
  std::string stored;
  for (int n = 2; n <= count + 1; ++n) {
    bool end = false;
    if (!reader.Next(&stored, &end).ok() || end) return false;
    const Result<std::string> content = DecodeRecord(key, stored);
    if (!content.ok()) return false;
    if (!ParseDiaryDate(std::string_view(*content).substr(0, 10))) return false;
  }
  return true;
}

// A diary of registry row `r`, whose header reads as `start`, that ends in
// part of a record: the part is cut off when it is proven to be a new day's
// record cut short (see RemoveLeftovers), and left as it is otherwise.
void CutTornRecord(Env& env, const OpenDiaryState& s, int r, const HeaderStart& start, LeftoverSweep* sweep) {
  const int words = s.Row(r).WordsSetting;
  if (words < kMinWords || words > kMaxWords) return;
  const uint64_t length = static_cast<uint64_t>(RecordLength(words));
  const uint64_t part = start.file_size % length;
  if (part == 0) return;
  const Result<ReinstatableHeader> header = CheckReinstatableHeader(start);
  // A file of whole records at its header's own words setting is a change of
  // the setting cut short after its rename, which the opening finishes.
  if (header.ok() && header->words != words &&
      start.file_size % static_cast<uint64_t>(RecordLength(header->words)) == 0)
    return;
  const std::string path = s.DiaryPath(r);
  sweep->torn.push_back({path, part, false});
  if (!header.ok() || header->words != words) return;
  const uint64_t counted_end = static_cast<uint64_t>(header->entry_count + 1) * length;
  if (start.file_size < counted_end || start.file_size - counted_end != part) return;
  std::unique_ptr<RandomFile> file;
  if (!env.OpenRandom(path, OpenMode::kReadWrite, &file).ok()) return;
  if (!EveryCountedRecordReads(*file, static_cast<int>(length), header->entry_count, s.ScrambleKey)) return;
  // A failure leaves the part for the next start to try again.
  if (!file->Truncate(start.file_size - part).ok() || !file->Sync().ok()) return;
  sweep->torn.back().cut = true;
}

}  // namespace

bool IsReplacementTempName(const std::string& name, std::string* target) {
  if (name.size() < 2 || name[0] != '.') return false;
  const size_t mark = name.rfind(kTempMark);
  if (mark == std::string::npos || mark < 2) return false;
  const std::string_view tail = std::string_view(name).substr(mark + kTempMark.size());
  const bool hex = tail.size() == kTempDigits && IsLowerHex(tail);
  const bool new_diary = tail == kNewDiaryMark;
  if (!hex && !new_diary) return false;
  *target = name.substr(1, mark - 1);
  // A new diary's file is the only one made under "-new".
  return hex || EndsWith(*target, ".QBJ");
}

namespace {

// Whether a failed header read found the diary wanting (missing, cut short,
// not readable with the key) rather than failing to read it at all.
bool ReadFoundDamage(const Status& s) {
  switch (s.code()) {
    case err::kFileNotFound:
    case err::kEmptyHeader:
    case err::kBadRecordLength:
    case err::kInputPastEnd:
    case err::kIllegalShift:
    case err::kTypeMismatch:
      return true;
    default:
      return false;
  }
}

}  // namespace

Result<bool> EveryDiaryIsWhole(Env& env, const OpenDiaryState& s) {
  if (s.DiaryCount < 1 || s.DiaryCount > kMaxDiaries) return false;
  for (int r = 1; r <= s.DiaryCount; ++r) {
    const Result<HeaderStart> start = ReadHeaderStart(env, s.DiaryPath(r), s.ScrambleKey);
    if (!start.ok()) {
      if (ReadFoundDamage(start.status())) return false;
      return start.status();
    }
    const Result<ReinstatableHeader> header = CheckReinstatableHeader(*start);
    if (!header.ok()) return false;
  }
  return true;
}

LeftoverSweep RemoveLeftovers(Env& env, const OpenDiaryState& s,
                              const std::vector<std::string>& drive_roots) {
  LeftoverSweep sweep;
  const std::string dir = s.AppPath.empty() ? std::string(".") : s.AppPath.substr(0, s.AppPath.size() - 1);
  std::vector<std::string> names;
  if (env.ListDirectory(dir, &names).ok()) {
    int whole = -1;  // judged once, when a work file is found
    for (const std::string& name : names) {
      const std::string path = JoinPath(dir, name);
      std::string target;
      if (IsReplacementTempName(name, &target)) {
        if (!env.IsRegularFile(path)) continue;
        if (AlwaysRedundant(target) || env.FileExists(JoinPath(dir, target)))
          Remove(env, path, &sweep);
        else
          sweep.kept.push_back(path);
      } else if (name == kJournalTransferName) {
        // Made from a journal outside the installation for one import: it is
        // never the only copy of anything.
        if (env.IsRegularFile(path)) Remove(env, path, &sweep);
      } else if (name == kMergeFileName || name == kReconfigureTempName) {
        if (!env.IsRegularFile(path)) continue;
        // A diary that could not be read may be whole, and a work file
        // beside it may be its only copy: it stays as for damage.
        if (whole < 0) whole = EveryDiaryIsWhole(env, s).value_or(false) ? 1 : 0;
        if (whole == 1)
          Remove(env, path, &sweep);
        else
          sweep.kept.push_back(path);
      }
    }
  }
  // Each diary's header, read once: a change note matters only while the
  // header and the registry disagree on the code (one left by a stop before
  // the header was touched names a change that never happened); and a torn
  // last record goes.
  for (int r = 1; r <= s.DiaryCount && r <= kMaxDiaries; ++r) {
    const Result<HeaderStart> start = ReadHeaderStart(env, s.DiaryPath(r), s.ScrambleKey);
    const std::string note = ChangeNotePath(s, r);
    if (env.IsRegularFile(note)) {
      if (start.ok() && start->header.PasswordCode() == s.Row(r).PasswordCode)
        Remove(env, note, &sweep);
      else
        sweep.kept.push_back(note);
    }
    if (start.ok()) CutTornRecord(env, s, r, *start, &sweep);
  }
  for (const std::string& root : drive_roots) {
    names.clear();
    if (!env.ListDirectory(root, &names).ok()) continue;
    for (const std::string& name : names) {
      const std::string path = JoinPath(root, name);
      std::string target;
      const bool ours =
          name == kTransferPartName ||
          (IsReplacementTempName(name, &target) && (target == kRegistryName || target == kTransferFileName));
      if (ours && env.IsRegularFile(path)) Remove(env, path, &sweep);
    }
  }
  return sweep;
}

}  // namespace qb
