// Reading an archive back: every chunk opened and authenticated, the files
// taken apart from the content, and a restore that gives the target its
// name only once the whole archive has been read.
#include <sodium.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "data/archive.h"
#include "data/archive_blocks.h"
#include "data/archive_bytes.h"

namespace qb {

namespace {

using archive_blocks::BaseName;
using archive_blocks::BlockWork;
using archive_blocks::IsPrefixAndHexDigits;
using archive_blocks::kBlocksPerProgress;
using archive_blocks::kHiddenDigits;
using archive_blocks::kPlainBlock;
using archive_blocks::kPreambleBytes;
using archive_blocks::kSealedBlock;
using archive_blocks::kSealedChunk;
using archive_blocks::kSlots;
using archive_blocks::NotOpened;
using archive_blocks::RunBlockWork;
using archive_blocks::StreamState;
using archive_blocks::Wipe;
using archive_blocks::WipedStreamState;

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

}  // namespace

Status CheckRestoreTarget(Env& env, const std::string& into) {
  return TargetUsable(env, WithoutTrailingSlashes(into));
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
