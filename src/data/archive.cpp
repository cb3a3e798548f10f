#include "data/archive.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>

#include "data/archive_bytes.h"
#include "data/registry.h"

namespace qb {

namespace {

using StreamState = crypto_secretstream_xchacha20poly1305_state;
constexpr size_t kSealedChunk = kArchiveChunk + kArchiveChunkTagBytes;
// Reads and writes go to the disk this many chunks at a time: small blocks
// let the cipher start soon after the first read and end soon after the last
// write, and the ring keeps enough of them in flight (3 MiB) to ride out a
// slow read or write.
constexpr size_t kChunksPerBlock = 4;
constexpr size_t kPreambleBytes = 8 + 2;

Status NotOpened(const char* why) {
  return Status::Error(err::kArchiveNotOpened, why);
}

// The stream's state holds the key: wiped when it goes.
struct WipedStreamState {
  StreamState state{};
  ~WipedStreamState() { sodium_memzero(&state, sizeof state); }
};

// An archive is made and restored by two hands over a small ring of block
// slots. The file hand reads blocks ahead and writes finished ones behind,
// on a thread of its own; the cipher hand, the calling thread, seals or
// opens each block in between. The stream's chunks chain one to the next, so
// the cipher cannot be shared out; what the two hands buy is that the reading,
// the writing and the disk's write-back all happen while the cipher works.
// The file operations keep one fixed order (below), whichever thread takes
// them and whether or not the file thread could be started, so a fault sweep
// meets the same operations in the same order either way; and no two of
// them ever run at once.
constexpr size_t kSlots = 12;
constexpr size_t kPlainBlock = kChunksPerBlock * kArchiveChunk;
constexpr size_t kSealedBlock = kChunksPerBlock * kSealedChunk;
constexpr size_t kBlocksPerProgress = 4;
constexpr size_t kBlocksPerWake = 4;

class BlockWork {
 public:
  virtual ~BlockWork() = default;
  // File hand: the next block into `slot`; `*last` when no block follows.
  virtual Status Fill(size_t slot, bool* last) = 0;
  // Cipher hand: the block filled into `slot`, the stream's last when `last`.
  virtual Status Turn(size_t slot, bool last) = 0;
  // File hand: the turned block of `slot` to where it goes.
  virtual Status Drain(size_t slot) = 0;
};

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

Status RunBlockWork(BlockWork& work, bool threads, const ArchiveStartThread& start) {
  TwoHands hands(work);
  if (threads) hands.Start(start);
  return hands.Run();
}

// Clears a buffer's bytes before it goes.
void Wipe(std::string& s) {
  if (!s.empty()) sodium_memzero(s.data(), s.size());
}

void PutUint16(uint64_t v, std::string* out) {
  PutArchiveUint(v, 2, out);
}

// The archive's content, a block at a time: the preamble, then each file's
// name and size and its bytes. Runs on the file hand.
class ContentSource {
 public:
  ContentSource(Env& env, const std::vector<ArchiveMember>& members, int64_t created)
      : env_(env), members_(members) {
    PutArchiveU64(static_cast<uint64_t>(created), &small_);
    PutUint16(members.size(), &small_);
  }
  ~ContentSource() { Wipe(scratch_); }

  Status Fill(std::string* out, bool* last) {
    out->clear();
    *last = false;
    while (out->size() < kPlainBlock) {
      const size_t room = kPlainBlock - out->size();
      if (small_at_ < small_.size()) {
        const size_t n = std::min(room, small_.size() - small_at_);
        out->append(small_, small_at_, n);
        small_at_ += n;
        continue;
      }
      if (bytes_at_ < bytes_.size()) {
        const size_t n = std::min(room, bytes_.size() - bytes_at_);
        out->append(bytes_.substr(bytes_at_, n));
        bytes_at_ += n;
        continue;
      }
      if (in_ && file_at_ < file_size_) {
        Status s = in_->ReadAt(file_at_, static_cast<size_t>(std::min<uint64_t>(room, file_size_ - file_at_)),
                               &scratch_);
        if (!s.ok()) return s;
        if (scratch_.empty()) return Status::Error(err::kInputPastEnd, path_ + ": ended before its size");
        out->append(scratch_);
        file_at_ += scratch_.size();
        continue;
      }
      if (next_ == members_.size()) {
        in_.reset();
        *last = true;
        return Status::Ok();
      }
      Status s = StartMember(members_[next_++]);
      if (!s.ok()) return s;
    }
    return Status::Ok();
  }

