#pragma once
// How a font kept in the diary's header looks on screen: the main window's
// editor and the search window's entry box show an entry the same way.

#include <QColor>

#include "data/state.h"

class QWidget;

namespace qb {

// The header's colour number: red + 256 * green + 65536 * blue.
QColor StoredColour(long c);

// Shows the widget's text in the stored font and colour. A size that is not
// a number keeps the widget's size.
void ApplyStoredFont(QWidget& editor, const EditorFont& f);

}  // namespace qb
