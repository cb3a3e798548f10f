#include "data/merge.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "data/date_search.h"
#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/replacement.h"
#include "platform/cp1252.h"
#include "platform/date.h"
#include "platform/message_service.h"

namespace qb {

namespace {

constexpr size_t kReadBuffer = 1 << 20;

// A count the diary file cannot hold is damage, caught before any work.
Status CheckDiaryCount(const DiarySource& diary, uint64_t size) {
  if (diary.entry_count < 0 ||
      (diary.entry_count > 0 && size < static_cast<uint64_t>(diary.entry_count) * diary.record_length + 2))
    return Status::Error(err::kInputPastEnd, "entry count exceeds the diary file");
  return Status::Ok();
}

struct TransferEntry {
  std::string text;  // trimmed: date + entry text
  Date date;
};

class Merger {
 public:
  Merger(Env& env, const DiarySource& diary, const TransferHeader& header, const std::string& merge_path,
         MergeOutcome* out, const MergeProgress& progress)
      : env_(env),
        diary_(diary),
        header_(header),
        out_(out),
        progress_(progress),
        target_(env, diary.path, merge_path) {}

  Status Run(const std::string& transfer_path) {
    const int R = diary_.record_length;
    Status s = env_.OpenRandom(diary_.path, OpenMode::kReadOnly, &diary_file_);
    if (s.ok()) s = CheckDiaryCount();
    if (s.ok()) s = env_.OpenRandom(transfer_path, OpenMode::kReadOnly, &transfer_file_);
    if (!s.ok()) return s;
    diary_reader_ = std::make_unique<RecordReader>(*diary_file_, R, kReadBuffer);
    transfer_reader_ = std::make_unique<RecordReader>(*transfer_file_, header_.record_length, kReadBuffer);
    s = transfer_reader_->SkipTo(2);
    if (s.ok()) s = target_.Open();
    if (!s.ok()) return s;
    // Record 1 waits for the count.
    std::string placeholder;
    record::AppendFull(placeholder, "", R);
    s = target_.Append(placeholder);
    if (!s.ok()) return s;

    std::string header_stored;
    bool end = false;
    s = diary_reader_->Next(&header_stored, &end);
    if (!s.ok()) return s;
    for (int i = 2; i <= diary_.entry_count + 1; ++i) {
      s = MergeDiaryRecord(i);
      if (!s.ok()) return s;
    }
    while (j_ <= header_.count + 1) {
      s = TakePendingTransfer();
      if (s.ok()) s = DateLessThan();
      if (!s.ok()) return s;
    }
    if (k_ - 1 > kMaxEntries)
      return Status::Error(kTooManyEntries, "the merged diary would hold more than 9999 entries");
    s = WriteHeader(header_stored);
    if (s.ok()) s = target_.Commit();
    if (!s.ok()) return s;
    out_->entries = k_ - 1;
    return Status::Ok();
  }

 private:
  Status CheckDiaryCount() {
    uint64_t size = 0;
    Status s = diary_file_->Size(&size);
    return s.ok() ? qb::CheckDiaryCount(diary_, size) : s;
  }

  int C() const { return diary_.record_length - 2; }

  void Advance() {
    ++gauge_;
    if (progress_) progress_(gauge_);
  }

  Status WriteStored(std::string_view stored) {
    record_.clear();
    record::AppendFull(record_, stored, diary_.record_length);
    Status s = target_.Append(record_);
    if (!s.ok()) return s;
    ++k_;
    Advance();
    return Status::Ok();
  }

  Status WriteContent(std::string_view content) {
    std::string stored;
    Status s = EncodeRecord(diary_.key, content, diary_.record_length, &stored);
    return s.ok() ? WriteStored(stored) : s;
  }

  void Lose(std::string_view date, size_t length) {
    out_->lost_dates.emplace_back(date.substr(0, 10));
    out_->needed_words = std::max(out_->needed_words, static_cast<int>((length + 3) / 8));
  }

