#pragma once
// How a font kept in the diary's header looks on screen: the main window's
// editor and the search window's entry box show an entry the same way.

#include <QColor>
#include <QFont>

#include "data/state.h"
#include "ui/colours.h"

class QWidget;

namespace qb {

// The header's colour number: red + 256 * green + 65536 * blue.
QColor StoredColour(long c);

// The font a font chooser opens on for a stored font: the nearest installed
// family, the stored size (else `fallback`'s), bold, italic, underline and
// strikethrough as stored, and the installed style's own name, so that the
// chooser's style list does not fall on a slanted style for an upright font.
QFont ChooserFont(const EditorFont& f, const QFont& fallback);

// The colour a colour chooser opens on for a stored colour number: the stored
// colour, except 1, a new diary's default, which stands for black.
QColor ChooserColour(long c);

// Shows the widget's text in the stored font and colour. A size that is not
// a number keeps the widget's size.
void ApplyStoredFont(QWidget& editor, const EditorFont& f);

// Paints an entry's box as `shade` under the desktop's palette, its text in
// the stored colour as far as it reads there (see PageTextColour). The
// stored font and the shade may come in either order; each keeps the other.
void PaintEntryBox(QWidget& editor, Shade shade);

}  // namespace qb
