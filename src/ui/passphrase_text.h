#pragma once
// The passphrase boxes of the archive windows and Settings: what is typed is
// never shown, and our copies are wiped once used. A QString may have copied
// itself on the way; the box is overwritten before it is cleared so the
// buffer it kept holds nothing of the passphrase.

#include <functional>
#include <string>

class QEvent;
class QLineEdit;
class QObject;
class QString;
class QWidget;

namespace qb {

struct Message;
class MessageService;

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

// A new passphrase typed twice, as a person's OK asks for it: true when the
// first box holds one and the second the same. Otherwise it shows `none` or
// `differ`, clears both boxes when they differ, puts the focus back in the
// first box and answers false.
bool NewPassphraseTyped(MessageService& messages, QLineEdit* first, QLineEdit* again, const Message& none,
                        const Message& differ);
// Enter in the first of the two boxes moves on to the second; in the second
// it presses OK (`ok`). True when the event was Enter in one of them.
bool PassphrasePairEnter(QObject* watched, QEvent* event, QLineEdit* first, QLineEdit* again,
                         const std::function<void()>& ok);

// Wipes our copy (sodium_memzero) and empties it.
void ForgetPassphrase(std::string& passphrase);

}  // namespace qb
