/*
 * Reads the committed bitmaps, sounds and icons into plain structures, parsing the bytes itself.
 * Each loader reads the whole file, checks its headers and then copies out the fields and pixels.
 * Bitmaps and icon images go through the same DIB reader, which turns stored rows into top-down
 * colours. Bad input is reported as a test failure without an exception, and the result comes back
 * empty or partly filled, so a caller must check sizes before indexing.
 */
#include "tests/art/resource_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace arttest {

std::string ResourcePath(const std::string& relative) {
    return std::string(TESSIVO_SOURCE_DIR) + "/resources/" + relative;
}

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty vector, which
// the loaders' size checks then report.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Reads little-endian, and gives 0 past the end so that header checks fail instead of reading
// outside the buffer. The casts come before the shifts because a byte promoted to int could
// overflow when shifted by 24.
std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    if (at + 4 > b.size()) return 0;
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
unsigned Le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    if (at + 2 > b.size()) return 0;
    return unsigned(b[at]) | unsigned(b[at + 1]) << 8;
}

namespace {

// A DIB at `at` (the 40-byte header); rows = height of the colour image.
bool ReadDib(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t bitsAt, int width,
             int rows, int bpp, std::size_t paletteEntries, std::vector<tk::TColor>* palette,
             std::vector<tk::TColor>* pixels, std::size_t* end) {
    palette->clear();
    for (std::size_t i = 0; i < paletteEntries; ++i) {
        const std::size_t p = at + 40 + 4 * i;
        if (p + 4 > b.size()) return false;
        // Palette entries are stored as blue, green, red and a spare byte.
        palette->push_back(tk::RGB(b[p + 2], b[p + 1], b[p]));
    }
    // Rows fill whole 4-byte words: 7 pixels at 4 bits are 28 bits, stored in 4 bytes.
    const std::size_t stride = (std::size_t(width) * std::size_t(bpp) + 31) / 32 * 4;
    if (bitsAt + stride * std::size_t(rows) > b.size()) return false;
    pixels->assign(std::size_t(width) * std::size_t(rows), tk::clBlack);
    for (int y = 0; y < rows; ++y) {
        // The bottom row is stored first, so the top row y = 0 is the last one in the data.
        const std::uint8_t* row = b.data() + bitsAt + stride * std::size_t(rows - 1 - y);
        for (int x = 0; x < width; ++x) {
            tk::TColor c;
            if (bpp == 24) {
                c = tk::RGB(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
            } else {
                const std::size_t bit = std::size_t(x) * std::size_t(bpp);
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and x
                // = 1 by 0; at 1 bit, x = 10 reads byte 1 shifted by 5.
                const unsigned v = (row[bit / 8] >> (8 - bpp - int(bit % 8))) & ((1u << bpp) - 1);
                if (v >= palette->size()) return false;
                c = (*palette)[v];
            }
            (*pixels)[std::size_t(y) * std::size_t(width) + std::size_t(x)] = c;
        }
    }
    *end = bitsAt + stride * std::size_t(rows);
    // By now end points just past the colour rows, which is where an icon's mask begins.
    return true;
}

} // namespace

BmpFile LoadBmp(const std::string& name) {
    const std::vector<std::uint8_t> b = ReadFile(ResourcePath("bitmaps/" + name + ".bmp"));
    BmpFile f;
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') {
        ADD_FAILURE() << name << ": not a BMP file";
        return {};
    }
    f.headerSize = Le32(b, 14);
    f.width = int(Le32(b, 18));
    // The height is signed: a negative value marks a file stored top row first.
    const auto h = std::int32_t(Le32(b, 22));
    f.bottomUp = h > 0;
    f.height = h > 0 ? h : -h;
    f.bitsPerPixel = int(Le16(b, 28));
    f.compression = Le32(b, 30);
    // A count of 0 means a full palette, 256 entries at 8 bits; above 8 bits no palette is read.
    const std::uint32_t used = Le32(b, 46);
    const std::size_t entries = f.bitsPerPixel > 8 ? 0
                                : used             ? used
                                                   : std::size_t(1) << f.bitsPerPixel;
    std::size_t end = 0;
    // The size in the header must match the real one, so a cut or extended file is refused.
    if (Le32(b, 2) != b.size() || !ReadDib(b, 14, Le32(b, 10), f.width, f.height, f.bitsPerPixel,
                                           entries, &f.palette, &f.pixels, &end)) {
        ADD_FAILURE() << name << ": malformed BMP";
        return {};
    }
    return f;
}

