#include "toolkit/draw/graphics.h"

#include "toolkit/draw/raster_ops.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace tk {

namespace {

// How far a pixel centre may lie outside the ideal curve and still be drawn, in pixels.
constexpr double kCornerSlack = 0.5;

// How far row jj (counted from the nearer horizontal edge) of a rounded rectangle starts
// inside its left edge. A pixel belongs to the corner when its centre lies inside the
// ellipse ew x eh; testing centres makes the shape mirror-symmetric in both axes, and
// symmetric under swapping x and y when ew == eh.
int CornerInset(int jj, int ew, int eh) {
    if (ew < 2 || eh < 2) return 0;
    // Pixel indexes of the corner ellipse's centre and its radii between pixel centres.
    const double cx = (ew - 1) / 2.0, cy = (eh - 1) / 2.0;
    const double rx = cx + kCornerSlack, ry = cy + kCornerSlack;
    if (jj >= cy) return 0;
    const double dy = (jj - cy) / ry;
    int i = 0;
    for (; i < cx; ++i) {
        const double dx = (i - cx) / rx;
        if (dx * dx + dy * dy <= 1.0) break;
    }
    return i;
}

// Row spans of a rounded rectangle from (x1, y1) to (x2, y2), exclusive: row j covers
// Left[j]..Right[j] inclusive.
struct RoundShape {
    int x1 = 0, y1 = 0, h = 0;
    std::vector<int> left, right;
};

RoundShape MakeRoundShape(int x1, int y1, int x2, int y2, int ew, int eh) {
    RoundShape s;
    s.x1 = x1;
    s.y1 = y1;
    const int w = x2 - x1;
    s.h = y2 - y1;
    if (w <= 0 || s.h <= 0) {
        s.h = 0;
        return s;
    }
    ew = std::clamp(ew, 0, w);
    eh = std::clamp(eh, 0, s.h);
    s.left.resize(std::size_t(s.h));
    s.right.resize(std::size_t(s.h));
    for (int j = 0; j < s.h; ++j) {
        const int inset = CornerInset(std::min(j, s.h - 1 - j), ew, eh);
        s.left[std::size_t(j)] = x1 + inset;
        s.right[std::size_t(j)] = x2 - 1 - inset;
    }
    return s;
}

} // namespace

void TCanvas::MoveTo(int x, int y) {
    penPos_ = {x, y};
}

