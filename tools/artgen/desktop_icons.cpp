// Each size has its own pixel-fitted geometry: edges of the plate and the blocks fall on whole
// pixels, so they stay sharp. Up to 64 pixels the icon is plain pixel art like MAINICON (the X
// strokes are whole-pixel staircases); at 128 and 256 it is drawn four times larger and
// averaged down, which smooths only what is not axis-aligned (the X strokes, the bevel
// mitres, the rounded corners).
#include "tools/artgen/desktop_icons.h"

#include "tools/artgen/paint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace artgen {

namespace {

struct Geometry {
    int size;
    int oversample; // drawn this many times larger, then averaged down
    int rim;        // bright green outline of the plate
    int radius;     // of the plate's outer corners
    int inset;      // from a quarter of the icon to its block
    int bevel;      // of each block
    double stroke;  // half-width of an X stroke, in pixels from its centre line
    double margin;  // from a block's edge to where its X stops
};

// Up to 32 the numbers match MAINICON's own, so the window's icon and the desktop's agree.
constexpr Geometry kGeometry[] = {
    {16, 1, 1, 0, 1, 1, 0.0, 0.0},  {22, 1, 1, 0, 1, 1, 0.0, 1.0},
    {24, 1, 1, 0, 1, 1, 0.0, 1.0},  {32, 1, 1, 0, 2, 1, 1.0, 2.0},
    {48, 1, 2, 2, 3, 2, 1.0, 3.0},  {64, 1, 2, 3, 4, 2, 2.0, 4.0},
    {128, 4, 4, 8, 7, 4, 4.2, 9.0}, {256, 4, 7, 14, 14, 7, 8.4, 18.0},
};

const Rgb kGrey{156, 156, 162}, kWhite{255, 255, 255}, kInk{40, 40, 46};
const tk::TColor kKey = tk::clRed; // never drawn: marks what stays see-through

void Span(tk::TCanvas& c, int y, int x1, int x2, tk::TColor colour) {
    if (x2 <= x1) return;
    c.Brush.Color = colour;
    c.FillRect({x1, y, x2, y + 1});
}

// The plate: the full square without its top-left quarter, shrunk by `by` on every side.
void Plate(tk::TCanvas& c, const Geometry& g, int by, tk::TColor colour) {
    const int k = g.oversample, s = g.size * k, q = s / 2, d = by * k;
    const int corner = std::max(0, g.radius - by) * 2 * k;
    c.Brush.Color = colour;
    c.Pen.Color = colour;
    const tk::TRect arms[2] = {{q + d, d, s - d, s - d}, {d, q + d, s - d, s - d}};
    for (const tk::TRect& r : arms) {
        if (corner > 0)
            c.RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner, corner);
        else
            c.FillRect(r);
    }
}

// A grey block with a bevel lit from the top left and a dark X, its top-left corner at
// (x0, y0) in the oversampled picture.
void Block(tk::TCanvas& c, const Geometry& g, int x0, int y0) {
    const int k = g.oversample;
    const int side = (g.size / 2 - 2 * g.inset) * k, bevel = g.bevel * k;
    const tk::TColor face = ToColor(kGrey), lit = ToColor(Mix(kGrey, kWhite, 0.6)),
                     shade = ToColor(Times(kGrey, 0.5)), ink = ToColor(kInk);
    const double stroke = g.stroke * k, margin = g.margin * k;
    const int lo = int(std::ceil(margin - 0.5)), hi = side - lo; // X rows and columns: [lo, hi)
    for (int v = 0; v < side; ++v) {
        const int y = y0 + v;
        if (v < bevel || v >= side - bevel) {
            // Top and bottom bands; the mitre runs along x + y = side from the two far corners.
            const int split = std::clamp(side - 1 - v, 0, side);
            Span(c, y, x0, x0 + split, lit);
            Span(c, y, x0 + split, x0 + side, shade);
        } else {
            Span(c, y, x0, x0 + bevel, lit);
            Span(c, y, x0 + bevel, x0 + side - bevel, face);
            Span(c, y, x0 + side - bevel, x0 + side, shade);
        }
        if (v < lo || v >= hi) continue;
        // A pixel is on a stroke when its centre lies within `stroke` of the diagonal,
        // measured along the row.
        const double cy = v + 0.5;
        const double centres[2] = {cy, side - cy};
        for (double centre : centres) {
            const int from = std::max(lo, int(std::ceil(centre - stroke - 0.5)));
            const int to = std::min(hi, int(std::floor(centre + stroke - 0.5)) + 1);
            Span(c, y, x0 + from, x0 + to, ink);
        }
    }
}

} // namespace

RgbaImage MakeDesktopIcon(int size) {
    const Geometry* found = nullptr;
    for (const Geometry& g : kGeometry)
        if (g.size == size) found = &g;
    if (!found)
        throw std::invalid_argument("no desktop icon is drawn at " + std::to_string(size) +
                                    " pixels");
    const Geometry& g = *found;
    const int k = g.oversample, s = size * k, q = s / 2;

    const auto big = Blank(s, s, kKey);
    tk::TCanvas c(big.get());
    Plate(c, g, 0, tk::RGB(80, 220, 96));
    Plate(c, g, g.rim, tk::RGB(28, 128, 52));
    const int cells[3][2] = {{1, 0}, {0, 1}, {1, 1}};
    for (const auto& cell : cells)
        Block(c, g, cell[0] * q + g.inset * k, cell[1] * q + g.inset * k);

    RgbaImage out;
    out.width = out.height = size;
    out.rgba.assign(std::size_t(size) * std::size_t(size) * 4, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int n = 0, r = 0, gr = 0, b = 0;
            for (int v = 0; v < k; ++v)
                for (int u = 0; u < k; ++u) {
                    const tk::TColor p = Get(*big, x * k + u, y * k + v);
                    if (p == kKey) continue;
                    ++n;
                    r += tk::GetRValue(p);
                    gr += tk::GetGValue(p);
                    b += tk::GetBValue(p);
                }
            if (n == 0) continue; // fully see-through: stored as transparent black
            std::uint8_t* px = &out.rgba[(std::size_t(y) * std::size_t(size) + std::size_t(x)) * 4];
            px[0] = std::uint8_t((r + n / 2) / n);
            px[1] = std::uint8_t((gr + n / 2) / n);
            px[2] = std::uint8_t((b + n / 2) / n);
            px[3] = std::uint8_t((255 * n + k * k / 2) / (k * k));
        }
    return out;
}

} // namespace artgen
