// The tests' one PNG reader: 8-bit RGB or RGBA, not interlaced, read with zlib (not with the
// project's writer), every chunk's CRC checked. Enough for what our writer and artgen make.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pngtest {

// Check Ok() before using the samples: after an error, width, height and channels may already be
// set while bytes is still empty.
struct PngPicture {
    int width = 0, height = 0;
    int channels = 0;                // 3 (RGB) or 4 (RGBA)
    std::vector<std::uint8_t> bytes; // unfiltered samples, top row first
    std::string error;               // empty when the file was read
    bool Ok() const { return error.empty(); }
    // No bounds check, so x and y must lie inside the picture. In an RGB picture 10 wide, (2, 1)
    // starts at byte (1 * 10 + 2) * 3 = 36.
    const std::uint8_t* At(int x, int y) const {
        return &bytes[(std::size_t(y) * std::size_t(width) + std::size_t(x)) *
                      std::size_t(channels)];
    }
};

// A file that can't be opened gives an empty vector, which DecodePng reports as "not a PNG".
inline std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline PngPicture DecodePng(const std::vector<std::uint8_t>& f) {
    PngPicture img;
    auto be32 = [&](std::size_t at) {
        return std::uint32_t(f[at]) << 24 | std::uint32_t(f[at + 1]) << 16 |
               std::uint32_t(f[at + 2]) << 8 | f[at + 3];
    };
    static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (f.size() < 8 || !std::equal(sig, sig + 8, f.begin())) return img.error = "not a PNG", img;
    std::vector<std::uint8_t> idat;
    bool ended = false;
    std::size_t at = 8;
    // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each. A chunk running past
    // the end leaves ended false, which is reported after the loop.
    while (at + 12 <= f.size() && !ended) {
        const std::uint32_t len = be32(at);
        if (at + 12 + len > f.size()) break;
        const std::string type(f.begin() + std::ptrdiff_t(at + 4),
                               f.begin() + std::ptrdiff_t(at + 8));
        const std::uint8_t* body = f.data() + at + 8;
        // The CRC covers the type and the data but not the length, hence the start at at + 4 and
        // the count len + 4.
        if (crc32(0L, f.data() + at + 4, uInt(len + 4)) != be32(at + 8 + len))
            return img.error = type + " chunk has a bad CRC", img;
        if (type == "IHDR") {
            img.width = int(be32(at + 8));
            img.height = int(be32(at + 12));
            if (body[8] != 8 || (body[9] != 2 && body[9] != 6) || body[12] != 0)
                return img.error = "not 8-bit RGB or RGBA without interlace", img;
            img.channels = body[9] == 2 ? 3 : 4;
        } else if (type == "IDAT") {
            // The IDAT chunks together hold one zlib stream that may be split anywhere, so it is
            // inflated only once all are joined.
            idat.insert(idat.end(), body, body + len);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    // Bytes after IEND are refused too, and a file without IHDR fails here because its width is
    // still 0.
    if (!ended || at != f.size() || img.width <= 0 || img.height <= 0)
        return img.error = "truncated PNG", img;
    const std::size_t bpp = std::size_t(img.channels), stride = std::size_t(img.width) * bpp;
    // Each row is one filter byte plus stride samples. A 2 by 2 RGB picture needs 2 * 7 = 14
    // bytes, so raw has 15 and n must come back as 14.
    std::vector<std::uint8_t> raw((stride + 1) * std::size_t(img.height) +
                                  1); // a spare byte shows an overlong stream
    uLongf n = uLongf(raw.size());
    if (uncompress(raw.data(), &n, idat.data(), uLong(idat.size())) != Z_OK || n != raw.size() - 1)
        return img.error = "image data does not inflate to the picture's size", img;
    img.bytes.resize(stride * std::size_t(img.height));
    for (std::size_t y = 0; y < std::size_t(img.height); ++y) {
        const std::uint8_t filter = raw[y * (stride + 1)];
        const std::uint8_t* in = &raw[y * (stride + 1) + 1];
        std::uint8_t* out = &img.bytes[y * stride];
        // Prediction uses rows already unfiltered in img.bytes, so rows must be decoded from the
        // top down.
        const std::uint8_t* above = y > 0 ? out - stride : nullptr;
        for (std::size_t i = 0; i < stride; ++i) {
            // Left, above and above-left neighbours, one whole pixel apart so that red is
            // predicted from red; outside the picture they count as 0.
            const int a = i >= bpp ? out[i - bpp] : 0, b = above ? above[i] : 0,
                      c = i >= bpp && above ? above[i - bpp] : 0;
            int pred = 0;
            if (filter == 1)
                pred = a;
            else if (filter == 2)
                pred = b;
            else if (filter == 3)
                pred = (a + b) / 2;
            else if (filter == 4) {
                // Paeth: the neighbour nearest to a + b - c wins, ties going to a, then b. With a
                // = 10, b = 20, c = 12, p is 18 and b is taken.
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b),
                          pc = std::abs(p - c);
                pred = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            } else if (filter != 0) {
                return img.error = "unknown filter " + std::to_string(filter), img;
            }
            // The sum wraps modulo 256, as the filters require: 250 + 10 gives 4.
            out[i] = std::uint8_t(in[i] + pred);
        }
    }
    return img;
}

} // namespace pngtest