 private:
  Status StartMember(const ArchiveMember& m) {
    in_.reset();
    bytes_ = {};
    bytes_at_ = file_at_ = file_size_ = 0;
    path_ = m.path;
    uint64_t size = 0;
    if (m.bytes) {
      bytes_ = *m.bytes;
      size = bytes_.size();
    } else {
      Status s = env_.OpenRandom(m.path, OpenMode::kReadOnly, &in_);
      if (s.ok()) s = in_->Size(&size);
      if (!s.ok()) return s;
      file_size_ = size;
    }
    small_.clear();
    small_at_ = 0;
    PutUint16(m.name.size(), &small_);
    small_ += m.name;
    PutArchiveU64(size, &small_);
    return Status::Ok();
  }

  Env& env_;
  const std::vector<ArchiveMember>& members_;
  size_t next_ = 0;
  std::string small_;  // the preamble, or a file's name and size
  size_t small_at_ = 0;
  std::string_view bytes_;  // a file made for the archive
  size_t bytes_at_ = 0;
  std::unique_ptr<RandomFile> in_;  // a file read from the installation
  std::string path_, scratch_;
  uint64_t file_at_ = 0, file_size_ = 0;
};

// Content in, sealed chunks out: the file hand fills a slot with content,
// the cipher hand seals it into whole chunks, the file hand appends them.
class SealWork : public BlockWork {
 public:
  SealWork(Env& env, AtomicFileWriter& out, const ArchiveOpening& opening,
           const std::vector<ArchiveMember>& members, int64_t created, uint64_t total,
           const ArchiveProgress& progress)
      : out_(out), opening_(opening), source_(env, members, created), total_(total), progress_(progress) {
    for (size_t i = 0; i < kSlots; ++i) {
      plain_[i].reserve(kPlainBlock);
      // A last block that is full takes an empty final chunk after it, and
      // the first block carries the clear header and the stream's opening.
      sealed_[i].resize(kArchiveSealedHeaderBytes + kArchiveStreamOpeningBytes + kSealedBlock +
                        kArchiveChunkTagBytes);
    }
  }
  ~SealWork() override {
    for (std::string& p : plain_) Wipe(p);
  }

  Status Begin() {
    if (crypto_secretstream_xchacha20poly1305_init_push(&state_.state, opening_bytes_,
                                                        opening_.content_key.data()) != 0)
      return Status::Error(err::kDeviceIO, "the stream could not be started");
    return Status::Ok();
  }

  Status Fill(size_t slot, bool* last) override { return source_.Fill(&plain_[slot], last); }

  Status Turn(size_t slot, bool last) override {
    const std::string& in = plain_[slot];
    unsigned char* out = reinterpret_cast<unsigned char*>(sealed_[slot].data());
    size_t length = 0;
    if (first_) {
      std::copy(opening_.header.begin(), opening_.header.end(), out);
      std::copy(std::begin(opening_bytes_), std::end(opening_bytes_), out + opening_.header.size());
      length = opening_.header.size() + kArchiveStreamOpeningBytes;
    }
    size_t at = 0;
    for (; at + kArchiveChunk <= in.size(); at += kArchiveChunk)
      length += Seal(in.data() + at, kArchiveChunk, crypto_secretstream_xchacha20poly1305_TAG_MESSAGE,
                     out + length);
    if (last) {
      length +=
          Seal(in.data() + at, in.size() - at, crypto_secretstream_xchacha20poly1305_TAG_FINAL, out + length);
    } else if (at != in.size()) {
      return Status::Error(err::kDeviceIO, "a block of content that is not whole chunks");
    }
    sealed_length_[slot] = length;
    content_done_ += in.size();
    // A window repaints its gauge at each call: once a mebibyte is enough.
    if (++blocks_ % kBlocksPerProgress == 0 && progress_) progress_(std::min(content_done_, total_), total_);
    return Status::Ok();
  }

  Status Drain(size_t slot) override {
    const size_t n = sealed_length_[slot];
    Status s = out_.Append(std::string_view(sealed_[slot].data(), n));
    if (!s.ok()) return s;
    // The disk takes the bytes while the next blocks are sealed, so the
    // sync at the end finds little left to do.
    out_.StartWriteBack(written_, n);
    written_ += n;
    return Status::Ok();
  }

