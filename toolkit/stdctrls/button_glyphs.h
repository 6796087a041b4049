// The classic check box square and radio button circle, pixel for pixel.
#pragma once

#include "toolkit/draw/graphics.h"

namespace tk {

constexpr int kCheckBoxSize = 13;    // the square, sunken border included
constexpr int kRadioButtonSize = 12; // the circle's box

// Top-left corner at (x, y). A disabled glyph has a button-face inside and a grey mark.
void DrawCheckBoxGlyph(TCanvas& c, int x, int y, bool checked, bool enabled);
void DrawRadioButtonGlyph(TCanvas& c, int x, int y, bool checked, bool enabled);

} // namespace tk
