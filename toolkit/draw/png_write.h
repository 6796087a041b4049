// PNG files of pictures, for screenshots in tests and tools and for the desktop's icons:
// 8-bit RGB or RGBA, row filters chosen per row, compressed with zlib.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

// An opaque picture as 8-bit RGB. PNG has no empty pictures: an empty one is one black pixel.
std::vector<std::uint8_t> EncodePng(int width, int height, const TPixel* pixels);
std::vector<std::uint8_t> EncodePng(const TBitmap& picture);
// Straight (not premultiplied) RGBA bytes, top row first, as 8-bit RGBA. Throws
// std::invalid_argument for an empty picture or one whose bytes do not match its size.
std::vector<std::uint8_t> EncodePngRgba(int width, int height,
                                        const std::vector<std::uint8_t>& rgba);
// Writes the file; false if it could not be written completely.
bool SavePng(const TBitmap& picture, const std::string& path);
bool SavePng(int width, int height, const TPixel* pixels, const std::string& path);

} // namespace tk
