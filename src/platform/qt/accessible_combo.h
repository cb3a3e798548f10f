#pragma once
// Combo boxes told to a screen reader by their labels. Qt's own interface
// for a combo box names it by its current text on Linux ("A", "en_US",
// "2027") and leaves the label to a relation that not every reader follows;
// this one names it by its accessible name (the label's text, LabelFor) and
// gives the current text as its value.

namespace qb {

// From now on every combo box with an accessible name is named by it.
void NameComboBoxesByTheirLabels();

}  // namespace qb
