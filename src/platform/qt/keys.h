#pragma once
// Key tests that several windows share.

class QEvent;

namespace qb {

// A key press of Enter, on the main keyboard or the keypad.
bool IsEnterKey(const QEvent* event);

// A key press of Up, Down, Left or Right: what steps between the option
// buttons of a group. Qt's own stepping clicks the next option and only then
// gives it the focus, which undoes a click that sends the focus on (to the
// date boxes an option opens); windows with such options step themselves.
bool IsOptionStepKey(const QEvent* event);

}  // namespace qb
