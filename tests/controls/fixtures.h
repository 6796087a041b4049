// Pictures the control tests make for themselves.
#pragma once

#include "toolkit/draw/graphics.h"

#include <memory>
#include <vector>

namespace fixtures {

// Every pixel says where it came from: red = x, green = y, blue = 0x5A. Lets a test tell
// exactly which strip pixel a control copied to a given place.
std::unique_ptr<tk::TBitmap> CodedStrip(int width, int height);
// Source column and row encoded in a pixel by CodedStrip; -1, -1 for any other colour.
tk::TPoint Decode(tk::TColor c);

// The game's kind of strip: 11 cells of 10 x 14, blank then 0..9, seven segments in blue.
std::unique_ptr<tk::TBitmap> SevenSegmentStrip();

std::unique_ptr<tk::TBitmap> Solid(int width, int height, tk::TColor c);
// A plate with a one-pixel black border and a fill; the key colour, when given, sits in the
// bottom-left corner and in a diagonal band so see-through areas are easy to find.
std::unique_ptr<tk::TBitmap> Plate(int width, int height, tk::TColor fill);
std::unique_ptr<tk::TBitmap> Keyed(int width, int height, tk::TColor fill, tk::TColor key);

// Grey brush-stroke texture from the given grey levels (red = green = blue).
std::unique_ptr<tk::TBitmap> GreyTexture(int width, int height, const std::vector<int>& levels);

} // namespace fixtures
