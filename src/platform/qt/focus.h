#pragma once
// Moving the focus on from an option button.

class QWidget;

namespace qb {

// Gives `target` the focus for a choice just made on `option`. An option
// chosen with an arrow key is clicked first and only then takes the focus
// itself, which would undo a move made in its click handler; so the move is
// made again once that key has been handled, if the option still has it.
void FocusOnFromOption(QWidget* option, QWidget* target);

}  // namespace qb