  // Transfer record j into pending_, unless it is there already.
  Status TakePendingTransfer() {
    if (pending_) return Status::Ok();
    std::string stored;
    bool end = false;
    Status s = transfer_reader_->Next(&stored, &end);
    if (s.ok() && end)
      s = Status::Error(err::kInputPastEnd, "transfer entry " + std::to_string(j_) + " is missing");
    if (!s.ok()) return s;
    TransferEntry t;
    t.text = std::string(TrimmedView(stored));
    const std::optional<Date> d = ParseDiaryDate(std::string_view(t.text).substr(0, 10));
    if (!d) return Status::Error(err::kTypeMismatch, "transfer entry " + std::to_string(j_) + " has no date");
    // The walk relies on the transfer file's date order, as on the diary's:
    // an entry out of order would be merged where it lands, and the diary's
    // dates would go backwards.
    if (last_transfer_date_ && !(*d > *last_transfer_date_))
      return Status::Error(err::kTypeMismatch,
                           "transfer entry " + std::to_string(j_) + " is not dated after the one before it");
    last_transfer_date_ = *d;
    t.date = *d;
    pending_ = std::move(t);
    return Status::Ok();
  }

  // The pending transfer entry belongs before the diary entry in hand (or
  // after the last one): written, or listed when the record cannot hold it.
  Status DateLessThan() {
    const std::string& t = pending_->text;
    Status s = Status::Ok();
    if (!FitsRecord(diary_.key, t, diary_.record_length)) {
      Lose(t, t.size());
      Advance();
    } else {
      s = WriteContent(t);
    }
    pending_.reset();
    ++j_;
    return s;
  }

  Status MergeDiaryRecord(int i) {
    std::string stored;
    bool end = false;
    Status s = diary_reader_->Next(&stored, &end);
    if (s.ok() && end)
      s = Status::Error(err::kInputPastEnd, "diary record " + std::to_string(i) + " is missing");
    if (!s.ok()) return s;
    const std::string_view trimmed = TrimmedView(stored);
    s = CheckStoredText(diary_.key, trimmed, i);
    if (!s.ok()) return s;
    std::string date_text(trimmed.substr(0, 10));
    s = ScrambleText(diary_.key, false, date_text);
    if (!s.ok()) return s;
    const std::optional<Date> d = ParseDiaryDate(date_text);
    if (!d) return Status::Error(err::kTypeMismatch, "diary record " + std::to_string(i) + " has no date");

    while (true) {
      if (j_ > header_.count + 1) return WriteStored(trimmed);
      s = TakePendingTransfer();
      if (!s.ok()) return s;
      if (pending_->date < *d) {
        s = DateLessThan();
        if (!s.ok()) return s;
        continue;
      }
      if (pending_->date > *d) return WriteStored(trimmed);
      return MergeSameDay(trimmed);
    }
  }

  Status MergeSameDay(std::string_view trimmed) {
    std::string p(trimmed);
    Status s = ScrambleText(diary_.key, false, p);
    if (!s.ok()) return s;
    // The guard that kept a final character from the trim is no part of the text.
    p = TrimRightSpaces(p);
    const std::string_view t_text =
        std::string_view(pending_->text).substr(std::min<size_t>(10, pending_->text.size()));
    std::string m;
    if (cp1252::ToUpper(p).find(cp1252::ToUpper(t_text)) != std::string::npos) {
      m = p;
      ++out_->duplicates;
    } else {
      m = p + "\r\n\r\n" + std::string(t_text);
      if (!FitsRecord(diary_.key, m, diary_.record_length)) {
        Lose(p, m.size());
        m = p;
      }
    }
    pending_.reset();
    ++j_;
    return WriteContent(m);
  }

  Status WriteHeader(const std::string& header_stored) {
    std::string content;
    const Result<std::string> decoded = DecodeRecord(diary_.key, header_stored);
    Status s = decoded.status();
    if (decoded.ok()) content = *decoded;
    if (!s.ok()) return s;
    if (content.size() < kHeaderWordsFieldStart)
      return Status::Error(err::kInputPastEnd, "the diary's header record is missing");
    std::string stored;
    s = EncodeRecord(diary_.key, DiaryHeader::Decode(content).SetEntryCount(k_ - 1).Encode(),
                     diary_.record_length, &stored);
    if (!s.ok()) return s;
    record_.clear();
    record::AppendFull(record_, stored, diary_.record_length);
    s = target_.WriteAt(0, record_);
    if (s.ok()) Advance();
    return s;
  }

