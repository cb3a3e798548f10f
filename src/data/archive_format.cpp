/*
 * Turns the clear header and the locked secret key into bytes and back. Encoding writes the fields
 * as they stand and checks nothing; decoding checks magic, version, kind and length before it
 * reads a field, and the derivation's parameters last. Both directions go through one pair of
 * helpers for the derivation, so its 33 bytes are laid out alike in either kind of header and in a
 * stored key.
 */
#include "data/archive_format.h"

#include <sodium.h>

#include "data/archive_bytes.h"

namespace qb {

namespace {

// 1 + 8 + 8 + 16 + 24 + 48 = 105 bytes; with the 10 before it and the 80-byte sealed key after it,
// a sealed header is 195.
constexpr size_t kLockedSecretKeyBytes =
    1 + 8 + 8 + kArchiveSaltBytes + kArchiveNonceBytes + kArchiveLockedKeyBytes;
static_assert(kArchiveKdfOffset + kLockedSecretKeyBytes + kArchiveSealedKeyBytes ==
              kArchiveSealedHeaderBytes);
static_assert(kArchiveKdfOffset + 1 + 8 + 8 + kArchiveSaltBytes == kArchivePassphraseHeaderBytes);
static_assert(kArchiveSealedKeyBytes == crypto_box_SEALBYTES + kArchiveKeyBytes);
static_assert(kArchiveLockedKeyBytes == crypto_secretbox_MACBYTES + crypto_box_SECRETKEYBYTES);
static_assert(kArchiveNonceBytes == crypto_secretbox_NONCEBYTES);
static_assert(kArchiveSaltBytes == crypto_pwhash_SALTBYTES);
static_assert(kArchiveStreamOpeningBytes == crypto_secretstream_xchacha20poly1305_HEADERBYTES);
static_assert(kArchiveChunkTagBytes == crypto_secretstream_xchacha20poly1305_ABYTES);
// The header's algorithm byte is compared with our constant, while the derivation passes
// libsodium's, so the two must stay equal.
static_assert(kArchiveKdfArgon2id == crypto_pwhash_ALG_ARGON2ID13);

Status HeaderRefused(const char* why) {
  return Status::Error(err::kArchiveNotOpened, why);
}

void PutKdf(const ArchiveKdf& kdf, std::string* out) {
  out->push_back(static_cast<char>(kdf.algorithm));
  PutArchiveU64(kdf.opslimit, out);
  PutArchiveU64(kdf.memlimit, out);
  PutArchiveBytes(kdf.salt, out);
}

// Must take the fields in the order and widths PutKdf writes them.
void TakeKdf(ArchiveByteReader& r, ArchiveKdf* kdf) {
  kdf->algorithm = r.U8();
  kdf->opslimit = r.U64();
  kdf->memlimit = r.U64();
  r.Bytes(&kdf->salt);
}

}  // namespace

bool ArchiveKdfAcceptable(const ArchiveKdf& kdf) {
  return kdf.algorithm == kArchiveKdfArgon2id && kdf.opslimit >= crypto_pwhash_OPSLIMIT_MIN &&
         kdf.opslimit <= kArchiveMostOpslimit && kdf.memlimit >= crypto_pwhash_MEMLIMIT_MIN &&
         kdf.memlimit <= kArchiveMostMemlimit;
}

std::string EncodeLockedSecretKey(const LockedSecretKey& k) {
  std::string out;
  PutKdf(k.kdf, &out);
  PutArchiveBytes(k.nonce, &out);
  PutArchiveBytes(k.box, &out);
  return out;
}

Result<LockedSecretKey> DecodeLockedSecretKey(std::string_view bytes) {
  // With the exact length known here, the reader cannot run short, so short_read() need not be
  // asked.
  if (bytes.size() != kLockedSecretKeyBytes) return HeaderRefused("a locked key of the wrong length");
  ArchiveByteReader r(bytes);
  LockedSecretKey k;
  TakeKdf(r, &k.kdf);
  r.Bytes(&k.nonce);
  r.Bytes(&k.box);
  if (!ArchiveKdfAcceptable(k.kdf)) return HeaderRefused("key derivation not accepted");
  return k;
}

std::string EncodeArchiveHeader(const ArchiveHeader& h) {
  std::string out(kArchiveMagic);
  out.push_back(static_cast<char>(h.version));
  out.push_back(static_cast<char>(h.kind));
  // A sealed header carries locked.kdf; h.kdf is not written.
  if (h.kind == kArchiveKindSealed) {
    out += EncodeLockedSecretKey(h.locked);
    PutArchiveBytes(h.sealed_key, &out);
  } else {
    PutKdf(h.kdf, &out);
  }
  return out;
}

size_t ArchiveHeaderBytes(const ArchiveHeader& h) {
  return h.kind == kArchiveKindSealed ? kArchiveSealedHeaderBytes : kArchivePassphraseHeaderBytes;
}

Result<ArchiveHeader> DecodeArchiveHeader(std::string_view bytes) {
  // The extra byte is the version, read just below.
  if (bytes.size() < kArchiveMagic.size() + 1 || bytes.substr(0, kArchiveMagic.size()) != kArchiveMagic)
    return HeaderRefused("not an archive");
  ArchiveHeader h;
  h.version = static_cast<uint8_t>(bytes[kArchiveMagic.size()]);
  // Judged before the rest, so another version is reported as such even when only nine bytes are
  // there.
  if (h.version != kArchiveVersion)
    return Status::Error(err::kArchiveUnknownVersion, "archive format version " + std::to_string(h.version));
  if (bytes.size() < kArchiveKdfOffset) return HeaderRefused("header cut short");
  h.kind = static_cast<uint8_t>(bytes[kArchiveMagic.size() + 1]);
  if (h.kind != kArchiveKindPassphrase && h.kind != kArchiveKindSealed) return HeaderRefused("unknown kind");
  const size_t length = ArchiveHeaderBytes(h);
  if (bytes.size() < length) return HeaderRefused("header cut short");
  // Exactly the fields after the kind byte: 33 bytes or 185. Bytes past the header are left to the
  // caller.
  ArchiveByteReader r(bytes.substr(kArchiveKdfOffset, length - kArchiveKdfOffset));
  if (h.kind == kArchiveKindSealed) {
    TakeKdf(r, &h.locked.kdf);
    r.Bytes(&h.locked.nonce);
    r.Bytes(&h.locked.box);
    r.Bytes(&h.sealed_key);
    // Lets the one check below cover both kinds.
    h.kdf = h.locked.kdf;
  } else {
    TakeKdf(r, &h.kdf);
  }
  if (!ArchiveKdfAcceptable(h.kdf)) return HeaderRefused("key derivation not accepted");
  return h;
}

}  // namespace qb
