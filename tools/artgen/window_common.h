// Shared drawing helpers of the windows' pictures: colour arithmetic, pixel access, bevels,
// noise and the wood, granite and stone surfaces.
#pragma once

#include "tools/artgen/artgen.h"
#include "tools/artgen/noise.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace artgen::win {

// Colours are tk::TColor (0x00BBGGRR) throughout.
tk::TColor Mix(tk::TColor a, tk::TColor b, double t); // t = 0 gives a, t = 1 gives b
tk::TColor Scale(tk::TColor c, double f);             // every channel times f, held in 0..255
tk::TColor Lift(tk::TColor c, int d);                 // every channel plus d, held in 0..255
tk::TColor Grey(int level);

std::unique_ptr<tk::TBitmap> NewBitmap(int width, int height, tk::TColor fill);

// Pixel access that ignores coordinates outside the picture (reads give black).
void Put(tk::TBitmap& b, int x, int y, tk::TColor c);
tk::TColor At(const tk::TBitmap& b, int x, int y);
void Fill(tk::TBitmap& b, const tk::TRect& r, tk::TColor c);
// Outline one pixel wide just inside r.
void Frame(tk::TBitmap& b, const tk::TRect& r, tk::TColor c);
// Multiplies the pixels of r by f: keeps a texture visible under light and shade.
void ShadeRect(tk::TBitmap& b, const tk::TRect& r, double f);

// A bevel `width` pixels wide just inside r, drawn by shading what is there. Raised: the top
// and left lit, the bottom and right darkened; sunken: the other way round. The outer ring
// is the strongest, so the edge reads crisply even on a busy texture.
void ShadeBevel(tk::TBitmap& b, const tk::TRect& r, int width, bool raised, double strength = 1.0);
// A flat-coloured bevel one pixel wide: light top and left, dark bottom and right.
void Bevel(tk::TBitmap& b, const tk::TRect& r, tk::TColor light, tk::TColor dark);

// The window pictures' value noise: the media art's, with its own octave shift.
class Noise : public artgen::ValueNoise {
  public:
    explicit Noise(std::uint64_t seed, int period = 64) : ValueNoise(seed, period, 31.7) {}
};

// Surfaces painted over a rectangle of b.
void PaintWood(tk::TBitmap& b, const tk::TRect& r, std::uint64_t seed, tk::TColor dark,
               tk::TColor light);
void PaintGranite(tk::TBitmap& b, const tk::TRect& r, std::uint64_t seed, tk::TColor base);

// Coverage (0..1 per pixel, row-major, w by h) of text. supersample 1 keeps the text unit's
// own hinted rendering, crispest for small lettering; larger values draw the text that many
// times larger and filter it down, smoothest for big lettering.
struct Coverage {
    int width = 0, height = 0;
    std::vector<float> alpha;
    float At(int x, int y) const;
};
// Text in Arial (Liberation Sans) of `height` pixels, centred on (cx, cy) of a w by h area.
Coverage TextCoverage(int w, int h, const std::string& text, int height, bool bold, double cx,
                      double cy, int supersample = 4);
// Paints colour c over b where the coverage is, blending by it, offset by (ox, oy).
void PaintCoverage(tk::TBitmap& b, const Coverage& cov, int ox, int oy, tk::TColor c);

int TextWidthAt(const std::string& text, int height, bool bold);
// The largest character height, at most maxHeight, at which text is at most maxWidth wide.
int FitTextHeight(const std::string& text, bool bold, int maxWidth, int maxHeight);

Picture MakePicture(std::string name, std::unique_ptr<tk::TBitmap> image, int bitsPerPixel,
                    std::vector<tk::TColor> palette = {});

} // namespace artgen::win
