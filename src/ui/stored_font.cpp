#include "ui/stored_font.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "platform/qt/qt_text.h"

namespace qb {

namespace {
// What the box was last given, so that a new font keeps the shade and a new
// shade the font's colour, each measured afresh against the palette.
constexpr char kChosenColour[] = "qbChosenColour";
constexpr char kShade[] = "qbShade";
}  // namespace

QColor StoredColour(long c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
}

QFont ChooserFont(const EditorFont& f, const QFont& fallback) {
  QFont wanted(ToQString(f.Name));
  bool ok = false;
  const double size = QString::fromStdString(f.Size).toDouble(&ok);
  wanted.setPointSizeF(ok && size > 0 ? size : fallback.pointSizeF());
  wanted.setBold(f.Bold);
  wanted.setItalic(f.Italic);
  // The family the font system puts in its place when it is not installed.
  QFont chooser(QFontInfo(wanted).family());
  chooser.setPointSizeF(wanted.pointSizeF());
  chooser.setBold(f.Bold);
  chooser.setItalic(f.Italic);
  chooser.setUnderline(f.Underline);
  chooser.setStrikeOut(f.Strikethrough);
  chooser.setStyleName(QFontInfo(chooser).styleName());
  return chooser;
}

QColor ChooserColour(long c) {
  return c == 1 ? QColor(Qt::black) : StoredColour(c);
}

void ApplyStoredFont(QWidget& editor, const EditorFont& f) {
  QFont font = editor.font();
  font.setFamily(ToQString(f.Name));
  bool ok = false;
  const double size = QString::fromStdString(f.Size).toDouble(&ok);
  if (ok && size > 0) font.setPointSizeF(size);
  font.setBold(f.Bold);
  font.setItalic(f.Italic);
  font.setUnderline(f.Underline);
  font.setStrikeOut(f.Strikethrough);
  editor.setFont(font);
  editor.setProperty(kChosenColour, StoredColour(f.Colour));
  const QVariant shade = editor.property(kShade);
  PaintEntryBox(editor, shade.isValid() ? static_cast<Shade>(shade.toInt()) : Shade::Page);
}

void PaintEntryBox(QWidget& editor, Shade shade) {
  editor.setProperty(kShade, static_cast<int>(shade));
  const QPalette desktop = QApplication::palette(&editor);
  const QVariant chosen = editor.property(kChosenColour);
  const QColor text = chosen.isValid() ? PageTextColour(chosen.value<QColor>(), desktop) : QColor();
  SetColours(editor, PairFor(shade, desktop, text));
}

}  // namespace qb
