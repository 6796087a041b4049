/*
 * Paints the pixels that the picture builders share, from plain fills and bevels to wood, granite
 * and antialiased lettering. Drawing here goes through Put and At, whose bounds checks let shapes
 * hang over an edge, while the colour helpers keep blended and scaled channels in range. Shading
 * reads a pixel, multiplies it and writes it back, so order and repetition matter: texture first,
 * then bevels, then flat fills and text. Lettering takes two steps, a coverage mask from
 * TextCoverage and then a blend of that mask into the picture.
 */
#include "tools/artgen/window_common.h"

#include "tools/artgen/prng.h"

#include <algorithm>
#include <cmath>

namespace artgen::win {

namespace {
// Clamping comes before rounding, so lround only sees 0 to 255: 290.0 gives 255 and 124.6 gives
// 125.
int Clamp255(double v) {
    return int(std::lround(std::clamp(v, 0.0, 255.0)));
}
} // namespace

// A t outside 0..1 extrapolates past a or b until the channel clamps. Channels 100 and 200 at t =
// 0.25 give 125.
tk::TColor Mix(tk::TColor a, tk::TColor b, double t) {
    auto ch = [t](int x, int y) { return Clamp255(x + (y - x) * t); };
    return tk::RGB(ch(tk::GetRValue(a), tk::GetRValue(b)), ch(tk::GetGValue(a), tk::GetGValue(b)),
                   ch(tk::GetBValue(a), tk::GetBValue(b)));
}

// Black stays black whatever f is; Lift adds instead, so it can brighten black.
tk::TColor Scale(tk::TColor c, double f) {
    return tk::RGB(Clamp255(tk::GetRValue(c) * f), Clamp255(tk::GetGValue(c) * f),
                   Clamp255(tk::GetBValue(c) * f));
}

tk::TColor Lift(tk::TColor c, int d) {
    return tk::RGB(Clamp255(tk::GetRValue(c) + d), Clamp255(tk::GetGValue(c) + d),
                   Clamp255(tk::GetBValue(c) + d));
}

// Unlike its neighbours this does not clamp, so level must already lie in 0..255.
tk::TColor Grey(int level) {
    return tk::RGB(level, level, level);
}

std::unique_ptr<tk::TBitmap> NewBitmap(int width, int height, tk::TColor fill) {
    auto b = std::make_unique<tk::TBitmap>(width, height);
    Fill(*b, {0, 0, width, height}, fill);
    return b;
}

void Put(tk::TBitmap& b, int x, int y, tk::TColor c) {
    if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height()) return;
    b.ScanLine(y)[x] = tk::ColorToPixel(c);
}

tk::TColor At(const tk::TBitmap& b, int x, int y) {
    if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height()) return tk::clBlack;
    return tk::PixelToColor(b.ScanLine(y)[x]);
}

// Right and Bottom are exclusive, so {0, 0, width, height} covers a whole bitmap and an empty
// rectangle paints nothing.
void Fill(tk::TBitmap& b, const tk::TRect& r, tk::TColor c) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            Put(b, x, y, c);
}

void Frame(tk::TBitmap& b, const tk::TRect& r, tk::TColor c) {
    for (int x = r.Left; x < r.Right; ++x) {
        Put(b, x, r.Top, c);
        Put(b, x, r.Bottom - 1, c);
    }
    for (int y = r.Top; y < r.Bottom; ++y) {
        Put(b, r.Left, y, c);
        Put(b, r.Right - 1, y, c);
    }
}

// Works in place, so repeated calls compound: 0.5 twice leaves a quarter of the brightness.
void ShadeRect(tk::TBitmap& b, const tk::TRect& r, double f) {
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x)
            Put(b, x, y, Scale(At(b, x, y), f));
}

