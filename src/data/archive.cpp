#include "data/archive.h"

#include <sodium.h>

#include <algorithm>
#include <array>

#include "data/archive_blocks.h"
#include "data/archive_bytes.h"
#include "data/registry.h"

namespace qb {

namespace {

using archive_blocks::BaseName;
using archive_blocks::BlockWork;
using archive_blocks::IsPrefixAndHexDigits;
using archive_blocks::kBlocksPerProgress;
using archive_blocks::kPlainBlock;
using archive_blocks::kSealedBlock;
using archive_blocks::kSlots;
using archive_blocks::PutUint16;
using archive_blocks::RunBlockWork;
using archive_blocks::Wipe;
using archive_blocks::WipedStreamState;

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

bool ArchiveNameAcceptable(std::string_view name) {
  return !name.empty() && name.size() <= kArchiveMostNameBytes && name != "." && name != ".." &&
         name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

Result<std::vector<ArchiveMember>> InstallationMembers(Env& env, const OpenDiaryState& s, int row) {
  std::vector<ArchiveMember> out;
  if (row < 0 || row > s.DiaryCount)
    return Status::Error(err::kRefused, Phrase(QB_TR_NOOP("Quillbook", "no diary in that row")));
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
      return Status::Error(err::kBadFileName,
                           Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: not a diary file name"), {name}));
    // Two rows on one file take it into the archive once.
    if (std::any_of(out.begin(), out.end(), [&](const ArchiveMember& m) { return m.name == name; })) continue;
    out.push_back({name, s.DiaryPath(r), std::nullopt});
  }
  for (const ArchiveMember& m : out) {
    if (m.bytes) continue;
    if (env.IsSymbolicLink(m.path) || !env.IsRegularFile(m.path))
      return Status::Error(env.DirectoryExists(m.path) || env.IsSymbolicLink(m.path) ? err::kPathFileAccess
                                                                                     : err::kFileNotFound,
                           Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: not a regular file"), {m.path}));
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

}  // namespace qb
