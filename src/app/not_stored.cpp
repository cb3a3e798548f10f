#include "app/not_stored.h"

#include <QLocale>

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
  for (const char32_t cp : left_out.toUcs4()) {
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

QString NotStoredText(const NotStored& n, int shown) {
  QStringList parts = n.notices;
  if (!n.left_out.isEmpty())
    parts << QStringLiteral("not stored: ") + Named(n.left_out, shown) +
                 QStringLiteral("; a diary keeps Western European letters");
  if (n.not_fitted > 0) {
    const QString count = QLocale(QLocale::English).toString(n.not_fitted);
    parts << count + (n.not_fitted == 1 ? QStringLiteral(" character") : QStringLiteral(" characters")) +
                 (n.pasted ? QStringLiteral(" of the paste") : QString()) +
                 QStringLiteral(" did not fit the entry's room");
  }
  return parts.join(QStringLiteral("; "));
}

}  // namespace qb
