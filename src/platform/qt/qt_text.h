#pragma once
// The edge between Qt's Unicode strings and the program's Windows-1252 bytes.

#include <QString>
#include <string>

namespace qb {

QString ToQString(const std::string& cp1252);
// Characters outside the set become '?' (the editor never lets them in).
std::string FromQString(const QString& s);
// Stored texts separate lines with CR LF; Qt's editors use a single LF.
QString StoredToEditor(const std::string& cp1252);
std::string EditorToStored(const QString& editor_text);
// Whether a character may stand in a diary text (editor input filter).
bool IsStorableChar(QChar c);
// Keeps only what a diary can store: tabs become spaces, other control
// characters and characters outside the set are dropped; line breaks stay.
// `left_out`, when given, gets the dropped characters in their order, one
// space between those that stood apart.
QString FilterStorable(const QString& text, QString* left_out = nullptr);

}  // namespace qb
