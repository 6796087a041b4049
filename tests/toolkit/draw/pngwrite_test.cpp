/*
 * Checks the PNG writer against a small decoder of its own, which shares no code with the writer.
 * Decode walks the chunks, gathers the IDAT data, unpacks the stored deflate blocks and verifies
 * the checksums on the way; the tests then compare the resulting scanlines with the bitmap. The
 * decoder understands just what this writer is expected to emit: 8-bit RGB, stored blocks and
 * unfiltered rows. Compressed blocks or another row filter would need a fuller decoder here.
 */
#include "toolkit/pngwrite.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>

using namespace tk;

namespace {

// PNG integers are big-endian: 00 00 00 A0 gives 160. The caller must make sure that four bytes
// exist from at onwards.
std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
           (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// Independent bit-by-bit CRC, so a wrong table in the writer cannot agree with itself.
std::uint32_t SlowCrc(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // The subtraction turns the low bit into a mask of all ones or all zeros, so the
        // polynomial is mixed in just when a 1 is shifted out.
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

struct Decoded {
    std::uint32_t width = 0, height = 0;
    std::vector<std::uint8_t> raw; // the filtered scanlines
};

// Walks the chunks, checks every CRC and undoes the stored deflate blocks.
Decoded Decode(const std::vector<std::uint8_t>& png) {
    Decoded d;
    const std::uint8_t sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(sig, sig + 8, png.begin()));
    std::vector<std::uint8_t> z;
    std::size_t at = 8;
    bool ended = false;
    // A chunk takes 12 bytes besides its data: length, type and CRC, 4 each.
    while (at + 12 <= png.size()) {
        const std::uint32_t len = Be32(png, at);
        const std::string type(png.begin() + std::ptrdiff_t(at + 4),
                               png.begin() + std::ptrdiff_t(at + 8));
        // The CRC covers the type and the data but not the length field, hence the start at + 4
        // and the size len + 4.
        EXPECT_EQ(Be32(png, at + 8 + len), SlowCrc(png.data() + at + 4, len + 4)) << type;
        if (type == "IHDR") {
            d.width = Be32(png, at + 8);
            d.height = Be32(png, at + 12);
            EXPECT_EQ(png[at + 16], 8);
            EXPECT_EQ(png[at + 17], 2);
        } else if (type == "IDAT") {
            // The zlib stream may be split over several IDAT chunks, so the pieces are joined
            // before unpacking.
            z.insert(z.end(), png.begin() + std::ptrdiff_t(at + 8),
                     png.begin() + std::ptrdiff_t(at + 8 + len));
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + len;
    }
    EXPECT_TRUE(ended);
    EXPECT_EQ(at, png.size());
    // Skips the two-byte zlib header.
    std::size_t p = 2;
    for (;;) {
        const bool last = z[p] & 1;
        // Deflate stores the block length low byte first, unlike PNG, and follows it with its
        // complement: 65535 is followed by 0.
        const std::size_t n = z[p + 1] | (z[p + 2] << 8);
        EXPECT_EQ(n, std::size_t(~(z[p + 3] | (z[p + 4] << 8)) & 0xFFFF));
        d.raw.insert(d.raw.end(), z.begin() + std::ptrdiff_t(p + 5),
                     z.begin() + std::ptrdiff_t(p + 5 + n));
        p += 5 + n;
        if (last) break;
    }
    // Adler-32 of the unpacked bytes; it follows the last block, high byte first.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : d.raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(Be32(z, p), (b << 16) | a);
    return d;
}

} // namespace

TEST(PngWrite, RoundTripsEveryPixelAcrossSeveralDeflateBlocks) {
    // 160 x 160 x 3 bytes is more than one stored block holds.
    TBitmap b(160, 160);
    for (int y = 0; y < 160; ++y)
        for (int x = 0; x < 160; ++x)
            b.ScanLine(y)[x] = TPixel((x * 1601 + y * 7919) & 0xFFFFFF);
    const Decoded d = Decode(EncodePng(b));
    ASSERT_EQ(d.width, 160u);
    ASSERT_EQ(d.height, 160u);
    ASSERT_EQ(d.raw.size(), 160u * (160u * 3u + 1u));
    for (int y = 0; y < 160; ++y) {
        const std::uint8_t* row = d.raw.data() + std::size_t(y) * (160 * 3 + 1);
        // Filter type 0 leaves the row as plain samples, so they can be compared directly.
        ASSERT_EQ(row[0], 0);
        for (int x = 0; x < 160; ++x) {
            const TPixel p = b.ScanLine(y)[x];
            ASSERT_EQ(row[1 + x * 3], std::uint8_t(p >> 16));
            ASSERT_EQ(row[2 + x * 3], std::uint8_t(p >> 8));
            ASSERT_EQ(row[3 + x * 3], std::uint8_t(p));
        }
    }
}

TEST(PngWrite, EmptyPictureStillMakesAValidFile) {
    TBitmap empty;
    const Decoded d = Decode(EncodePng(empty));
    EXPECT_EQ(d.width, 1u);
    EXPECT_EQ(d.height, 1u);
}

TEST(PngWrite, SaveReportsFailure) {
    TBitmap b(2, 2);
    EXPECT_FALSE(SavePng(b, "/nonexistent-dir/x.png"));
    const std::string path = ::testing::TempDir() + "tessivo_pngwrite_test.png";
    ASSERT_TRUE(SavePng(b, path));
    std::ifstream f(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(f),
                                          std::istreambuf_iterator<char>()};
    EXPECT_EQ(bytes, EncodePng(b));
    std::remove(path.c_str());
}
