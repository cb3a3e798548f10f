#pragma once
// Writing an encrypted archive of an installation's files and reading one
// back: restored whole or not at all. The layout is in archive_format.h.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "data/archive_format.h"
#include "data/archive_keys.h"
#include "data/state.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

// Bytes done of the bytes the pass has to do; called now and then, always
// on the calling thread.
using ArchiveProgress = std::function<void(uint64_t done, uint64_t total)>;

// Starts the thread that reads and writes the files while the calling thread
// seals or opens the chunks; the default is std::thread itself. Tests hand in
// one that fails, as a machine out of threads does: the whole pass then runs
// on the calling thread, with the same file operations in the same order.
using ArchiveStartThread = std::function<std::thread(std::function<void()>)>;

// One file of an archive: its name in the installation, and where its bytes
// come from (a file, or bytes made for the archive such as a one-row registry).
struct ArchiveMember {
  std::string name;
  std::string path;
  std::optional<std::string> bytes;
};

// The registry and every registered diary (row 0), or the diary of one row
// with a registry of that row alone (key and settings as they are).
// Fails when a file is missing or is no regular file; kRefused for a row
// that holds no diary.
Result<std::vector<ArchiveMember>> InstallationMembers(Env& env, const OpenDiaryState& s, int row);

// Writes the archive at `path`: under a temporary name beside it, synced,
// then renamed over it. Nothing stands under `path` unless the archive is
// whole. `created` is seconds since 1970.
Status WriteArchive(Env& env, const std::string& path, const ArchiveOpening& opening,
                    const std::vector<ArchiveMember>& members, int64_t created,
                    const ArchiveProgress& progress = {}, const ArchiveStartThread& start = {});

// What a reader hands on as it goes. Nothing handed on counts until Finish:
// it is called only once the whole archive has been read and authenticated.
class ArchiveSink {
 public:
  virtual ~ArchiveSink() = default;
  virtual Status BeginFile(const std::string& name, uint64_t size) = 0;
  virtual Status FileBytes(std::string_view bytes) = 0;
  virtual Status EndFile() = 0;
  virtual Status Finish(int64_t created) = 0;
};

// An archive file opened for reading: its header first, then the key, then
// the content.
class ArchiveReader {
 public:
  explicit ArchiveReader(Env& env) : env_(env) {}
  // Reads the clear header. kArchiveUnknownVersion, kArchiveNotOpened, or the
  // file's own failure.
  Status Open(const std::string& path);
  const ArchiveHeader& header() const { return header_; }
  // The content key from the passphrase (the slow step).
  Status Unlock(std::string_view passphrase);
  // A content key from elsewhere (the fuzz target, which skips the derivation).
  void UseKey(const ArchiveSecret& key) { key_ = key; }
  // Reads and authenticates the whole content into `sink`.
  Status ReadAll(ArchiveSink& sink, const ArchiveProgress& progress = {},
                 const ArchiveStartThread& start = {});

 private:
  Env& env_;
  std::unique_ptr<RandomFile> file_;
  uint64_t size_ = 0;
  std::string clear_;  // the clear header's bytes
  ArchiveHeader header_;
  ArchiveSecret key_;
};

// The same reading over bytes in memory, for the fuzz target.
Status ReadArchiveBytes(std::string_view archive, const ArchiveSecret& key, ArchiveSink& sink);

// Restores an opened and unlocked archive into `into`, a folder that is new
// (its parent must exist) or empty. The files are written into a hidden
// folder beside it and synced; only when the whole archive has been read and
// authenticated does that folder take the name `into`, in one rename. On any
// failure nothing is left: no file, and no folder that was not there before.
// kArchiveTargetNotEmpty when `into` holds anything or is no folder.
Status RestoreArchive(Env& env, ArchiveReader& reader, const std::string& into,
                      const ArchiveProgress& progress = {}, const ArchiveStartThread& start = {});

// Ok when `into` may take a restore: a folder that is empty, or a new name
// in a folder that exists. Asked before the passphrase, and again by the
// restore itself.
Status CheckRestoreTarget(Env& env, const std::string& into);

// Whether `name` may be a file of a restored installation: a plain name in
// the folder, no path.
bool ArchiveNameAcceptable(std::string_view name);

}  // namespace qb
