#include "data/archive_blocks.h"

#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

#include "data/archive_bytes.h"

namespace qb::archive_blocks {

Status NotOpened(const char* why) {
  return Status::Error(err::kArchiveNotOpened, why);
}

namespace {

// The file operations are one sequence of steps: fill blocks 0 to
// kSlots - 1, then drain block i and fill block i + kSlots, block after
// block, and once the last block is filled, drain the rest. A drain waits
// for its block to be turned. Either thread may take the next step, one
// step at a time, so the order never changes: the file thread takes them as
// they come, and the cipher thread takes one itself rather than wait when
// the ring has run dry (the file thread is late, as on a busy machine, or
// was never started) and when it has turned the last block.
class TwoHands {
 public:
  explicit TwoHands(BlockWork& work) : work_(work) {}
  ~TwoHands() { Stop(); }
  TwoHands(const TwoHands&) = delete;
  TwoHands& operator=(const TwoHands&) = delete;

  // Starts the file thread; without it the calling thread takes every step.
  void Start(const ArchiveStartThread& start) {
    std::function<void()> run = [this] { FileHand(); };
    try {
      if (start)
        thread_ = start(std::move(run));
      else
        thread_ = std::thread(std::move(run));
    } catch (const std::system_error&) {
      thread_ = std::thread();
    }
  }

  // The cipher hand: turns every block, taking steps while it would wait.
  Status Run() {
    for (size_t i = 0;; ++i) {
      bool last = false;
      {
        std::unique_lock<std::mutex> lock(mu_);
        StepUntil(lock, [&] { return filled_ > i; });
        if (failed_) break;
        last = filled_last_ && i + 1 == filled_;
      }
      Status s = work_.Turn(i % kSlots, last);
      const bool ok = s.ok();
      bool wake = false;
      {
        std::lock_guard<std::mutex> lock(mu_);
        if (!ok) Fail(std::move(s));
        ++turned_;
        // The file thread is woken a few blocks at a time: each wake costs
        // this thread a system call, and the ring has room to spare.
        wake = last || !ok || turned_ % kBlocksPerWake == 0;
      }
      if (wake) cv_.notify_all();
      if (last || !ok) break;
    }
    {
      std::unique_lock<std::mutex> lock(mu_);
      StepUntil(lock, [&] { return Done(); });
    }
    if (thread_.joinable()) thread_.join();
    return status_;
  }

 private:
  enum class Step { kNone, kFill, kDrain };

  // Under the lock. The next step of the sequence, if it may be taken now.
  Step Next() const {
    if (busy_ || failed_) return Step::kNone;
    if (!filled_last_ && filled_ < drained_ + kSlots) return Step::kFill;
    if (drained_ < turned_ && !Done()) return Step::kDrain;
    return Step::kNone;
  }
  bool Done() const { return failed_ || (filled_last_ && drained_ == filled_); }

  // Under the lock, which it lets go while the step runs.
  void TakeStep(std::unique_lock<std::mutex>& lock, Step step) {
    busy_ = true;
    const size_t block = step == Step::kFill ? filled_ : drained_;
    lock.unlock();
    bool last = false;
    Status s = step == Step::kFill ? work_.Fill(block % kSlots, &last) : work_.Drain(block % kSlots);
    lock.lock();
    busy_ = false;
    if (!s.ok()) {
      Fail(std::move(s));
    } else if (step == Step::kFill) {
      ++filled_;
      filled_last_ = last;
    } else {
      ++drained_;
    }
    lock.unlock();
    cv_.notify_all();
    lock.lock();
  }

  // Under the lock: takes the steps it may until `ready` or a failure.
  template <typename Ready>
  void StepUntil(std::unique_lock<std::mutex>& lock, Ready ready) {
    while (!failed_ && !ready()) {
      const Step step = Next();
      if (step == Step::kNone)
        cv_.wait(lock);
      else
        TakeStep(lock, step);
    }
  }

  void FileHand() {
    std::unique_lock<std::mutex> lock(mu_);
    StepUntil(lock, [&] { return Done(); });
  }

  void Stop() {
    if (!thread_.joinable()) return;
    {
      std::lock_guard<std::mutex> lock(mu_);
      Fail(Status::Error(err::kDeviceIO, "the archive was left unfinished"));
    }
    cv_.notify_all();
    thread_.join();
  }
  // Under the lock; the first failure is the one reported.
  void Fail(Status s) {
    if (!failed_) status_ = std::move(s);
    failed_ = true;
  }

  BlockWork& work_;
  std::thread thread_;
  std::mutex mu_;
  std::condition_variable cv_;
  size_t filled_ = 0, turned_ = 0, drained_ = 0;
  bool filled_last_ = false, failed_ = false, busy_ = false;
  Status status_;
};

}  // namespace

Status RunBlockWork(BlockWork& work, bool threads, const ArchiveStartThread& start) {
  TwoHands hands(work);
  if (threads) hands.Start(start);
  return hands.Run();
}

void Wipe(std::string& s) {
  if (!s.empty()) sodium_memzero(s.data(), s.size());
}

void PutUint16(uint64_t v, std::string* out) {
  PutArchiveUint(v, 2, out);
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool IsPrefixAndHexDigits(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kHiddenDigits && name.compare(0, prefix.size(), prefix) == 0 &&
         name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

}  // namespace qb::archive_blocks
