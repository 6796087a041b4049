// Pixel-level helpers of the media pictures: colour arithmetic and coverage maps.
#pragma once

#include "toolkit/draw/graphics.h"

#include <memory>
#include <string>
#include <vector>

namespace artgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};
Rgb ToRgb(tk::TColor c);
tk::TColor ToColor(Rgb c);       // rounded and held in 0..255
Rgb Mix(Rgb a, Rgb b, double t); // t = 0 gives a, t = 1 gives b
Rgb Times(Rgb a, double f);

std::unique_ptr<tk::TBitmap> Blank(int width, int height, tk::TColor fill);
void Set(tk::TBitmap& b, int x, int y, tk::TColor c); // outside the picture: ignored
tk::TColor Get(const tk::TBitmap& b, int x, int y);   // outside the picture: black

// Per-pixel ink coverage in 0..1, row-major.
struct Coverage {
    int width = 0, height = 0;
    std::vector<double> alpha;
    double At(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height ? 0.0
                                                           : alpha[std::size_t(y * width + x)];
    }
};

// Text in Arial (Liberation Sans) `height` pixels high, rendered `oversample` times larger and
// averaged down; the result is cropped to the ink with `margin` empty pixels around it.
Coverage TextInk(const std::string& text, int height, tk::TFontStyles style, int oversample,
                 int margin);

} // namespace artgen
