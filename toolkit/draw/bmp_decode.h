// BMP files: a 14-byte file header, then a device-independent bitmap (see dib_decode.h).
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <span>
#include <string>

namespace tk {

// Decodes a BMP file into picture (size and pixels; its transparency settings are kept).
// Throws EResourceError naming name when the data is damaged or of an unsupported kind; the
// picture is then left as it was.
void DecodeBmp(std::span<const std::uint8_t> data, const std::string& name, TBitmap& picture);

} // namespace tk
