#pragma once
// Sizes and positions are given in twips: 15 twips per logical pixel at 96 dpi.

namespace qb {

int TwipsToPixels(int twips);
int PixelsToTwips(int pixels);

}  // namespace qb
