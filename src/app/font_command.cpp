#include "app/font_command.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QString>

#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"

namespace qb {

std::optional<EditorFont> ChooseFontAndColour(AppContext& ctx, QWidget* parent, const QFont& shown,
                                              const EditorFont& current) {
  QFont initial = shown;
  initial.setFamily(ToQString(current.Name));
  QFontDialog fonts(initial, parent);
  fonts.setObjectName(QStringLiteral("dlgFont"));
  fonts.setWindowTitle(Translated(QB_TR_NOOP("Quillbook", "Font")));
  if (ctx.runner.run(fonts) != QDialog::Accepted) return std::nullopt;
  const QFont f = fonts.selectedFont();
  QColorDialog colours(StoredColour(current.Colour), parent);
  colours.setObjectName(QStringLiteral("dlgColor"));
  colours.setWindowTitle(Translated(QB_TR_NOOP("Quillbook", "Color")));
  if (ctx.runner.run(colours) != QDialog::Accepted) return std::nullopt;
  const QColor c = colours.selectedColor();
  EditorFont chosen = current;
  chosen.Name = FromQString(f.family()).substr(0, 40);
  chosen.Size = QString::number(f.pointSizeF(), 'g', 5).toStdString();
  chosen.Bold = f.bold();
  chosen.Italic = f.italic();
  chosen.Underline = f.underline();
  chosen.Strikethrough = f.strikeOut();
  chosen.Colour = c.red() + 256L * c.green() + 65536L * c.blue();
  return chosen;
}

}  // namespace qb
