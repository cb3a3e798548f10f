/*
 * Picks text and background colours that can be read together, under light and dark palettes
 * alike. ReadableOn is the core: it measures a pair with ContrastRatio and, if the pair falls
 * short, shifts the lightness of the text until it passes. ReadablePalette, PairFor and TintPair
 * send their text colours through it, the last two after asking IsDarkPalette which backgrounds to
 * use. SetColours then puts a finished pair on a widget.
 */
#include "ui/colours.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qb {

namespace {

double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& c) {
  return 0.2126 * Linear(c.redF()) + 0.7152 * Linear(c.greenF()) + 0.0722 * Linear(c.blueF());
}

QColor WithLightness(const QColor& c, double lightness) {
  // Qt reports a hue of -1 for greys, which fromHslF does not accept. Zero is harmless there, as a
  // grey has no saturation for the hue to act on.
  const double hue = std::max(0.0, static_cast<double>(c.hslHueF()));
  return QColor::fromHslF(static_cast<float>(hue), c.hslSaturationF(),
                          static_cast<float>(std::clamp(lightness, 0.0, 1.0)));
}

// The first colour from `c` toward black (step < 0) or white that reaches
// `minimum` on `background`, walking its lightness; none when even the end
// falls short.
bool WalkLightness(const QColor& background, const QColor& c, double minimum, double step, QColor* out) {
  const double from = c.lightnessF();
  // The sign of the step decides which bound ends the walk, so a step of zero would never finish.
  for (double l = from; l >= 0.0 && l <= 1.0; l += step) {
    const QColor candidate = WithLightness(c, l);
    if (ContrastRatio(background, candidate) >= minimum) {
      *out = candidate;
      return true;
    }
  }
  // Rounding in the repeated additions can carry the walk past 0 or 1 without trying it, so the
  // end itself is tested separately.
  const QColor end = WithLightness(c, step < 0 ? 0.0 : 1.0);
  if (ContrastRatio(background, end) >= minimum) {
    *out = end;
    return true;
  }
  return false;
}

// One level of an 8-bit channel, so a walk takes at most about 256 tries.
constexpr double kStep = 1.0 / 255.0;

}  // namespace

// The order of the colours does not matter. Results run from 1 for equal luminance to 21 for black
// and white, (1 + 0.05) / (0 + 0.05); the added 0.05 also keeps the divisor above zero.
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDarkPalette(const QPalette& p) {
  return Luminance(p.color(QPalette::Active, QPalette::Window)) <
         Luminance(p.color(QPalette::Active, QPalette::WindowText));
}

QColor ReadableOn(const QColor& background, const QColor& text, double minimum) {
  if (ContrastRatio(background, text) >= minimum) return text;
  // Text darker than its background gets darker first, lighter text lighter;
  // only when that end cannot be read does it cross to the other side.
  const double first = Luminance(text) < Luminance(background) ? -kStep : kStep;
  QColor out;
  if (WalkLightness(background, text, minimum, first, &out)) return out;
  if (WalkLightness(background, text, minimum, -first, &out)) return out;
  // Neither direction reached the minimum, so the better end is taken. On a grey of luminance 0.18
  // black gives 4.6 and white about 4.57, so a minimum of 7 ends here with black.
  const QColor black = WithLightness(text, 0.0);
  const QColor white = WithLightness(text, 1.0);
  return ContrastRatio(background, black) > ContrastRatio(background, white) ? black : white;
}

QPalette ReadablePalette(QPalette p) {
  struct Pair {
    QPalette::ColorRole text, background;
  };
  const Pair pairs[] = {{QPalette::WindowText, QPalette::Window},
                        {QPalette::Text, QPalette::Base},
                        {QPalette::ButtonText, QPalette::Button},
                        {QPalette::HighlightedText, QPalette::Highlight},
                        {QPalette::ToolTipText, QPalette::ToolTipBase}};
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const double minimum = g == QPalette::Disabled ? kDisabledContrast : kReadableContrast;
    // Only the text roles are changed; the backgrounds stay as the palette has them.
    for (const Pair& pair : pairs)
      p.setColor(g, pair.text, ReadableOn(p.color(g, pair.background), p.color(g, pair.text), minimum));
  }
  return p;
}

ColourPair PairFor(Shade shade, const QPalette& p, const QColor& text) {
  const bool dark = IsDarkPalette(p);
  ColourPair pair;
  QColor fore = text.isValid() ? text : p.color(QPalette::Active, QPalette::Text);
  switch (shade) {
    case Shade::Page:
      pair.background = dark ? p.color(QPalette::Active, QPalette::Base) : QColor(Qt::white);
      break;
    case Shade::ClosedPage:
      pair.background = dark ? p.color(QPalette::Active, QPalette::Window) : QColor(192, 192, 192);
      break;
    case Shade::ActiveField:
      pair.background = dark ? p.color(QPalette::Active, QPalette::Highlight) : QColor(Qt::yellow);
      // Highlight has its own matching text role, but a colour the caller passed in goes first.
      if (dark && !text.isValid()) fore = p.color(QPalette::Active, QPalette::HighlightedText);
      break;
  }
  pair.text = ReadableOn(pair.background, fore);
  return pair;
}

ColourPair TintPair(const QColor& tint, const QColor& tint_text, const QPalette& p) {
  if (!IsDarkPalette(p)) return {tint, ReadableOn(tint, tint_text)};
  const QColor text = p.color(QPalette::Active, QPalette::WindowText);
  // The hue at a depth the palette's light text reads on.
  double l = std::min(static_cast<double>(tint.lightnessF()), 0.35);
  // Starts no lighter than 0.35: a tint of 0.9 drops to 0.35, one of 0.2 stays. The loop then
  // darkens it until the text reads or black is reached.
  QColor back = WithLightness(tint, l);
  while (l > 0.0 && ContrastRatio(back, text) < kReadableContrast) {
    l -= kStep;
    back = WithLightness(tint, l);
  }
  return {back, ReadableOn(back, text)};
}

QColor PageTextColour(const QColor& chosen, const QPalette& p) {
  if (!IsDarkPalette(p)) return chosen;
  // Mirrors the lightness and keeps the hue, so black becomes white and 0.25 becomes 0.75.
  // Contrast is not measured here.
  return WithLightness(chosen, 1.0 - chosen.lightnessF());
}

void SetColours(QWidget& w, const ColourPair& pair, bool window_roles) {
  QPalette p = w.palette();
  const QPalette::ColorRole back = window_roles ? QPalette::Window : QPalette::Base;
  const QPalette::ColorRole fore = window_roles ? QPalette::WindowText : QPalette::Text;
  // All three groups are set so that the colours hold when the window loses focus or the widget is
  // disabled.
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, back, pair.background);
    p.setColor(g, fore, pair.text);
  }
  w.setPalette(p);
  // A child widget does not normally paint its Window colour, so without this the new background
  // would not show.
  if (window_roles) w.setAutoFillBackground(true);
}

}  // namespace qb