 private:
  size_t Seal(const char* bytes, size_t n, unsigned char tag, unsigned char* out) {
    // The first chunk carries the clear header as additional data.
    const auto* ad = first_ ? reinterpret_cast<const unsigned char*>(opening_.header.data()) : nullptr;
    const size_t ad_length = first_ ? opening_.header.size() : 0;
    first_ = false;
    crypto_secretstream_xchacha20poly1305_push(
        &state_.state, out, nullptr, reinterpret_cast<const unsigned char*>(bytes), n, ad, ad_length, tag);
    return n + kArchiveChunkTagBytes;
  }

  AtomicFileWriter& out_;
  const ArchiveOpening& opening_;
  ContentSource source_;
  WipedStreamState state_;
  unsigned char opening_bytes_[kArchiveStreamOpeningBytes] = {};
  std::array<std::string, kSlots> plain_, sealed_;
  std::array<size_t, kSlots> sealed_length_{};
  bool first_ = true;
  uint64_t content_done_ = 0, written_ = 0;
  size_t blocks_ = 0;
  const uint64_t total_;
  const ArchiveProgress& progress_;
};

uint64_t MembersSize(Env& env, const std::vector<ArchiveMember>& members) {
  uint64_t total = 0;
  for (const ArchiveMember& m : members) {
    uint64_t size = 0;
    if (m.bytes)
      size = m.bytes->size();
    else if (!env.FileSize(m.path, &size).ok())
      size = 0;  // the member's own open reports it
    total += size;
  }
  return total;
}

// Content as it comes out of the chunks, taken apart into files for the
// sink. Fields may straddle chunks; the file bytes go on as they come.
class ContentParser {
 public:
  explicit ContentParser(ArchiveSink& sink) : sink_(sink) {}

  Status Feed(std::string_view bytes) {
    while (!bytes.empty()) {
      if (want_ == Want::kDone) return NotOpened("content after the last file");
      if (want_ == Want::kData) {
        const size_t n = static_cast<size_t>(std::min<uint64_t>(data_left_, bytes.size()));
        Status s = sink_.FileBytes(bytes.substr(0, n));
        if (!s.ok()) return s;
        bytes.remove_prefix(n);
        data_left_ -= n;
        if (data_left_ == 0) {
          s = EndFile();
          if (!s.ok()) return s;
        }
        continue;
      }
      const size_t n = std::min(bytes.size(), need_ - field_.size());
      field_.append(bytes.substr(0, n));
      bytes.remove_prefix(n);
      if (field_.size() == need_) {
        Status s = TakeField();
        if (!s.ok()) return s;
      }
    }
    return Status::Ok();
  }

  Status End() const { return want_ == Want::kDone ? Status::Ok() : NotOpened("content cut short"); }
  int64_t created() const { return created_; }

 private:
  enum class Want { kPreamble, kNameLength, kName, kSize, kData, kDone };

  void Expect(Want w, size_t n) {
    want_ = w;
    need_ = n;
    field_.clear();
  }
  void NextFile() {
    if (files_left_ == 0)
      Expect(Want::kDone, 0);
    else
      Expect(Want::kNameLength, 2);
  }
  Status EndFile() {
    --files_left_;
    NextFile();
    return sink_.EndFile();
  }

  Status TakeField() {
    ArchiveByteReader r(field_);
    switch (want_) {
      case Want::kPreamble: {
        created_ = static_cast<int64_t>(r.U64());
        files_left_ = static_cast<int>(r.Uint(2));
        if (files_left_ > kArchiveMostFiles) return NotOpened("too many files");
        NextFile();
        return Status::Ok();
      }
      case Want::kNameLength: {
        const size_t n = static_cast<size_t>(r.Uint(2));
        if (n == 0 || n > kArchiveMostNameBytes) return NotOpened("a file name of no or too many bytes");
        Expect(Want::kName, n);
        return Status::Ok();
      }
      case Want::kName:
        if (!ArchiveNameAcceptable(field_)) return NotOpened("a file name that is no plain name");
        name_ = field_;
        Expect(Want::kSize, 8);
        return Status::Ok();
      case Want::kSize: {
        data_left_ = r.U64();
        Status s = sink_.BeginFile(name_, data_left_);
        if (!s.ok()) return s;
        if (data_left_ == 0) return EndFile();
        Expect(Want::kData, 0);
        return Status::Ok();
      }
      case Want::kData:
      case Want::kDone:
        break;
    }
    return NotOpened("content out of order");
  }

