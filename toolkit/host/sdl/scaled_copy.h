// Nearest-neighbour enlargement of part of an XRGB buffer into a 32-bit display surface. Our own
// loop, not an SDL blit: a blit through a surface with alpha would blend, and costs far more.
#pragma once

#include "toolkit/draw/device_layer.h"
#include "toolkit/draw/graphics.h"

#include <cstddef>
#include <cstdint>

namespace tk::sdl {

// Where the 8-bit channels go in a 32-bit display pixel; alpha is ORed in (opaque).
struct PixelLayout {
    int rShift = 16, gShift = 8, bShift = 0;
    std::uint32_t alpha = 0;
};

struct Surface32 {
    std::uint8_t* pixels = nullptr;
    int pitch = 0; // bytes per row
    int width = 0, height = 0;
    PixelLayout layout;
};

// Copies src's rectangle r (logical, clipped here to the source) to dst at k times its size.
// Returns the display rectangle written, clipped to dst (empty when nothing was).
TRect ScaleCopy(const TPixel* src, int srcW, int srcH, TRect r, const Surface32& dst, int k);

// The present: buffer's logical rectangle r to dst at scale k, in one copy. From the buffer's
// device layer when that is at k (text as sharp as the display allows), otherwise enlarged from
// its logical pixels (a buffer not yet painted at a new scale). Clipped like ScaleCopy.
TRect PresentCopy(const TBitmap& buffer, TRect r, const Surface32& dst, int k);

// What a window was last given, at its logical size: for leaving out of a present what did not
// change (at scale 1), and to show something at once on a surface SDL made anew (the display's
// own picture is the window's surface, which the device layer is copied into).
class WindowPicture {
  public:
    void Resize(int width, int height); // all black
    int Width() const { return logical_.Width(); }
    int Height() const { return logical_.Height(); }
    // Takes rectangle r of buffer (the window's size), presented at scale k; returns r
    // clipped to the picture, or nothing when at scale 1 its pixels are the ones it had.
    TRect Take(const TBitmap& buffer, TRect r, int k);
    // Writes the logical rectangle r to dst at scale k, like ScaleCopy: at k > 1 its text is
    // blocky until the buffer is presented again.
    TRect Show(TRect r, const Surface32& dst, int k) const;
    // Whether anything was taken since the last Resize (before, the picture is black).
    bool Given() const { return given_; }

  private:
    TBitmap logical_;
    bool given_ = false;
};

} // namespace tk::sdl
