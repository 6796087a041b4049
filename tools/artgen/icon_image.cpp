/*
 * Turns one picture into the body of an icon or cursor entry. A single pass splits the source into
 * a colour copy and a one-bit mask, and the copy then yields the palette and the packed rows. The
 * source bitmap itself is not changed.
 */
#include "tools/artgen/icon_image.h"

#include "tools/artgen/bmp_write.h"
#include "tools/artgen/bytes.h"

#include <algorithm>
#include <stdexcept>

namespace artgen {

std::vector<std::uint8_t> EncodeIconImage(const IconImage& icon) {
    const tk::TBitmap& src = *icon.image;
    const int w = src.Width(), h = src.Height(), bpp = icon.bitsPerPixel;
    if (bpp != 4 && bpp != 8) throw std::runtime_error("icon images are 4 or 8 bits here");
    const tk::TPixel key = tk::ColorToPixel(icon.transparent);

    tk::TBitmap colours(w, h);
    // Mask rows are padded to whole 4-byte units: a width of 16 takes 4 bytes, a width of 40 takes
    // 8.
    std::vector<std::uint8_t> mask((std::size_t(w) + 31) / 32 * 4 * std::size_t(h), 0);
    const std::size_t maskStride = (std::size_t(w) + 31) / 32 * 4;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            tk::TPixel p = src.ScanLine(y)[x] & 0xFFFFFF;
            if (p == key) {
                p = 0;
                // The row is flipped to store the mask bottom-up, and the leftmost pixel is the
                // highest bit: x = 10 sets 0x20 in byte 1.
                mask[maskStride * std::size_t(h - 1 - y) + std::size_t(x / 8)] |=
                    std::uint8_t(0x80 >> (x % 8));
            }
            colours.ScanLine(y)[x] = p;
        }
    const std::size_t entries = std::size_t(1) << bpp;
    // Taken from the copy, so the key colour has already been replaced by black.
    std::vector<tk::TColor> palette = PaletteOf(colours, entries);
    std::vector<std::uint8_t> bits = PackIndexedRows(colours, bpp, palette);
    // Padded to the full count the header declares, since a reader looks for the rows after that
    // many entries.
    palette.resize(entries, tk::clBlack);

    std::vector<std::uint8_t> out;
    Put32(out, 40);
    Put32(out, std::uint32_t(w));
    Put32(out, std::uint32_t(2 * h));
    Put16(out, 1);
    Put16(out, unsigned(bpp));
    Put32(out, 0);
    Put32(out, std::uint32_t(bits.size() + mask.size()));
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, std::uint32_t(entries));
    Put32(out, 0);
    for (tk::TColor c : palette) {
        out.push_back(std::uint8_t(tk::GetBValue(c)));
        out.push_back(std::uint8_t(tk::GetGValue(c)));
        out.push_back(std::uint8_t(tk::GetRValue(c)));
        out.push_back(0);
    }
    out.insert(out.end(), bits.begin(), bits.end());
    out.insert(out.end(), mask.begin(), mask.end());
    return out;
}

} // namespace artgen
