#pragma once
// The font the windows are designed at, and the fonts and sizes they must
// also show whole.

#include <QFont>
#include <QPalette>
#include <QString>
#include <vector>

namespace qb::test {

QFont DesignFont();

struct FontCase {
  const char* family;
  int points;
};
// Every common desktop family at 8 to 14 points.
std::vector<FontCase> DesktopFonts();

// A dark scheme as desktops set it on the application.
QPalette DarkPalette();

// Sets the application's font (and palette) for one scope and puts back what
// was there, so a test cannot leak its font into the next.
class ScopedAppLook {
 public:
  explicit ScopedAppLook(const QFont& font);
  ScopedAppLook(const QFont& font, const QPalette& palette);
  ~ScopedAppLook();
  ScopedAppLook(const ScopedAppLook&) = delete;
  ScopedAppLook& operator=(const ScopedAppLook&) = delete;

 private:
  QFont font_;
  QPalette palette_;
};

}  // namespace qb::test
