#pragma once
// Sizes and positions are given in twips, 1440 to the inch: 15 twips to a
// logical pixel at 96 dpi. A window's twips are its design at the design font
// (DejaVu Sans 9 pt). With a wider or taller application font the grid
// stretches by that font's average width and line height against the design
// font's, each direction on its own, so a window keeps its arrangement and
// its texts keep their room; it never shrinks below the design.

#include <QSize>

class QFont;
class QWidget;

namespace qb {

// Measures that many windows share.
namespace twips {
inline constexpr int kButtonHeight = 375;      // a command button
inline constexpr int kTallButtonHeight = 435;  // the administration dialogs' buttons
inline constexpr int kButtonWidth = 1095;      // OK, Cancel
inline constexpr int kWideButtonWidth = 1215;  // a button with a longer caption
inline constexpr int kFieldHeight = 315;       // a one-line text box
inline constexpr int kLabelHeight = 255;       // a one-line label
inline constexpr int kMargin = 120;
// A classic dialog's caption and borders: layout rules that give a whole
// window's height count them, the client area does not have them.
inline constexpr int kDialogFrameHeight = 420;
inline constexpr int kWideMargin = 240;
}  // namespace twips

// How far the grid stretches for `font`: 1 at the design font and below.
struct TwipsStretch {
  double x = 1.0;
  double y = 1.0;
};
TwipsStretch StretchFor(const QFont& font);

// Widths and left edges (X) and heights and top edges (Y), for the
// application's font.
int TwipsToPixelsX(int twips);
int TwipsToPixelsY(int twips);
int PixelsToTwipsX(int pixels);
int PixelsToTwipsY(int pixels);
QSize TwipsSize(int width, int height);
// Sets a control's geometry given in twips.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);
// The design width of a one-line control, or the width its text needs in
// this font when that is more: no average measure fits every word of every
// font.
int WidthForTextTwips(const QWidget* w, int twips);
// The client area a window can take on the screen it opens on (its own
// screen, else the primary one): the screen's available geometry less a
// classic window's frame and caption, so that the whole window, its title
// bar too, stays on the screen.
QSize ScreenRoom(const QWidget* w);

}  // namespace qb
