#include "toolkit/draw/graphics.h"

#include "toolkit/draw/device_layer.h"
#include "toolkit/draw/raster_ops.h"
#include "toolkit/draw/text.h"

#include <algorithm>

namespace tk {

namespace {

// Coverage blended over row-major pixels in colour fr, fg, fb. The image's (0, 0) lies at
// (ox, oy) of the surface; only r (surface pixels) is written.
void BlendInk(TPixel* pixels, int pitch, const TTextImage& ink, int ox, int oy, const TRect& r,
              unsigned fr, unsigned fg, unsigned fb) {
    for (int ty = r.Top; ty < r.Bottom; ++ty) {
        const std::uint8_t* a = ink.Alpha.data() + std::size_t(ty - oy) * std::size_t(ink.Width);
        TPixel* d = pixels + std::size_t(ty) * std::size_t(pitch);
        for (int tx = r.Left; tx < r.Right; ++tx) {
            const unsigned alpha = a[tx - ox];
            if (alpha == 0) continue;
            const TPixel p = d[tx];
            const unsigned inv = 255 - alpha;
            // Rounded blend: full ink gives exactly the font colour.
            const unsigned rr = (fr * alpha + ((p >> 16) & 0xFF) * inv + 127) / 255;
            const unsigned gg = (fg * alpha + ((p >> 8) & 0xFF) * inv + 127) / 255;
            const unsigned bb = (fb * alpha + (p & 0xFF) * inv + 127) / 255;
            d[tx] = (rr << 16) | (gg << 8) | bb;
        }
    }
}

} // namespace

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!target_) return;
    const TTextSize size = MeasureText(Font, text);
    penPos_ = {x + size.Width, y};
    const TRect box = Bounds(x + origin_.X, y + origin_.Y, size.Width, size.Height);
    const TRect clip = ClipRect();
    if (clip.Intersect(box).IsEmpty()) return;
    if (Brush.Style == TBrushStyle::Solid && !raster::IsNoColor(Brush.Color))
        raster::FillClipped(*target_, clip, box, ColorToPixel(ColorToRGB(Brush.Color)));
    if (raster::IsNoColor(Font.Color)) return;
    const TTextImage ink = RenderText(Font, text);
    const TRect r = clip.Intersect(Bounds(box.Left, box.Top, ink.Width, ink.Height));
    const TColor c = ColorToRGB(Font.Color);
    const unsigned fr = unsigned(GetRValue(c)), fg = unsigned(GetGValue(c)),
                   fb = unsigned(GetBValue(c));
    if (TDeviceLayer* layer = target_->DeviceLayer(); layer && !r.IsEmpty()) {
        // Before the logical glyphs land: the layer takes the background as it is now.
        layer->Sync(*target_);
        const int k = layer->Scale();
        const TTextImage fine = RenderText(Font, text, k);
        // The fine image is the logical box k times over: the same layout, finer ink.
        const TRect dr = TRect{r.Left * k, r.Top * k, r.Right * k, r.Bottom * k}.Intersect(
            Bounds(box.Left * k, box.Top * k, fine.Width, fine.Height));
        const int ox = box.Left * k, oy = box.Top * k;
        if (!dr.IsEmpty())
            BlendInk(layer->ScanLine(0), layer->Width(), fine, ox, oy, dr, fr, fg, fb);
    }
    if (!r.IsEmpty())
        BlendInk(target_->Pixels(), target_->Width(), ink, box.Left, box.Top, r, fr, fg, fb);
}

int TCanvas::TextWidth(const std::string& text) {
    return MeasureText(Font, text).Width;
}

int TCanvas::TextHeight(const std::string& text) {
    return MeasureText(Font, text).Height;
}

} // namespace tk
