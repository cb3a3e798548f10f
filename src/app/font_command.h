#pragma once
// The Change Font command's dialogs. The header keeps the font with its
// colour, so the command asks for both; the main window's SetFonts and its
// font menu use these, and show the result with ApplyStoredFont.

#include <QColor>
#include <QFont>
#include <optional>

#include "data/state.h"
#include "ui/context.h"
#include "ui/stored_font.h"

class QWidget;

namespace qb {

// The font, then its colour, through the dialog runner (dlgFont, dlgColor),
// so tests drive them like any other window. Nothing when either is
// cancelled: the font stays as it was. The dialogs open on the stored font
// and colour; `shown`, the editor's font, gives the size when the stored one
// is no size.
std::optional<EditorFont> ChooseFontAndColour(AppContext& ctx, QWidget* parent, const QFont& shown,
                                              const EditorFont& current);

}  // namespace qb
