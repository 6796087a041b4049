/*
 * Wraps one image and its hot spot for EncodeIconDir, type 2 meaning cursor.
 */
#include "tools/artgen/cur_write.h"

#include "tools/artgen/icon_dir.h"

namespace artgen {

std::vector<std::uint8_t> EncodeCur(const IconImage& image, int hotX, int hotY) {
    return EncodeIconDir(2, {{&image, unsigned(hotX), unsigned(hotY)}});
}

} // namespace artgen
