// .cur files: one image with its hot spot in the directory entry.
#pragma once

#include "tools/artgen/icon_image.h"

namespace artgen {

std::vector<std::uint8_t> EncodeCur(const IconImage& image, int hotX, int hotY);

} // namespace artgen
