// .cur and .ico files: an icon directory (type 2 for cursors, 1 for icons) of images, each a
// DIB of twice the image's height holding the colour rows and then a 1-bit AND mask.
#pragma once

#include "toolkit/draw/cursor_image.h"

#include <cstdint>
#include <span>
#include <string>

namespace tk {

// The first image of a .cur file, with the hot spot from its directory entry.
TCursorImage DecodeCursor(std::span<const std::uint8_t> data, const std::string& name);

// The image of a .ico file that suits size best (see LoadIconResource).
TCursorImage DecodeIcon(std::span<const std::uint8_t> data, const std::string& name, int size);

} // namespace tk
