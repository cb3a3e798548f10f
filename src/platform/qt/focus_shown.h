#pragma once
// The control with the focus always shows it. A style draws the focus only
// in a window where a key last moved it (Qt drops the mark whenever the focus
// is set by the program or the mouse), so a window that opens on an option
// button, a combo box or a list shows no focus until Tab is pressed, and a
// keyboard user cannot see where the keys go.

class QCoreApplication;

namespace qb {

// From now on every window marks the focus as a key had moved it.
void ShowFocusAlways(QCoreApplication& app);

}  // namespace qb
