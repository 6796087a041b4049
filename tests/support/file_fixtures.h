// Builders of small BMP, .cur, .ico and RIFF WAVE files, for tests that need resources of
// their own (decoders, the media bank, windows). Header-only; independent of the decoders
// they feed, so a decoder fault is not mirrored by the fixture.
#pragma once

#include "toolkit/draw/graphics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace fixtures {

using Bytes = std::vector<std::uint8_t>;

inline void Put16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
inline void Put32(Bytes& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}
inline void PutTag(Bytes& b, const char* tag) {
    for (int i = 0; i < 4; ++i)
        b.push_back(std::uint8_t(tag[i]));
}

// A picture for a DIB: either palette indexes (bpp 1, 4, 8) or XRGB pixels (24, 32), row-major
// with the top row first.
struct DibSpec {
    int width = 0, height = 0, bpp = 8;
    std::vector<tk::TColor> palette; // RGB, index order
    std::vector<unsigned> indexes;   // bpp <= 8
    std::vector<tk::TPixel> pixels;  // bpp 24 / 32 (XRGB; for 32 the top byte is written as alpha)
    bool topDown = false;
    std::vector<std::uint8_t> andMask; // icons: 1 = transparent, row-major top first
};

inline std::size_t Stride(int width, int bpp) {
    return ((std::size_t(width) * std::size_t(bpp) + 31) / 32) * 4;
}

// The info header, palette and rows; heightFactor 2 for icon images (colour rows + AND mask).
inline Bytes DibBody(const DibSpec& s, bool icon) {
    Bytes b;
    b.reserve(64 + s.palette.size() * 4);
    Put32(b, 40);
    Put32(b, std::uint32_t(s.width));
    const int h = icon ? s.height * 2 : s.height;
    Put32(b, std::uint32_t(s.topDown ? -h : h));
    Put16(b, 1);
    Put16(b, std::uint32_t(s.bpp));
    Put32(b, 0); // uncompressed
    Put32(b, 0); // image size: may be 0 for uncompressed
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, std::uint32_t(s.palette.size()));
    Put32(b, 0);
    for (tk::TColor c : s.palette) {
        b.push_back(std::uint8_t(tk::GetBValue(c)));
        b.push_back(std::uint8_t(tk::GetGValue(c)));
        b.push_back(std::uint8_t(tk::GetRValue(c)));
        b.push_back(0);
    }
    const std::size_t stride = Stride(s.width, s.bpp);
    for (int row = 0; row < s.height; ++row) {
        const int y = s.topDown ? row : s.height - 1 - row;
        Bytes line(stride, 0);
        for (int x = 0; x < s.width; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(s.width) + std::size_t(x);
            if (s.bpp <= 8) {
                const unsigned v = s.indexes[i];
                const std::size_t bit = std::size_t(x) * std::size_t(s.bpp);
                line[bit / 8] |= std::uint8_t(v << (8 - s.bpp - bit % 8));
            } else {
                const tk::TPixel p = s.pixels[i];
                const std::size_t at = std::size_t(x) * std::size_t(s.bpp / 8);
                line[at] = std::uint8_t(p);
                line[at + 1] = std::uint8_t(p >> 8);
                line[at + 2] = std::uint8_t(p >> 16);
                if (s.bpp == 32) line[at + 3] = std::uint8_t(p >> 24);
            }
        }
        b.insert(b.end(), line.begin(), line.end());
    }
    if (icon) {
        const std::size_t ms = Stride(s.width, 1);
        for (int row = 0; row < s.height; ++row) {
            const int y = s.height - 1 - row;
            Bytes line(ms, 0);
            for (int x = 0; x < s.width; ++x)
                if (!s.andMask.empty() &&
                    s.andMask[std::size_t(y) * std::size_t(s.width) + std::size_t(x)])
                    line[std::size_t(x) / 8] |= std::uint8_t(0x80 >> (x % 8));
            b.insert(b.end(), line.begin(), line.end());
        }
    }
    return b;
}

inline Bytes MakeBmp(const DibSpec& s) {
    const Bytes body = DibBody(s, false);
    Bytes b{'B', 'M'};
    Put32(b, std::uint32_t(14 + body.size()));
    Put32(b, 0);
    Put32(b, std::uint32_t(14 + 40 + s.palette.size() * 4));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

struct IconImage {
    DibSpec dib;
    int hotX = 0, hotY = 0; // cursors only
};

// type 2: cursor, 1: icon.
inline Bytes MakeIconFile(int type, const std::vector<IconImage>& images) {
    Bytes b;
    b.reserve(6 + 16 * images.size());
    Put16(b, 0);
    Put16(b, std::uint32_t(type));
    Put16(b, std::uint32_t(images.size()));
    std::vector<Bytes> bodies;
    for (const IconImage& im : images)
        bodies.push_back(DibBody(im.dib, true));
    std::uint32_t offset = std::uint32_t(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& im = images[i];
        b.push_back(std::uint8_t(im.dib.width >= 256 ? 0 : im.dib.width));
        b.push_back(std::uint8_t(im.dib.height >= 256 ? 0 : im.dib.height));
        b.push_back(std::uint8_t(im.dib.bpp <= 4 ? (1u << im.dib.bpp) & 0xFF : 0));
        b.push_back(0);
        Put16(b, type == 2 ? std::uint32_t(im.hotX) : 1);
        Put16(b, type == 2 ? std::uint32_t(im.hotY) : std::uint32_t(im.dib.bpp));
        Put32(b, std::uint32_t(bodies[i].size()));
        Put32(b, offset);
        offset += std::uint32_t(bodies[i].size());
    }
    for (const Bytes& body : bodies)
        b.insert(b.end(), body.begin(), body.end());
    return b;
}

struct WaveSpec {
    int channels = 1, rate = 11025, bits = 8;
    Bytes samples;
    int format = 1;
    bool extraChunkBeforeData = false; // a LIST chunk of odd length, to test padding
};

inline Bytes MakeWave(const WaveSpec& w) {
    Bytes b;
    b.reserve(64 + w.samples.size()); // also keeps g++ 12 from a false overflow warning
    PutTag(b, "RIFF");
    Put32(b, 0); // patched below
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, std::uint32_t(w.format));
    Put16(b, std::uint32_t(w.channels));
    Put32(b, std::uint32_t(w.rate));
    const int align = w.channels * w.bits / 8;
    Put32(b, std::uint32_t(w.rate * align));
    Put16(b, std::uint32_t(align));
    Put16(b, std::uint32_t(w.bits));
    if (w.extraChunkBeforeData) {
        PutTag(b, "LIST");
        Put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0}); // 3 bytes and the pad byte
    }
    PutTag(b, "data");
    Put32(b, std::uint32_t(w.samples.size()));
    b.insert(b.end(), w.samples.begin(), w.samples.end());
    if (w.samples.size() & 1) b.push_back(0);
    const std::uint32_t riff = std::uint32_t(b.size() - 8);
    for (int i = 0; i < 4; ++i)
        b[4 + std::size_t(i)] = std::uint8_t(riff >> (8 * i));
    return b;
}

} // namespace fixtures
