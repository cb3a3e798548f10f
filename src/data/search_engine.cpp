#include "data/search_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "data/diary_file.h"
#include "data/search_kernels.h"
#include "platform/cp1252.h"

namespace qb {

namespace {

constexpr size_t kLengthField = 2;
constexpr size_t kDateLength = 10;

uint64_t Offset(int record, int record_length) {
  return static_cast<uint64_t>(record - 1) * static_cast<uint64_t>(record_length);
}

Status CutShort(int n) {
  return Status::Error(err::kInputPastEnd,
                       "record " + std::to_string(n) + " is cut short by the end of the file");
}

Status LengthBeyondRecord(int n, unsigned m, int record_length) {
  return Status::Error(err::kBadRecordLength, "record " + std::to_string(n) + " claims " + std::to_string(m) +
                                                  " bytes in a record of " + std::to_string(record_length));
}

unsigned LengthField(std::string_view bytes) {
  return static_cast<unsigned char>(bytes[0]) |
         (static_cast<unsigned>(static_cast<unsigned char>(bytes[1])) << 8);
}

// Where the content of a record lies in its block: the stored string with
// its surrounding spaces removed, still scrambled.
struct Span {
  uint32_t offset = 0;
  uint32_t size = 0;
};

// A run of whole records of the range as read from the file, with the
// content of each one found. Finding the contents is the reading side's work:
// the padding is walked right after the copy, while it is still in that
// core's cache, so the searching side touches nothing but the contents.
struct Block {
  std::string data;
  std::vector<Span> spans;  // one per record of the block
  Status status;            // the failure of record `failed_record`
  int failed_record = 0;    // 0 = none; the records before it are sound
  int first_record = 0;
  int records = 0;   // records of the range this block stands for
  bool eof = false;  // the file ended inside (or before) this block
  // Set when a reading thread has also examined the block, up to its read
  // failure if any: a search's matches in record order, or a scan's date and
  // words of each record; and the first record that could not be examined
  // (0 = none) with why.
  bool examined = false;
  std::vector<SearchMatch> found;
  struct Scanned {
    std::string date;
    int words = 0;
  };
  std::vector<Scanned> scanned;
  int examine_failed = 0;
  Status examine_status;
};

// Work a reading thread does on each block it has read, before handing it on.
using BlockWork = std::function<void(Block&)>;

// The content of the block's i-th record (empty past the end of the file).
std::string_view Content(const Block& b, int i) {
  const Span& span = b.spans[static_cast<size_t>(i)];
  return std::string_view(b.data).substr(span.offset, span.size);
}

// A reading thread's part of a pass: `examine(i, record, content)` on each
// record of the block before its read failure, stopping at the first one it
// fails, which the block then carries for the taking thread to report.
template <typename Examine>
void ExamineRecords(Block& b, Examine&& examine) {
  b.examine_failed = 0;
  for (int i = 0; i < b.records; ++i) {
    const int record = b.first_record + i;
    if (b.failed_record == record) break;
    Status s = examine(i, record, Content(b, i));
    if (!s.ok()) {
      b.examine_failed = record;
      b.examine_status = std::move(s);
      break;
    }
  }
  b.examined = true;
}

// The content span of record n, whose bytes in the file are `bytes` (at most
// one record; empty when it starts at or past the end of the file).
Status FrameRecord(int n, int record_length, std::string_view bytes, Span* span) {
  *span = Span{};
  if (bytes.empty()) return Status::Ok();
  if (bytes.size() < kLengthField) return CutShort(n);
  const unsigned m = LengthField(bytes);
  if (m > static_cast<unsigned>(record_length) - kLengthField) return LengthBeyondRecord(n, m, record_length);
  if (bytes.size() < kLengthField + m) return CutShort(n);
  const std::string_view stored = bytes.substr(kLengthField, m);
  const size_t begin = search::FirstNonSpace(stored);
  if (begin == stored.size()) return Status::Ok();
  const size_t end = search::EndOfNonSpace(stored);
  span->offset = static_cast<uint32_t>(kLengthField + begin);
  span->size = static_cast<uint32_t>(end - begin);
  return Status::Ok();
}

// Reads the blocks of a range, each into the buffer it is given. Block i
// holds the range's records from first + i * per_block on; blocks can be read
// in any order and from any thread, since each one is described by its index.
class BlockReader {
 public:
  BlockReader(RandomFile& file, int record_length, int first, int last, size_t buffer_bytes)
      : file_(file), length_(record_length), first_(first), last_(last) {
    const size_t l = static_cast<size_t>(record_length);
    per_block_ = static_cast<int>(std::max<size_t>(buffer_bytes / l, 1));
  }
  int blocks() const {
    const int records = last_ - first_ + 1;
    return records <= 0 ? 0 : (records + per_block_ - 1) / per_block_;
  }

