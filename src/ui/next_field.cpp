/*
 * Walks Qt's focus chain from a field to find where Tab would go next.
 */
#include "ui/next_field.h"

namespace qb {

QWidget* NextField(const QWidget* field) {
  const QWidget* window = field->window();
  // The chain is a ring: arriving back at `field` means nothing else qualified.
  for (QWidget* w = field->nextInFocusChain(); w != nullptr && w != field; w = w->nextInFocusChain()) {
    if (w->window() != window) continue;
    if ((w->focusPolicy() & Qt::TabFocus) == 0) continue;
    if (!w->isEnabled() || !w->isVisibleTo(window)) continue;
    return w;
  }
  return nullptr;
}

bool MoveToNextField(const QWidget* field) {
  QWidget* next = NextField(field);
  if (next == nullptr) return false;
  next->setFocus();
  return true;
}

}  // namespace qb
