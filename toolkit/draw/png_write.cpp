/*
 * Builds a complete PNG in memory and optionally writes it to disk. The public functions bring
 * their input to tightly packed RGB or RGBA bytes and hand them to Encode, which filters row by
 * row, compresses the filtered bytes as one zlib stream and wraps the result in chunks. The whole
 * file exists as a byte vector before SavePng opens its target, so an encoding exception leaves an
 * existing file untouched.
 */
#include "toolkit/draw/png_write.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tk {

namespace {

// Most significant byte first, as PNG stores its integers, whatever the host's byte order.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& body) {
    Put32(out, std::uint32_t(body.size()));
    // The checksum covers the type and the body but not the length, so the start is noted after
    // the length is written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, std::uint32_t(crc32(0L, out.data() + start, uInt(out.size() - start))));
}

// Picks the neighbour closest to a + b - c. With a = 10, b = 20, c = 12 the estimate is 18, the
// distances are 8, 2 and 6, and b wins. Ties must go to a, then b, as a decoder repeats the same
// choice.
std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Each row gets the filter whose output has the smallest sum of magnitudes, the usual
// heuristic; it turns gradients and edges into runs that deflate finds.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t n, std::size_t bpp,
               std::vector<std::uint8_t>& out) {
    std::array<std::vector<std::uint8_t>, 5> tried;
    std::size_t best = 0;
    long bestCost = -1;
    for (std::size_t f = 0; f < tried.size(); ++f) {
        std::vector<std::uint8_t>& t = tried[f];
        t.resize(n);
        long cost = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Neighbours are the same sample one pixel to the left, above, and above left; those
            // outside the picture count as 0.
            const int a = i >= bpp ? row[i - bpp] : 0, b = above ? above[i] : 0,
                      c = i >= bpp && above ? above[i - bpp] : 0;
            int pred = 0;
            switch (f) {
            case 1:
                pred = a;
                break;
            case 2:
                pred = b;
                break;
            case 3:
                pred = (a + b) / 2;
                break;
            case 4:
                pred = Paeth(a, b, c);
                break;
            default:
                break;
            }
            // The difference wraps modulo 256, and a decoder's addition wraps back: 5 - 10 is
            // stored as 251, and 251 + 10 gives 5 again.
            t[i] = std::uint8_t(row[i] - pred);
            // Read as signed, 251 costs 5 rather than 251, so small negative differences count as
            // small.
            cost += std::abs(int(std::int8_t(t[i])));
        }
        // A negative bestCost means nothing has been tried yet; on equal cost the lower filter
        // number stays.
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = f;
        }
    }
    // The filter number leads its row, which is why Encode reserves stride + 1 bytes per row.
    out.push_back(std::uint8_t(best));
    out.insert(out.end(), tried[best].begin(), tried[best].end());
}

// bytes: width * height * bpp samples, top row first; colourType 2 (RGB) or 6 (RGBA).
std::vector<std::uint8_t> Encode(int width, int height, const std::uint8_t* bytes, std::size_t bpp,
                                 std::uint8_t colourType) {
    const std::size_t stride = std::size_t(width) * bpp;
    std::vector<std::uint8_t> filtered;
    filtered.reserve((stride + 1) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = bytes + std::size_t(y) * stride;
        // Prediction uses the unfiltered row above, which is what a decoder has rebuilt by then.
        FilterRow(row, y > 0 ? row - stride : nullptr, stride, bpp, filtered);
    }
    uLongf zlen = compressBound(uLong(filtered.size()));
    std::vector<std::uint8_t> z(zlen);
    if (compress2(z.data(), &zlen, filtered.data(), uLong(filtered.size()), Z_BEST_COMPRESSION) !=
        Z_OK)
        throw std::runtime_error("zlib could not compress a PNG picture");
    // compress2 has replaced the worst-case bound in zlen with the real length, so the unused tail
    // is cut off here.
    z.resize(zlen);

    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, std::uint32_t(width));
    Put32(ihdr, std::uint32_t(height));
    ihdr.insert(ihdr.end(),
                {8, colourType, 0, 0, 0}); // 8 bits, deflate, adaptive filters, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", z);
    Chunk(out, "IEND", {});
    return out;
}

} // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, const TPixel* pixels) {
    static const TPixel black = 0;
    // A null pointer also gives the single black pixel, whatever size was passed with it.
    if (width <= 0 || height <= 0 || !pixels) {
        width = height = 1;
        pixels = &black;
    }
    std::vector<std::uint8_t> rgb;
    rgb.reserve(std::size_t(width) * std::size_t(height) * 3);
    for (std::size_t i = 0, n = std::size_t(width) * std::size_t(height); i < n; ++i) {
        rgb.push_back(std::uint8_t(pixels[i] >> 16));
        rgb.push_back(std::uint8_t(pixels[i] >> 8));
        rgb.push_back(std::uint8_t(pixels[i]));
    }
    return Encode(width, height, rgb.data(), 3, 2);
}

std::vector<std::uint8_t> EncodePng(const TBitmap& picture) {
    return EncodePng(picture.Width(), picture.Height(), picture.Pixels());
}

std::vector<std::uint8_t> EncodePngRgba(int width, int height,
                                        const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * std::size_t(height) * 4)
        throw std::invalid_argument("PNG picture without pixels, or with the wrong number of them");
    return Encode(width, height, rgba.data(), 4, 6);
}

bool SavePng(int width, int height, const TPixel* pixels, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodePng(width, height, pixels);
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; its result also
    // reveals a failed flush of buffered bytes.
    return std::fclose(f) == 0 && written;
}

bool SavePng(const TBitmap& picture, const std::string& path) {
    return SavePng(picture.Width(), picture.Height(), picture.Pixels(), path);
}

} // namespace tk