  // Fills `b` with block `index` (below blocks()).
  void Read(int index, Block* b) const {
    b->first_record = first_ + index * per_block_;
    b->records = std::min(per_block_, last_ - b->first_record + 1);
    b->failed_record = 0;
    b->eof = false;
    b->examined = false;
    const size_t l = static_cast<size_t>(length_);
    const size_t want = static_cast<size_t>(b->records) * l;
    b->status = file_.ReadAt(Offset(b->first_record, length_), want, &b->data);
    if (!b->status.ok()) {
      b->failed_record = b->first_record;
      return;
    }
    b->eof = b->data.size() < want;
    b->spans.assign(static_cast<size_t>(b->records), Span{});
    const std::string_view data(b->data);
    for (int i = 0; i < b->records; ++i) {
      const size_t at = static_cast<size_t>(i) * l;
      if (at >= data.size()) break;  // this record and the rest start past the end
      Span& span = b->spans[static_cast<size_t>(i)];
      Status s =
          FrameRecord(b->first_record + i, length_, data.substr(at, std::min(l, data.size() - at)), &span);
      span.offset += static_cast<uint32_t>(at);
      if (!s.ok()) {
        b->status = std::move(s);
        b->failed_record = b->first_record + i;
        return;
      }
    }
  }
  // Whether nothing after this block is worth reading.
  static bool Last(const Block& b) { return b.eof || b.failed_record != 0; }

 private:
  RandomFile& file_;
  int length_;
  int first_;
  int last_;
  int per_block_ = 1;
};

// Copying from the file is the larger half of the work, so several threads
// read: of every `threads` blocks in a row the searching thread reads the
// last itself, and each of the others comes from its own reading thread,
// which keeps a few of its blocks read ahead. The searching thread takes the
// blocks in order, so matches and the first failure come in record order.
class ReadAhead {
 public:
  // `threads`: the searching thread and threads - 1 reading ones (at least 2).
  // `work`, when given, has one entry a reading thread, run by that thread on
  // each block it reads.
  ReadAhead(const BlockReader& reader, int threads, std::vector<BlockWork> work = {})
      : reader_(reader), threads_(threads), work_(std::move(work)) {
    lanes_.reserve(static_cast<size_t>(threads - 1));
    for (int lane = 0; lane < threads - 1; ++lane) lanes_.push_back(std::make_unique<Lane>());
    for (int lane = 0; lane < threads - 1; ++lane)
      lanes_[static_cast<size_t>(lane)]->thread = std::thread([this, lane] { Run(lane); });
  }
  ~ReadAhead() {
    for (auto& lane : lanes_) {
      {
        std::lock_guard<std::mutex> lock(lane->mu);
        lane->stop = true;
      }
      lane->cv.notify_all();
    }
    for (auto& lane : lanes_) lane->thread.join();
  }
  ReadAhead(const ReadAhead&) = delete;
  ReadAhead& operator=(const ReadAhead&) = delete;

  // Block `index` (below blocks(), asked for in ascending order); null when
  // its reading thread stopped before it, after a last block of its own.
  Block* Acquire(int index) {
    if (OwnBlock(index)) {
      reader_.Read(index, &own_);
      return &own_;
    }
    Lane& lane = LaneOf(index);
    std::unique_lock<std::mutex> lock(lane.mu);
    lane.cv.wait(lock, [&lane] { return lane.produced > lane.consumed || lane.finished; });
    if (lane.produced == lane.consumed) return nullptr;
    return &lane.slots[lane.consumed % kSlots];
  }
  void Release(int index) {
    if (OwnBlock(index)) return;
    Lane& lane = LaneOf(index);
    {
      std::lock_guard<std::mutex> lock(lane.mu);
      ++lane.consumed;
    }
    lane.cv.notify_all();
  }

