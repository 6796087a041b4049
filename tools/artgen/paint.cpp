/*
 * Does colour arithmetic in doubles, bounds-checked pixel access and anti-aliased text masks.
 * Colours pass through ToRgb into Mix and Times and return through ToColor, so rounding waits
 * until the end. TextInk draws white on black in an enlarged bitmap, averages blocks of it into
 * coverage values and crops those to the ink.
 */
#include "tools/artgen/paint.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Rgb ToRgb(tk::TColor c) {
    return {double(tk::GetRValue(c)), double(tk::GetGValue(c)), double(tk::GetBValue(c))};
}

tk::TColor ToColor(Rgb c) {
    // Mix and Times may leave 0..255: 200 times 1.5 is 300, which the clamp brings to 255.
    auto ch = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return tk::RGB(ch(c.r), ch(c.g), ch(c.b));
}

Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Times(Rgb a, double f) {
    return {a.r * f, a.g * f, a.b * f};
}

std::unique_ptr<tk::TBitmap> Blank(int width, int height, tk::TColor fill) {
    auto b = std::make_unique<tk::TBitmap>(width, height);
    std::fill(b->Pixels(), b->Pixels() + std::size_t(width) * std::size_t(height),
              tk::ColorToPixel(fill));
    return b;
}

void Set(tk::TBitmap& b, int x, int y, tk::TColor c) {
    if (x >= 0 && y >= 0 && x < b.Width() && y < b.Height()) b.ScanLine(y)[x] = tk::ColorToPixel(c);
}

tk::TColor Get(const tk::TBitmap& b, int x, int y) {
    if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height()) return tk::clBlack;
    return tk::PixelToColor(b.ScanLine(y)[x]);
}

Coverage TextInk(const std::string& text, int height, tk::TFontStyles style, int oversample,
                 int margin) {
    // This size is a placeholder: a canvas is needed to measure the text before the real size is
    // known.
    tk::TBitmap big(8, 8);
    big.Canvas().Font.Name = "Arial";
    big.Canvas().Font.Height = height * oversample;
    big.Canvas().Font.Style = style;
    // Leaves two final pixels of room on each side, matching the offset passed to TextOut below.
    const int tw = big.Canvas().TextWidth(text) + 4 * oversample;
    const int th = big.Canvas().TextHeight(text) + 4 * oversample;
    big.SetSize(tw, th);
    tk::TCanvas& c = big.Canvas();
    c.Brush.Color = tk::clBlack;
    c.Brush.Style = tk::TBrushStyle::Solid;
    c.FillRect({0, 0, tw, th});
    c.Font.Name = "Arial";
    c.Font.Height = height * oversample;
    c.Font.Style = style;
    c.Font.Color = tk::clWhite;
    c.Brush.Style = tk::TBrushStyle::Clear;
    c.TextOut(2 * oversample, 2 * oversample, text);

    // Rounded up so that a partial last block gets a cell too: 103 samples at oversample 4 make 26
    // cells.
    const int w = (tw + oversample - 1) / oversample, h = (th + oversample - 1) / oversample;
    std::vector<double> a(std::size_t(w) * std::size_t(h), 0.0);
    for (int y = 0; y < th; ++y)
        for (int x = 0; x < tw; ++x)
            a[std::size_t(y / oversample) * std::size_t(w) + std::size_t(x / oversample)] +=
                tk::GetGValue(tk::PixelToColor(big.ScanLine(y)[x])) / 255.0;
    const double norm = 1.0 / (oversample * oversample);
    // Starts as an inverted box, so the first inked cell sets all four limits and x1 stays -1 if
    // there is none.
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double& v = a[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            v *= norm;
            if (v > 0.02) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
    Coverage out;
    // Without ink the result is a 0 x 0 map, with no margin added.
    if (x1 < 0) return out;
    out.width = x1 - x0 + 1 + 2 * margin;
    out.height = y1 - y0 + 1 + 2 * margin;
    out.alpha.assign(std::size_t(out.width) * std::size_t(out.height), 0.0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Uses the same threshold as the crop, so faint cells inside the box become exactly
            // zero.
            double v = a[std::size_t(y) * std::size_t(w) + std::size_t(x)];
            out.alpha[std::size_t(y - y0 + margin) * std::size_t(out.width) +
                      std::size_t(x - x0 + margin)] = v > 0.02 ? std::min(v, 1.0) : 0.0;
        }
    return out;
}

} // namespace artgen
