/*
 * Parses a diary date and formats it with the default QLocale, giving an empty string when parsing
 * fails.
 */
#include "platform/qt/long_date.h"

#include <QDate>
#include <QLocale>

#include "platform/date.h"

namespace qb {

QString LongDateText(const std::string& diary_date) {
  const std::optional<Date> d = ParseDiaryDate(diary_date);
  if (!d) return {};
  return QLocale().toString(QDate(d->year, d->month, d->day), QLocale::LongFormat);
}

}  // namespace qb
