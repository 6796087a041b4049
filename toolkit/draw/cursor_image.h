// A colour mouse cursor or icon picture, as decoded from a .cur or .ico resource.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tk {

// A colour mouse cursor: picture, its mask (white = transparent) and hot spot.
struct TCursorImage {
    int Width = 0, Height = 0;
    std::vector<TPixel> Pixels;            // XRGB
    std::vector<std::uint8_t> Transparent; // 1 where the cursor shows nothing
    int HotX = 0, HotY = 0;
};
// Decodes a .cur file (the first image). Throws EResourceError naming it.
TCursorImage LoadCursorResource(const std::string& name);

// Decodes the image of the named .ico resource that suits size best: the one of exactly that
// width, else the smallest larger one, else the largest. The hot spot is (0, 0).
TCursorImage LoadIconResource(const std::string& name, int size);

// The same image as a picture to draw: its masked pixels hold a key colour that none of its
// other pixels uses, with the fixed key rule and the transparent flag on.
std::unique_ptr<TBitmap> LoadIconPicture(const std::string& name, int size);

} // namespace tk