  ArchiveSink& sink_;
  Want want_ = Want::kPreamble;
  size_t need_ = kPreambleBytes;
  std::string field_, name_;
  uint64_t data_left_ = 0;
  int files_left_ = 0;
  int64_t created_ = 0;
};

using ReadBytes = std::function<Status(uint64_t offset, size_t n, std::string* out)>;

// Sealed chunks in, content out: the file hand reads a block of whole chunks
// into a slot, the cipher hand opens and authenticates every chunk of it,
// the file hand hands the content to the parser (and so to the sink).
class OpenWork : public BlockWork {
 public:
  OpenWork(const ReadBytes& read, uint64_t size, uint64_t offset, std::string_view clear,
           ContentParser& parser, const ArchiveProgress& progress)
      : read_(read),
        size_(size),
        read_at_(offset),
        turn_at_(offset),
        clear_(clear),
        parser_(parser),
        progress_(progress) {
    for (size_t i = 0; i < kSlots; ++i) {
      sealed_[i].reserve(kSealedBlock);
      plain_[i].resize(kPlainBlock);
    }
  }
  ~OpenWork() override {
    for (std::string& p : plain_) Wipe(p);
  }
  StreamState& state() { return state_.state; }

  Status Fill(size_t slot, bool* last) override {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(kSealedBlock, size_ - read_at_));
    Status s = read_(read_at_, n, &sealed_[slot]);
    if (!s.ok()) return s;
    if (sealed_[slot].size() != n) return NotOpened("cut short while reading");
    read_at_ += n;
    *last = read_at_ >= size_;
    return Status::Ok();
  }

  Status Turn(size_t slot, bool last) override {
    const std::string& block = sealed_[slot];
    auto* plain = reinterpret_cast<unsigned char*>(plain_[slot].data());
    size_t length = 0;
    for (size_t at = 0; at < block.size();) {
      const size_t n = std::min(kSealedChunk, block.size() - at);
      if (n < kArchiveChunkTagBytes) return NotOpened("a chunk shorter than its tag");
      unsigned long long plain_length = 0;
      unsigned char tag = 0;
      const auto* ad = first_ ? reinterpret_cast<const unsigned char*>(clear_.data()) : nullptr;
      if (crypto_secretstream_xchacha20poly1305_pull(
              &state_.state, plain + length, &plain_length, &tag,
              reinterpret_cast<const unsigned char*>(block.data() + at), n, ad,
              first_ ? clear_.size() : 0) != 0)
        return NotOpened("a chunk that does not authenticate");
      first_ = false;
      at += n;
      length += static_cast<size_t>(plain_length);
      if (tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL) {
        if (turn_at_ + at != size_) return NotOpened("bytes after the final chunk");
        final_ = true;
        break;
      }
      if (tag != crypto_secretstream_xchacha20poly1305_TAG_MESSAGE || n != kSealedChunk)
        return NotOpened("a chunk out of place");
    }
    if (last && !final_) return NotOpened("cut short: no final chunk");
    plain_length_[slot] = length;
    turn_at_ += block.size();
    if ((++blocks_ % kBlocksPerProgress == 0 || last) && progress_) progress_(turn_at_, size_);
    return Status::Ok();
  }

  Status Drain(size_t slot) override {
    return parser_.Feed(std::string_view(plain_[slot].data(), plain_length_[slot]));
  }

