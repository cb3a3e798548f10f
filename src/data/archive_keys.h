#pragma once
// The keys of encrypted archives, all made and used by libsodium's own
// constructions: a key from a passphrase by Argon2id (crypto_pwhash), a
// back-up key pair (crypto_box, X25519) whose secret key is kept locked under
// a passphrase (crypto_secretbox), and a random content key sealed to the
// public key (crypto_box_seal), so a back-up at exit needs no passphrase.
// Every copy of a secret here is wiped when it goes (sodium_memzero).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/archive_format.h"
#include "platform/status.h"

namespace qb {

// Key bytes that are wiped when they go out of scope.
class ArchiveSecret {
 public:
  ArchiveSecret();
  ~ArchiveSecret();
  ArchiveSecret(const ArchiveSecret& other);
  ArchiveSecret& operator=(const ArchiveSecret& other);
  unsigned char* data() { return bytes_.data(); }
  const unsigned char* data() const { return bytes_.data(); }
  static constexpr size_t size() { return kArchiveKeyBytes; }

 private:
  std::array<unsigned char, kArchiveKeyBytes> bytes_{};
};

// The cost of the key derivation.
struct ArchiveKdfCost {
  uint64_t opslimit = 0;
  uint64_t memlimit = 0;
};
// About half a second on a typical desktop.
ArchiveKdfCost DefaultArchiveKdfCost();
// libsodium's least, for tests: the parameters stand in the header, so an
// archive made with them opens like any other.
ArchiveKdfCost QuickestArchiveKdfCost();

// A fresh salt and the cost, for one new key.
ArchiveKdf NewArchiveKdf(ArchiveKdfCost cost);
// The key of a passphrase under `kdf`; the slow step.
Status DeriveArchiveKey(std::string_view passphrase, const ArchiveKdf& kdf, ArchiveSecret* key);

// The back-up key as Settings keeps it: the public key and the secret key
// locked under the passphrase. The passphrase is never kept.
struct BackUpKey {
  std::array<uint8_t, kArchiveKeyBytes> public_key{};
  LockedSecretKey locked;
};
Status MakeBackUpKey(std::string_view passphrase, ArchiveKdfCost cost, BackUpKey* out);
// The secret key of `locked` with the passphrase; kArchiveNotOpened when the
// passphrase is not the one it was locked with.
Status UnlockSecretKey(const LockedSecretKey& locked, std::string_view passphrase, ArchiveSecret* secret);

// What an archive writer needs: the clear header and the content key.
struct ArchiveOpening {
  std::string header;
  ArchiveSecret content_key;
};
// An archive opened with a passphrase (the key derivation runs here).
Status PassphraseOpening(std::string_view passphrase, ArchiveKdfCost cost, ArchiveOpening* out);
// An archive sealed to the back-up key: a random content key, sealed to the
// public key; the locked secret key goes into the header as it stands.
Status SealedOpening(const BackUpKey& key, ArchiveOpening* out);

// The content key of an archive whose header is `h`, from the passphrase.
// kArchiveNotOpened for a sealed archive whose key does not open; for a
// passphrase archive a wrong passphrase shows only at the first chunk.
Status ArchiveContentKey(const ArchiveHeader& h, std::string_view passphrase, ArchiveSecret* key);

// Makes libsodium ready; false when it cannot be (no random source).
bool ArchiveCryptoReady();

}  // namespace qb
