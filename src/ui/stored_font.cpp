#include "ui/stored_font.h"

#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

#include "platform/qt/qt_text.h"

namespace qb {

QColor StoredColour(long c) {
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                static_cast<int>((c >> 16) & 0xFF));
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
  QPalette p = editor.palette();
  p.setColor(QPalette::Text, StoredColour(f.Colour));
  editor.setPalette(p);
}

}  // namespace qb
