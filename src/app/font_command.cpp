#include "app/font_command.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QString>

#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"

namespace qb {

std::optional<EditorFont> ChooseFontAndColour(AppContext& ctx, QWidget* parent, const QFont& shown,
                                              const EditorFont& current) {
  const QFont initial = ChooserFont(current, shown);
  QFontDialog fonts(initial, parent);
  fonts.setObjectName(QStringLiteral("dlgFont"));
  fonts.setWindowTitle(Translated(QB_TR_NOOP("Quillbook", "Font")));
  if (ctx.runner.run(fonts) != QDialog::Accepted) return std::nullopt;
  const QFont f = fonts.selectedFont();
  const QColor initial_colour = ChooserColour(current.Colour);
  QColorDialog colours(initial_colour, parent);
  colours.setObjectName(QStringLiteral("dlgColor"));
  colours.setWindowTitle(Translated(QB_TR_NOOP("Quillbook", "Color")));
  if (ctx.runner.run(colours) != QDialog::Accepted) return std::nullopt;
  const QColor c = colours.selectedColor();
  EditorFont chosen = current;
  // What is left as the dialogs showed it goes back as the header had it: a
  // family shown in place of one not installed, and a colour shown for its
  // number, keep the stored name and number.
  if (f.family() != initial.family()) chosen.Name = FromQString(f.family()).substr(0, 40);
  chosen.Size = QString::number(f.pointSizeF(), 'g', 5).toStdString();
  chosen.Bold = f.bold();
  chosen.Italic = f.italic();
  chosen.Underline = f.underline();
  chosen.Strikethrough = f.strikeOut();
  if (c != initial_colour) chosen.Colour = c.red() + 256L * c.green() + 65536L * c.blue();
  return chosen;
}

}  // namespace qb
