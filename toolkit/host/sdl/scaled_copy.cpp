#include "scaled_copy.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace tk::sdl {

namespace {
TRect Clip(const TRect& a, const TRect& b) {
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

std::uint32_t Convert(TPixel p, const PixelLayout& l) {
    return (((p >> 16) & 0xFFu) << l.rShift) | (((p >> 8) & 0xFFu) << l.gShift) |
           ((p & 0xFFu) << l.bShift) | l.alpha;
}
} // namespace

TRect ScaleCopy(const TPixel* src, int srcW, int srcH, TRect r, const Surface32& dst, int k) {
    if (k < 1 || !src || !dst.pixels)
        return {};
    r = Clip(r, TRect{0, 0, srcW, srcH});
    // Only logical pixels that land at least partly on the surface.
    r = Clip(r, TRect{0, 0, (dst.width + k - 1) / k, (dst.height + k - 1) / k});
    if (r.IsEmpty())
        return {};
    const TRect out =
        Clip(TRect{r.Left * k, r.Top * k, r.Right * k, r.Bottom * k}, TRect{0, 0, dst.width, dst.height});
    const int outW = out.Width();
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
            std::memcpy(dst.pixels + std::size_t(dy) * std::size_t(dst.pitch) + std::size_t(out.Left) * 4,
                        row.data(), std::size_t(outW) * 4);
    }
    return out;
}

} // namespace tk::sdl