  Env& env_;
  const DiarySource& diary_;
  const TransferHeader& header_;
  MergeOutcome* out_;
  const MergeProgress& progress_;
  FileReplacement target_;
  std::unique_ptr<RandomFile> diary_file_, transfer_file_;
  std::unique_ptr<RecordReader> diary_reader_, transfer_reader_;
  std::optional<TransferEntry> pending_;
  std::optional<Date> last_transfer_date_;
  std::string record_;
  int k_ = 1, j_ = 2;
  long gauge_ = 0;
};

// Entries that all come after the diary's last one need no rebuilt diary:
// they are written in place after the counted records, synced, and only
// then does the header count them, the way recording a new day does. A
// crash between the two leaves records past the count, which every reader
// ignores and the next new record overwrites. What the user sees is the
// merge's: the same outcome, lost entries and gauge values.
class Appender {
 public:
  Appender(Env& env, const DiarySource& diary, const TransferHeader& header, MergeOutcome* out,
           const MergeProgress& progress)
      : env_(env), diary_(diary), header_(header), out_(out), progress_(progress) {}

  // `*applies` false, with nothing written, when some transfer entry is not
  // later than the one before it, the diary's last entry first; the merge
  // then does the whole work.
  Status Run(const std::string& transfer_path, bool* applies) {
    *applies = false;
    if (header_.count < 1) return Status::Ok();
    const int R = diary_.record_length;
    std::unique_ptr<DiaryFile> diary_file;
    // A diary file that may be read but not written is left to the merge,
    // which replaces it whole, as every import did before.
    Status s = DiaryFile::Open(env_, diary_.path, R, OpenMode::kReadWrite, &diary_file);
    if (s.is(err::kPermissionDenied)) return Status::Ok();
    uint64_t size_before = 0;
    if (s.ok()) s = diary_file->Size(&size_before);
    if (s.ok()) s = CheckDiaryCount(diary_, size_before);
    if (!s.ok()) return s;
    // The header is read before anything is written: one that has lost its
    // fixed fields stops the import with the diary as it was.
    std::string header;
    s = ReadHeader(*diary_file, &header);
    if (!s.ok()) return s;
    std::optional<Date> last;
    if (diary_.entry_count > 0) {
      Date d{};
      EntryDateReader dates(*diary_file, diary_.key);
      s = dates.DateOf(diary_.entry_count + 1, &d);
      if (!s.ok()) return s;
      last = d;
    }
    // A first pass over the transfer's dates decides before anything is
    // written or the gauge moves; the transfer file is small beside a write.
    bool newer = false;
    s = EveryEntryNewer(transfer_path, last, &newer);
    if (!s.ok() || !newer) return s;

    std::unique_ptr<RandomFile> transfer_file;
    s = env_.OpenRandom(transfer_path, OpenMode::kReadOnly, &transfer_file);
    if (!s.ok()) return s;
    RecordReader transfer(*transfer_file, header_.record_length, TransferBuffer());
    s = transfer.SkipTo(2);
    if (!s.ok()) return s;
    gauge_ = diary_.entry_count;  // where the merge's copy of the diary's records leaves the gauge
    if (gauge_ > 0 && progress_) progress_(gauge_);
    uint64_t offset = static_cast<uint64_t>(diary_.entry_count + 1) * static_cast<uint64_t>(R);
    std::string chunk, stored;
    chunk.reserve(TransferBuffer() + static_cast<size_t>(R));
    int appended = 0;
    for (int j = 2; j <= header_.count + 1; ++j) {
      TransferEntry t;
      s = NextTransfer(transfer, j, &t);
      if (!s.ok()) return s;
      if (!FitsRecord(diary_.key, t.text, R)) {
        out_->lost_dates.emplace_back(std::string_view(t.text).substr(0, 10));
        out_->needed_words = std::max(out_->needed_words, static_cast<int>((t.text.size() + 3) / 8));
      } else {
        s = EncodeRecord(diary_.key, t.text, R, &stored);
        if (!s.ok()) return s;
        record::AppendFull(chunk, stored, R);
        ++appended;
      }
      if (diary_.entry_count + appended > kMaxEntries)
        return Status::Error(kTooManyEntries, "the merged diary would hold more than 9999 entries");
      // The last record's progress comes once it is on the disk.
      if (j == header_.count + 1) break;
      Advance();
      if (chunk.size() >= kReadBuffer) {
        s = diary_file->file().WriteAt(offset, chunk);
        if (!s.ok()) return CutBack(*diary_file, size_before, s);
        offset += chunk.size();
        chunk.clear();
      }
    }
    *applies = true;
    if (!chunk.empty()) s = diary_file->file().WriteAt(offset, chunk);
    // The records are on the disk before the header counts them. Records
    // that cannot be made durable go again, as a new day's record does, so
    // the file keeps whole records only.
    if (s.ok()) s = diary_file->Sync();
    if (!s.ok()) return CutBack(*diary_file, size_before, s);
    Advance();
    const int count = diary_.entry_count + appended;
    s = WriteCount(*diary_file, header, count);
    if (s.ok()) s = diary_file->Sync();
    if (!s.ok()) return s;
    Advance();
    out_->entries = count;
    return Status::Ok();
  }

