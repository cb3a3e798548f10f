#include "platform/qt/twips.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qb {

namespace {

// The design font's average advance over kSample and its line height, in
// pixels at 96 dpi; a hair above the measured values, so the design font
// itself stretches by exactly 1.
constexpr double kDesignAdvance = 6.801;
constexpr double kDesignLineHeight = 13.969;
// Lower and upper case, digits and punctuation, as window texts mix them.
const char kSample[] =
    "The quick brown fox jumps over the lazy dog. THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG? 0123456789";

double LogicalDpi() {
  if (QGuiApplication::instance() != nullptr)
    if (QScreen* s = QGuiApplication::primaryScreen()) {
      const double dpi = s->logicalDotsPerInch();
      if (dpi > 0) return dpi;
    }
  return 96.0;
}

struct Grid {
  double x;  // pixels per twip across
  double y;  // pixels per twip down
};

// Every control of every window is placed through here, often on each
// resize: the stretch is measured once per font and screen.
Grid CurrentGrid() {
  static QString cached_key;
  static double cached_dpi = 0;
  static TwipsStretch cached;
  const double dpi = LogicalDpi();
  if (QGuiApplication::instance() != nullptr) {
    const QFont font = QGuiApplication::font();
    const QString key = font.key();
    if (key != cached_key || dpi != cached_dpi) {
      cached = StretchFor(font);
      cached_key = key;
      cached_dpi = dpi;
    }
  }
  const double base = dpi / 1440.0;
  return {base * cached.x, base * cached.y};
}

}  // namespace

TwipsStretch StretchFor(const QFont& font) {
  const QFontMetricsF fm(font);
  const QString sample = QString::fromLatin1(kSample);
  const double at96 = 96.0 / LogicalDpi();
  const double advance = fm.horizontalAdvance(sample) / sample.size() * at96;
  const double height = fm.height() * at96;
  return {std::max(1.0, advance / kDesignAdvance), std::max(1.0, height / kDesignLineHeight)};
}

int TwipsToPixelsX(int twips) {
  return static_cast<int>(std::lround(twips * CurrentGrid().x));
}
int TwipsToPixelsY(int twips) {
  return static_cast<int>(std::lround(twips * CurrentGrid().y));
}
int PixelsToTwipsX(int pixels) {
  return static_cast<int>(std::lround(pixels / CurrentGrid().x));
}
int PixelsToTwipsY(int pixels) {
  return static_cast<int>(std::lround(pixels / CurrentGrid().y));
}

QSize TwipsSize(int width, int height) {
  return {TwipsToPixelsX(width), TwipsToPixelsY(height)};
}

void PlaceTwips(QWidget* w, int left, int top, int width, int height) {
  w->setGeometry(TwipsToPixelsX(left), TwipsToPixelsY(top), TwipsToPixelsX(width), TwipsToPixelsY(height));
}

int WidthForTextTwips(const QWidget* w, int twips) {
  return std::max(twips, PixelsToTwipsX(w->sizeHint().width() + 1));
}

QSize ScreenRoom(const QWidget* w) {
  const QScreen* screen =
      w != nullptr && w->screen() != nullptr ? w->screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
  const QSize frame(TwipsToPixelsX(twips::kMargin), TwipsToPixelsY(twips::kDialogFrameHeight));
  return screen->availableGeometry().size() - frame;
}

}  // namespace qb