void TCanvas::LineTo(int x, int y) {
    const TPoint from = penPos_;
    penPos_ = {x, y};
    if (!target_ || raster::IsNoColor(Pen.Color)) return;
    const TRect clip = ClipRect();
    if (clip.IsEmpty()) return;
    const TPixel p = ColorToPixel(ColorToRGB(Pen.Color));
    const int w = std::max(Pen.Width, 1);
    const int lead = (w - 1) / 2;

    const long long x0 = (long long)from.X + origin_.X, y0 = (long long)from.Y + origin_.Y;
    const long long x1 = (long long)x + origin_.X, y1 = (long long)y + origin_.Y;
    const long long adx = std::llabs(x1 - x0), ady = std::llabs(y1 - y0);
    const long long n = std::max(adx, ady); // pixels drawn: the end point is left out
    if (n == 0) return;
    const bool xMajor = adx >= ady;
    const long long major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    const long long aMinor = xMajor ? ady : adx;
    const int sMajor = (xMajor ? x1 > x0 : y1 > y0) ? 1 : -1;
    const int sMinor = (xMajor ? y1 > y0 : x1 > x0) ? 1 : -1;
    // Only the steps whose major coordinate can reach the clip are walked, so a line
    // costs what it shows, however long it is.
    const long long lo = (xMajor ? clip.Left : clip.Top) - w;
    const long long hi = (xMajor ? clip.Right : clip.Bottom) + w;
    long long tFirst = sMajor > 0 ? lo - major0 : major0 - hi;
    long long tLast = sMajor > 0 ? hi - major0 : major0 - lo;
    tFirst = std::max(tFirst, 0LL);
    tLast = std::min(tLast, n - 1);
    // Step t lies on the ideal line rounded to the nearest pixel, which is what Bresenham's
    // stepping computes; working it out per step keeps clipped and unclipped lines on the
    // same pixels.
    const bool exact = n < (1LL << 30);
    for (long long t = tFirst; t <= tLast; ++t) {
        const long long off =
            exact ? (2 * t * aMinor + n) / (2 * n)
                  : (long long)(((long double)t * (long double)aMinor) / (long double)n + 0.5L);
        const long long ma = major0 + sMajor * t, mi = minor0 + sMinor * off;
        const long long px = xMajor ? ma : mi, py = xMajor ? mi : ma;
        if (px < clip.Left - w || px >= clip.Right + w || py < clip.Top - w ||
            py >= clip.Bottom + w)
            continue;
        if (w == 1)
            raster::PlotClipped(*target_, clip, int(px), int(py), p);
        else
            raster::FillClipped(
                *target_, clip,
                {int(px) - lead, int(py) - lead, int(px) - lead + w, int(py) - lead + w}, p);
    }
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int ew, int eh) {
    if (!target_) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    x1 += origin_.X;
    x2 += origin_.X;
    y1 += origin_.Y;
    y2 += origin_.Y;
    const TRect clip = ClipRect();
    const bool outline = !raster::IsNoColor(Pen.Color);
    const TPixel pen = ColorToPixel(ColorToRGB(Pen.Color));
    // A wider pen grows inwards ring by ring, each ring a rounded outline of its own.
    const int rings = outline ? std::max(Pen.Width, 1) : 0;
    for (int i = 0; i < rings; ++i) {
        const RoundShape s = MakeRoundShape(x1 + i, y1 + i, x2 - i, y2 - i, ew - 2 * i, eh - 2 * i);
        for (int j = 0; j < s.h; ++j) {
            const int y = s.y1 + j;
            const int l = s.left[std::size_t(j)], r = s.right[std::size_t(j)];
            if (j == 0 || j == s.h - 1) {
                raster::FillClipped(*target_, clip, {l, y, r + 1, y + 1}, pen);
                continue;
            }
            // A pixel is on the outline when a 4-neighbour lies outside the shape.
            const int il =
                std::max({l + 1, s.left[std::size_t(j - 1)], s.left[std::size_t(j + 1)]});
            const int ir =
                std::min({r - 1, s.right[std::size_t(j - 1)], s.right[std::size_t(j + 1)]});
            if (il > ir) {
                raster::FillClipped(*target_, clip, {l, y, r + 1, y + 1}, pen);
            } else {
                raster::FillClipped(*target_, clip, {l, y, il, y + 1}, pen);
                raster::FillClipped(*target_, clip, {ir + 1, y, r + 1, y + 1}, pen);
            }
        }
    }
    if (Brush.Style != TBrushStyle::Solid || raster::IsNoColor(Brush.Color)) return;
    const TPixel brush = ColorToPixel(ColorToRGB(Brush.Color));
    // The inside is what the innermost ring encloses (the whole shape without a pen).
    const int k = rings > 0 ? rings - 1 : 0;
    const RoundShape s = MakeRoundShape(x1 + k, y1 + k, x2 - k, y2 - k, ew - 2 * k, eh - 2 * k);
    for (int j = 0; j < s.h; ++j) {
        const int y = s.y1 + j;
        int l = s.left[std::size_t(j)], r = s.right[std::size_t(j)];
        if (rings > 0) {
            if (j == 0 || j == s.h - 1) continue;
            l = std::max({l + 1, s.left[std::size_t(j - 1)], s.left[std::size_t(j + 1)]});
            r = std::min({r - 1, s.right[std::size_t(j - 1)], s.right[std::size_t(j + 1)]});
        }
        if (l <= r) raster::FillClipped(*target_, clip, {l, y, r + 1, y + 1}, brush);
    }
}

} // namespace tk