 private:
  static constexpr size_t kSlots = 3;

  // One reading thread and the ring of blocks it has read ahead.
  struct Lane {
    std::array<Block, kSlots> slots;
    std::mutex mu;
    std::condition_variable cv;
    size_t produced = 0, consumed = 0;
    bool stop = false, finished = false;
    std::thread thread;
  };

  bool OwnBlock(int index) const { return index % threads_ == threads_ - 1; }
  Lane& LaneOf(int index) { return *lanes_[static_cast<size_t>(index % threads_)]; }

  void Run(int lane_number) {
    Lane& lane = *lanes_[static_cast<size_t>(lane_number)];
    for (int index = lane_number; index < reader_.blocks(); index += threads_) {
      size_t slot = 0;
      {
        std::unique_lock<std::mutex> lock(lane.mu);
        lane.cv.wait(lock, [&lane] { return lane.produced - lane.consumed < kSlots || lane.stop; });
        if (lane.stop) break;
        slot = lane.produced % kSlots;
      }
      // The slot is this thread's alone until it is counted as produced.
      reader_.Read(index, &lane.slots[slot]);
      if (!work_.empty()) work_[static_cast<size_t>(lane_number)](lane.slots[slot]);
      const bool last = BlockReader::Last(lane.slots[slot]);
      {
        std::lock_guard<std::mutex> lock(lane.mu);
        ++lane.produced;
      }
      lane.cv.notify_all();
      if (last) break;
    }
    {
      std::lock_guard<std::mutex> lock(lane.mu);
      lane.finished = true;
    }
    lane.cv.notify_all();
  }

  const BlockReader& reader_;
  const int threads_;
  const std::vector<BlockWork> work_;
  Block own_;
  std::vector<std::unique_ptr<Lane>> lanes_;
};

// Examines one record at a time, in its scrambled form where the search text
// allows, else through an unscrambled, upper-cased copy that it owns (one
// record long, so it stays in the first-level cache).
class Matcher {
 public:
  Matcher(const ScrambleKeyValues& key, std::string_view text)
      : key_(key),
        pattern_(std::make_unique<search::KeyPattern>(key)),
        needle_(cp1252::ToUpper(text)),
        direct_(search::FindScrambledServes(needle_)) {}

  // `content`: the record's stored string without its surrounding spaces.
  Status Examine(int n, std::string_view content, bool* matched, std::string* date) {
    *matched = false;
    if (content.empty()) return Status::Ok();
    // The writer's end guard unscrambles to a trailing space, which no entry
    // keeps; the text is searched as the window shows it.
    size_t size = content.size();
    while (size > 0 && static_cast<unsigned>(static_cast<unsigned char>(content[size - 1])) +
                               pattern_->data()[size - 1] ==
                           ' ')
      --size;
    bool shifts = true;
    if (direct_) {
      const search::ScrambledFind r = search::FindScrambled(content, size, *pattern_, needle_);
      shifts = r != search::ScrambledFind::kUnshiftable;
      *matched = r == search::ScrambledFind::kFound;
    } else {
      shifts = search::UnscrambleUpper(content, *pattern_, folded_.data());
      *matched = shifts && search::Contains(folded_.data(), size, needle_);
    }
    if (!shifts) {
      *matched = false;
      const size_t at = search::FirstUnshiftable(content, *pattern_);
      return Status::Error(err::kIllegalShift, "record " + std::to_string(n) + ": character " +
                                                   std::to_string(at + 1) + " cannot be shifted by the key");
    }
    if (*matched) {
      date->assign(content.substr(0, std::min(content.size(), kDateLength)));
      for (size_t i = 0; i < date->size(); ++i)
        (*date)[i] = static_cast<char>(static_cast<unsigned char>((*date)[i]) + key_[i % kKeyLength]);
    }
    return Status::Ok();
  }

  // A reading thread's part of the search: every record of the block before
  // its read failure, examined as the searching thread would.
  void ExamineBlock(Block& b) {
    b.found.clear();
    std::string date;
    ExamineRecords(b, [&](int, int record, std::string_view content) {
      bool matched = false;
      Status s = Examine(record, content, &matched, &date);
      if (s.ok() && matched) b.found.push_back(SearchMatch{record, date});
      return s;
    });
  }

