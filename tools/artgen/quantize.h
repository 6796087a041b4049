// Colour reduction for the pictures that go into palette bitmaps.
#pragma once

#include "toolkit/draw/graphics.h"

#include <vector>

namespace artgen {

// Reduces the picture in place to at most maxColours distinct colours (median cut, then each
// pixel to its nearest representative). Deterministic: the result depends only on the pixels.
// Pure red, pure black and every colour in `keep` that occurs in the picture survive exactly,
// and no other pixel is ever turned into one of them (so a key colour or the sprites' black
// never appears where it was not drawn). A picture that already fits is left untouched.
// Throws std::invalid_argument if the preserved colours alone need more than maxColours.
void Quantize(tk::TBitmap& picture, int maxColours, const std::vector<tk::TColor>& keep = {});

} // namespace artgen
