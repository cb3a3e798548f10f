#pragma once
// Enter in a field that is not the last of a form moves on to the next one,
// as Tab does: the next is found from the window's tab order, so that a
// window that changes its order (or disables a control) needs no second list.

#include <QWidget>

namespace qb {

// The control after `field` in its window's tab order that can take the
// focus now (enabled, shown, taking Tab); null when there is none.
QWidget* NextField(const QWidget* field);

// Puts the focus on NextField(field), the way a click on it would (a line
// edit keeps its text unselected); false, and nothing done, when there is none.
bool MoveToNextField(const QWidget* field);

}  // namespace qb
