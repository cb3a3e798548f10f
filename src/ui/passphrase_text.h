#pragma once
// The passphrase boxes of the archive windows and Settings: what is typed is
// never shown, and our copies are wiped once used. A QString may have copied
// itself on the way; the box is overwritten before it is cleared so the
// buffer it kept holds nothing of the passphrase.

#include <string>

class QLineEdit;
class QString;
class QWidget;

namespace qb {

// A box with password echo, no undo and no drag, named `name`.
QLineEdit* MakePassphraseBox(QWidget* parent, const char* name);
// The typed passphrase as UTF-8 bytes, the form an archive's key is made of.
std::string PassphraseOf(const QLineEdit* box);
// Overwrites and clears a box.
void ClearPassphraseBox(QLineEdit* box);
// A path from a chooser or a box, in the file system's bytes, and back as
// the windows show it in a message (Windows-1252, native separators).
std::string PathFromQString(const QString& path);
std::string ShownPath(const std::string& path);

// Wipes our copy (sodium_memzero) and empties it.
void ForgetPassphrase(std::string& passphrase);

}  // namespace qb
