// Fonts and text rendering for the canvas: families resolved by fontconfig, glyphs by
// SDL2_ttf. This header is SDL-free; only text.cpp sees SDL.
//
// TFont::Height is the character height in pixels (the em square, i.e. ascent + descent
// less the internal leading), as the classic negative font height meant. The face is opened
// at that many points at 72 dpi, which makes its em exactly Height pixels; a line of text is
// then TTF_FontHeight high, about 1.15 x Height for the Liberation faces (13 for 11).
//
// Text never vanishes: a family that is not installed falls back to fontconfig's default
// sans, and when fontconfig resolves no font at all (none installed, a broken configuration)
// the built-in Liberation Sans is used (fallback_font.h), with one line on stderr saying so.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

struct TTextSize {
    int Width = 0, Height = 0;
};

// Coverage of a rendered string, one byte per pixel (0 none .. 255 full ink), row-major.
// Its box is the measured size: Width x Height; the baseline lies Ascent rows below the top.
struct TTextImage {
    int Width = 0, Height = 0, Ascent = 0;
    std::vector<std::uint8_t> Alpha;
};

// Measurement is always at the logical size.
TTextSize MeasureText(const TFont& font, const std::string& text);
// At scale k the face is opened at k times the font's height: the same text for a display
// that shows each logical pixel as k by k, rasterised at that resolution.
TTextImage RenderText(const TFont& font, const std::string& text, int scale = 1);

// The font file that text in this family and style is drawn with; empty if there is none.
std::string ResolveFontFile(const std::string& family, bool bold, bool italic);

} // namespace tk
