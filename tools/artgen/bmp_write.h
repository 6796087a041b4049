// BMP files as the game reads them: 40-byte header, bottom-up, uncompressed.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <vector>

namespace artgen {

// The picture's distinct colours in ascending RGB order; throws std::runtime_error if there
// are more than `limit`.
std::vector<tk::TColor> PaletteOf(const tk::TBitmap& picture, std::size_t limit);

// The pixel rows of a palette image, bottom-up, each padded to 4 bytes: the layout shared by
// BMP files and the images inside .cur and .ico files. Throws std::runtime_error for a pixel
// whose colour is not in the palette.
std::vector<std::uint8_t> PackIndexedRows(const tk::TBitmap& picture, int bitsPerPixel,
                                          const std::vector<tk::TColor>& palette);

// A whole BMP file. bitsPerPixel is 1, 4, 8 or 24; for 1/4/8 the palette (empty: the
// picture's own colours) is written out to its full 2, 16 or 256 entries.
// Throws std::runtime_error when the picture does not fit the depth or the palette.
std::vector<std::uint8_t> EncodeBmp(const tk::TBitmap& picture, int bitsPerPixel,
                                    std::vector<tk::TColor> palette = {});

} // namespace artgen
