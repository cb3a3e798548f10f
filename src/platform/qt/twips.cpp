#include "platform/qt/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace qb {

namespace {
double LogicalDpi() {
  if (QScreen* s = QGuiApplication::primaryScreen()) {
    const double dpi = s->logicalDotsPerInch();
    if (dpi > 0) return dpi;
  }
  return 96.0;
}
}  // namespace

int TwipsToPixels(int twips) {
  return static_cast<int>(std::lround(twips * LogicalDpi() / 1440.0));
}
void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height));
}

int PixelsToTwips(int pixels) {
  return static_cast<int>(std::lround(pixels * 1440.0 / LogicalDpi()));
}

}  // namespace qb