 private:
  const ReadBytes& read_;
  const uint64_t size_;
  uint64_t read_at_;  // the file hand's
  uint64_t turn_at_;  // the cipher hand's
  std::string_view clear_;
  ContentParser& parser_;
  const ArchiveProgress& progress_;
  WipedStreamState state_;
  std::array<std::string, kSlots> sealed_, plain_;
  std::array<size_t, kSlots> plain_length_{};
  bool first_ = true, final_ = false;
  size_t blocks_ = 0;
};

// The stream from `offset` (the stream's opening) to the end of the archive.
Status ReadStream(const ReadBytes& read, uint64_t size, uint64_t offset, std::string_view clear,
                  const ArchiveSecret& key, ArchiveSink& sink, const ArchiveProgress& progress, bool threads,
                  const ArchiveStartThread& start) {
  std::string opening;
  Status s = read(offset, kArchiveStreamOpeningBytes, &opening);
  if (!s.ok()) return s;
  if (opening.size() != kArchiveStreamOpeningBytes) return NotOpened("cut short in its header");
  offset += kArchiveStreamOpeningBytes;
  ContentParser parser(sink);
  OpenWork work(read, size, offset, clear, parser, progress);
  if (crypto_secretstream_xchacha20poly1305_init_pull(
          &work.state(), reinterpret_cast<const unsigned char*>(opening.data()), key.data()) != 0)
    return NotOpened("a stream opening that does not open");
  if (offset >= size) return NotOpened("cut short: no final chunk");
  s = RunBlockWork(work, threads, start);
  if (s.ok()) s = parser.End();
  return s.ok() ? sink.Finish(parser.created()) : s;
}

Status ReadHeaderFrom(const ReadBytes& read, ArchiveHeader* h, std::string* clear) {
  Status s = read(0, kArchiveSealedHeaderBytes, clear);
  if (!s.ok()) return s;
  Result<ArchiveHeader> decoded = DecodeArchiveHeader(*clear);
  if (!decoded.ok()) return decoded.status();
  *h = std::move(decoded).value();
  clear->resize(ArchiveHeaderBytes(*h));
  return Status::Ok();
}

// Writes a restored installation's files into the hidden folder, each synced
// as it ends; removes them all when the restore does not finish.
class RestoreSink : public ArchiveSink {
 public:
  RestoreSink(Env& env, std::string folder) : env_(env), folder_(std::move(folder)) {}

  Status BeginFile(const std::string& name, uint64_t) override {
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) return NotOpened("a file twice");
    names_.push_back(name);
    written_ = 0;
    return env_.NewWritable(JoinPath(folder_, name), &file_);
  }
  Status FileBytes(std::string_view bytes) override {
    Status s = file_->Append(bytes);
    if (!s.ok()) return s;
    // Written out while the next chunks are opened, so each file's sync
    // finds little left to do.
    file_->StartWriteBack(written_, bytes.size());
    written_ += bytes.size();
    return s;
  }
  Status EndFile() override {
    Status s = file_->Sync();
    if (s.ok()) s = file_->Close();
    file_.reset();
    return s;
  }
  Status Finish(int64_t) override { return env_.SyncDirectory(folder_); }

  void RemoveAll() {
    file_.reset();
    for (const std::string& name : names_) LeftoverMayStay(env_.RemoveFile(JoinPath(folder_, name)));
    LeftoverMayStay(env_.RemoveDirectory(folder_));
  }

 private:
  Env& env_;
  std::string folder_;
  std::vector<std::string> names_;
  std::unique_ptr<WritableFile> file_;
  uint64_t written_ = 0;
};

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

constexpr size_t kHiddenDigits = 16;

std::string HiddenPrefix(const std::string& into) {
  return "." + BaseName(into) + ".restore-";
}

std::string HiddenFolderBeside(const std::string& into) {
  unsigned char random[kHiddenDigits / 2];
  randombytes_buf(random, sizeof random);
  char suffix[kHiddenDigits + 1];
  for (size_t i = 0; i < sizeof random; ++i) std::snprintf(suffix + 2 * i, 3, "%02x", random[i]);
  return JoinPath(DirName(into), HiddenPrefix(into) + suffix);
}

bool IsPrefixAndHexDigits(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kHiddenDigits && name.compare(0, prefix.size(), prefix) == 0 &&
         name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
}

bool HoldsOnlyFiles(Env& env, const std::string& folder) {
  std::vector<std::string> names;
  if (!env.ListDirectory(folder, &names).ok()) return false;
  return std::all_of(names.begin(), names.end(), [&](const std::string& n) {
    const std::string path = JoinPath(folder, n);
    return env.IsRegularFile(path) && !env.IsSymbolicLink(path);
  });
}

