/*
 * Rewrites the field's text and cursor in place, so the answer can be Acceptable every time.
 */
#include "platform/qt/storable_validator.h"

#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"

namespace qb {

QValidator::State StorableTextValidator::validate(QString& input, int& pos) const {
  QString kept;
  int kept_pos = pos;
  for (qsizetype i = 0; i < input.size(); ++i) {
    QChar c = input.at(i);
    if (c == QChar(u'\t')) c = QChar(u' ');
    // IsStorableChar lets a line feed through, so control characters need their own test here.
    if (c.unicode() < 0x20 || !IsStorableChar(c)) {
      if (i < pos) --kept_pos;
      continue;
    }
    kept.append(c);
  }
  input = upper_case_ ? ToQString(cp1252::ToUpper(FromQString(kept))) : kept;
  pos = kept_pos;
  return Acceptable;
}

}  // namespace qb
