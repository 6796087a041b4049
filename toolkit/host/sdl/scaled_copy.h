// Nearest-neighbour enlargement of part of an XRGB buffer into a 32-bit display surface. Our own
// loop, not an SDL blit: a blit through a surface with alpha would blend, and costs far more.
#pragma once

#include "../../graphics.h"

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

} // namespace tk::sdl
