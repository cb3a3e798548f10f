/*
 * Maps one byte to one QChar and back through the cp1252 table, so a character's index is the same
 * on both sides. The line-break functions build on that pair: StoredToEditor folds breaks to LF
 * after decoding, and EditorToStored expands them to CR LF before encoding. FilterStorable relies
 * on IsStorableChar to weed out what FromQString would otherwise turn into '?'.
 */
#include "platform/qt/qt_text.h"

#include "platform/cp1252.h"

namespace qb {

QString ToQString(const std::string& cp1252) {
  QString out;
  out.reserve(static_cast<qsizetype>(cp1252.size()));
  // Where char is signed, byte 0xE9 would reach the table as a negative number without the cast to
  // unsigned char.
  for (char c : cp1252)
    out.append(QChar(static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(c)))));
  return out;
}

std::string FromQString(const QString& s) {
  std::string out;
  out.reserve(static_cast<size_t>(s.size()));
  for (QChar c : s) {
    auto b = c.isSurrogate() ? std::nullopt : cp1252::FromUnicode(c.unicode());
    out.push_back(b ? static_cast<char>(*b) : '?');
  }
  return out;
}

QString StoredToEditor(const std::string& cp1252) {
  QString s = ToQString(cp1252);
  // Pairs go first; otherwise "a\r\nb" would gain an empty line.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar(u'\r'), QChar(u'\n'));
  return s;
}

std::string EditorToStored(const QString& editor_text) {
  QString s = editor_text;
  s.replace(QChar(0x2029), QChar(u'\n'));
  s.replace(QChar(0x2028), QChar(u'\n'));
  // Folding to LF first keeps an existing CR LF from growing into CR CR LF.
  s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  s.replace(QChar(u'\r'), QChar(u'\n'));
  s.replace(QChar(u'\n'), QStringLiteral("\r\n"));
  return FromQString(s);
}

bool IsStorableChar(QChar c) {
  const char16_t u = c.unicode();
  if (u == u'\n' || u == 0x2029 || u == 0x2028) return true;
  if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F)) return false;
  if (c.isSurrogate()) return false;
  return cp1252::FromUnicode(u).has_value();
}

QString FilterStorable(const QString& text, QString* left_out) {
  QString out;
  out.reserve(text.size());
  // Whether something was kept since the last character left out.
  bool kept_since = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c == QChar(u'\t')) {
      out.append(QChar(u' '));
    } else if (c == QChar(u'\r')) {
      // CR LF and a lone CR both become one line break.
      if (i + 1 < text.size() && text.at(i + 1) == QChar(u'\n')) continue;
      out.append(QChar(u'\n'));
    } else if (c.unicode() == 0x2028 || c.unicode() == 0x2029) {
      out.append(QChar(u'\n'));
    } else if (IsStorableChar(c)) {
      out.append(c);
    } else {
      if (left_out != nullptr) {
        // "a☺☻b☺" reports "☺☻ ☺": only the kept b puts a space between.
        if (kept_since && !left_out->isEmpty()) left_out->append(QChar(u' '));
        left_out->append(c);
        // A character beyond the first plane goes whole, both of its halves.
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
          left_out->append(text.at(++i));
      } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
        ++i;
      }
      kept_since = false;
      continue;
    }
    kept_since = true;
  }
  return out;
}

}  // namespace qb
