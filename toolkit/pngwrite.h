// PNG files of pictures, for screenshots in tests and tools: 8-bit RGB, stored (uncompressed)
// deflate blocks, so no zlib is needed.
#pragma once

#include "toolkit/graphics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

std::vector<std::uint8_t> EncodePng(int width, int height, const TPixel* pixels);
std::vector<std::uint8_t> EncodePng(const TBitmap& picture);
// Writes the file; false if it could not be written completely.
bool SavePng(const TBitmap& picture, const std::string& path);
bool SavePng(int width, int height, const TPixel* pixels, const std::string& path);

} // namespace tk
