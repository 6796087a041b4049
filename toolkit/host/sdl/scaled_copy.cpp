/*
 * Writes logical pixels to a display surface in its channel layout and remembers what a window was
 * last given. Take compares a buffer's rectangle with the stored picture and updates it; what it
 * returns, still in logical pixels, is what PresentCopy then needs to draw. PresentCopy reads the
 * device layer, or falls back to ScaleCopy. Show draws from the stored picture alone, for when no
 * buffer is at hand.
 */
#include "toolkit/host/sdl/scaled_copy.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tk::sdl {

namespace {
// Rectangles that do not overlap come out with Right below Left or Bottom below Top, so callers
// test IsEmpty before using the size.
TRect Clip(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

// With shifts 0, 8 and 16 and no alpha, 0x123456 becomes 0x563412; the source's top byte is
// dropped.
std::uint32_t Convert(TPixel p, const PixelLayout& l) {
    return (((p >> 16) & 0xFFu) << l.rShift) | (((p >> 8) & 0xFFu) << l.gShift) |
           ((p & 0xFFu) << l.bShift) | l.alpha;
}
} // namespace

TRect ScaleCopy(const TPixel* src, int srcW, int srcH, TRect r, const Surface32& dst, int k) {
    if (k < 1 || !src || !dst.pixels) return {};
    r = Clip(r, TRect{0, 0, srcW, srcH});
    // Only logical pixels that land at least partly on the surface.
    r = Clip(r, TRect{0, 0, (dst.width + k - 1) / k, (dst.height + k - 1) / k});
    if (r.IsEmpty()) return {};
    // Left and Top are not negative by now, so only the right and bottom can be cut: a surface 101
    // pixels wide at k = 2 takes 51 logical columns, the last one half.
    const TRect out = Clip(TRect{r.Left * k, r.Top * k, r.Right * k, r.Bottom * k},
                           TRect{0, 0, dst.width, dst.height});
    const int outW = out.Width();
    // Holds one enlarged row at its uncut width; each logical row is converted once, then copied
    // to up to k display rows, outW pixels of it.
    std::vector<std::uint32_t> row(std::size_t(r.Width()) * std::size_t(k));
    for (int y = r.Top; y < r.Bottom; ++y) {
        const TPixel* s = src + std::size_t(y) * std::size_t(srcW) + std::size_t(r.Left);
        std::uint32_t* d = row.data();
        for (int x = 0; x < r.Width(); ++x) {
            const std::uint32_t v = Convert(s[x], dst.layout);
            for (int i = 0; i < k; ++i)
                *d++ = v;
        }
        const int y0 = std::max(y * k, out.Top), y1 = std::min((y + 1) * k, out.Bottom);
        for (int dy = y0; dy < y1; ++dy)
            std::memcpy(dst.pixels + std::size_t(dy) * std::size_t(dst.pitch) +
                            std::size_t(out.Left) * 4,
                        row.data(), std::size_t(outW) * 4);
    }
    return out;
}

TRect PresentCopy(const TBitmap& buffer, TRect r, const Surface32& dst, int k) {
    const TDeviceLayer* layer = buffer.DeviceScale() == k ? buffer.Device() : nullptr;
    if (!layer) return ScaleCopy(buffer.Pixels(), buffer.Width(), buffer.Height(), r, dst, k);
    if (!dst.pixels) return {};
    r = Clip(r, TRect{0, 0, buffer.Width(), buffer.Height()});
    // The layer is read at display coordinates, one pixel for one, so its own size bounds the copy
    // as well as the surface's.
    const TRect out = Clip(
        TRect{r.Left * k, r.Top * k, r.Right * k, r.Bottom * k},
        TRect{0, 0, std::min(dst.width, layer->Width()), std::min(dst.height, layer->Height())});
    if (out.IsEmpty()) return {};
    for (int y = out.Top; y < out.Bottom; ++y) {
        const TPixel* s = layer->ScanLine(y) + out.Left;
        auto* d =
            reinterpret_cast<std::uint32_t*>(dst.pixels + std::size_t(y) * std::size_t(dst.pitch)) +
            out.Left;
        for (int x = 0; x < out.Width(); ++x)
            d[x] = Convert(s[x], dst.layout);
    }
    return out;
}

void WindowPicture::Resize(int width, int height) {
    logical_.SetSize(0, 0);
    logical_.SetSize(width, height);
    std::fill(logical_.Pixels(),
              logical_.Pixels() + std::size_t(logical_.Width()) * std::size_t(logical_.Height()),
              TPixel(0));
    // PresentRects asks for a new present after filling a fresh surface at k > 1 only if something
    // was given.
    given_ = false;
}

TRect WindowPicture::Take(const TBitmap& buffer, TRect r, int k) {
    r = Clip(r,
             TRect{0, 0, std::min(Width(), buffer.Width()), std::min(Height(), buffer.Height())});
    if (r.IsEmpty()) return {};
    // Set even if no pixel differs: an all-black buffer matches the picture Resize left, yet
    // counts as given.
    given_ = true;
    // A control redrawn with the pixels it had (the time bar on most ticks) is not sent again.
    // Only at scale 1: above it the same logical pixels may come with new device text (a
    // window repainted at a new scale), so those are always sent.
    bool differs = false;
    const std::size_t bytes = std::size_t(r.Width()) * sizeof(TPixel);
    for (int y = r.Top; y < r.Bottom; ++y) {
        TPixel* row = logical_.ScanLine(y) + r.Left;
        if (std::memcmp(row, buffer.ScanLine(y) + r.Left, bytes) != 0) {
            // The picture is updated at every scale, since Show may need it later; one differing
            // row makes the whole of r count as changed.
            std::memcpy(row, buffer.ScanLine(y) + r.Left, bytes);
            differs = true;
        }
    }
    return differs || k > 1 ? r : TRect{};
}

TRect WindowPicture::Show(TRect r, const Surface32& dst, int k) const {
    // ScaleCopy writes nothing for k below 1, so such a scale is raised to 1.
    return ScaleCopy(logical_.Pixels(), Width(), Height(), r, dst, std::max(k, 1));
}

} // namespace tk::sdl
