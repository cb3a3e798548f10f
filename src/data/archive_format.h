#pragma once
// The encrypted archive: a private copy of an installation (the registry and
// its diary files) that may leave the computer. Only the few values a reader
// needs before it has a key stand in the clear; names, sizes, dates and
// owners are inside the encryption. docs/file-format.md describes the layout
// for a reader of the format; this header holds the same numbers for the code.
//
// Clear header, integers little-endian:
//   offset size field
//   0      8    magic "QBARCHIV"
//   8      1    format version, 1
//   9      1    kind: 1 = opened with a passphrase, 2 = sealed to a back-up key
//   10     1    key derivation: 2 = Argon2id 1.3
//   11     8    opslimit of the key derivation
//   19     8    memlimit of the key derivation, in bytes
//   27     16   salt
//   kind 2 only:
//   43     24   nonce of the back-up secret key's box
//   67     48   the back-up secret key, crypto_secretbox under the derived key
//   115    80   the content key, crypto_box_seal to the back-up public key
// then the stream's 24-byte opening (crypto_secretstream_xchacha20poly1305)
// and the stream's chunks: every chunk but the last holds kArchiveChunk bytes
// of content and carries the message tag; the last holds fewer (none at all
// when the content fills its chunks exactly) and carries the final tag. The
// first chunk takes the clear header (everything before the stream's
// opening) as additional data, so a changed header byte fails as a changed
// content byte does.
//
// Content, integers little-endian:
//   8   creation time, seconds since 1970 (UTC)
//   2   number of files
//   per file: 2 name length, the name's bytes, 8 size, the file's bytes
// and nothing after the last file.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace qb {

inline constexpr std::string_view kArchiveMagic = "QBARCHIV";
inline constexpr uint8_t kArchiveVersion = 1;
inline constexpr uint8_t kArchiveKindPassphrase = 1;
inline constexpr uint8_t kArchiveKindSealed = 2;
inline constexpr uint8_t kArchiveKdfArgon2id = 2;

inline constexpr size_t kArchiveSaltBytes = 16;
inline constexpr size_t kArchiveKeyBytes = 32;
inline constexpr size_t kArchiveNonceBytes = 24;
inline constexpr size_t kArchiveLockedKeyBytes = 48;  // 32-byte key + 16-byte tag
inline constexpr size_t kArchiveSealedKeyBytes = 80;  // 32-byte ephemeral key + 32 + 16
inline constexpr size_t kArchiveStreamOpeningBytes = 24;
inline constexpr size_t kArchiveChunkTagBytes = 17;
inline constexpr size_t kArchiveChunk = 64 * 1024;

inline constexpr size_t kArchiveKdfOffset = 10;
inline constexpr size_t kArchivePassphraseHeaderBytes = 43;
inline constexpr size_t kArchiveSealedHeaderBytes = 195;

// The most a header may ask of the key derivation. The parameters come from
// the file, so without a cap a changed header could keep the reader busy for
// hours or take every byte of memory; these allow libsodium's "sensitive"
// level and a little more.
inline constexpr uint64_t kArchiveMostOpslimit = 10;
inline constexpr uint64_t kArchiveMostMemlimit = uint64_t{1} << 30;
// Files in one archive (the registry and ten diaries) and a name's length.
inline constexpr int kArchiveMostFiles = 64;
inline constexpr size_t kArchiveMostNameBytes = 255;

// Failures of archives that have no old number. A window and the tool each
// turn them into their own words.
namespace err {
// Wrong passphrase, a changed, cut-short or over-long archive, or no archive.
inline constexpr int kArchiveNotOpened = -20;
// An archive of a format version this program does not know.
inline constexpr int kArchiveUnknownVersion = -21;
// A restore aimed at a folder that holds something.
inline constexpr int kArchiveTargetNotEmpty = -22;
}  // namespace err

struct ArchiveKdf {
  uint8_t algorithm = kArchiveKdfArgon2id;
  uint64_t opslimit = 0;
  uint64_t memlimit = 0;
  std::array<uint8_t, kArchiveSaltBytes> salt{};
  bool operator==(const ArchiveKdf&) const = default;
};

// A back-up secret key under a passphrase: what Settings keeps and what a
// sealed archive carries in its header, byte for byte the same.
struct LockedSecretKey {
  ArchiveKdf kdf;
  std::array<uint8_t, kArchiveNonceBytes> nonce{};
  std::array<uint8_t, kArchiveLockedKeyBytes> box{};
  bool operator==(const LockedSecretKey&) const = default;
};

struct ArchiveHeader {
  uint8_t version = kArchiveVersion;
  uint8_t kind = kArchiveKindPassphrase;
  ArchiveKdf kdf;
  // Kind 2 only.
  LockedSecretKey locked;  // locked.kdf is kdf
  std::array<uint8_t, kArchiveSealedKeyBytes> sealed_key{};
};

// The clear header's bytes (without the stream's opening).
std::string EncodeArchiveHeader(const ArchiveHeader& h);
// Reads the clear header from the first bytes of a file. Fails with
// kArchiveUnknownVersion for our magic with another version, and with
// kArchiveNotOpened for anything else that is not a header this program
// wrote: other magic, an unknown kind or derivation, parameters past the cap
// or below libsodium's least.
Result<ArchiveHeader> DecodeArchiveHeader(std::string_view bytes);
// The clear header's size in the file, by its kind.
size_t ArchiveHeaderBytes(const ArchiveHeader& h);

// The locked key's bytes: derivation, salt, nonce, box, as in the header
// from offset 10 (for keeping in the user's settings).
std::string EncodeLockedSecretKey(const LockedSecretKey& k);
Result<LockedSecretKey> DecodeLockedSecretKey(std::string_view bytes);

// Whether the derivation's parameters are ones a reader accepts.
bool ArchiveKdfAcceptable(const ArchiveKdf& kdf);

}  // namespace qb
