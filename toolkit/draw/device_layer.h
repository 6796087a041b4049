// A window buffer's picture at the display's whole scale k. Every drawing through a canvas
// is repeated here: pixels, pictures and raster operations as k by k blocks of the logical
// result, text rasterised from the font at k times its size (canvas_text.cpp). So the art
// stays pixel-exact and the text is as sharp as the display allows, while the logical buffer,
// its measurements and its tests stay as they are.
//
// Non-text drawing only marks the logical pixels it wrote; they are enlarged lazily, before
// the next text is drawn and before the layer is read. Text drawn and later overdrawn by
// something else becomes blocky where it was overdrawn, which is what the logical picture
// shows there too. Writes through TBitmap::ScanLine bypass the layer: whoever writes pixels
// directly into a scaled buffer marks them with Touch.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <vector>

namespace tk {

class TDeviceLayer {
  public:
    TDeviceLayer(int scale, int logicalWidth, int logicalHeight);

    int Scale() const { return k_; }
    int Width() const { return lw_ * k_; } // display pixels
    int Height() const { return lh_ * k_; }
    const TPixel* ScanLine(int y) const {
        return pixels_.data() + std::size_t(y) * std::size_t(Width());
    }
    TPixel* ScanLine(int y) { return pixels_.data() + std::size_t(y) * std::size_t(Width()); }

    // Logical pixels that non-text drawing wrote; clipped to the buffer.
    void Touch(const TRect& r);
    void TouchSpan(int y, int x0, int x1);
    void TouchPixel(int x, int y) {
        if (x >= 0 && y >= 0 && x < lw_ && y < lh_) TouchSpan(y, x, x + 1);
    }
    // A new logical size: everything is enlarged again.
    void Resize(int logicalWidth, int logicalHeight);
    // Enlarges the touched pixels of logical (the buffer the layer belongs to).
    void Sync(const TBitmap& logical);
    bool InSync() const { return stale_box_.IsEmpty(); }

  private:
    int k_, lw_ = 0, lh_ = 0;
    std::vector<TPixel> pixels_;
    std::vector<std::uint8_t> stale_; // one per logical pixel
    TRect stale_box_{};
};

// For hosts: copies the logical rectangle r of buffer to dst (display pixels, pitch in
// pixels, at least the buffer's size times k) at scale k, from the buffer's device layer when
// it is at k, otherwise enlarged by nearest neighbour. r is clipped to the buffer.
void CopyToDevice(const TBitmap& buffer, TRect r, int k, TPixel* dst, std::size_t pitch);

} // namespace tk
