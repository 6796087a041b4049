// The directory that opens .cur and .ico files; the two differ only in type and two fields.
#pragma once

#include "tools/artgen/icon_image.h"

namespace artgen {

struct IconDirEntry {
    const IconImage* image;
    unsigned field1, field2; // icon: planes and bit count; cursor: hot spot x and y
};

std::vector<std::uint8_t> EncodeIconDir(unsigned type, const std::vector<IconDirEntry>& entries);

} // namespace artgen
