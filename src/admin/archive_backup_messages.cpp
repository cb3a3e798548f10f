/*
 * Builds the messages the back-up box and its passphrase window show, all under the passphrase
 * window's caption. The icon tells the kind: an exclamation for input to type again, a stop for a
 * failure, information for success.
 */
#include "admin/archive_backup_messages.h"

namespace qb::admin::msg::archive_backup {

Message NoPassphrase() {
  return MakeMessage(QB_TR_NOOP("Quillbook", "Please type a passphrase for the back-ups."),
                     kPassphraseCaption, Icon::Exclamation);
}

Message PassphrasesDiffer() {
  return MakeMessage(
      QB_TR_NOOP("Quillbook",
                 "The two passphrases are not the same.  Please type the passphrase in both boxes again."),
      kPassphraseCaption, Icon::Exclamation);
}

// The second sentence holds because makeKey() returns on failure before it stores the setting.
Message KeyNotMade() {
  return MakeMessage(
      QB_TR_NOOP("Quillbook", "The back-up key could not be made.  The encrypted back-up stays as it was."),
      kPassphraseCaption, Icon::Stop);
}

Message PassphraseChanged() {
  return MakeMessage(
      QB_TR_NOOP("Quillbook",
                 "The back-ups written from now on open with the new passphrase.  The archives "
                 "written before keep the passphrase they were written with."),
      kPassphraseCaption, Icon::Information);
}

}  // namespace qb::admin::msg::archive_backup
