// .ico files: several sizes of one icon.
#pragma once

#include "tools/artgen/icon_image.h"

namespace artgen {

std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images);

} // namespace artgen
