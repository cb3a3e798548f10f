#include "data/archive.h"

#include <sodium.h>

#include <algorithm>
#include <cstdio>

#include "data/archive_bytes.h"
#include "data/registry.h"

namespace qb {

namespace {

using StreamState = crypto_secretstream_xchacha20poly1305_state;
constexpr size_t kSealedChunk = kArchiveChunk + kArchiveChunkTagBytes;
// Reads and writes go to the disk this many chunks at a time.
constexpr size_t kChunksPerBlock = 16;
constexpr size_t kFileBlock = size_t{1} << 20;
constexpr size_t kPreambleBytes = 8 + 2;

Status NotOpened(const char* why) {
  return Status::Error(err::kArchiveNotOpened, why);
}

// The stream's state holds the key: wiped when it goes.
struct WipedStreamState {
  StreamState state{};
  ~WipedStreamState() { sodium_memzero(&state, sizeof state); }
};

// Content in, sealed chunks out, handed to the file a block at a time.
class ChunkSealer {
 public:
  ChunkSealer(AtomicFileWriter& out, std::string_view clear) : out_(out), clear_(clear) {
    pending_.reserve(kArchiveChunk);
    sealed_.reserve(kChunksPerBlock * kSealedChunk + kSealedChunk);
  }
  ~ChunkSealer() { sodium_memzero(pending_.data(), pending_.size()); }

  Status Begin(const ArchiveSecret& key) {
    unsigned char opening[kArchiveStreamOpeningBytes];
    if (crypto_secretstream_xchacha20poly1305_init_push(&state_.state, opening, key.data()) != 0)
      return Status::Error(err::kDeviceIO, "the stream could not be started");
    sealed_.assign(clear_);
    sealed_.append(reinterpret_cast<const char*>(opening), sizeof opening);
    return Status::Ok();
  }