 private:
  // The file back to the size it had, after a failed write of the records.
  static Status CutBack(DiaryFile& f, uint64_t size_before, const Status& failure) {
    uint64_t size_now = 0;
    if (f.Size(&size_now).ok() && size_now > size_before) UndoAfterFailure(f.Truncate(size_before));
    return failure;
  }

  // A transfer file is small beside the diaries: its passes read it through
  // a buffer no larger than the file, not through a megabyte of fresh pages.
  size_t TransferBuffer() const {
    return static_cast<size_t>(
        std::clamp<uint64_t>(header_.file_size, static_cast<uint64_t>(header_.record_length), kReadBuffer));
  }

  Status EveryEntryNewer(const std::string& transfer_path, std::optional<Date> last, bool* newer) {
    *newer = false;
    std::unique_ptr<RandomFile> file;
    Status s = env_.OpenRandom(transfer_path, OpenMode::kReadOnly, &file);
    if (!s.ok()) return s;
    RecordReader reader(*file, header_.record_length, TransferBuffer());
    s = reader.SkipTo(2);
    for (int j = 2; s.ok() && j <= header_.count + 1; ++j) {
      TransferEntry t;
      s = NextTransfer(reader, j, &t);
      if (!s.ok()) return s;
      if (last && !(*last < t.date)) return Status::Ok();
      last = t.date;
    }
    if (s.ok()) *newer = true;
    return s;
  }

  Status NextTransfer(RecordReader& reader, int j, TransferEntry* t) {
    std::string stored;
    bool end = false;
    Status s = reader.Next(&stored, &end);
    if (s.ok() && end)
      s = Status::Error(err::kInputPastEnd, "transfer entry " + std::to_string(j) + " is missing");
    if (!s.ok()) return s;
    t->text = std::string(TrimmedView(stored));
    const std::optional<Date> d = ParseDiaryDate(std::string_view(t->text).substr(0, 10));
    if (!d) return Status::Error(err::kTypeMismatch, "transfer entry " + std::to_string(j) + " has no date");
    t->date = *d;
    return Status::Ok();
  }

  Status ReadHeader(DiaryFile& f, std::string* content) {
    std::string stored;
    Status s = f.ReadString(1, &stored);
    if (s.ok()) {
      Result<std::string> decoded = DecodeRecord(diary_.key, stored);
      s = decoded.status();
      if (s.ok()) *content = std::move(decoded).value();
    }
    if (s.ok() && content->size() < kHeaderWordsFieldStart)
      s = Status::Error(err::kInputPastEnd, "the diary's header record is missing");
    return s;
  }

  // The header with the new count in positions 1-5, every other field kept.
  Status WriteCount(DiaryFile& f, const std::string& content, int count) {
    std::string stored;
    Status s = EncodeRecord(diary_.key, DiaryHeader::Decode(content).SetEntryCount(count).Encode(),
                            diary_.record_length, &stored);
    return s.ok() ? f.WriteString(1, stored) : s;
  }

  void Advance() {
    ++gauge_;
    if (progress_) progress_(gauge_);
  }

  Env& env_;
  const DiarySource& diary_;
  const TransferHeader& header_;
  MergeOutcome* out_;
  const MergeProgress& progress_;
  long gauge_ = 0;
};

}  // namespace

long MergeGaugeMax(int entry_count, int transfer_count) {
  return static_cast<long>(entry_count) + transfer_count + 2;
}

Status MergeTransfer(Env& env, const DiarySource& diary, const std::string& transfer_path,
                     const TransferHeader& header, const std::string& merge_path, MergeOutcome* out,
                     const MergeProgress& progress) {
  *out = MergeOutcome{};
  if (diary.record_length < kMinRecordLength || diary.record_length > kMaxRecordLength)
    return Status::Error(err::kBadRecordLength, "record length out of range");
  MergeOutcome result;
  bool appended = false;
  Status s = Appender(env, diary, header, &result, progress).Run(transfer_path, &appended);
  if (!s.ok()) return s;
  if (appended) {
    *out = std::move(result);
    return Status::Ok();
  }
  result = MergeOutcome{};
  Merger merger(env, diary, header, merge_path, &result, progress);
  s = merger.Run(transfer_path);
  if (s.ok()) *out = std::move(result);
  return s;
}

}  // namespace qb
