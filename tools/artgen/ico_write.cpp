/*
 * Passes every image on to EncodeIconDir as type 1, with one plane and its bit depth as the two
 * fields.
 */
#include "tools/artgen/ico_write.h"

#include "tools/artgen/icon_dir.h"

namespace artgen {

std::vector<std::uint8_t> EncodeIco(const std::vector<IconImage>& images) {
    std::vector<IconDirEntry> entries;
    for (const IconImage& i : images)
        entries.push_back({&i, 1, unsigned(i.bitsPerPixel)});
    return EncodeIconDir(1, entries);
}

} // namespace artgen
