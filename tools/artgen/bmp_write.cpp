/*
 * Turns a bitmap into the bytes of an uncompressed BMP, held in memory. EncodeBmp checks depth and
 * size first, then builds the pixel rows, because the headers need their byte count. For 24 bits
 * it copies colour bytes itself; for smaller depths it takes the caller's palette, or one from
 * PaletteOf, and lets PackIndexedRows turn colours into indices. Whatever does not fit throws, so
 * no partial file is returned.
 */
#include "tools/artgen/bmp_write.h"

#include "tools/artgen/bytes.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace artgen {

std::vector<tk::TColor> PaletteOf(const tk::TBitmap& picture, std::size_t limit) {
    // The set removes duplicates and sorts, so the same colours give the same palette wherever
    // they lie in the picture. The mask drops the top byte, so pixels differing only there count
    // as one colour.
    std::set<tk::TPixel> colours;
    const std::size_t n = std::size_t(picture.Width()) * std::size_t(picture.Height());
    for (std::size_t i = 0; i < n; ++i)
        colours.insert(picture.Pixels()[i] & 0xFFFFFF);
    if (colours.size() > limit)
        throw std::runtime_error("picture has " + std::to_string(colours.size()) +
                                 " colours, the palette holds " + std::to_string(limit));
    std::vector<tk::TColor> palette;
    for (tk::TPixel p : colours)
        palette.push_back(tk::PixelToColor(p));
    return palette;
}

std::vector<std::uint8_t> PackIndexedRows(const tk::TBitmap& picture, int bitsPerPixel,
                                          const std::vector<tk::TColor>& palette) {
    std::map<tk::TPixel, unsigned> index;
    for (std::size_t i = 0; i < palette.size(); ++i)
        index.emplace(tk::ColorToPixel(palette[i]), unsigned(i)); // first entry wins
    const int w = picture.Width(), h = picture.Height();
    // Rounds the row's bits up to whole 32-bit words: 9 pixels at 4 bits are 36 bits, so 67 / 32 *
    // 4 = 8 bytes.
    const std::size_t stride = (std::size_t(w) * std::size_t(bitsPerPixel) + 31) / 32 * 4;
    std::vector<std::uint8_t> out(stride * std::size_t(h), 0);
    for (int y = 0; y < h; ++y) {
        const tk::TPixel* row = picture.ScanLine(y);
        // Row 0 of the picture goes last in the output, which makes it bottom-up.
        std::uint8_t* dst = out.data() + stride * std::size_t(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            auto it = index.find(row[x] & 0xFFFFFF);
            if (it == index.end())
                throw std::runtime_error("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                         ") has a colour outside the palette");
            const unsigned v = it->second;
            const std::size_t bit = std::size_t(x) * std::size_t(bitsPerPixel);
            // At 4 bits, x = 0 gives shift 4 and x = 1 gives shift 0, both in byte 0. The OR below
            // relies on the buffer starting zeroed.
            const int shift = 8 - bitsPerPixel - int(bit % 8); // leftmost pixel in the high bits
            dst[bit / 8] = std::uint8_t(dst[bit / 8] | (v << shift));
        }
    }
    return out;
}

std::vector<std::uint8_t> EncodeBmp(const tk::TBitmap& picture, int bitsPerPixel,
                                    std::vector<tk::TColor> palette) {
    if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24)
        throw std::runtime_error("unsupported depth " + std::to_string(bitsPerPixel));
    if (picture.Empty()) throw std::runtime_error("empty picture");
    const int w = picture.Width(), h = picture.Height();
    const std::size_t entries = bitsPerPixel == 24 ? 0 : std::size_t(1) << bitsPerPixel;
    std::vector<std::uint8_t> bits;
    if (bitsPerPixel == 24) {
        const std::size_t stride = (std::size_t(w) * 3 + 3) / 4 * 4;
        bits.assign(stride * std::size_t(h), 0);
        for (int y = 0; y < h; ++y) {
            const tk::TPixel* row = picture.ScanLine(y);
            std::uint8_t* dst = bits.data() + stride * std::size_t(h - 1 - y);
            for (int x = 0; x < w; ++x) {
                // BMP stores blue, green, red, so the pixel's low byte goes first.
                dst[3 * x + 0] = std::uint8_t(row[x] & 0xFF);
                dst[3 * x + 1] = std::uint8_t((row[x] >> 8) & 0xFF);
                dst[3 * x + 2] = std::uint8_t((row[x] >> 16) & 0xFF);
            }
        }
    } else {
        if (palette.empty()) palette = PaletteOf(picture, entries);
        // Must come before packing: an index wider than bitsPerPixel would spill into its
        // neighbours' bits.
        if (palette.size() > entries)
            throw std::runtime_error("palette of " + std::to_string(palette.size()) +
                                     " entries for " + std::to_string(bitsPerPixel) + " bits");
        bits = PackIndexedRows(picture, bitsPerPixel, palette);
        // Padding waits until after packing, so that the filler black never becomes a colour
        // pixels can match.
        palette.resize(entries, tk::clBlack);
    }

    // Also the offset of the pixel data: 54 at 24 bits, 54 + 256 * 4 = 1078 at 8 bits.
    const std::uint32_t headers = 14 + 40 + std::uint32_t(entries) * 4;
    std::vector<std::uint8_t> out;
    out.reserve(headers + bits.size());
    out.push_back('B');
    out.push_back('M');
    Put32(out, headers + std::uint32_t(bits.size()));
    Put32(out, 0);
    Put32(out, headers);
    Put32(out, 40);
    Put32(out, std::uint32_t(w));
    Put32(out, std::uint32_t(h)); // positive: bottom-up
    Put16(out, 1);
    Put16(out, unsigned(bitsPerPixel));
    Put32(out, 0); // BI_RGB
    Put32(out, std::uint32_t(bits.size()));
    Put32(out, 2835); // 72 dpi
    Put32(out, 2835);
    Put32(out, std::uint32_t(entries));
    Put32(out, 0);
    // Empty at 24 bits, so the pixels then follow the headers directly.
    for (tk::TColor c : palette) {
        out.push_back(std::uint8_t(tk::GetBValue(c)));
        out.push_back(std::uint8_t(tk::GetGValue(c)));
        out.push_back(std::uint8_t(tk::GetRValue(c)));
        out.push_back(0);
    }
    out.insert(out.end(), bits.begin(), bits.end());
    return out;
}

} // namespace artgen
