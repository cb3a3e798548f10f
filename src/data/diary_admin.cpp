#include "data/diary_admin.h"

#include <optional>

#include <memory>

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/failure.h"
#include "data/registry.h"

namespace qb {

namespace {

Status OpenDiaryFile(Env& env, const std::string& path, int words, std::unique_ptr<DiaryFile>* file) {
  if (words < kMinWords || words > kMaxWords)
    return Status::Error(err::kBadRecordLength, "words setting " + std::to_string(words) + " out of range");
  // A diary file that has gone is a failure here, never a new empty diary.
  return DiaryFile::Open(env, path, RecordLength(words), OpenMode::kReadWrite, file);
}

}  // namespace

Status RewriteHeaderCode(Env& env, const std::string& path, int words, const ScrambleKeyValues& key,
                         int entry_count, std::string_view password_code, std::string* previous) {
  if (entry_count < 0 || entry_count > kMaxEntries)
    return Status::Error(err::kInputPastEnd, "entry count " + std::to_string(entry_count) + " out of range");
  std::unique_ptr<DiaryFile> file;
  Status st = OpenDiaryFile(env, path, words, &file);
  std::string stored, content;
  if (st.ok()) st = file->ReadString(1, &stored);
  if (st.ok() && TrimSpaces(stored).empty())
    st = Status::Error(err::kInputPastEnd, path + " has no header record");
  if (st.ok()) {
    Result<std::string> decoded = DecodeRecord(key, stored);
    if (decoded.ok()) content = *decoded;
    st = decoded.status();
  }
  if (!st.ok()) return st;

  std::string scrambled =
      DiaryHeader::Decode(content).SetEntryCount(entry_count).SetPasswordCode(password_code).Encode();
  st = ScrambleText(key, true, scrambled);
  if (!st.ok()) return st;
  std::string rewritten = scrambled;
  st = PadStoredString(key, rewritten, words * 8);
  if (st.is(err::kBadRecordLength)) {
    rewritten = scrambled;
    st = PadStoredString(key, rewritten, RecordLength(words));
  }
  if (!st.ok()) return st;
  st = file->WriteString(1, rewritten);
  if (st.ok()) st = file->Sync();
  if (!st.ok()) {
    // The new code may have reached the file, whole or in part, without
    // the registry that would match it: the old header goes back.
    if (file->WriteString(1, stored).ok()) UndoAfterFailure(file->Sync());
    return st;
  }
  *previous = std::move(stored);
  return st;
}

Status RestoreHeader(Env& env, const std::string& path, int words, std::string_view stored) {
  std::unique_ptr<DiaryFile> file;
  Status st = OpenDiaryFile(env, path, words, &file);
  if (st.ok()) st = file->WriteString(1, stored);
  if (st.ok()) st = file->Sync();
  return st;
}

namespace {

// The change note: kChangeNoteMagic, then the 64-bit FNV-1a hash of the old
// code, a zero byte and the new code, little-endian. It says which two codes
// one change was between without keeping either.
constexpr std::string_view kChangeNoteMagic = "QBCHANGE";

uint64_t CodePairHash(std::string_view from, std::string_view to) {
  uint64_t h = 14695981039346656037ull;
  auto add = [&h](unsigned char c) {
    h ^= c;
    h *= 1099511628211ull;
  };
  for (char c : from) add(static_cast<unsigned char>(c));
  add(0);
  for (char c : to) add(static_cast<unsigned char>(c));
  return h;
}

}  // namespace

std::string ChangeNote(std::string_view from, std::string_view to) {
  std::string note(kChangeNoteMagic);
  const uint64_t h = CodePairHash(from, to);
  for (int i = 0; i < 8; ++i) note += static_cast<char>((h >> (8 * i)) & 0xFF);
  return note;
}

std::string ChangeNotePath(const OpenDiaryState& s, int row) {
  const std::string& file = s.Row(row).DiaryFileName;
  const size_t dot = file.rfind('.');
  return s.AppPath + (dot == std::string::npos ? file : file.substr(0, dot)) +
         std::string(kChangeNoteExtension);
}

namespace {

// The code the diary's header holds now, or nothing when it cannot be read.
std::optional<std::string> HeaderCodeOnDisk(const OpenDiaryState& s, Env& env) {
  std::unique_ptr<DiaryFile> file;
  std::string stored;
  if (!OpenDiaryFile(env, s.DiaryPath(s.CurrentDiary), s.Row(s.CurrentDiary).WordsSetting, &file).ok() ||
      !file->ReadString(1, &stored).ok())
    return std::nullopt;
  const Result<std::string> content = DecodeRecord(s.ScrambleKey, stored);
  if (!content.ok()) return std::nullopt;
  return DiaryHeader::Decode(*content).PasswordCode();
}

// The note is needed only while header and registry may disagree; once the
// header is known to hold the code the registry keeps, it goes, so no hash
// of a code is left lying about.
void SettleChangeNote(const OpenDiaryState& s, Env& env, const std::string& registry_code) {
  if (HeaderCodeOnDisk(s, env) == registry_code)
    LeftoverMayStay(env.RemoveFile(ChangeNotePath(s, s.CurrentDiary)));
}

}  // namespace

OwnerChange ChangeOwnerAndPassword(OpenDiaryState& s, Services& svc, const std::string& name,
                                   const std::string& code) {
  OwnerChange result;
  Env& env = *svc.env;
  RegistryRow& row = s.Row(s.CurrentDiary);
  const RegistryRow before = row;
  const std::string diary = s.DiaryPath(s.CurrentDiary);
  // The registry as it is, to be put back exactly should a new one be
  // renamed into place and its directory then fail to keep it.
  std::string old_registry;
  if (Status st = ReadWholeFile(env, s.RegistryPath(), &old_registry); !st.ok()) {
    result.registry_failure = std::move(st).As(Outcome::kRegistryNotWritten);
    s.BackupOnExit = 0;
    return result;
  }
  // Header and registry are two files that no single write changes
  // together. The note, durable before either is touched, lets the next
  // opening tell a change cut short by a crash from a damaged header.
  result.diary_failure =
      WriteFileAtomically(env, ChangeNotePath(s, s.CurrentDiary), ChangeNote(before.PasswordCode, code));
  if (!result.diary_failure.ok()) {
    SettleChangeNote(s, env, before.PasswordCode);
    return result;
  }
  std::string previous_header;
  result.diary_failure =
      RewriteHeaderCode(env, diary, row.WordsSetting, s.ScrambleKey, s.EntryCount, code, &previous_header);
  if (!result.diary_failure.ok()) {
    SettleChangeNote(s, env, before.PasswordCode);
    return result;
  }
  row.OwnerName = name;
  row.PasswordCode = code;
  result.registry_failure = WriteRegistry(s, svc);
  if (result.registry_failure.ok()) {
    // Both files agree and are kept: the note has done its work, and the
    // hashes of the codes in it are nothing to leave lying about.
    LeftoverMayStay(env.RemoveFile(ChangeNotePath(s, s.CurrentDiary)));
    result.changed = true;
    return result;
  }
  // The registry lists the old code, or is made to again, so the header
  // must too, or the diary could never be opened again.
  row = before;
  std::string now;
  if (ReadWholeFile(env, s.RegistryPath(), &now).ok() && now != old_registry &&
      !WriteFileAtomically(env, s.RegistryPath(), old_registry).ok()) {
    // The new registry is in place and cannot be taken back, so the header
    // keeps the new code it agrees with, and memory takes the row the file
    // lists. The note stays, for a crash that would undo the rename.
    row.OwnerName = name;
    row.PasswordCode = code;
    result.changed = true;
    return result;
  }
  result.diary_failure = RestoreHeader(env, diary, row.WordsSetting, previous_header);
  if (result.diary_failure.ok()) SettleChangeNote(s, env, before.PasswordCode);
  return result;
}

Status FinishInterruptedChange(OpenDiaryState& s, Services& svc) {
  Env& env = *svc.env;
  const RegistryRow& row = s.Row(s.CurrentDiary);
  const std::string note_path = ChangeNotePath(s, s.CurrentDiary);
  if (!env.FileExists(note_path)) return Status::Error(err::kRefused, "no change was cut short");
  std::string note;
  Status st = ReadFilePrefix(env, note_path, 64, &note);
  if (!st.ok()) return st;
  std::unique_ptr<DiaryFile> file;
  std::string stored, content;
  st = OpenDiaryFile(env, s.DiaryPath(s.CurrentDiary), row.WordsSetting, &file);
  if (st.ok()) st = file->ReadString(1, &stored);
  if (st.ok()) {
    Result<std::string> decoded = DecodeRecord(s.ScrambleKey, stored);
    if (decoded.ok()) content = *decoded;
    st = decoded.status();
  }
  if (!st.ok()) return st;
  file.reset();
  const DiaryHeader header = DiaryHeader::Decode(content);
  const std::string& header_code = header.PasswordCode();
  if (note != ChangeNote(header_code, row.PasswordCode) && note != ChangeNote(row.PasswordCode, header_code))
    return Status::Error(err::kRefused, "the change note names another pair of codes");
  // The registry's code is the one the password prompt has just checked.
  std::string previous;
  st = RewriteHeaderCode(env, s.DiaryPath(s.CurrentDiary), row.WordsSetting, s.ScrambleKey,
                         header.EntryCount(), row.PasswordCode, &previous);
  if (!st.ok()) return st;
  LeftoverMayStay(env.RemoveFile(note_path));
  return Status::Ok();
}

Status RemoveRegistryRow(OpenDiaryState& s, int row) {
  if (row < 1 || row > s.DiaryCount || s.DiaryCount > kMaxDiaries)
    return Status::Error(err::kBadFileName, "row " + std::to_string(row) + " is not registered");
  for (int k = row; k < s.DiaryCount; ++k) s.Row(k) = s.Row(k + 1);
  s.Row(s.DiaryCount) = RegistryRow{};
  s.DiaryCount -= 1;
  return Status::Ok();
}

Status RemoveCurrentDiaryRow(OpenDiaryState& s, Services& svc) {
  const OpenDiaryState before = s;
  if (Status removed = RemoveRegistryRow(s, s.CurrentDiary); !removed.ok()) return removed;
  CloseDiaryState(s);
  Status written = WriteRegistry(s, svc);
  if (written.ok()) return written;
  s.Rows = before.Rows;
  s.DiaryCount = before.DiaryCount;
  s.CurrentDiary = before.CurrentDiary;
  s.EntryCount = before.EntryCount;
  s.RecordNumber = before.RecordNumber;
  s.EntryText = before.EntryText;
  return written;
}

}  // namespace qb