void ShadeBevel(tk::TBitmap& b, const tk::TRect& r, int width, bool raised, double strength) {
    for (int i = 0; i < width; ++i) {
        // With strength 1 and width 2, the outer ring has k = 1 (lit 1.85, dim 0.45) and the inner
        // one k = 0.725 (lit about 1.62, dim about 0.60).
        const double k = strength * (1.0 - 0.55 * i / std::max(1, width));
        const double lit = 1.0 + 0.85 * k, dim = 1.0 - 0.55 * k;
        const double topLeft = raised ? lit : dim, bottomRight = raised ? dim : lit;
        const int l = r.Left + i, t = r.Top + i, rr = r.Right - 1 - i, bb = r.Bottom - 1 - i;
        // Stops once the rings have closed up, when width is more than r can hold.
        if (l > rr || t > bb) break;
        // Top and left first, then bottom and right, which own the two odd corners.
        for (int x = l; x < rr; ++x)
            Put(b, x, t, Scale(At(b, x, t), topLeft));
        // Starts at t + 1 because the top row has already shaded the corner. Shading multiplies,
        // so a pixel visited twice in one ring would stand out.
        for (int y = t + 1; y < bb; ++y)
            Put(b, l, y, Scale(At(b, l, y), topLeft));
        for (int x = l; x <= rr; ++x)
            Put(b, x, bb, Scale(At(b, x, bb), bottomRight));
        for (int y = t; y < bb; ++y)
            Put(b, rr, y, Scale(At(b, rr, y), bottomRight));
    }
}

void Bevel(tk::TBitmap& b, const tk::TRect& r, tk::TColor light, tk::TColor dark) {
    for (int x = r.Left; x < r.Right - 1; ++x)
        Put(b, x, r.Top, light);
    for (int y = r.Top; y < r.Bottom - 1; ++y)
        Put(b, r.Left, y, light);
    // The dark lines run the full length and take the top-right and bottom-left corners, which the
    // light loops leave out.
    for (int x = r.Left; x < r.Right; ++x)
        Put(b, x, r.Bottom - 1, dark);
    for (int y = r.Top; y < r.Bottom; ++y)
        Put(b, r.Right - 1, y, dark);
}

void PaintWood(tk::TBitmap& b, const tk::TRect& r, std::uint64_t seed, tk::TColor dark,
               tk::TColor light) {
    // Three seeds keep bend, fibre and figure independent. Sampling uses bitmap coordinates, not
    // offsets within r, so adjoining rectangles with the same seed continue one grain.
    const Noise warp(seed, 64), fibre(seed + 1, 64), figure(seed + 2, 64);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            // Growth rings cut lengthwise: bands along x, bent by slow noise.
            const double bend = 9.0 * warp.Fractal(x * 0.012, y * 0.035, 3);
            // Without the noise a ring spans 1 / 0.21, or about 4.8 rows.
            const double ring = (y + bend) * 0.21 + 2.5 * figure.At(x * 0.006, y * 0.02);
            // floor keeps the phase in 0..1 for negative values too: 7.3 and -1.7 both give 0.3.
            const double phase = ring - std::floor(ring);
            // Late wood: a narrow dark line at the end of each ring.
            const double late = std::pow(std::max(0.0, std::sin(phase * 3.14159265)), 6.0);
            const double streak = fibre.Fractal(x * 0.09, y * 0.9, 2); // fine fibres along x
            // Before the noise terms, t is 0.62 in pale wood and falls to 0.12 where late reaches
            // 1.
            double t = 0.62 - 0.5 * late + 0.45 * (streak - 0.5) +
                       0.25 * (figure.At(x * 0.02, y * 0.06) - 0.5);
            Put(b, x, y, Mix(dark, light, std::clamp(t, 0.0, 1.0)));
        }
}

