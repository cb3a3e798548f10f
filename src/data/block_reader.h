#pragma once
// The block reader under the search and the statistics scan: a range of
// records read in blocks of whole records, each record's content found as
// the block is read, and the read-ahead that has other threads read (and
// examine) most of the blocks while the calling thread takes them in order.

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "data/record_codec.h"
#include "data/search_engine.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb::blocks {

// Starts one reading thread; the default is std::thread itself. Tests hand
// in one that fails, as a machine out of threads does.
using StartThread = std::function<std::thread(std::function<void()>)>;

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
inline std::string_view Content(const Block& b, int i) {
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
Status FrameRecord(int n, int record_length, std::string_view bytes, Span* span);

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
  void Read(int index, Block* b) const;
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

class ReadAhead {
 public:
  // `threads`: the searching thread and threads - 1 reading ones (at least 2).
  // `work`, when given, has one entry a reading thread, run by that thread on
  // each block it reads.
  // A thread that cannot be started (std::system_error from `start`) stops
  // and joins the ones already running before the error leaves, so no
  // joinable thread is left behind.
  ReadAhead(const BlockReader& reader, int threads, std::vector<BlockWork> work = {},
            const StartThread& start = {});
  ~ReadAhead() { StopAll(); }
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

  void Run(int lane_number);
  void StopAll();

  const BlockReader& reader_;
  const int threads_;
  const std::vector<BlockWork> work_;
  Block own_;
  std::vector<std::unique_ptr<Lane>> lanes_;
};

// A machine out of threads still searches, on the calling thread alone.
template <typename Pass>
Status WithBlocks(BlockReader& reader, int threads, Pass&& pass,
                  const std::function<BlockWork(int lane)>& lane_work = nullptr,
                  const StartThread& start = {}) {
  threads = std::min(threads, reader.blocks());
  if (threads > 1) {
    std::vector<BlockWork> work;
    if (lane_work)
      for (int lane = 0; lane < threads - 1; ++lane) work.push_back(lane_work(lane));
    std::unique_ptr<ReadAhead> ahead;
    try {
      ahead = std::make_unique<ReadAhead>(reader, threads, std::move(work), start);
    } catch (const std::system_error&) {
      ahead.reset();
    }
    if (ahead)
      return pass([&](int index) { return ahead->Acquire(index); },
                  [&](int index) { ahead->Release(index); });
  }
  Block block;
  return pass(
      [&](int index) {
        reader.Read(index, &block);
        return &block;
      },
      [](int) {});
}

}  // namespace qb::blocks
