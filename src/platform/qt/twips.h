#pragma once
// Sizes and positions are given in twips: 15 twips per logical pixel at 96 dpi.

class QWidget;

namespace qb {

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);
// Sets a control's geometry given in twips.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);

}  // namespace qb
