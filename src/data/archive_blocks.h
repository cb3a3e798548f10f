#pragma once
// What the archive's writer and reader share: the block sizes, the stream
// state that wipes itself, and the two hands that move blocks between the
// disk and the cipher. Only archive.cpp and archive_restore.cpp use it.

#include <sodium.h>

#include <string>

#include "data/archive.h"
#include "data/archive_format.h"
#include "platform/status.h"

namespace qb::archive_blocks {

using StreamState = crypto_secretstream_xchacha20poly1305_state;
inline constexpr size_t kSealedChunk = kArchiveChunk + kArchiveChunkTagBytes;
// Reads and writes go to the disk this many chunks at a time: small blocks
// let the cipher start soon after the first read and end soon after the last
// write, and the ring keeps enough of them in flight (3 MiB) to ride out a
// slow read or write.
inline constexpr size_t kChunksPerBlock = 4;
inline constexpr size_t kPreambleBytes = 8 + 2;

// An archive is made and restored by two hands over a small ring of block
// slots. The file hand reads blocks ahead and writes finished ones behind,
// on a thread of its own; the cipher hand, the calling thread, seals or
// opens each block in between. The stream's chunks chain one to the next, so
// the cipher cannot be shared out; what the two hands buy is that the reading,
// the writing and the disk's write-back all happen while the cipher works.
// The file operations keep one fixed order (TwoHands), whichever thread takes
// them and whether or not the file thread could be started, so a fault sweep
// meets the same operations in the same order either way; and no two of
// them ever run at once.
inline constexpr size_t kSlots = 12;
inline constexpr size_t kPlainBlock = kChunksPerBlock * kArchiveChunk;
inline constexpr size_t kSealedBlock = kChunksPerBlock * kSealedChunk;
inline constexpr size_t kBlocksPerProgress = 4;
inline constexpr size_t kBlocksPerWake = 4;

Status NotOpened(const char* why);

// The stream's state holds the key: wiped when it goes.
struct WipedStreamState {
  StreamState state{};
  ~WipedStreamState() { sodium_memzero(&state, sizeof state); }
};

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

// Moves every block through `work`: on a file thread of its own when
// `threads` (started by `start`, std::thread when empty), else on the
// calling thread alone; the file operations keep one order either way.
Status RunBlockWork(BlockWork& work, bool threads, const ArchiveStartThread& start);

// Clears a buffer's bytes before it goes.
void Wipe(std::string& s);

void PutUint16(uint64_t v, std::string* out);

std::string BaseName(const std::string& path);

// Hidden and temporary names end in this many lower-case hex digits.
inline constexpr size_t kHiddenDigits = 16;
bool IsPrefixAndHexDigits(const std::string& name, const std::string& prefix);

}  // namespace qb::archive_blocks
