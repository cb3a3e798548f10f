#include "platform/qt/keys.h"

#include <QKeyEvent>

namespace qb {

bool IsEnterKey(const QEvent* event) {
  if (event == nullptr || event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace qb