// A restore that was stopped (killed, or the power cut) leaves its hidden
// folder beside the target, holding a readable copy of some diaries, and
// nothing else would ever take it away. The next restore into the same
// folder clears such folders first. Each is first moved to a fresh hidden
// name, in one rename: a restore still running into it can then no longer
// give it the target's name with files missing; it fails instead. Only
// folders under our own hidden names that hold nothing but regular files
// are touched, and what cannot be removed stays for the next restore.
void ClearEarlierRestores(Env& env, const std::string& into) {
  const std::string parent = DirName(into);
  const std::string prefix = HiddenPrefix(into);
  std::vector<std::string> names;
  if (!env.ListDirectory(parent, &names).ok()) return;
  for (const std::string& name : names) {
    const std::string found = JoinPath(parent, name);
    if (!IsPrefixAndHexDigits(name, prefix) || env.IsSymbolicLink(found) || !env.DirectoryExists(found))
      continue;
    if (!HoldsOnlyFiles(env, found)) continue;
    const std::string taken = HiddenFolderBeside(into);
    if (!env.RenameFile(found, taken).ok()) continue;
    std::vector<std::string> files;
    if (!env.ListDirectory(taken, &files).ok()) continue;
    for (const std::string& f : files) {
      const std::string path = JoinPath(taken, f);
      if (env.IsRegularFile(path) && !env.IsSymbolicLink(path)) LeftoverMayStay(env.RemoveFile(path));
    }
    LeftoverMayStay(env.RemoveDirectory(taken));
  }
}

Status TargetUsable(Env& env, const std::string& into) {
  if (env.DirectoryExists(into) && !env.IsSymbolicLink(into)) {
    std::vector<std::string> names;
    Status s = env.ListDirectory(into, &names);
    if (!s.ok()) return s;
    return names.empty() ? Status::Ok()
                         : Status::Error(err::kArchiveTargetNotEmpty, into + ": the folder is not empty");
  }
  if (env.FileExists(into) || env.IsSymbolicLink(into) || env.IsRegularFile(into))
    return Status::Error(err::kArchiveTargetNotEmpty, into + ": not a folder");
  if (!env.DirectoryExists(DirName(into)))
    return Status::Error(err::kPathNotFound, DirName(into) + ": directory not found");
  return Status::Ok();
}

// An archive that was stopped while it was written (killed, or the power
// cut) leaves its temporary file beside it, as large as what it had written,
// and nothing else would take it away: a start tidies only its own folders.
// The next archive under the same name clears such files first, and only
// regular files under that name's temporary names that are empty or begin
// with an archive's magic, so no file of anything else goes.
void ClearEarlierArchiveTemps(Env& env, const std::string& path) {
  const std::string folder = DirName(path);
  const std::string prefix = "." + BaseName(path) + ".tmp-";
  std::vector<std::string> names;
  if (!env.ListDirectory(folder, &names).ok()) return;
  for (const std::string& name : names) {
    if (!IsPrefixAndHexDigits(name, prefix)) continue;
    const std::string found = JoinPath(folder, name);
    if (env.IsSymbolicLink(found) || !env.IsRegularFile(found)) continue;
    std::string head;
    if (!ReadFilePrefix(env, found, kArchiveMagic.size(), &head).ok()) continue;
    if (head.empty() || head == kArchiveMagic) LeftoverMayStay(env.RemoveFile(found));
  }
}

}  // namespace

Status CheckRestoreTarget(Env& env, const std::string& into) {
  return TargetUsable(env, WithoutTrailingSlashes(into));
}

