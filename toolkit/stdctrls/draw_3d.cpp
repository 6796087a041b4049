/*
 * Builds borders from filled one-pixel strips and the focus dots from single inverted pixels.
 * Right and Bottom lie just outside a rectangle, hence the - 1 on those sides. The line functions
 * leave the canvas brush solid and in their colour, so a caller needing another brush must set it
 * afterwards.
 */
#include "toolkit/stdctrls/draw_3d.h"

namespace tk {

void HLine(TCanvas& c, int x1, int x2, int y, TColor color) {
    if (x2 <= x1) return;
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = ColorToRGB(color);
    c.FillRect({x1, y, x2, y + 1});
}

void VLine(TCanvas& c, int x, int y1, int y2, TColor color) {
    if (y2 <= y1) return;
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = ColorToRGB(color);
    c.FillRect({x, y1, x + 1, y2});
}

void Frame3D(TCanvas& c, const TRect& r, TColor topLeft, TColor bottomRight) {
    if (r.IsEmpty()) return;
    // For {0, 0, 10, 8} the top strip covers x 0 to 8 and the right one fills x 9 from y 0 to 7,
    // so no corner depends on drawing order.
    HLine(c, r.Left, r.Right - 1, r.Top, topLeft);
    VLine(c, r.Left, r.Top, r.Bottom - 1, topLeft);
    HLine(c, r.Left, r.Right, r.Bottom - 1, bottomRight);
    VLine(c, r.Right - 1, r.Top, r.Bottom, bottomRight);
}

static TRect Shrink(const TRect& r, int n) {
    return {r.Left + n, r.Top + n, r.Right - n, r.Bottom - n};
}

TRect DrawSunkenBorder(TCanvas& c, const TRect& r) {
    Frame3D(c, r, clBtnShadow, clBtnHighlight);
    Frame3D(c, Shrink(r, 1), cl3DDkShadow, cl3DLight);
    return Shrink(r, 2);
}

TRect DrawRaisedBorder(TCanvas& c, const TRect& r) {
    Frame3D(c, r, cl3DLight, cl3DDkShadow);
    Frame3D(c, Shrink(r, 1), clBtnHighlight, clBtnShadow);
    return Shrink(r, 2);
}

void DrawFocusRect(TCanvas& c, const TRect& r, const TRect& keepOut) {
    if (r.IsEmpty()) return;
    auto invert = [&c, &keepOut](int x, int y) {
        if (keepOut.Contains(x, y)) return;
        TColor p = c.GetPixel(x, y);
        // Flips the 24 low bits, so black becomes white; a second flip gives the old value back.
        c.SetPixel(x, y, p ^ 0x00FFFFFFu);
    };
    // Dots on even (x + y) so that the pattern is the same whichever side it is drawn from;
    // each pixel is touched once, so corners are not inverted twice.
    for (int x = r.Left; x < r.Right; ++x) {
        if (((x + r.Top) & 1) == 0) invert(x, r.Top);
        // In a rectangle one pixel high both edges are the same row, and inverting it twice would
        // erase the dots.
        if (r.Bottom - 1 > r.Top && ((x + r.Bottom - 1) & 1) == 0) invert(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        if (((r.Left + y) & 1) == 0) invert(r.Left, y);
        if (r.Right - 1 > r.Left && ((r.Right - 1 + y) & 1) == 0) invert(r.Right - 1, y);
    }
}

} // namespace tk
