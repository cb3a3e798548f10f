#pragma once
// The words of the line under the editor that tells, without a message box,
// what typing or a paste could not bring into the entry: the characters a
// diary cannot keep, and how many did not fit the entry's room; and before
// them the program's own notices that need no answer (what the start found,
// a word the word list did not take).

#include <QString>
#include <QStringList>

namespace qb {

struct NotStored {
  QString left_out;    // the characters a diary cannot keep, as they came
  int not_fitted = 0;  // storable characters beyond the entry's room
  bool pasted = false;
  QStringList notices = {};  // told first
  bool empty() const { return notices.isEmpty() && left_out.isEmpty() && not_fitted == 0; }
};

// The notices, then "not stored: Привет 😀; a diary keeps Western European
// letters", and/or
// "996 characters of the paste did not fit the entry's room". At most
// `shown` of the characters left out are named, then "…"; an invisible one
// is named by its code (U+0007).
QString NotStoredText(const NotStored& n, int shown = 40);

}  // namespace qb
