#include "data/diary_file.h"

#include <algorithm>
#include <cmath>

#include "data/search_kernels.h"
#include "platform/cp1252.h"
#include "platform/message_service.h"
#include "platform/numbers.h"

namespace qb {

namespace {

constexpr size_t kLengthFieldBytes = 2;

uint64_t RecordOffset(int n, int record_length) {
  return static_cast<uint64_t>(n - 1) * static_cast<uint64_t>(record_length);
}

unsigned StoredLength(std::string_view two_bytes) {
  return static_cast<unsigned char>(two_bytes[0]) |
         (static_cast<unsigned>(static_cast<unsigned char>(two_bytes[1])) << 8);
}

Status BadRecordNumber(int n) {
  return Status::Error(kBadRecordNumber, "record number " + std::to_string(n) + " is below 1");
}

Status LengthBeyondRecord(int n, unsigned m, int record_length) {
  return Status::Error(err::kBadRecordLength, "record " + std::to_string(n) + " claims " + std::to_string(m) +
                                                  " bytes in a record of " + std::to_string(record_length));
}

Status RecordCutShort(int n) {
  return Status::Error(err::kInputPastEnd,
                       "record " + std::to_string(n) + " is cut short by the end of the file");
}

// Parses the string of record n from `bytes`, which start at the record and
// hold everything of it that the file has. Empty `bytes` is a record at or
// past the end of the file, which reads as an empty string.
Status ParseRecord(int n, int record_length, std::string_view bytes, std::string* out) {
  out->clear();
  if (bytes.empty()) return Status::Ok();
  if (bytes.size() < kLengthFieldBytes) return RecordCutShort(n);
  const unsigned m = StoredLength(bytes);
  if (m > static_cast<unsigned>(record_length) - kLengthFieldBytes)
    return LengthBeyondRecord(n, m, record_length);
  if (bytes.size() < kLengthFieldBytes + m) return RecordCutShort(n);
  out->assign(bytes.substr(kLengthFieldBytes, m));
  return Status::Ok();
}

bool ValidRecordLength(int record_length) {
  return record_length >= kMinRecordLength && record_length <= kMaxRecordLength;
}

}  // namespace

// ---- DiaryFile ----

Status DiaryFile::Open(Env& env, const std::string& path, int record_length, OpenMode mode,
                       std::unique_ptr<DiaryFile>* out) {
  if (!ValidRecordLength(record_length))
    return Status::Error(err::kBadRecordLength,
                         "record length " + std::to_string(record_length) + " out of range");
  std::unique_ptr<RandomFile> f;
  Status s = env.OpenRandom(path, mode, &f);
  if (!s.ok()) return s;
  out->reset(new DiaryFile(std::move(f), record_length));
  return Status::Ok();
}

Status DiaryFile::ReadString(int n, std::string* out) {
  out->clear();
  if (n < 1) return BadRecordNumber(n);
  std::string bytes;
  Status s = file_->ReadAt(RecordOffset(n, length_), static_cast<size_t>(length_), &bytes);
  if (!s.ok()) return s;
  return ParseRecord(n, length_, bytes, out);
}

Status DiaryFile::ReadStringPrefix(int n, size_t max_chars, std::string* out) {
  out->clear();
  if (n < 1) return BadRecordNumber(n);
  const size_t want = std::min(kLengthFieldBytes + max_chars, static_cast<size_t>(length_));
  std::string bytes;
  Status s = file_->ReadAt(RecordOffset(n, length_), want, &bytes);
  if (!s.ok()) return s;
  if (bytes.empty()) return Status::Ok();
  if (bytes.size() < kLengthFieldBytes) return RecordCutShort(n);
  const unsigned m = StoredLength(bytes);
  if (m > static_cast<unsigned>(length_) - kLengthFieldBytes) return LengthBeyondRecord(n, m, length_);
  const size_t take = std::min<size_t>(m, max_chars);
  if (bytes.size() < kLengthFieldBytes + take) return RecordCutShort(n);
  out->assign(bytes, kLengthFieldBytes, take);
  return Status::Ok();
}

Status DiaryFile::WriteString(int n, std::string_view text) {
  if (n < 1) return BadRecordNumber(n);
  if (text.size() > static_cast<size_t>(length_) - kLengthFieldBytes)
    return LengthBeyondRecord(n, static_cast<unsigned>(text.size()), length_);
  std::string data;
  data.reserve(kLengthFieldBytes + text.size());
  data.push_back(static_cast<char>(text.size() & 0xFF));
  data.push_back(static_cast<char>((text.size() >> 8) & 0xFF));
  data.append(text);
  // A write that fails part-way (a disk filling up, a failing device) would
  // leave the front of the new record on the rest of the old one: today's
  // stored entry would read as neither. What the record held goes back.
  // A record appended at the end that fails part-way (a disk filling up)
  // would leave a partial record behind, which no count names and every
  // check calls damage: the file goes back to the size it had.
  const uint64_t offset = RecordOffset(n, length_);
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

// ---- RecordReader ----

RecordReader::RecordReader(RandomFile& file, int record_length, size_t buffer_bytes)
    : file_(file), length_(record_length) {
  // Whole records per buffer, and at least one.
  const size_t l = static_cast<size_t>(std::max(record_length, 1));
  buffer_bytes_ = std::max<size_t>(buffer_bytes / l, 1) * l;
}

Status RecordReader::Fill(uint64_t offset, size_t need) {
  const uint64_t buf_end = buf_start_ + buf_.size();
  if (offset >= buf_start_ && offset + need <= buf_end) return Status::Ok();
  // What lies past a short read is the end of the file; no second look.
  if (eof_seen_ && offset >= buf_start_ && offset <= buf_end) return Status::Ok();
  buf_start_ = offset;
  eof_seen_ = false;
  Status s = file_.ReadAt(offset, std::max(buffer_bytes_, need), &buf_);
  if (!s.ok()) {
    buf_.clear();
    return s;
  }
  if (buf_.size() < std::max(buffer_bytes_, need)) eof_seen_ = true;
  return Status::Ok();
}

Status RecordReader::Next(std::string* out, bool* end) {
  out->clear();
  *end = false;
  if (!ValidRecordLength(length_))
    return Status::Error(err::kBadRecordLength, "record length " + std::to_string(length_) + " out of range");
  const uint64_t offset = RecordOffset(next_, length_);
  Status s = Fill(offset, static_cast<size_t>(length_));
  if (!s.ok()) return s;
  const uint64_t available_end = buf_start_ + buf_.size();
  const size_t available = offset < available_end ? static_cast<size_t>(available_end - offset) : 0;
  if (available == 0) {
    *end = true;
    return Status::Ok();
  }
  std::string_view bytes(buf_.data() + (offset - buf_start_),
                         std::min(available, static_cast<size_t>(length_)));
  s = ParseRecord(next_, length_, bytes, out);
  if (!s.ok()) return s;
  ++next_;
  return Status::Ok();
}

Status RecordReader::SkipTo(int n) {
  if (n < 1) return BadRecordNumber(n);
  next_ = n;
  return Status::Ok();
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

Status DecodeRecord(const ScrambleKeyValues& key, std::string_view stored, std::string* content) {
  std::string text = TrimSpaces(stored);
  Status s = ScrambleText(key, false, text);
  if (!s.ok()) return s;
  *content = std::move(text);
  return Status::Ok();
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
