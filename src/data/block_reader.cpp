#include "data/block_reader.h"

#include <algorithm>

#include "data/search_kernels.h"

namespace qb::blocks {

// The content span of record n, whose bytes in the file are `bytes` (at most
// one record; empty when it starts at or past the end of the file).
Status FrameRecord(int n, int record_length, std::string_view bytes, Span* span) {
  *span = Span{};
  const Result<std::string_view> framed = record::Frame(n, record_length, bytes);
  if (!framed.ok()) return framed.status();
  const std::string_view stored = *framed;
  const size_t begin = search::FirstNonSpace(stored);
  if (begin == stored.size()) return Status::Ok();
  const size_t end = search::EndOfNonSpace(stored);
  span->offset = static_cast<uint32_t>(record::kLengthFieldBytes + begin);
  span->size = static_cast<uint32_t>(end - begin);
  return Status::Ok();
}

// Reads the blocks of a range, each into the buffer it is given. Block i
// holds the range's records from first + i * per_block on; blocks can be read

void BlockReader::Read(int index, Block* b) const {
  b->first_record = first_ + index * per_block_;
  b->records = std::min(per_block_, last_ - b->first_record + 1);
  b->failed_record = 0;
  b->eof = false;
  b->examined = false;
  const size_t l = static_cast<size_t>(length_);
  const size_t want = static_cast<size_t>(b->records) * l;
  b->status = file_.ReadAt(record::Offset(b->first_record, length_), want, &b->data);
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

ReadAhead::ReadAhead(const BlockReader& reader, int threads, std::vector<BlockWork> work,
                     const StartThread& start)
    : reader_(reader), threads_(threads), work_(std::move(work)) {
  lanes_.reserve(static_cast<size_t>(threads - 1));
  for (int lane = 0; lane < threads - 1; ++lane) lanes_.push_back(std::make_unique<Lane>());
  try {
    for (int lane = 0; lane < threads - 1; ++lane) {
      std::function<void()> run = [this, lane] { Run(lane); };
      std::thread& thread = lanes_[static_cast<size_t>(lane)]->thread;
      if (start)
        thread = start(std::move(run));
      else
        thread = std::thread(std::move(run));
    }
  } catch (...) {
    StopAll();
    throw;
  }
}

void ReadAhead::StopAll() {
  for (auto& lane : lanes_) {
    {
      std::lock_guard<std::mutex> lock(lane->mu);
      lane->stop = true;
    }
    lane->cv.notify_all();
  }
  for (auto& lane : lanes_)
    if (lane->thread.joinable()) lane->thread.join();
}

void ReadAhead::Run(int lane_number) {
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

}  // namespace qb::blocks
