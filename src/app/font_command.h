#pragma once
// The Change Font command's dialogs and how a stored font looks in the
// editor. The header keeps the font with its colour, so the command asks for
// both; the main window's SetFonts and its font menu use these.

#include <QColor>
#include <QFont>
#include <optional>

#include "data/state.h"
#include "ui/context.h"

class QWidget;

namespace qb {

// The header's colour number: red + 256 * green + 65536 * blue.
QColor StoredColour(long c);

// The font, then its colour, through the dialog runner (dlgFont, dlgColor),
// so tests drive them like any other window. Nothing when either is
// cancelled: the font stays as it was. `shown` is the editor's font, whose
// size and style the font dialog starts from.
std::optional<EditorFont> ChooseFontAndColour(AppContext& ctx, QWidget* parent, const QFont& shown,
                                              const EditorFont& current);

// Shows the editor's text in the stored font and colour. A size that is not
// a number keeps the editor's size.
void ApplyStoredFont(QWidget& editor, const EditorFont& f);

}  // namespace qb
