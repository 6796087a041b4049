/*
 * Measures text and draws it in the canvas's font. TextOut fills the measured box with the brush,
 * then blends a rendered coverage image over it row by row, so the fill must come first for the
 * glyph edges to mix with the new background.
 */
#include "toolkit/graphics.h"

#include "toolkit/rasterops.h"
#include "toolkit/text.h"

namespace tk {

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!target_) return;
    const TTextSize size = MeasureText(Font, text);
    // The pen moves before the clip is tested, so text that is out of sight still advances it.
    penPos_ = {x + size.Width, y};
    const TRect box = Bounds(x + origin_.X, y + origin_.Y, size.Width, size.Height);
    const TRect clip = ClipRect();
    if (clip.Intersect(box).IsEmpty()) return;
    if (Brush.Style == TBrushStyle::Solid && !raster::IsNoColor(Brush.Color))
        raster::FillClipped(*target_, clip, box, ColorToPixel(ColorToRGB(Brush.Color)));
    if (raster::IsNoColor(Font.Color)) return;
    const TTextImage ink = RenderText(Font, text);
    // Cut to both the clip and the image, which keeps the indexes into ink.Alpha and the target
    // row in range.
    const TRect r = clip.Intersect(Bounds(box.Left, box.Top, ink.Width, ink.Height));
    const TColor c = ColorToRGB(Font.Color);
    const unsigned fr = unsigned(GetRValue(c)), fg = unsigned(GetGValue(c)),
                   fb = unsigned(GetBValue(c));
    for (int ty = r.Top; ty < r.Bottom; ++ty) {
        const std::uint8_t* a =
            ink.Alpha.data() + std::size_t(ty - box.Top) * std::size_t(ink.Width);
        TPixel* d = target_->ScanLine(ty);
        for (int tx = r.Left; tx < r.Right; ++tx) {
            const unsigned alpha = a[tx - box.Left];
            if (alpha == 0) continue;
            const TPixel p = d[tx];
            // The two weights add up to 255: font red 255 at alpha 128 over red 0 gives (32640 + 0
            // + 127) / 255 = 128.
            const unsigned inv = 255 - alpha;
            // Rounded blend: full ink gives exactly the font colour.
            const unsigned rr = (fr * alpha + ((p >> 16) & 0xFF) * inv + 127) / 255;
            const unsigned gg = (fg * alpha + ((p >> 8) & 0xFF) * inv + 127) / 255;
            const unsigned bb = (fb * alpha + (p & 0xFF) * inv + 127) / 255;
            // The top byte of a blended pixel becomes 0; pixels without ink keep theirs.
            d[tx] = (rr << 16) | (gg << 8) | bb;
        }
    }
}

int TCanvas::TextWidth(const std::string& text) {
    return MeasureText(Font, text).Width;
}

int TCanvas::TextHeight(const std::string& text) {
    return MeasureText(Font, text).Height;
}

} // namespace tk