void PaintGranite(tk::TBitmap& b, const tk::TRect& r, std::uint64_t seed, tk::TColor base) {
    const Noise cloud(seed, 64);
    Prng grain(seed ^ 0x5EEDull);
    for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
            const double c = cloud.Fractal(x * 0.06, y * 0.06, 4);
            // Ordinary pixels draw a second number below and specks do not, so changing a
            // threshold or the scan order shifts the grain of all later pixels.
            const double speck = grain.Unit();
            double f = 0.82 + 0.35 * (c - 0.5);
            if (speck < 0.07)
                f *= 0.62; // dark mica
            else if (speck > 0.955)
                f *= 1.45; // light feldspar
            else
                f *= 0.94 + 0.12 * grain.Unit();
            Put(b, x, y, Scale(base, f));
        }
}

// Reading 0 outside the mask lets callers sample at shifted positions, as a drop shadow does,
// without their own checks.
float Coverage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0.0f;
    return alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

Coverage TextCoverage(int w, int h, const std::string& text, int height, bool bold, double cx,
                      double cy, int supersample) {
    // At least 1, since k sizes the bitmap and divides the sum below.
    const int k = std::max(1, supersample);
    tk::TBitmap big(w * k, h * k);
    // White text on black makes the red channel alone a measure of coverage.
    Fill(big, {0, 0, w * k, h * k}, tk::clBlack);
    tk::TCanvas& c = big.Canvas();
    c.Font.Name = "Arial";
    c.Font.Height = height * k;
    c.Font.Style = bold ? std::uint8_t(tk::TFontStyle::Bold) : 0;
    c.Font.Color = tk::clWhite;
    c.Brush.Style = tk::TBrushStyle::Clear;
    const int tw = c.TextWidth(text), th = c.TextHeight(text);
    // The centre is scaled up before half the text size is taken off: cx = 45, k = 4 and a width
    // of 300 start the text at 30.
    c.TextOut(int(std::lround(cx * k - tw / 2.0)), int(std::lround(cy * k - th / 2.0)), text);
    Coverage cov;
    cov.width = w;
    cov.height = h;
    cov.alpha.assign(std::size_t(w) * std::size_t(h), 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int sum = 0;
            for (int j = 0; j < k; ++j)
                for (int i = 0; i < k; ++i)
                    sum += tk::GetRValue(At(big, x * k + i, y * k + j));
            // Averages a k by k block: with k = 4, a sum of 2040 out of 4080 gives 0.5.
            cov.alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                float(sum) / (255.0f * k * k);
        }
    return cov;
}

void PaintCoverage(tk::TBitmap& b, const Coverage& cov, int ox, int oy, tk::TColor c) {
    for (int y = 0; y < cov.height; ++y)
        for (int x = 0; x < cov.width; ++x) {
            const float a = cov.At(x, y);
            if (a > 0.0f) Put(b, x + ox, y + oy, Mix(At(b, x + ox, y + oy), c, a));
        }
}

// The bitmap only supplies a canvas to measure with. The font settings must match those in
// TextCoverage, or fitted heights would not suit the text drawn.
int TextWidthAt(const std::string& text, int height, bool bold) {
    tk::TBitmap scratch(1, 1);
    tk::TCanvas& c = scratch.Canvas();
    c.Font.Name = "Arial";
    c.Font.Height = height;
    c.Font.Style = bold ? std::uint8_t(tk::TFontStyle::Bold) : 0;
    return c.TextWidth(text);
}

int FitTextHeight(const std::string& text, bool bold, int maxWidth, int maxHeight) {
    int h = maxHeight;
    // Steps down one pixel at a time and stops at 4 even if the text is still too wide; a
    // maxHeight of 4 or less comes back unmeasured.
    while (h > 4 && TextWidthAt(text, h, bold) > maxWidth)
        --h;
    return h;
}

// Takes over the bitmap, leaving the caller's pointer empty.
Picture MakePicture(std::string name, std::unique_ptr<tk::TBitmap> image, int bitsPerPixel,
                    std::vector<tk::TColor> palette) {
    Picture p;
    p.name = std::move(name);
    p.image = std::move(image);
    p.bitsPerPixel = bitsPerPixel;
    p.palette = std::move(palette);
    return p;
}

} // namespace artgen::win
