#pragma once
// Colours that keep their meaning under any desktop scheme. A window that
// names a colour (a white page for today's entry, a yellow field with the
// focus) shows it as named under a light palette; under a dark one it takes
// the palette role that means the same, so the window still reads as one of
// the desktop's. A background is never set without its text colour, and
// the text is moved in lightness, hue kept, until it can be read.

#include <QColor>
#include <QPalette>

class QWidget;

namespace qb {

// Least contrast of enabled text with its background, and of disabled text.
constexpr double kReadableContrast = 4.5;
constexpr double kDisabledContrast = 3.0;

// The contrast ratio of two colours, 1 to 21, by their relative luminance.
double ContrastRatio(const QColor& a, const QColor& b);

// True when the palette draws light text on a dark window.
bool IsDarkPalette(const QPalette& p);

// `text` made lighter or darker, hue and saturation kept, just enough to
// reach `minimum` against `background`; as far as it goes when nothing does.
QColor ReadableOn(const QColor& background, const QColor& text, double minimum = kReadableContrast);

// The palette with every text role readable on its background: enabled and
// inactive text at 4.5:1, disabled text at 3:1. The program applies it to
// the desktop's palette at start.
QPalette ReadablePalette(QPalette p);

struct ColourPair {
  QColor background;
  QColor text;
};

// The meanings a window gives a colour.
enum class Shade {
  Page,         // white: today's entry, a field open for typing
  ClosedPage,   // grey 192: a permanent entry, a box not in use
  ActiveField,  // yellow: the field that has the focus, the found text
};

// The pair for a meaning under `p`, its text `text` where the window has one
// of its own (the diary's font colour), else the palette's.
ColourPair PairFor(Shade shade, const QPalette& p, const QColor& text = QColor());

// A named tint (a wizard step's colour) with its text: as named under a light
// palette; under a dark one the same hue, dark enough for the palette's text.
ColourPair TintPair(const QColor& tint, const QColor& tint_text, const QPalette& p);

// A colour chosen for a white page as it shows on the palette's page: the
// same under a light palette, its lightness mirrored under a dark one, so
// black text stays the strongest and a dark red becomes a light red.
QColor PageTextColour(const QColor& chosen, const QPalette& p);

// Sets background and text of `w` as a pair, in every colour group: the
// roles a text box paints with (Base, Text), or, with `window_roles`, those
// of a label or a plain widget (Window, WindowText), filled.
void SetColours(QWidget& w, const ColourPair& pair, bool window_roles = false);

}  // namespace qb
