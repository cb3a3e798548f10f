#include "data/diary_file.h"

#include <algorithm>
#include <cmath>

#include "data/search_kernels.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"

namespace qb {

// ---- DiaryFile ----

Status DiaryFile::Open(Env& env, const std::string& path, int record_length, OpenMode mode,
                       std::unique_ptr<DiaryFile>* out) {
  if (!record::ValidLength(record_length)) return record::BadRecordLength(record_length);
  std::unique_ptr<RandomFile> f;
  Status s = env.OpenRandom(path, mode, &f);
  if (!s.ok()) return s;
  out->reset(new DiaryFile(std::move(f), record_length));
  return Status::Ok();
}

Status DiaryFile::ReadString(int n, std::string* out) {
  return ReadStringPrefix(n, std::string_view::npos, out);
}

Status DiaryFile::ReadStringPrefix(int n, size_t max_chars, std::string* out) {
  out->clear();
  if (n < 1) return record::BadRecordNumber(n);
  const size_t want = std::min(record::kLengthFieldBytes + std::min(max_chars, record::Room(length_)),
                               static_cast<size_t>(length_));
  std::string bytes;
  Status s = file_->ReadAt(record::Offset(n, length_), want, &bytes);
  if (!s.ok()) return s;
  Result<std::string_view> stored = record::Frame(n, length_, bytes, max_chars);
  if (!stored.ok()) return stored.status();
  out->assign(*stored);
  return Status::Ok();
}

Status DiaryFile::WriteString(int n, std::string_view text) {
  if (n < 1) return record::BadRecordNumber(n);
  if (text.size() > record::Room(length_))
    return record::LengthBeyondRecord(n, static_cast<unsigned>(text.size()), length_);
  std::string data;
  data.reserve(record::kLengthFieldBytes + text.size());
  record::AppendFramed(data, text);
  // A write that fails part-way (a disk filling up, a failing device) would
  // leave the front of the new record on the rest of the old one: today's
  // stored entry would read as neither. What the record held goes back.
  // A record appended at the end that fails part-way (a disk filling up)
  // would leave a partial record behind, which no count names and every
  // check calls damage: the file goes back to the size it had.
  const uint64_t offset = record::Offset(n, length_);
  std::string old;
  Status s = file_->ReadAt(offset, data.size(), &old);
  if (!s.ok()) return s;
  uint64_t size_before = 0;
  const bool sized = file_->Size(&size_before).ok();
  s = file_->WriteAt(offset, data);
  if (!s.ok() && !old.empty()) UndoAfterFailure(file_->WriteAt(offset, old));
  if (!s.ok() && sized && offset + data.size() > size_before) UndoAfterFailure(file_->Truncate(size_before));
  return s;
}

// ---- Record contents ----

std::string PadRight(std::string_view s, size_t width) {
  std::string out(s.substr(0, std::min(s.size(), width)));
  out.resize(width, ' ');
  return out;
}

std::string PadLeft(std::string_view s, size_t width) {
  std::string_view t = s.substr(0, std::min(s.size(), width));
  return std::string(width - t.size(), ' ') + std::string(t);
}

// Records are mostly padding: the search's vector scans walk it 64 bytes a
// step, where a byte-by-byte scan made the trim the largest cost of opening.
std::string TrimSpaces(std::string_view s) {
  const size_t first = search::FirstNonSpace(s);
  if (first == s.size()) return {};
  return std::string(s.substr(first, search::EndOfNonSpace(s) - first));
}

std::string TrimRightSpaces(std::string_view s) {
  return std::string(s.substr(0, search::EndOfNonSpace(s)));
}

Result<std::string> DecodeRecord(const ScrambleKeyValues& key, std::string_view stored) {
  std::string text = TrimSpaces(stored);
  Status s = ScrambleText(key, false, text);
  if (!s.ok()) return s;
  return text;
}

bool NeedsEndGuard(const ScrambleKeyValues& key, std::string_view content) {
  if (content.empty()) return false;
  const size_t i = content.size() - 1;
  return static_cast<long long>(static_cast<unsigned char>(content[i])) - key[i % kKeyLength] == ' ';
}

bool FitsRecord(const ScrambleKeyValues& key, std::string_view content, int record_length) {
  const size_t room = static_cast<size_t>(std::max(record_length - 2, 0));
  return content.size() + (NeedsEndGuard(key, content) ? 1 : 0) <= room;
}

Status PadStoredString(const ScrambleKeyValues& key, std::string& scrambled, int record_length) {
  if (!scrambled.empty() && scrambled.back() == ' ') {
    // A plain space at the next key position scrambles below code 32, so the
    // readers' trim stops at it and keeps the real last character.
    std::string guard = " ";
    const long long shifted = ' ' - static_cast<long long>(key[scrambled.size() % kKeyLength]);
    if (shifted < 0 || shifted > 255)
      return Status::Error(err::kIllegalShift, "guard cannot be shifted by the key");
    guard[0] = static_cast<char>(static_cast<unsigned char>(shifted));
    scrambled += guard;
  }
  const size_t room = static_cast<size_t>(std::max(record_length - 2, 0));
  if (scrambled.size() > room)
    return Status::Error(err::kBadRecordLength, "content of " + std::to_string(scrambled.size()) +
                                                    " characters does not fit a record of " +
                                                    std::to_string(record_length));
  scrambled.resize(room, ' ');
  return Status::Ok();
}

Status EncodeRecord(const ScrambleKeyValues& key, std::string_view content, int record_length,
                    std::string* stored) {
  std::string text(content);
  Status s = ScrambleText(key, true, text);
  if (!s.ok()) return s;
  s = PadStoredString(key, text, record_length);
  if (!s.ok()) return s;
  *stored = std::move(text);
  return Status::Ok();
}

}  // namespace qb
