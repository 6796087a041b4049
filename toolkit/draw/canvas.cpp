/*
 * Draws pixels, rectangles and frames into a target bitmap in flat colours taken from Pen and
 * Brush. Callers pass canvas coordinates; each method adds origin_ to get target pixels, takes the
 * limits from ClipRect and hands the clipped writing to the raster helpers. Colours go through
 * ColorToRGB before ColorToPixel, so system colour references are resolved at the time of drawing,
 * and a "no colour" pen or brush skips its part.
 */
#include "toolkit/draw/graphics.h"

#include "toolkit/draw/raster_ops.h"

#include <utility>

namespace tk {

TCanvas::TCanvas(TBitmap* target) : target_(target) {}

TCanvas::TCanvas(TBitmap* target, TPoint origin, TRect clip)
    : target_(target), origin_(origin), clip_(clip), whole_(false) {}

// The clip is in target pixels and is not shifted by origin, so a caller moving the view has to
// supply both in agreement.
void TCanvas::SetView(TPoint origin, TRect clip) {
    origin_ = origin;
    clip_ = clip;
    whole_ = false;
}

TRect TCanvas::ClipRect() const {
    if (!target_) return {};
    const TRect bounds{0, 0, target_->Width(), target_->Height()};
    // Bounds are read afresh on each call, so a stored clip larger than the bitmap is cut down to
    // its present size.
    return whole_ ? bounds : clip_.Intersect(bounds);
}

TColor TCanvas::GetPixel(int x, int y) const {
    const int tx = x + origin_.X, ty = y + origin_.Y;
    if (!ClipRect().Contains(tx, ty)) return clBlack;
    return PixelToColor(target_->ScanLine(ty)[tx]);
}

void TCanvas::SetPixel(int x, int y, TColor c) {
    if (raster::IsNoColor(c)) return;
    raster::PlotClipped(*target_, ClipRect(), x + origin_.X, y + origin_.Y,
                        ColorToPixel(ColorToRGB(c)));
}

void TCanvas::FillRect(const TRect& r) {
    if (!target_ || Brush.Style == TBrushStyle::Clear || raster::IsNoColor(Brush.Color)) return;
    raster::FillClipped(*target_, ClipRect(), r.Offset(origin_.X, origin_.Y),
                        ColorToPixel(ColorToRGB(Brush.Color)));
}

// Uses the brush colour, not the pen, and ignores Brush.Style, so a Clear brush still draws the
// frame.
void TCanvas::FrameRect(const TRect& r) {
    if (!target_ || r.IsEmpty() || raster::IsNoColor(Brush.Color)) return;
    const TRect t = r.Offset(origin_.X, origin_.Y);
    const TRect clip = ClipRect();
    const TPixel p = ColorToPixel(ColorToRGB(Brush.Color));
    raster::FillClipped(*target_, clip, {t.Left, t.Top, t.Right, t.Top + 1}, p);
    raster::FillClipped(*target_, clip, {t.Left, t.Bottom - 1, t.Right, t.Bottom}, p);
    raster::FillClipped(*target_, clip, {t.Left, t.Top, t.Left + 1, t.Bottom}, p);
    raster::FillClipped(*target_, clip, {t.Right - 1, t.Top, t.Right, t.Bottom}, p);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!target_) return;
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    // The right and bottom edges are exclusive, hence equal coordinates on either axis draw
    // nothing.
    TRect r{x1 + origin_.X, y1 + origin_.Y, x2 + origin_.X, y2 + origin_.Y};
    if (r.IsEmpty()) return;
    const TRect clip = ClipRect();
    // A wider pen grows the outline inwards, so the shape never leaves x1..x2-1.
    const int rings = raster::IsNoColor(Pen.Color) ? 0 : std::max(Pen.Width, 1);
    if (rings > 0) {
        const TPixel p = ColorToPixel(ColorToRGB(Pen.Color));
        for (int i = 0; i < rings && !r.IsEmpty(); ++i) {
            raster::FillClipped(*target_, clip, {r.Left, r.Top, r.Right, r.Top + 1}, p);
            raster::FillClipped(*target_, clip, {r.Left, r.Bottom - 1, r.Right, r.Bottom}, p);
            raster::FillClipped(*target_, clip, {r.Left, r.Top, r.Left + 1, r.Bottom}, p);
            raster::FillClipped(*target_, clip, {r.Right - 1, r.Top, r.Right, r.Bottom}, p);
            // After the loop r is the area left for the brush: a 10 by 10 shape with a pen of 3
            // leaves 4 by 4. A pen too thick for the shape empties r, which ends the loop and
            // skips the fill.
            r = {r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1};
        }
    }
    if (Brush.Style == TBrushStyle::Solid && !raster::IsNoColor(Brush.Color) && !r.IsEmpty())
        raster::FillClipped(*target_, clip, r, ColorToPixel(ColorToRGB(Brush.Color)));
}

} // namespace tk