bool ArchiveNameAcceptable(std::string_view name) {
  return !name.empty() && name.size() <= kArchiveMostNameBytes && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

Result<std::vector<ArchiveMember>> InstallationMembers(Env& env, const OpenDiaryState& s, int row) {
  std::vector<ArchiveMember> out;
  if (row < 0 || row > s.DiaryCount) return Status::Error(err::kRefused, "no diary in that row");
  if (row == 0) {
    out.push_back({std::string(kRegistryName), s.RegistryPath(), std::nullopt});
  } else {
    OpenDiaryState one = s;
    one.Rows = {};
    one.Row(1) = s.Row(row);
    one.DiaryCount = 1;
    one.CurrentDiary = s.CurrentDiary == row ? 1 : 0;
    Result<std::string> bytes = EncodeRegistry(one, RewrittenFinalSpaces(1));
    if (!bytes.ok()) return bytes.status();
    out.push_back({std::string(kRegistryName), s.RegistryPath(), std::move(bytes).value()});
  }
  for (int r = row == 0 ? 1 : row; r <= (row == 0 ? s.DiaryCount : row); ++r) {
    const std::string& name = s.Row(r).DiaryFileName;
    if (!ArchiveNameAcceptable(name) || name == kRegistryName)
      return Status::Error(err::kBadFileName, name + ": not a diary file name");
    // Two rows on one file take it into the archive once.
    if (std::any_of(out.begin(), out.end(), [&](const ArchiveMember& m) { return m.name == name; })) continue;
    out.push_back({name, s.DiaryPath(r), std::nullopt});
  }
  for (const ArchiveMember& m : out) {
    if (m.bytes) continue;
    if (env.IsSymbolicLink(m.path) || !env.IsRegularFile(m.path))
      return Status::Error(env.DirectoryExists(m.path) || env.IsSymbolicLink(m.path) ? err::kPathFileAccess
                                                                                     : err::kFileNotFound,
                           m.path + ": not a regular file");
  }
  return out;
}

Status WriteArchive(Env& env, const std::string& path, const ArchiveOpening& opening,
                    const std::vector<ArchiveMember>& members, int64_t created,
                    const ArchiveProgress& progress, const ArchiveStartThread& start) {
  if (!ArchiveCryptoReady()) return Status::Error(err::kDeviceIO, "libsodium could not be made ready");
  if (members.size() > static_cast<size_t>(kArchiveMostFiles))
    return Status::Error(err::kRefused, "too many files for one archive");
  if (opening.header.size() > kArchiveSealedHeaderBytes)
    return Status::Error(err::kRefused, "a clear header of the wrong length");
  const uint64_t total = MembersSize(env, members);
  ClearEarlierArchiveTemps(env, path);
  AtomicFileWriter out(env, path);
  Status s = out.Open();
  if (!s.ok()) return s;
  SealWork work(env, out, opening, members, created, total, progress);
  s = work.Begin();
  if (s.ok()) s = RunBlockWork(work, true, start);
  if (s.ok()) s = out.Commit();
  if (s.ok() && progress) progress(total, total);
  return s;
}

Status ArchiveReader::Open(const std::string& path) {
  Status s = env_.OpenRandom(path, OpenMode::kReadOnly, &file_);
  if (s.ok()) s = file_->Size(&size_);
  if (!s.ok()) return s;
  return ReadHeaderFrom(
      [this](uint64_t off, size_t n, std::string* out) { return file_->ReadAt(off, n, out); }, &header_,
      &clear_);
}

Status ArchiveReader::Unlock(std::string_view passphrase) {
  return ArchiveContentKey(header_, passphrase, &key_);
}

Status ArchiveReader::ReadAll(ArchiveSink& sink, const ArchiveProgress& progress,
                              const ArchiveStartThread& start) {
  if (!file_) return Status::Error(err::kDeviceIO, "archive not open");
  const ReadBytes read = [this](uint64_t off, size_t n, std::string* out) {
    return file_->ReadAt(off, n, out);
  };
  return ReadStream(read, size_, clear_.size(), clear_, key_, sink, progress, true, start);
}

Status ReadArchiveBytes(std::string_view archive, const ArchiveSecret& key, ArchiveSink& sink) {
  const ReadBytes read = [archive](uint64_t off, size_t n, std::string* out) {
    out->assign(off < archive.size() ? archive.substr(static_cast<size_t>(off), n) : std::string_view());
    return Status::Ok();
  };
  ArchiveHeader h;
  std::string clear;
  Status s = ReadHeaderFrom(read, &h, &clear);
  if (!s.ok()) return s;
  // One thread: the fuzz target runs this many times a second.
  return ReadStream(read, archive.size(), clear.size(), clear, key, sink, {}, false, {});
}

Status RestoreArchive(Env& env, ArchiveReader& reader, const std::string& into_given,
                      const ArchiveProgress& progress, const ArchiveStartThread& start) {
  if (!ArchiveCryptoReady()) return Status::Error(err::kDeviceIO, "libsodium could not be made ready");
  const std::string into = WithoutTrailingSlashes(into_given);
  Status s = TargetUsable(env, into);
  if (!s.ok()) return s;
  ClearEarlierRestores(env, into);
  const std::string hidden = HiddenFolderBeside(into);
  s = env.CreateDirectory(hidden);
  if (!s.ok()) return s;
  RestoreSink sink(env, hidden);
  s = reader.ReadAll(sink, progress, start);
  // An empty folder at `into` is replaced by the rename; a new one is made by it.
  if (s.ok()) s = env.RenameFile(hidden, into);
  if (!s.ok()) {
    sink.RemoveAll();
    return s;
  }
  // The files are whole and synced under their final names: a failed sync of
  // the parent folder is reported, and nothing is taken away again.
  return env.SyncDirectory(DirName(into));
}

}  // namespace qb
