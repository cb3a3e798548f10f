#include "platform/qt/translated.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/qt/qt_text.h"

namespace qb {

namespace {

bool IsAscii(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QString TranslatedAs(const Phrase& text, bool utf8);

// The same one-pass filling as FillPieces, on the translated template.
QString FillTranslated(const QString& source, const std::vector<Phrase>& pieces, bool utf8) {
  QString out;
  out.reserve(source.size());
  for (qsizetype i = 0; i < source.size(); ++i) {
    const QChar c = source[i];
    if (c == QLatin1Char('%') && i + 1 < source.size() && source[i + 1] >= QLatin1Char('1') &&
        source[i + 1] <= QLatin1Char('9')) {
      const auto n = static_cast<size_t>(source[i + 1].unicode() - u'1');
      if (n < pieces.size()) {
        out += TranslatedAs(pieces[n], utf8);
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

// The phrase a message's text was made from, or the text itself when it
// was changed after it was filled.
Phrase SourceOf(const std::string& shown, const Phrase& phrase) {
  return phrase.English() == shown ? phrase : Phrase(shown);
}

QString TranslatedAs(const Phrase& text, bool utf8) {
  const std::string& source = text.source();
  // Every marked text is plain ASCII; anything else is the user's own.
  const QString translated = !text.verbatim() && !source.empty() && IsAscii(source)
                                 ? QCoreApplication::translate(kTextContext, source.c_str())
                             : utf8 ? QString::fromStdString(source)
                                    : ToQString(source);
  return text.pieces().empty() ? translated : FillTranslated(translated, text.pieces(), utf8);
}

}  // namespace

QString Translated(const Phrase& text) {
  return TranslatedAs(text, false);
}

QString TranslatedUtf8(const Phrase& text) {
  return TranslatedAs(text, true);
}

QString MessageText(const Message& m) {
  return Translated(SourceOf(m.text, m.text_phrase));
}

QString MessageTitle(const Message& m) {
  return Translated(SourceOf(m.title, m.title_phrase));
}

}  // namespace qb
