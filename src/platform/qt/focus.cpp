/*
 * Moves the focus at once, then checks it again from the event loop through a zero-delay timer.
 */
#include "platform/qt/focus.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace qb {

void FocusOnFromOption(QWidget* option, QWidget* target) {
  target->setFocus();
  // With target as context object, the call is dropped if target is destroyed first.
  QTimer::singleShot(0, target, [option = QPointer<QWidget>(option), target] {
    if (option != nullptr && option->hasFocus() && target->isEnabled()) target->setFocus();
  });
}

}  // namespace qb
