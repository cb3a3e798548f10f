#include "data/diary_admin.h"

#include <memory>

#include "data/diary_file.h"
#include "data/failure.h"
#include "data/messages.h"
#include "data/registry.h"

namespace qb {

bool RefuseIncompleteRegistry(const OpenDiaryState& s, Services& svc) {
  if (s.RegistryComplete) return false;
  if (svc.messages != nullptr) svc.messages->show(msg::RegistryIncomplete());
  return true;
}

namespace {

Status OpenDiary(Env& env, const std::string& path, int words, std::unique_ptr<DiaryFile>* file) {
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
  Status st = OpenDiary(env, path, words, &file);
  std::string stored, content;
  if (st.ok()) st = file->ReadString(1, &stored);
  if (st.ok() && TrimSpaces(stored).empty())
    st = Status::Error(err::kInputPastEnd, path + " has no header record");
  if (st.ok()) st = DecodeRecord(key, stored, &content);
  if (!st.ok()) return st;

  if (content.size() < 20) content.resize(20, ' ');
  PutField(content, 1, 20, std::string(20, ' '));
  PutField(content, 1, 5, SignedNumber(entry_count));
  PutField(content, 6, 20, password_code);

  std::string scrambled = content;
  st = ScrambleText(key, true, scrambled);
  if (!st.ok()) return st;
  std::string rewritten = scrambled;
  st = PadStoredString(key, rewritten, words * 8);
  if (st.is(err::kBadRecordLength)) {
    rewritten = scrambled;
    st = PadStoredString(key, rewritten, RecordLength(words));
  }
  if (st.ok()) st = file->WriteString(1, rewritten);
  if (st.ok()) st = file->Sync();
  if (st.ok()) *previous = std::move(stored);
  return st;
}

Status RestoreHeader(Env& env, const std::string& path, int words, std::string_view stored) {
  std::unique_ptr<DiaryFile> file;
  Status st = OpenDiary(env, path, words, &file);
  if (st.ok()) st = file->WriteString(1, stored);
  if (st.ok()) st = file->Sync();
  return st;
}

OwnerChange ChangeOwnerAndPassword(OpenDiaryState& s, Services& svc, const std::string& name,
                                   const std::string& code) {
  OwnerChange result;
  RegistryRow& row = s.Row(s.CurrentDiary);
  const RegistryRow before = row;
  std::string previous_header;
  result.diary_failure = RewriteHeaderCode(*svc.env, s.DiaryPath(s.CurrentDiary), row.WordsSetting,
                                           s.ScrambleKey, s.EntryCount, code, &previous_header);
  if (!result.diary_failure.ok()) return result;
  row.OwnerName = name;
  row.PasswordCode = code;
  if (WriteRegistry(s, svc)) {
    result.changed = true;
    return result;
  }
  // The registry still lists the old code, so the header must too, or the
  // diary could never be opened again.
  row = before;
  result.diary_failure =
      RestoreHeader(*svc.env, s.DiaryPath(s.CurrentDiary), row.WordsSetting, previous_header);
  return result;
}

Status RemoveRegistryRow(OpenDiaryState& s, int row) {
  if (row < 1 || row > s.DiaryCount || s.DiaryCount > kMaxDiaries)
    return Status::Error(err::kBadFileName, "row " + std::to_string(row) + " is not registered");
  for (int k = row; k < s.DiaryCount; ++k) s.Row(k) = s.Row(k + 1);
  s.Row(s.DiaryCount) = RegistryRow{};
  s.DiaryCount -= 1;
  return Status::Ok();
}

bool RemoveCurrentDiaryRow(OpenDiaryState& s, Services& svc) {
  const OpenDiaryState before = s;
  if (!RemoveRegistryRow(s, s.CurrentDiary).ok()) return false;
  CloseDiaryState(s);
  if (WriteRegistry(s, svc)) return true;
  s.Rows = before.Rows;
  s.DiaryCount = before.DiaryCount;
  s.CurrentDiary = before.CurrentDiary;
  s.EntryCount = before.EntryCount;
  s.RecordNumber = before.RecordNumber;
  s.EntryText = before.EntryText;
  return false;
}

}  // namespace qb
