// The device-independent bitmap inside BMP, .cur and .ico files: a 40-byte (or longer)
// info header, a palette for 1, 4 and 8 bits per pixel, and rows padded to 4 bytes,
// bottom-up unless the height is negative. Uncompressed only.
#pragma once

#include "toolkit/draw/byte_reader.h"
#include "toolkit/draw/graphics.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tk {

// Pictures larger than this are taken for damage, not art.
constexpr int kMaxImageSide = 16384;
constexpr std::int64_t kMaxImagePixels = std::int64_t(1) << 25;

struct TDibImage {
    int Width = 0, Height = 0;
    std::vector<TPixel> Pixels;      // XRGB, top row first
    std::vector<std::uint8_t> Alpha; // 32 bits per pixel only: the fourth byte of each pixel
    std::vector<std::uint8_t> Mask;  // icons only: 1 where the AND mask is set
    int BitsPerPixel = 0;
};

// Decodes the DIB whose info header starts at headerAt. pixelsAt is where the rows start;
// kPixelsFollowPalette places them right after the palette, as icons store them. An icon
// DIB stores twice its height and an AND mask after the colour rows.
constexpr std::size_t kPixelsFollowPalette = ~std::size_t(0);
TDibImage DecodeDib(const ByteReader& in, std::size_t headerAt, std::size_t pixelsAt, bool icon);

} // namespace tk
