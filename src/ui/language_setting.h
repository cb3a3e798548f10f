#pragma once
// The person's choice of language for the windows, kept in their own
// settings like the drive folders: empty for the desktop's language, or
// "en", "de", "fr". The program reads it once, at start, so a new choice
// takes effect at the next start.

#include <QString>

namespace qb {

QString LanguageChoice();
// Whether the choice could be kept.
bool KeepLanguageChoice(const QString& tag);

}  // namespace qb