 private:
  ScrambleKeyValues key_;
  std::unique_ptr<search::KeyPattern> pattern_;
  std::string needle_;
  // Searched in the scrambled text itself; otherwise (a needle that begins or
  // ends with a letter whose cases are not 0x20 apart) in an unscrambled,
  // upper-cased copy.
  bool direct_;
  // The longest content and the 16 bytes a vector compare may read past it.
  std::array<unsigned char, kMaxRecordLength + 32> folded_{};
};

// The search loop over the blocks that `next(index)` hands out (null when
// the file ended before that block); `release(index)` gives a block back.
template <typename NextBlock, typename ReleaseBlock>
Status RunSearch(Matcher& matcher, const SearchRequest& request, const SearchProgress& progress,
                 SearchResult* out, NextBlock next, ReleaseBlock release) {
  int record = request.first_record;
  bool file_ended = false;
  std::string date;
  for (int index = 0; record <= request.last_record; ++index) {
    // After the end of the file the remaining records read as empty.
    Block* b = file_ended ? nullptr : next(index);
    const int count = b != nullptr ? b->records : request.last_record - record + 1;
    size_t next_found = 0;
    for (int i = 0; i < count; ++i, ++record) {
      if (b != nullptr && b->failed_record == record) return b->status;
      bool matched = false;
      if (b != nullptr && b->examined) {
        // Searched already by the thread that read it.
        if (b->examine_failed == record) return b->examine_status;
        matched = next_found < b->found.size() && b->found[next_found].record == record;
        if (matched) date = b->found[next_found++].date;
      } else {
        Status s =
            matcher.Examine(record, b != nullptr ? Content(*b, i) : std::string_view(), &matched, &date);
        if (!s.ok()) return s;
      }
      if (matched) {
        out->matches.push_back(SearchMatch{record, date});
        if (request.limit > 0 && out->matches.size() >= request.limit) {
          out->limit_reached = true;
          return Status::Ok();
        }
      }
      if (progress) progress(record, static_cast<int>(out->matches.size()));
    }
    file_ended = b == nullptr || b->eof;
    if (b != nullptr) release(index);
  }
  return Status::Ok();
}

// Runs `pass` with the blocks handed out by read-ahead threads, or read one
// at a time by the calling thread: overlapping pays only when there is more
// than one block to read and more than one thread to read them.
// `lane_work(lane)`, when given, makes the work each reading thread does on
// its blocks.
template <typename Pass>
Status WithBlocks(BlockReader& reader, int threads, Pass&& pass,
                  const std::function<BlockWork(int lane)>& lane_work = nullptr) {
  threads = std::min(threads, reader.blocks());
  if (threads > 1) {
    std::vector<BlockWork> work;
    if (lane_work)
      for (int lane = 0; lane < threads - 1; ++lane) work.push_back(lane_work(lane));
    ReadAhead ahead(reader, threads, std::move(work));
    return pass([&](int index) { return ahead.Acquire(index); }, [&](int index) { ahead.Release(index); });
  }
  Block block;
  return pass(
      [&](int index) {
        reader.Read(index, &block);
        return &block;
      },
      [](int) {});
}

}  // namespace

int SearchThreads(const SearchRequest& request) {
  if (!request.read_ahead) return 1;
  if (request.threads > 0) return request.threads;
  // A reading thread pays only on a core of its own: on a machine whose
  // cores are all busy, the searching thread ends up waiting for blocks that
  // a descheduled reader has not copied yet, and one thread alone is faster.
  // So the cores count as many as are idle by the last minute's load.
  const unsigned cores = std::thread::hardware_concurrency();
  double load = 0;
  const int idle = getloadavg(&load, 1) == 1 ? static_cast<int>(cores) - static_cast<int>(std::lround(load))
                                             : static_cast<int>(cores);
  return std::clamp(idle, 1, static_cast<int>(kSearchThreadsThatPay));
}

Status SearchRecords(RandomFile& file, int record_length, const ScrambleKeyValues& key,
                     const SearchRequest& request, const SearchProgress& progress, SearchResult* out) {
  out->matches.clear();
  out->limit_reached = false;
  if (record_length < kMinRecordLength || record_length > kMaxRecordLength)
    return Status::Error(err::kBadRecordLength,
                         "record length " + std::to_string(record_length) + " out of range");
  if (request.first_record < 1)
    return Status::Error(kBadRecordNumber,
                         "record number " + std::to_string(request.first_record) + " is below 1");
  // An empty text would be found everywhere; the callers refuse it first.
  if (request.text.empty() || request.first_record > request.last_record) return Status::Ok();

  Matcher matcher(key, request.text);
  BlockReader reader(file, record_length, request.first_record, request.last_record, request.buffer_bytes);
  // Each reading thread also searches what it reads, with a matcher of its
  // own: matching is the other half of the work, and the searching thread
  // alone could not keep up with three readers. It then only takes the
  // results in record order, stopping at the limit or the first failure
  // exactly where a single thread would.
  std::vector<std::unique_ptr<Matcher>> lane_matchers;
  const auto lane_work = [&](int) -> BlockWork {
    lane_matchers.push_back(std::make_unique<Matcher>(key, request.text));
    Matcher* m = lane_matchers.back().get();
    return [m](Block& b) { m->ExamineBlock(b); };
  };
  return WithBlocks(
      reader, SearchThreads(request),
      [&](auto next, auto release) { return RunSearch(matcher, request, progress, out, next, release); },
      lane_work);
}

namespace {

// Reads one record's date and words for ScanRecords, from its scrambled
// content, checking every byte.
class ContentReader {
 public:
  explicit ContentReader(const ScrambleKeyValues& key)
      : key_(key), pattern_(std::make_unique<search::KeyPattern>(key)) {}

