#pragma once
// Framing and reading the fixed-length records of record_layout.h: the one
// place that turns a record's bytes into its stored string and back, with the
// one set of failures every reader reports (a record number below 1: 63; a
// length field longer than its record: 59; a record cut short by the end of
// the file: 62).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/record_layout.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

namespace record {

Status BadRecordNumber(int n);
Status LengthBeyondRecord(int n, unsigned m, int record_length);
Status CutShort(int n);
// A record that a count names but that starts past the end of the file.
Status Missing(int n);
Status BadRecordLength(int record_length);

// The stored string of record n from `bytes`, which start at the record and
// hold what the file has of it (at most one record). Empty `bytes` is a
// record at or past the end of the file, which reads as an empty string.
// With `max_chars`, only that many characters of the string need to be in
// `bytes`, and the view holds at most those.
Result<std::string_view> Frame(int n, int record_length, std::string_view bytes,
                               size_t max_chars = std::string_view::npos);

// Appends the length field and `text`, unpadded: the bytes of one positioned
// write of a record. `text` must fit the record's room.
void AppendFramed(std::string& out, std::string_view text);
// Appends one full record: a length field of the record's whole room and
// `text` padded with spaces to it. `text` must fit.
void AppendFull(std::string& out, std::string_view text, int record_length);

}  // namespace record

// Reads records front to back through one open file and a large buffer, for
// the long passes (search, export, measuring, reconfigure, the tool).
class RecordReader {
 public:
  RecordReader(RandomFile& file, int record_length, size_t buffer_bytes = 1 << 20);
  // Stored string of the next record; `*end` set when no record starts before
  // the end of the file. Same failure rules as record::Frame.
  Status Next(std::string* out, bool* end);
  // As Next, the string left in the reader's buffer: valid until the next
  // call, no copy per record.
  Status NextView(std::string_view* out, bool* end);
  int record_number() const { return next_ - 1; }  // of the record last returned
  Status SkipTo(int n);                            // next Next() returns record n

 private:
  Status Fill(uint64_t offset, size_t need);
  RandomFile& file_;
  int length_;
  size_t buffer_bytes_;
  int next_ = 1;
  uint64_t buf_start_ = 0;
  std::string buf_;
  bool eof_seen_ = false;
};

// Walks records first..last, every one of which a count names, so a record
// past the end of the file fails with 62. `visit(n, stored)` gets each stored
// string as a view into the reader's buffer; its failure ends the walk.
template <typename Visit>
Status ForEachRecord(RecordReader& reader, int first, int last, Visit&& visit) {
  Status s = reader.SkipTo(first);
  std::string_view stored;
  for (int r = first; s.ok() && r <= last; ++r) {
    bool end = false;
    s = reader.NextView(&stored, &end);
    if (s.ok() && end) s = record::Missing(r);
    if (s.ok()) s = visit(r, stored);
  }
  return s;
}

}  // namespace qb
