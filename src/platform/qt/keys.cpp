/*
 * Two stateless tests on events, false for null and for anything but a key press, so an event
 * filter can pass in whatever it sees.
 */
#include "platform/qt/keys.h"

#include <QKeyEvent>

namespace qb {

bool IsEnterKey(const QEvent* event) {
  if (event == nullptr || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool IsOptionStepKey(const QEvent* event) {
  if (event == nullptr || event->type() != QEvent::KeyPress) return false;
  const auto* k = static_cast<const QKeyEvent*>(event);
  // Shift and the keypad modifier are not tested, so arrows with those still count.
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  const int key = k->key();
  return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right;
}

}  // namespace qb
