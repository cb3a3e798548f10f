/*
 * Makes, locks and recovers the keys of archives. For writing, PassphraseOpening derives the
 * content key itself, while SealedOpening draws a random one and seals it to a public key; both
 * leave an encoded header beside it. For reading, ArchiveContentKey goes back the same way:
 * straight from the passphrase, or from passphrase to lock key to secret key to content key. The
 * functions that use libsodium make it ready first, directly or through DeriveArchiveKey.
 */
#include "data/archive_keys.h"

#include <sodium.h>

namespace qb {

namespace {

Status NoCrypto() {
  return Status::Error(err::kDeviceIO, "libsodium could not be made ready");
}

Status KeyNotOpened() {
  return Status::Error(err::kArchiveNotOpened, "the passphrase does not open the key");
}

// sodium_memzero is not optimised away, as a plain fill of a dying buffer may be.
template <size_t N>
void Wipe(std::array<unsigned char, N>& a) {
  sodium_memzero(a.data(), N);
}

}  // namespace

ArchiveSecret::ArchiveSecret() = default;
ArchiveSecret::~ArchiveSecret() {
  Wipe(bytes_);
}
ArchiveSecret::ArchiveSecret(const ArchiveSecret& other) : bytes_(other.bytes_) {}
ArchiveSecret& ArchiveSecret::operator=(const ArchiveSecret& other) {
  bytes_ = other.bytes_;
  return *this;
}

bool ArchiveCryptoReady() {
  // sodium_init gives 0 the first time and 1 when already done, so asking again is harmless.
  return sodium_init() >= 0;
}

ArchiveKdfCost DefaultArchiveKdfCost() {
  // Moderate passes over a quarter of libsodium's moderate memory: about
  // half a second on a desktop of these years, and a memory need the exit's
  // back-up and the restore can meet on a small machine.
  return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE / 2};
}

ArchiveKdfCost QuickestArchiveKdfCost() {
  return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

ArchiveKdf NewArchiveKdf(ArchiveKdfCost cost) {
  ArchiveKdf kdf;
  kdf.opslimit = cost.opslimit;
  kdf.memlimit = cost.memlimit;
  // Without libsodium the salt stays zero, but no key comes of it: DeriveArchiveKey then refuses.
  if (ArchiveCryptoReady()) randombytes_buf(kdf.salt.data(), kdf.salt.size());
  return kdf;
}

Status DeriveArchiveKey(std::string_view passphrase, const ArchiveKdf& kdf, ArchiveSecret* key) {
  if (!ArchiveCryptoReady()) return NoCrypto();
  // The parameters may come from a file. The cap of 2^30 bytes also keeps the cast to size_t below
  // from losing bits.
  if (!ArchiveKdfAcceptable(kdf)) return Status::Error(err::kArchiveNotOpened, "key derivation not accepted");
  if (crypto_pwhash(key->data(), key->size(), passphrase.data(), passphrase.size(), kdf.salt.data(),
                    kdf.opslimit, static_cast<size_t>(kdf.memlimit), crypto_pwhash_ALG_ARGON2ID13) != 0)
    return Status::Error(err::kDeviceIO, "not memory enough for the key derivation");
  return Status::Ok();
}

// `out` counts only on Ok: after a failed derivation it already holds a public key and salt, but
// no locked secret.
Status MakeBackUpKey(std::string_view passphrase, ArchiveKdfCost cost, BackUpKey* out) {
  if (!ArchiveCryptoReady()) return NoCrypto();
  std::array<unsigned char, crypto_box_SECRETKEYBYTES> secret{};
  crypto_box_keypair(out->public_key.data(), secret.data());
  out->locked.kdf = NewArchiveKdf(cost);
  randombytes_buf(out->locked.nonce.data(), out->locked.nonce.size());
  ArchiveSecret lock;
  Status s = DeriveArchiveKey(passphrase, out->locked.kdf, &lock);
  if (s.ok())
    crypto_secretbox_easy(out->locked.box.data(), secret.data(), secret.size(), out->locked.nonce.data(),
                          lock.data());
  // A plain array does not wipe itself, so both outcomes pass through here instead of returning
  // early.
  Wipe(secret);
  return s;
}

Status UnlockSecretKey(const LockedSecretKey& locked, std::string_view passphrase, ArchiveSecret* secret) {
  ArchiveSecret lock;
  Status s = DeriveArchiveKey(passphrase, locked.kdf, &lock);
  if (!s.ok()) return s;
  // The box is authenticated, so a wrong passphrase and changed bytes fail alike.
  if (crypto_secretbox_open_easy(secret->data(), locked.box.data(), locked.box.size(), locked.nonce.data(),
                                 lock.data()) != 0)
    return KeyNotOpened();
  return Status::Ok();
}

Status PassphraseOpening(std::string_view passphrase, ArchiveKdfCost cost, ArchiveOpening* out) {
  ArchiveHeader h;
  h.kind = kArchiveKindPassphrase;
  h.kdf = NewArchiveKdf(cost);
  Status s = DeriveArchiveKey(passphrase, h.kdf, &out->content_key);
  if (s.ok()) out->header = EncodeArchiveHeader(h);
  return s;
}

Status SealedOpening(const BackUpKey& key, ArchiveOpening* out) {
  if (!ArchiveCryptoReady()) return NoCrypto();
  // No derivation runs here to refuse bad parameters, and an archive written with them would be
  // turned down by DecodeArchiveHeader.
  if (!ArchiveKdfAcceptable(key.locked.kdf))
    return Status::Error(err::kArchiveNotOpened, "a damaged back-up key");
  ArchiveHeader h;
  h.kind = kArchiveKindSealed;
  h.kdf = key.locked.kdf;
  h.locked = key.locked;
  // 32 random bytes, new for each archive; sealing adds 48, which fills the 80 of sealed_key.
  crypto_secretstream_xchacha20poly1305_keygen(out->content_key.data());
  if (crypto_box_seal(h.sealed_key.data(), out->content_key.data(), out->content_key.size(),
                      key.public_key.data()) != 0)
    return Status::Error(err::kArchiveNotOpened, "the back-up public key is not usable");
  out->header = EncodeArchiveHeader(h);
  return Status::Ok();
}

Status ArchiveContentKey(const ArchiveHeader& h, std::string_view passphrase, ArchiveSecret* key) {
  if (h.kind == kArchiveKindPassphrase) return DeriveArchiveKey(passphrase, h.kdf, key);
  ArchiveSecret secret;
  Status s = UnlockSecretKey(h.locked, passphrase, &secret);
  if (!s.ok()) return s;
  std::array<unsigned char, crypto_box_PUBLICKEYBYTES> public_key{};
  // The header does not hold the public key, and opening the seal needs both halves, so it is
  // computed again from the secret key.
  if (crypto_scalarmult_base(public_key.data(), secret.data()) != 0 ||
      crypto_box_seal_open(key->data(), h.sealed_key.data(), h.sealed_key.size(), public_key.data(),
                           secret.data()) != 0)
    return KeyNotOpened();
  return Status::Ok();
}

}  // namespace qb
