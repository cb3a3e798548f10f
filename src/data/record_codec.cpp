#include "data/record_codec.h"

#include <algorithm>

namespace qb {

namespace record {

Status BadRecordNumber(int n) {
  return Status::Error(err::kBadRecordNumber, "record number " + std::to_string(n) + " is below 1");
}

Status LengthBeyondRecord(int n, unsigned m, int record_length) {
  return Status::Error(err::kBadRecordLength, "record " + std::to_string(n) + " claims " + std::to_string(m) +
                                                  " bytes in a record of " + std::to_string(record_length));
}

Status CutShort(int n) {
  return Status::Error(err::kInputPastEnd,
                       "record " + std::to_string(n) + " is cut short by the end of the file");
}

Status Missing(int n) {
  return Status::Error(err::kInputPastEnd, "record " + std::to_string(n) + " is missing");
}

Status BadRecordLength(int record_length) {
  return Status::Error(err::kBadRecordLength,
                       "record length " + std::to_string(record_length) + " out of range");
}

Result<std::string_view> Frame(int n, int record_length, std::string_view bytes, size_t max_chars) {
  if (bytes.empty()) return std::string_view();
  if (bytes.size() < kLengthFieldBytes) return CutShort(n);
  const unsigned m = DecodeLength(bytes);
  if (m > Room(record_length)) return LengthBeyondRecord(n, m, record_length);
  const size_t take = std::min<size_t>(m, max_chars);
  if (bytes.size() < kLengthFieldBytes + take) return CutShort(n);
  return bytes.substr(kLengthFieldBytes, take);
}

void AppendFramed(std::string& out, std::string_view text) {
  out.push_back(static_cast<char>(text.size() & 0xFF));
  out.push_back(static_cast<char>((text.size() >> 8) & 0xFF));
  out.append(text);
}

void AppendFull(std::string& out, std::string_view text, int record_length) {
  const size_t m = Room(record_length);
  out.push_back(static_cast<char>(m & 0xFF));
  out.push_back(static_cast<char>((m >> 8) & 0xFF));
  out.append(text.substr(0, m));
  if (text.size() < m) out.append(m - text.size(), ' ');
}

}  // namespace record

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

Status RecordReader::NextView(std::string_view* out, bool* end) {
  *out = {};
  *end = false;
  if (!record::ValidLength(length_)) return record::BadRecordLength(length_);
  const uint64_t offset = record::Offset(next_, length_);
  Status s = Fill(offset, static_cast<size_t>(length_));
  if (!s.ok()) return s;
  const uint64_t available_end = buf_start_ + buf_.size();
  const size_t available = offset < available_end ? static_cast<size_t>(available_end - offset) : 0;
  if (available == 0) {
    *end = true;
    return Status::Ok();
  }
  const std::string_view bytes(buf_.data() + (offset - buf_start_),
                               std::min(available, static_cast<size_t>(length_)));
  Result<std::string_view> stored = record::Frame(next_, length_, bytes);
  if (!stored.ok()) return stored.status();
  *out = *stored;
  ++next_;
  return Status::Ok();
}

Status RecordReader::Next(std::string* out, bool* end) {
  std::string_view stored;
  Status s = NextView(&stored, end);
  out->assign(stored);
  return s;
}

Status RecordReader::SkipTo(int n) {
  if (n < 1) return record::BadRecordNumber(n);
  next_ = n;
  return Status::Ok();
}

}  // namespace qb
