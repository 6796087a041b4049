/*
 * Keeps a copy of a logical bitmap at k_ times its size, where finer detail such as text can live,
 * and refreshes just the parts that went stale. Touching sets a mark per logical pixel in stale_
 * and widens stale_box_ around it. Sync expands marked pixels into k_ by k_ blocks and clears
 * their marks. CopyToDevice writes a rectangle out, from the layer if the scales agree, else by
 * repeating logical pixels.
 */
#include "toolkit/draw/device_layer.h"

#include <algorithm>
#include <cstring>

namespace tk {

TDeviceLayer::TDeviceLayer(int scale, int logicalWidth, int logicalHeight)
    : k_(std::max(scale, 1)) {
    Resize(logicalWidth, logicalHeight);
}

void TDeviceLayer::Resize(int logicalWidth, int logicalHeight) {
    lw_ = std::max(logicalWidth, 0);
    lh_ = std::max(logicalHeight, 0);
    pixels_.assign(std::size_t(Width()) * std::size_t(Height()), 0);
    stale_.assign(std::size_t(lw_) * std::size_t(lh_), 0);
    // Cleared before Touch, which only ever widens the box; an old, larger one would otherwise
    // survive. Marking everything makes the next Sync fill the zeroed pixels.
    stale_box_ = {};
    Touch({0, 0, lw_, lh_});
}

void TDeviceLayer::TouchSpan(int y, int x0, int x1) {
    if (y < 0 || y >= lh_) return;
    // Without this clamping the memset could run into a neighbouring row's marks or past the
    // vector.
    x0 = std::max(x0, 0);
    x1 = std::min(x1, lw_);
    if (x1 <= x0) return;
    std::memset(stale_.data() + std::size_t(y) * std::size_t(lw_) + std::size_t(x0), 1,
                std::size_t(x1 - x0));
    // The box may also enclose unmarked pixels; it limits the search in Sync, while the marks
    // decide.
    stale_box_ = stale_box_.Union({x0, y, x1, y + 1});
}

void TDeviceLayer::Touch(const TRect& r) {
    const TRect c = r.Intersect({0, 0, lw_, lh_});
    for (int y = c.Top; y < c.Bottom; ++y)
        TouchSpan(y, c.Left, c.Right);
}

void TDeviceLayer::Sync(const TBitmap& logical) {
    if (stale_box_.IsEmpty()) return;
    const TRect box = stale_box_.Intersect(
        {0, 0, std::min(lw_, logical.Width()), std::min(lh_, logical.Height())});
    const std::size_t dw = std::size_t(Width());
    for (int y = box.Top; y < box.Bottom; ++y) {
        std::uint8_t* mark = stale_.data() + std::size_t(y) * std::size_t(lw_);
        const TPixel* src = logical.ScanLine(y);
        TPixel* first = pixels_.data() + std::size_t(y) * std::size_t(k_) * dw;
        int x = box.Left;
        while (x < box.Right) {
            // Unmarked pixels are passed over, which preserves any finer ink already drawn on
            // them.
            if (!mark[x]) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < box.Right && mark[x])
                ++x;
            std::memset(mark + x0, 0, std::size_t(x - x0));
            // With k_ 2, a run of logical pixels 3 and 4 fills device columns 6 to 9 of the first
            // row; the other row is then copied from it.
            TPixel* d = first + std::size_t(x0) * std::size_t(k_);
            for (int i = x0; i < x; ++i)
                for (int j = 0; j < k_; ++j)
                    *d++ = src[i];
            const std::size_t bytes = std::size_t(x - x0) * std::size_t(k_) * sizeof(TPixel);
            for (int r = 1; r < k_; ++r)
                std::memcpy(first + std::size_t(r) * dw + std::size_t(x0) * std::size_t(k_),
                            first + std::size_t(x0) * std::size_t(k_), bytes);
        }
    }
    stale_box_ = {};
}

// pitch counts pixels, not bytes, and dst is the device's top left corner: r lands at its own
// scaled position, not at the start of dst.
void CopyToDevice(const TBitmap& buffer, TRect r, int k, TPixel* dst, std::size_t pitch) {
    r = r.Intersect({0, 0, buffer.Width(), buffer.Height()});
    if (r.IsEmpty() || k < 1) return;
    const TDeviceLayer* layer = buffer.DeviceScale() == k ? buffer.Device() : nullptr;
    const std::size_t n = std::size_t(r.Width()) * std::size_t(k);
    for (int y = r.Top * k; y < r.Bottom * k; ++y) {
        TPixel* d = dst + std::size_t(y) * pitch + std::size_t(r.Left) * std::size_t(k);
        if (layer) {
            std::memcpy(d, layer->ScanLine(y) + std::size_t(r.Left) * std::size_t(k),
                        n * sizeof(TPixel));
        } else if (y % k == 0) {
            const TPixel* s = buffer.ScanLine(y / k);
            for (int x = r.Left; x < r.Right; ++x)
                for (int j = 0; j < k; ++j)
                    *d++ = s[x];
        } else {
            // The row above is already written, as the loop starts at a multiple of k and so
            // expands a logical row first.
            std::memcpy(d, d - pitch, n * sizeof(TPixel));
        }
    }
}

} // namespace tk
