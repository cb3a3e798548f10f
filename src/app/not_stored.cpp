/*
 * Builds one line of text from the gathered notices, left-out characters and overflow count,
 * keeping no state, so the window can call it again with a smaller limit until the line fits.
 */
#include "app/not_stored.h"

#include "platform/qt/language.h"
#include "platform/qt/translated.h"

namespace qb {

namespace {

bool Invisible(char32_t cp) {
  const QChar::Category c = QChar::category(cp);
  return c == QChar::Other_Control || c == QChar::Other_Format || c == QChar::Other_Surrogate ||
         c == QChar::Other_NotAssigned || c == QChar::Other_PrivateUse;
}

QString Named(const QString& left_out, int shown) {
  QString out;
  int n = 0;
  // Walks whole code points, so an emoji held as two UTF-16 units counts as one and is never
  // split.
  for (const char32_t cp : left_out.toUcs4()) {
    // Tested before counting: with a limit of 4, four characters appear whole and only a fifth
    // brings the ellipsis.
    if (n == shown) return out + QStringLiteral("…");
    ++n;
    if (Invisible(cp))
      out += QStringLiteral("U+%1").arg(static_cast<uint>(cp), 4, 16, QLatin1Char('0')).toUpper();
    else
      out += QString::fromUcs4(&cp, 1);
  }
  return out;
}

}  // namespace

// The limit shortens only the left-out characters; notices and the count stay whole.
QString NotStoredText(const NotStored& n, int shown) {
  QStringList parts = n.notices;
  if (!n.left_out.isEmpty())
    parts << Translated(QB_TR_NOOP("Quillbook", "not stored: %1; a diary keeps Western European letters"))
                 .arg(Named(n.left_out, shown));
  if (n.not_fitted > 0) {
    const char* text =
        n.not_fitted == 1
            ? (n.pasted ? QB_TR_NOOP("Quillbook", "%1 character of the paste did not fit the entry's room")
                        : QB_TR_NOOP("Quillbook", "%1 character did not fit the entry's room"))
            : (n.pasted ? QB_TR_NOOP("Quillbook", "%1 characters of the paste did not fit the entry's room")
                        : QB_TR_NOOP("Quillbook", "%1 characters did not fit the entry's room"));
    parts << Translated(text).arg(NumberText(n.not_fitted));
  }
  return parts.join(QStringLiteral("; "));
}

}  // namespace qb
