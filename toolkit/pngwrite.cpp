/*
 * Encodes pictures as PNG without a compression library, so the output is a little larger than the
 * raw RGB data. EncodePng gathers the rows, ZlibStored wraps them in a valid but uncompressed
 * stream, and Chunk frames each part with its length and checksum. SavePng writes the finished
 * bytes to a file.
 */
#include "toolkit/pngwrite.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace tk {

namespace {

// The table is built once, on the first call. Inverting the value on entry and on exit lets the
// result for one piece of data be passed as crc to continue with the next.
std::uint32_t Crc32(const std::uint8_t* p, std::size_t n, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i)
        crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 24));
    out.push_back(std::uint8_t(v >> 16));
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}

// The checksum starts at the type, leaving out the length before it.
void Chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& body) {
    Put32(out, std::uint32_t(body.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks (at most 65,535 bytes each).
std::vector<std::uint8_t> ZlibStored(const std::vector<std::uint8_t>& raw) {
    std::vector<std::uint8_t> z{0x78, 0x01};
    std::size_t at = 0;
    // Testing at the end gives empty input its one final block, which the stream needs. 70,000
    // bytes become a block of 65,535 with flag 0 and one of 4,465 with flag 1.
    do {
        const std::size_t n = std::min<std::size_t>(raw.size() - at, 65535);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0);
        // The length and its complement go low byte first, unlike the numbers Put32 writes. A
        // length of 4,465 (0x1171) is stored as 71 11 8E EE.
        z.push_back(std::uint8_t(n));
        z.push_back(std::uint8_t(n >> 8));
        z.push_back(std::uint8_t(~n));
        z.push_back(std::uint8_t(~n >> 8));
        z.insert(z.end(), raw.begin() + std::ptrdiff_t(at), raw.begin() + std::ptrdiff_t(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 of the uncompressed bytes, which closes a zlib stream high byte first. The single
    // byte 5 makes a and b both 6, giving 0x00060006.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);
    return z;
}

} // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const TPixel* pixels) {
    // PNG has no empty pictures: an empty one is written as one black pixel.
    static const TPixel black = 0;
    if (width <= 0 || height <= 0 || !pixels) {
        width = height = 1;
        pixels = &black;
    }
    std::vector<std::uint8_t> raw;
    // Three bytes per pixel plus the filter byte that starts each row.
    raw.reserve(std::size_t(height) * (std::size_t(width) * 3 + 1));
    for (int y = 0; y < height; ++y) {
        raw.push_back(0); // no filter
        const TPixel* row = pixels + std::size_t(y) * std::size_t(width);
        for (int x = 0; x < width; ++x) {
            raw.push_back(std::uint8_t(row[x] >> 16));
            raw.push_back(std::uint8_t(row[x] >> 8));
            raw.push_back(std::uint8_t(row[x]));
        }
    }
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, std::uint32_t(width));
    Put32(ihdr, std::uint32_t(height));
    ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0}); // 8-bit RGB, deflate, adaptive filter, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", ZlibStored(raw));
    Chunk(out, "IEND", {});
    return out;
}

std::vector<std::uint8_t> EncodePng(const TBitmap& picture) {
    return EncodePng(picture.Width(), picture.Height(), picture.Pixels());
}

bool SavePng(int width, int height, const TPixel* pixels, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodePng(width, height, pixels);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closing before testing written releases the file on a short write too, and catches an error
    // that appears only when buffered bytes are flushed.
    return std::fclose(f) == 0 && written;
}

bool SavePng(const TBitmap& picture, const std::string& path) {
    return SavePng(picture.Width(), picture.Height(), picture.Pixels(), path);
}

} // namespace tk
