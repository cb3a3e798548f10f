#pragma once
// How a font kept in the diary's header looks on screen: the main window's
// editor and the search window's entry box show an entry the same way.

#include <QColor>

#include "data/state.h"
#include "ui/colours.h"

class QWidget;

namespace qb {

// The header's colour number: red + 256 * green + 65536 * blue.
QColor StoredColour(long c);

// Shows the widget's text in the stored font and colour. A size that is not
// a number keeps the widget's size.
void ApplyStoredFont(QWidget& editor, const EditorFont& f);

// Paints an entry's box as `shade` under the desktop's palette, its text in
// the stored colour as far as it reads there (see PageTextColour). The
// stored font and the shade may come in either order; each keeps the other.
void PaintEntryBox(QWidget& editor, Shade shade);

}  // namespace qb