WavFile LoadWav(const std::string& name) {
    const std::vector<std::uint8_t> b = ReadFile(ResourcePath("sounds/" + name + ".wav"));
    WavFile w;
    // The RIFF size leaves out its own tag and size field, hence the 8.
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 16) != "WAVEfmt " || Le32(b, 4) + 8 != b.size()) {
        ADD_FAILURE() << name << ": not a RIFF WAVE file";
        return w;
    }
    w.format = Le16(b, 20);
    w.channels = Le16(b, 22);
    w.rate = Le32(b, 24);
    w.blockAlign = Le16(b, 32);
    w.bitsPerSample = Le16(b, 34);
    // The data chunk is expected at offset 36, directly after a 16-byte fmt chunk.
    if (std::string(b.begin() + 36, b.begin() + 40) != "data" || 44 + Le32(b, 40) > b.size()) {
        ADD_FAILURE() << name << ": no data chunk after fmt";
        return w;
    }
    // Only the declared length is copied, so a pad byte at the end is not taken for a sample.
    w.samples.assign(b.begin() + 44, b.begin() + 44 + Le32(b, 40));
    return w;
}

IconFile LoadIconFile(const std::string& file) {
    const std::vector<std::uint8_t> b = ReadFile(ResourcePath(file));
    IconFile f;
    if (b.size() < 6 || Le16(b, 0) != 0) {
        ADD_FAILURE() << file << ": not an icon or cursor file";
        return f;
    }
    f.type = Le16(b, 2);
    const unsigned count = Le16(b, 4);
    for (unsigned i = 0; i < count; ++i) {
        // Directory entries of 16 bytes follow the 6-byte header, so image 1 starts at 22.
        const std::size_t d = 6 + 16 * std::size_t(i);
        IconEntry e;
        // The size is held in one byte, where 0 stands for 256.
        e.width = b[d] ? b[d] : 256;
        e.height = b[d + 1] ? b[d + 1] : 256;
        e.colourCount = b[d + 2];
        e.field1 = Le16(b, d + 4);
        e.field2 = Le16(b, d + 6);
        const std::size_t at = Le32(b, d + 12);
        // The depth comes from the image's own header, since a cursor's directory entry has its
        // hot spot there instead.
        e.bitsPerPixel = int(Le16(b, at + 14));
        // The height in this header counts the colour rows and the mask rows together, so a
        // 32-pixel image states 64.
        if (Le32(b, at) != 40 || int(Le32(b, at + 4)) != e.width ||
            int(Le32(b, at + 8)) != 2 * e.height) {
            ADD_FAILURE() << file << ": image " << i << " has a bad header";
            return f;
        }
        std::vector<tk::TColor> palette;
        const std::size_t entries = e.bitsPerPixel > 8 ? 0 : std::size_t(1) << e.bitsPerPixel;
        std::size_t end = 0;
        std::vector<tk::TColor> mask, maskPalette;
        if (!ReadDib(b, at, at + 40 + 4 * entries, e.width, e.height, e.bitsPerPixel, entries,
                     &palette, &e.pixels, &end)) {
            ADD_FAILURE() << file << ": image " << i << " is truncated";
            return f;
        }
        // The AND mask: one bit per pixel, read as a two-colour DIB with a made-up palette.
        std::vector<std::uint8_t> fake(b.begin() + std::ptrdiff_t(at),
                                       b.begin() + std::ptrdiff_t(at + 40));
        // Bit 0 becomes black and bit 1 white. With the 40-byte header these 8 bytes put the mask
        // rows at offset 48.
        fake.insert(fake.end(), {0, 0, 0, 0, 255, 255, 255, 0});
        fake.insert(fake.end(), b.begin() + std::ptrdiff_t(end), b.end());
        std::size_t maskEnd = 0;
        if (!ReadDib(fake, 0, 48, e.width, e.height, 1, 2, &maskPalette, &mask, &maskEnd)) {
            ADD_FAILURE() << file << ": image " << i << " has no AND mask";
            return f;
        }
        // The mask is in the same top-down order as the pixels, so one index serves both.
        for (tk::TColor c : mask)
            e.transparent.push_back(c == tk::clWhite);
        f.entries.push_back(std::move(e));
    }
    return f;
}

} // namespace arttest