  Status Add(std::string_view bytes) {
    while (!bytes.empty()) {
      const size_t n = std::min(bytes.size(), kArchiveChunk - pending_.size());
      pending_.append(bytes.substr(0, n));
      bytes.remove_prefix(n);
      if (pending_.size() == kArchiveChunk) {
        Status s = Seal(crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
        if (!s.ok()) return s;
      }
    }
    return Status::Ok();
  }

  Status Finish() {
    Status s = Seal(crypto_secretstream_xchacha20poly1305_TAG_FINAL);
    return s.ok() ? Flush() : s;
  }

 private:
  Status Seal(unsigned char tag) {
    const size_t at = sealed_.size();
    sealed_.resize(at + pending_.size() + kArchiveChunkTagBytes);
    // The first chunk carries the clear header as additional data.
    const auto* ad = first_ ? reinterpret_cast<const unsigned char*>(clear_.data()) : nullptr;
    const size_t ad_length = first_ ? clear_.size() : 0;
    first_ = false;
    crypto_secretstream_xchacha20poly1305_push(
        &state_.state, reinterpret_cast<unsigned char*>(sealed_.data() + at), nullptr,
        reinterpret_cast<const unsigned char*>(pending_.data()), pending_.size(), ad, ad_length, tag);
    pending_.clear();
    return sealed_.size() >= kChunksPerBlock * kSealedChunk ? Flush() : Status::Ok();
  }
  Status Flush() {
    Status s = out_.Append(sealed_);
    sealed_.clear();
    return s;
  }

  AtomicFileWriter& out_;
  std::string_view clear_;
  WipedStreamState state_;
  std::string pending_, sealed_;
  bool first_ = true;
};

void PutUint16(uint64_t v, std::string* out) {
  PutArchiveUint(v, 2, out);
}

Status AddMember(Env& env, const ArchiveMember& m, ChunkSealer& sealer, uint64_t* done, uint64_t total,
                 const ArchiveProgress& progress) {
  std::unique_ptr<RandomFile> in;
  uint64_t size = m.bytes ? m.bytes->size() : 0;
  if (!m.bytes) {
    Status s = env.OpenRandom(m.path, OpenMode::kReadOnly, &in);
    if (s.ok()) s = in->Size(&size);
    if (!s.ok()) return s;
  }
  std::string head;
  PutUint16(m.name.size(), &head);
  head += m.name;
  PutArchiveU64(size, &head);
  Status s = sealer.Add(head);
  if (!s.ok()) return s;
  if (m.bytes) {
    *done += size;
    return sealer.Add(*m.bytes);
  }
  std::string block;
  for (uint64_t at = 0; at < size;) {
    s = in->ReadAt(at, static_cast<size_t>(std::min<uint64_t>(kFileBlock, size - at)), &block);
    if (!s.ok()) return s;
    if (block.empty()) return Status::Error(err::kInputPastEnd, m.path + ": ended before its size");
    s = sealer.Add(block);
    if (!s.ok()) return s;
    at += block.size();
    *done += block.size();
    if (progress) progress(*done, total);
  }
  return Status::Ok();
}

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

// The stream from `offset` (the stream's opening) to the end of the archive.
Status ReadStream(const ReadBytes& read, uint64_t size, uint64_t offset, std::string_view clear,
                  const ArchiveSecret& key, ArchiveSink& sink, const ArchiveProgress& progress) {
  std::string block;
  Status s = read(offset, kArchiveStreamOpeningBytes, &block);
  if (!s.ok()) return s;
  if (block.size() != kArchiveStreamOpeningBytes) return NotOpened("cut short in its header");
  WipedStreamState state;
  if (crypto_secretstream_xchacha20poly1305_init_pull(
          &state.state, reinterpret_cast<const unsigned char*>(block.data()), key.data()) != 0)
    return NotOpened("a stream opening that does not open");
  offset += kArchiveStreamOpeningBytes;
  ContentParser parser(sink);
  std::string plain(kArchiveChunk, '\0');
  bool first = true;
  while (true) {
    if (offset >= size) return NotOpened("cut short: no final chunk");
    s = read(offset, static_cast<size_t>(std::min<uint64_t>(kChunksPerBlock * kSealedChunk, size - offset)),
             &block);
    if (!s.ok()) return s;
    if (block.empty()) return NotOpened("cut short while reading");
    for (size_t at = 0; at < block.size();) {
      const size_t n = std::min(kSealedChunk, block.size() - at);
      if (n < kArchiveChunkTagBytes) return NotOpened("a chunk shorter than its tag");
      unsigned long long plain_length = 0;
      unsigned char tag = 0;
      const auto* ad = first ? reinterpret_cast<const unsigned char*>(clear.data()) : nullptr;
      if (crypto_secretstream_xchacha20poly1305_pull(
              &state.state, reinterpret_cast<unsigned char*>(plain.data()), &plain_length, &tag,
              reinterpret_cast<const unsigned char*>(block.data() + at), n, ad,
              first ? clear.size() : 0) != 0)
        return NotOpened("a chunk that does not authenticate");
      first = false;
      at += n;
      const uint64_t end_of_chunk = offset + at;
      s = parser.Feed(std::string_view(plain.data(), static_cast<size_t>(plain_length)));
      if (!s.ok()) return s;
      if (tag == crypto_secretstream_xchacha20poly1305_TAG_FINAL) {
        if (end_of_chunk != size) return NotOpened("bytes after the final chunk");
        s = parser.End();
        return s.ok() ? sink.Finish(parser.created()) : s;
      }
      if (tag != crypto_secretstream_xchacha20poly1305_TAG_MESSAGE || n != kSealedChunk)
        return NotOpened("a chunk out of place");
    }
    offset += block.size();
    if (progress) progress(offset, size);
  }
}

Status ReadHeaderFrom(const ReadBytes& read, ArchiveHeader* h, std::string* clear) {
  Status s = read(0, kArchiveSealedHeaderBytes, clear);
  if (!s.ok()) return s;
  size_t length = 0;
  s = DecodeArchiveHeader(*clear, h, &length);
  if (s.ok()) clear->resize(length);
  return s;
}

// Writes a restored installation's files into the hidden folder, each synced
// as it ends; removes them all when the restore does not finish.
class RestoreSink : public ArchiveSink {
 public:
  RestoreSink(Env& env, std::string folder) : env_(env), folder_(std::move(folder)) {}

