#pragma once
// Key tests that several windows share.

class QEvent;

namespace qb {

// A key press of Enter, on the main keyboard or the keypad.
bool IsEnterKey(const QEvent* event);

}  // namespace qb
