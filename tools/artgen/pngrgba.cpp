/*
 * Writes an RGBA picture as a PNG byte stream: signature, header chunk, one data chunk and an end
 * chunk. Rows are filtered one at a time, top to bottom, into a single buffer, which is compressed
 * as a whole. Chunk frames each part with its length and checksum.
 */
#include "pngrgba.h"

#include "deflate.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace artgen {

namespace {

std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
    // Built on the first call and kept: entry i is the effect of shifting byte i through the
    // reflected CRC-32 polynomial, so the loop below handles a byte per step.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // PNG stores numbers with the high byte first: 300 becomes 0, 0, 1, 44.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& body) {
    Put32(out, std::uint32_t(body.size()));
    // The checksum covers the type and the body but not the length, so its start is marked after
    // the length is written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

// Picks whichever of left, above and upper left is nearest to a + b - c. For 100, 120, 100 the
// estimate is 120, so b wins. Ties must go to a, then b, because a decoder repeats the same
// choice.
std::uint8_t Paeth(int a, int b, int c) {
    const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return std::uint8_t(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

// Each row gets the filter whose output has the smallest sum of magnitudes, the usual
// heuristic; it turns the icons' gradients and edges into runs the compressor can find.
void FilterRow(const std::uint8_t* row, const std::uint8_t* above, std::size_t n,
               std::vector<std::uint8_t>& out) {
    // Bytes per pixel: the left neighbour is the same channel of the previous pixel, not the
    // previous byte.
    constexpr std::size_t bpp = 4;
    std::array<std::vector<std::uint8_t>, 5> tried;
    std::size_t best = 0;
    long bestCost = -1;
    for (std::size_t f = 0; f < tried.size(); ++f) {
        std::vector<std::uint8_t>& t = tried[f];
        t.resize(n);
        long cost = 0;
        for (std::size_t i = 0; i < n; ++i) {
            // Neighbours beyond the left edge or above the first row count as 0, as the format
            // prescribes. Predictions use the unfiltered bytes, which a decoder has already
            // restored at that point.
            const int a = i >= bpp ? row[i - bpp] : 0, b = above ? above[i] : 0,
                      c = i >= bpp && above ? above[i - bpp] : 0;
            int pred = 0;
            switch (f) {
            case 1: pred = a; break;
            case 2: pred = b; break;
            case 3: pred = (a + b) / 2; break;
            case 4: pred = Paeth(a, b, c); break;
            default: break;
            }
            // The difference wraps modulo 256: 3 - 5 is stored as 254, and read as signed it costs
            // 2.
            t[i] = std::uint8_t(row[i] - pred);
            cost += std::abs(int(std::int8_t(t[i])));
        }
        // The strict comparison keeps the lower filter number on a tie.
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = f;
        }
    }
    // The filter number precedes its row, hence the stride + 1 in the caller's reservation.
    out.push_back(std::uint8_t(best));
    out.insert(out.end(), tried[best].begin(), tried[best].end());
}

} // namespace

std::vector<std::uint8_t> EncodePngRgba(const RgbaImage& image) {
    // The row pointers below are not checked again, so the buffer must hold exactly four bytes per
    // pixel.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4)
        throw std::invalid_argument("PNG picture without pixels, or with the wrong number of them");
    std::vector<std::uint8_t> out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    Put32(ihdr, std::uint32_t(image.width));
    Put32(ihdr, std::uint32_t(image.height));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, adaptive filters, no interlace
    Chunk(out, "IHDR", ihdr);

    const std::size_t stride = std::size_t(image.width) * 4;
    std::vector<std::uint8_t> filtered;
    filtered.reserve((stride + 1) * std::size_t(image.height));
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.rgba.data() + std::size_t(y) * stride;
        FilterRow(row, y > 0 ? row - stride : nullptr, stride, filtered);
    }
    Chunk(out, "IDAT", ZlibCompress(filtered));
    Chunk(out, "IEND", {});
    return out;
}

} // namespace artgen