  Status BeginFile(const std::string& name, uint64_t) override {
    if (std::find(names_.begin(), names_.end(), name) != names_.end()) return NotOpened("a file twice");
    names_.push_back(name);
    return env_.NewWritable(JoinPath(folder_, name), &file_);
  }
  Status FileBytes(std::string_view bytes) override { return file_->Append(bytes); }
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

bool IsHiddenFolderName(const std::string& name, const std::string& prefix) {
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
    if (!IsHiddenFolderName(name, prefix) || env.IsSymbolicLink(found) || !env.DirectoryExists(found))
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

bool ArchiveNameAcceptable(std::string_view name) {
  return !name.empty() && name.size() <= kArchiveMostNameBytes && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

Status InstallationMembers(Env& env, const OpenDiaryState& s, int row, std::vector<ArchiveMember>* out) {
  out->clear();
  if (row < 0 || row > s.DiaryCount) return Status::Error(err::kRefused, "no diary in that row");
  if (row == 0) {
    out->push_back({std::string(kRegistryName), s.RegistryPath(), std::nullopt});
  } else {
    OpenDiaryState one = s;
    one.Rows = {};
    one.Row(1) = s.Row(row);
    one.DiaryCount = 1;
    one.CurrentDiary = s.CurrentDiary == row ? 1 : 0;
    std::string bytes;
    Status e = EncodeRegistry(one, RewrittenFinalSpaces(1), &bytes);
    if (!e.ok()) return e;
    out->push_back({std::string(kRegistryName), s.RegistryPath(), std::move(bytes)});
  }
  for (int r = row == 0 ? 1 : row; r <= (row == 0 ? s.DiaryCount : row); ++r) {
    const std::string& name = s.Row(r).DiaryFileName;
    if (!ArchiveNameAcceptable(name) || name == kRegistryName)
      return Status::Error(err::kBadFileName, name + ": not a diary file name");
    // Two rows on one file take it into the archive once.
    if (std::any_of(out->begin(), out->end(), [&](const ArchiveMember& m) { return m.name == name; }))
      continue;
    out->push_back({name, s.DiaryPath(r), std::nullopt});
  }
  for (const ArchiveMember& m : *out) {
    if (m.bytes) continue;
    if (env.IsSymbolicLink(m.path) || !env.IsRegularFile(m.path))
      return Status::Error(env.DirectoryExists(m.path) || env.IsSymbolicLink(m.path) ? err::kPathFileAccess
                                                                                     : err::kFileNotFound,
                           m.path + ": not a regular file");
  }
  return Status::Ok();
}

Status WriteArchive(Env& env, const std::string& path, const ArchiveOpening& opening,
                    const std::vector<ArchiveMember>& members, int64_t created,
                    const ArchiveProgress& progress) {
  if (!ArchiveCryptoReady()) return Status::Error(err::kDeviceIO, "libsodium could not be made ready");
  if (members.size() > static_cast<size_t>(kArchiveMostFiles))
    return Status::Error(err::kRefused, "too many files for one archive");
  const uint64_t total = MembersSize(env, members);
  AtomicFileWriter out(env, path);
  Status s = out.Open();
  if (!s.ok()) return s;
  ChunkSealer sealer(out, opening.header);
  s = sealer.Begin(opening.content_key);
  std::string preamble;
  PutArchiveU64(static_cast<uint64_t>(created), &preamble);
  PutUint16(members.size(), &preamble);
  if (s.ok()) s = sealer.Add(preamble);
  uint64_t done = 0;
  for (const ArchiveMember& m : members) {
    if (!s.ok()) break;
    s = AddMember(env, m, sealer, &done, total, progress);
  }
  if (s.ok()) s = sealer.Finish();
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

Status ArchiveReader::ReadAll(ArchiveSink& sink, const ArchiveProgress& progress) {
  if (!file_) return Status::Error(err::kDeviceIO, "archive not open");
  return ReadStream([this](uint64_t off, size_t n, std::string* out) { return file_->ReadAt(off, n, out); },
                    size_, clear_.size(), clear_, key_, sink, progress);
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
  return ReadStream(read, archive.size(), clear.size(), clear, key, sink, {});
}

Status RestoreArchive(Env& env, ArchiveReader& reader, const std::string& into_given,
                      const ArchiveProgress& progress) {
  if (!ArchiveCryptoReady()) return Status::Error(err::kDeviceIO, "libsodium could not be made ready");
  const std::string into = WithoutTrailingSlashes(into_given);
  Status s = TargetUsable(env, into);
  if (!s.ok()) return s;
  ClearEarlierRestores(env, into);
  const std::string hidden = HiddenFolderBeside(into);
  s = env.CreateDirectory(hidden);
  if (!s.ok()) return s;
  RestoreSink sink(env, hidden);
  s = reader.ReadAll(sink, progress);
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
