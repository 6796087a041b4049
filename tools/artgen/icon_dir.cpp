/*
 * Builds a whole icon or cursor file in memory: a 6-byte header, one 16-byte entry per image, then
 * the encoded images in the same order, which are encoded first because each entry states its
 * image's size and offset.
 */
#include "tools/artgen/icon_dir.h"

#include "tools/artgen/bytes.h"

#include <stdexcept>

namespace artgen {

std::vector<std::uint8_t> EncodeIconDir(unsigned type, const std::vector<IconDirEntry>& entries) {
    std::vector<std::vector<std::uint8_t>> bodies;
    for (const IconDirEntry& e : entries)
        bodies.push_back(EncodeIconImage(*e.image));
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, type);
    Put16(out, unsigned(entries.size()));
    // Image data starts right after the directory: with two entries the first offset is 6 + 32 =
    // 38, and each later one adds the sizes before it.
    std::uint32_t offset = 6 + 16 * std::uint32_t(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const tk::TBitmap& img = *entries[i].image->image;
        if (img.Width() > 256 || img.Height() > 256) throw std::runtime_error("icon too large");
        const int bpp = entries[i].image->bitsPerPixel;
        out.push_back(std::uint8_t(img.Width() & 0xFF)); // 256 is written as 0
        out.push_back(std::uint8_t(img.Height() & 0xFF));
        // At 4 bits this writes 1 << 4 = 16.
        out.push_back(std::uint8_t(bpp >= 8 ? 0 : 1 << bpp)); // colour count, 0 for 256
        out.push_back(0);
        Put16(out, entries[i].field1);
        Put16(out, entries[i].field2);
        Put32(out, std::uint32_t(bodies[i].size()));
        Put32(out, offset);
        offset += std::uint32_t(bodies[i].size());
    }
    for (const auto& b : bodies)
        out.insert(out.end(), b.begin(), b.end());
    return out;
}

} // namespace artgen
