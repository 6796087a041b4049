/*
 * Turns an uncompressed DIB into top-down XRGB pixels, plus the fourth bytes of 32-bit pictures
 * and the AND mask of icons. DecodeDib tests the header fields first, because the palette length,
 * row stride and buffer sizes are all computed from them. Palette, colour rows and mask are then
 * located one after another, and the two helpers supply the row arithmetic and the unpacking of
 * pixels smaller than a byte.
 */
#include "toolkit/draw/dib_decode.h"

#include <array>

namespace tk {

namespace {

// Rounds a row up to whole 32-bit words: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 = 3
// words, 12 bytes.
std::size_t Stride(int width, int bpp) {
    return ((std::size_t(width) * std::size_t(bpp) + 31) / 32) * 4;
}

unsigned PaletteIndex(std::span<const std::uint8_t> row, int x, int bpp) {
    switch (bpp) {
    case 1:
        // The leftmost pixel sits in the highest bit: x = 10 reads byte 1 and shifts by 7 - 2 = 5.
        return (row[std::size_t(x) >> 3] >> (7 - (x & 7))) & 1u;
    case 4:
        return (row[std::size_t(x) >> 1] >> ((x & 1) ? 0 : 4)) & 0xFu;
    default:
        return row[std::size_t(x)];
    }
}

} // namespace

TDibImage DecodeDib(const ByteReader& in, std::size_t headerAt, std::size_t pixelsAt, bool icon) {
    const std::uint32_t headerSize = in.U32(headerAt);
    if (headerSize < 40) in.Fail("unsupported bitmap header");
    const std::int32_t width = in.I32(headerAt + 4);
    const std::int32_t rawHeight = in.I32(headerAt + 8);
    const std::uint16_t planes = in.U16(headerAt + 12);
    const int bpp = in.U16(headerAt + 14);
    const std::uint32_t compression = in.U32(headerAt + 16);
    const std::uint32_t colorsUsed = in.U32(headerAt + 32);
    if (planes != 1) in.Fail("bad bitmap header");
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        in.Fail("unsupported colour depth " + std::to_string(bpp));
    if (compression != 0) in.Fail("unsupported compression");
    // INT32_MIN has no positive counterpart, so negating it below would overflow.
    if (width <= 0 || rawHeight == 0 || rawHeight == INT32_MIN) in.Fail("bad bitmap size");
    const bool topDown = rawHeight < 0;
    int height = topDown ? -rawHeight : rawHeight;
    if (icon) {
        if (topDown || height % 2 != 0) in.Fail("bad icon bitmap size");
        // A 32 by 32 icon states height 64, half of it for the mask rows.
        height /= 2;
    }
    // The product needs its own limit: 16384 by 16384 passes both side tests but is 2^28 pixels
    // against the 2^25 allowed.
    if (width > kMaxImageSide || height > kMaxImageSide ||
        std::int64_t(width) * height > kMaxImagePixels)
        in.Fail("bitmap too large");

    // Entries past the palette's end read as black rather than outside the data.
    std::array<TPixel, 256> palette{};
    std::size_t paletteEntries = colorsUsed;
    if (bpp <= 8) {
        const std::size_t full = std::size_t(1) << bpp;
        // Zero means a full table, 16 entries at 4 bits. Above 8 bits a table gives no colours,
        // but its length still shifts pixels that follow it.
        if (paletteEntries == 0) paletteEntries = full;
        if (paletteEntries > full) in.Fail("bad palette size");
    } else if (paletteEntries > 256) {
        in.Fail("bad palette size");
    }
    const std::size_t paletteAt = headerAt + headerSize;
    const auto pal = in.Bytes(paletteAt, paletteEntries * 4);
    if (bpp <= 8)
        for (std::size_t i = 0; i < paletteEntries; ++i)
            palette[i] =
                (TPixel(pal[i * 4 + 2]) << 16) | (TPixel(pal[i * 4 + 1]) << 8) | pal[i * 4];
    if (pixelsAt == kPixelsFollowPalette) pixelsAt = paletteAt + paletteEntries * 4;

    const std::size_t stride = Stride(width, bpp);
    const auto rows = in.Bytes(pixelsAt, stride * std::size_t(height));

    TDibImage img;
    img.Width = width;
    img.Height = height;
    img.BitsPerPixel = bpp;
    img.Pixels.resize(std::size_t(width) * std::size_t(height));
    if (bpp == 32) img.Alpha.resize(img.Pixels.size());
    for (int y = 0; y < height; ++y) {
        // Maps an output row to its place in the data; with height 10, bottom-up row 0 is stored
        // row 9.
        const int stored = topDown ? y : height - 1 - y;
        const auto row = rows.subspan(std::size_t(stored) * stride, stride);
        TPixel* out = img.Pixels.data() + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) {
            if (bpp <= 8) {
                out[x] = palette[PaletteIndex(row, x, bpp)];
            } else {
                const std::size_t at = std::size_t(x) * std::size_t(bpp / 8);
                out[x] = (TPixel(row[at + 2]) << 16) | (TPixel(row[at + 1]) << 8) | row[at];
                if (bpp == 32)
                    img.Alpha[std::size_t(y) * std::size_t(width) + std::size_t(x)] = row[at + 3];
            }
        }
    }
    if (icon) {
        // The mask has its own one-bit stride and is read bottom-up, since top-down icons were
        // refused above.
        const std::size_t maskStride = Stride(width, 1);
        const auto mask =
            in.Bytes(pixelsAt + stride * std::size_t(height), maskStride * std::size_t(height));
        img.Mask.resize(img.Pixels.size());
        for (int y = 0; y < height; ++y) {
            const auto row = mask.subspan(std::size_t(height - 1 - y) * maskStride, maskStride);
            for (int x = 0; x < width; ++x)
                img.Mask[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                    std::uint8_t(PaletteIndex(row, x, 1));
        }
    }
    return img;
}

} // namespace tk
