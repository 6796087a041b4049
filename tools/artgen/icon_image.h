// One image of a cursor or icon file: a picture plus the colour that stands for "see-through".
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace artgen {

struct IconImage {
    std::unique_ptr<tk::TBitmap> image;
    tk::TColor transparent = tk::clRed; // pixels of this colour go into the AND mask
    int bitsPerPixel = 4;               // 4 or 8
};

// The image as stored inside .cur and .ico files: a 40-byte header with the height doubled,
// the full palette, the colour rows and the AND mask (1 = see-through), all bottom-up.
// See-through pixels are written as black so the screen under them stays untouched.
std::vector<std::uint8_t> EncodeIconImage(const IconImage& icon);

} // namespace artgen