  Status Read(int n, std::string_view content, std::string* date, int* words) {
    date->clear();
    *words = 0;
    if (content.empty()) return Status::Ok();
    if (!search::CountWordsUnscrambled(content, *pattern_, kDateLength, words)) {
      const size_t at = search::FirstUnshiftable(content, *pattern_);
      return Status::Error(err::kIllegalShift, "record " + std::to_string(n) + ": character " +
                                                   std::to_string(at + 1) + " cannot be shifted by the key");
    }
    date->assign(content.substr(0, std::min(content.size(), kDateLength)));
    for (size_t i = 0; i < date->size(); ++i)
      (*date)[i] = static_cast<char>(static_cast<unsigned char>((*date)[i]) + key_[i % kKeyLength]);
    return Status::Ok();
  }

  // A reading thread's part of the scan: every record of the block before
  // its read failure, read as the scanning thread would.
  void ReadBlock(Block& b) {
    b.scanned.resize(static_cast<size_t>(b.records));
    ExamineRecords(b, [&](int i, int record, std::string_view content) {
      Block::Scanned& r = b.scanned[static_cast<size_t>(i)];
      return Read(record, content, &r.date, &r.words);
    });
  }

 private:
  ScrambleKeyValues key_;
  std::unique_ptr<search::KeyPattern> pattern_;
};

template <typename NextBlock, typename ReleaseBlock>
Status RunScan(ContentReader& reader, int first, int last, const RecordVisitor& visit, NextBlock next,
               ReleaseBlock release) {
  std::string date;
  int record = first;
  bool file_ended = false;
  for (int index = 0; record <= last; ++index) {
    Block* b = file_ended ? nullptr : next(index);
    const int count = b != nullptr ? b->records : last - record + 1;
    for (int i = 0; i < count; ++i, ++record) {
      if (b != nullptr && b->failed_record == record) return b->status;
      if (b != nullptr && b->examined) {
        // Read already by the thread that read the block.
        if (b->examine_failed == record) return b->examine_status;
        const Block::Scanned& r = b->scanned[static_cast<size_t>(i)];
        if (!visit(record, r.date, r.words)) return Status::Ok();
        continue;
      }
      int words = 0;
      Status s = reader.Read(record, b != nullptr ? Content(*b, i) : std::string_view(), &date, &words);
      if (!s.ok()) return s;
      if (!visit(record, date, words)) return Status::Ok();
    }
    file_ended = b == nullptr || b->eof;
    if (b != nullptr) release(index);
  }
  return Status::Ok();
}

}  // namespace

Status ScanRecords(RandomFile& file, int record_length, const ScrambleKeyValues& key, int first_record,
                   int last_record, const RecordVisitor& visit, size_t buffer_bytes, int threads) {
  if (record_length < kMinRecordLength || record_length > kMaxRecordLength)
    return Status::Error(err::kBadRecordLength,
                         "record length " + std::to_string(record_length) + " out of range");
  if (first_record < 1)
    return Status::Error(kBadRecordNumber, "record number " + std::to_string(first_record) + " is below 1");
  if (first_record > last_record) return Status::Ok();
  ContentReader content(key);
  BlockReader reader(file, record_length, first_record, last_record, buffer_bytes);
  SearchRequest like;
  like.threads = threads;
  // As in the search, each reading thread also reads the dates and words of
  // its blocks, with a reader of its own; the visitor still sees every record
  // in order, on the calling thread.
  std::vector<std::unique_ptr<ContentReader>> lane_readers;
  const auto lane_work = [&](int) -> BlockWork {
    lane_readers.push_back(std::make_unique<ContentReader>(key));
    ContentReader* r = lane_readers.back().get();
    return [r](Block& b) { r->ReadBlock(b); };
  };
  return WithBlocks(
      reader, SearchThreads(like),
      [&](auto next, auto release) {
        return RunScan(content, first_record, last_record, visit, next, release);
      },
      lane_work);
}

namespace {

// The stored string's first ten characters after its leading spaces, as a
// reader that trims the whole string would see them. Only the record's start
// is read, unless spaces there make the whole string matter.
Status StoredDatePrefix(RandomFile& file, int record_length, int n, std::string* out) {
  constexpr size_t kPrefix = 64;
  out->clear();
  std::string bytes;
  Status s = file.ReadAt(Offset(n, record_length),
                         std::min<size_t>(kPrefix, static_cast<size_t>(record_length)), &bytes);
  if (!s.ok() || bytes.empty()) return s;
  for (int pass = 0; pass < 2; ++pass) {
    if (bytes.size() < kLengthField) return CutShort(n);
    const unsigned m = LengthField(bytes);
    if (m > static_cast<unsigned>(record_length) - kLengthField)
      return LengthBeyondRecord(n, m, record_length);
    const std::string_view have = std::string_view(bytes).substr(kLengthField);
    const std::string_view stored = have.substr(0, std::min<size_t>(have.size(), m));
    const size_t begin = search::FirstNonSpace(stored);
    const std::string_view piece = stored.substr(begin, std::min(kDateLength, stored.size() - begin));
    const bool whole_string_read = have.size() >= m;
    // A piece cut by the prefix, or ending in a space that may be the start
    // of the padding, is decided on the whole string.
    if (whole_string_read || (piece.size() == kDateLength && piece.back() != ' ')) {
      *out = TrimSpaces(whole_string_read ? stored.substr(begin) : piece);
      out->resize(std::min(out->size(), kDateLength));
      return Status::Ok();
    }
    if (pass == 0) {
      s = file.ReadAt(Offset(n, record_length), static_cast<size_t>(record_length), &bytes);
      if (!s.ok()) return s;
    }
  }
  return CutShort(n);
}

}  // namespace

Status FindSearchRange(RandomFile& file, int record_length, const ScrambleKeyValues& key, int entry_count,
                       const Date& from, const Date& to, int* first, int* last) {
  *first = 0;
  *last = 0;
  if (record_length < kMinRecordLength || record_length > kMaxRecordLength)
    return Status::Error(err::kBadRecordLength,
                         "record length " + std::to_string(record_length) + " out of range");
  std::string date;
  int remembered = entry_count + 1;
  for (int n = entry_count + 1; n >= 2; --n) {
    Status s = StoredDatePrefix(file, record_length, n, &date);
    if (!s.ok()) return s;
    s = ScrambleText(key, false, date);
    if (!s.ok()) return s;
    const auto d = ParseDiaryDate(date);
    if (!d)
      return Status::Error(kTypeMismatch, "record " + std::to_string(n) + " does not start with a date");
    if (*last == 0 && *d <= to) *last = n;
    if (*d < from) {
      if (*first == 0) *first = remembered;
      break;
    }
    if (*first == 0 && *d == from) {
      *first = n;
      break;
    }
    remembered = n;
  }
  return Status::Ok();
}

}  // namespace qb
