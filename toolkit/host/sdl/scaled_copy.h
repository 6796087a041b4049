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

// What a window shows, kept so that it can be shown again (a lost surface, a new scale)
// without asking the toolkit: the logical picture and, above scale 1, the picture at the
// display's scale, taken from the buffer's device layer where it has one (sharp text).
class WindowPicture {
  public:
    void Resize(int width, int height); // logical; all black
    int Width() const { return logical_.Width(); }
    int Height() const { return logical_.Height(); }
    // Takes rectangle r of buffer (the window's size), presented at scale k; returns r
    // clipped to the picture.
    TRect Take(const TBitmap& buffer, TRect r, int k);
    // Writes the logical rectangle r to dst at scale k, like ScaleCopy.
    TRect Show(TRect r, const Surface32& dst, int k);

  private:
    void Rescale(int k); // a new scale: enlarged from the logical picture until text comes
    TBitmap logical_;
    TBitmap device_;
    int k_ = 1;
};

} // namespace tk::sdl
