/*
 * Supplies fixed fonts and a dark palette for window tests, and a scope guard that applies them to
 * the whole application. The guard saves font and palette together, so its destructor restores
 * both even when only the font was changed.
 */
#include "support/qt_fonts.h"

#include <QApplication>

namespace qb::test {

QFont DesignFont() {
  return QFont(QStringLiteral("DejaVu Sans"), 9);
}

std::vector<FontCase> DesktopFonts() {
  std::vector<FontCase> out;
  // Three families at seven sizes each give 21 cases.
  for (const char* family : {"DejaVu Sans", "Noto Sans", "Liberation Sans"})
    for (int points = 8; points <= 14; ++points) out.push_back({family, points});
  return out;
}

QPalette DarkPalette() {
  QPalette p;
  const QColor window(53, 53, 53), base(35, 35, 35), text(230, 230, 230), disabled(127, 127, 127);
  p.setColor(QPalette::Window, window);
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::Base, base);
  p.setColor(QPalette::AlternateBase, window);
  p.setColor(QPalette::ToolTipBase, base);
  p.setColor(QPalette::ToolTipText, text);
  p.setColor(QPalette::Text, text);
  p.setColor(QPalette::Button, window);
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::BrightText, Qt::red);
  p.setColor(QPalette::Link, QColor(42, 130, 218));
  p.setColor(QPalette::Highlight, QColor(42, 130, 218));
  p.setColor(QPalette::HighlightedText, Qt::black);
  p.setColor(QPalette::PlaceholderText, disabled);
  // Must come after the calls above: setColor() without a group sets the role for all groups, so
  // it would overwrite these disabled colours.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, disabled);
  return p;
}

ScopedAppLook::ScopedAppLook(const QFont& font)
    : font_(QApplication::font()), palette_(QApplication::palette()) {
  QApplication::setFont(font);
}

// Delegating first saves the old palette before this body replaces it.
ScopedAppLook::ScopedAppLook(const QFont& font, const QPalette& palette) : ScopedAppLook(font) {
  QApplication::setPalette(palette);
}

ScopedAppLook::~ScopedAppLook() {
  QApplication::setFont(font_);
  QApplication::setPalette(palette_);
}

}  // namespace qb::test
