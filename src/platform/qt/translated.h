#pragma once
// Where a catalogue text becomes what a window shows: looked up in the
// translation of the language in use, a template's pieces filled in after
// it, as its English form is filled. A text without a translation (English,
// or no catalogue text at all, such as a diary's owner) shows as it is.

#include <QString>

#include "platform/message_service.h"
#include "platform/phrase.h"

namespace qb {

QString Translated(const Phrase& text);
// The same for a phrase whose pieces are UTF-8 (what the journal readers
// say about a day), which Windows-1252 could not hold.
QString TranslatedUtf8(const Phrase& text);
// A message box's text and title, translated whole.
QString MessageText(const Message& m);
QString MessageTitle(const Message& m);

}  // namespace qb
