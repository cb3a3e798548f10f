#pragma once
// The main window's size and place, kept as the person's own choice in their
// configuration: the next start opens the window where they left it, inside
// the screens there are now (a screen unplugged since leaves no window out of
// reach).

class QWidget;

namespace qb {

// Puts `window` where it was last left, before it is shown; with nothing kept
// (the first run) it keeps the size it has. The window's minimum size holds.
void RestoreWindowPlace(QWidget& window);
// Keeps where `window` is now, its size and whether it is maximised.
void KeepWindowPlace(const QWidget& window);

}  // namespace qb
