/*
 * Pictures are encoded to PNG in memory, read back with the test decoder and compared with their
 * source, byte by byte. Plain bitmaps come back with three channels and RGBA arrays with four.
 * Saving is checked against the in-memory encoding, so it relies on equal input giving equal
 * bytes.
 */
#include "toolkit/draw/png_write.h"

#include "tests/support/png_read.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>

using namespace tk;

TEST(PngWrite, RoundTripsEveryPixel) {
    // Noise and flat runs, so every row filter gets chosen somewhere.
    TBitmap b(160, 120);
    std::mt19937 rng(11);
    // Rows 0 to 39 are noise from a fixed seed, the same on each run. From row 40 the value climbs
    // by 1601 a pixel and 7919 a row.
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.ScanLine(y)[x] =
                y < 40 ? TPixel(rng() & 0xFFFFFF) : TPixel((x * 1601 + y * 7919) & 0xFFFFFF);
    const pngtest::PngPicture d = pngtest::DecodePng(EncodePng(b));
    ASSERT_TRUE(d.Ok()) << d.error;
    ASSERT_EQ(d.width, 160);
    ASSERT_EQ(d.height, 120);
    ASSERT_EQ(d.channels, 3);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const TPixel p = b.ScanLine(y)[x];
            const std::uint8_t* got = d.At(x, y);
            ASSERT_EQ(got[0], std::uint8_t(p >> 16)) << x << "," << y;
            ASSERT_EQ(got[1], std::uint8_t(p >> 8)) << x << "," << y;
            ASSERT_EQ(got[2], std::uint8_t(p)) << x << "," << y;
        }
}

TEST(PngWrite, FlatPicturesShrink) {
    // As raw RGB this would take 320 * 240 * 3 = 230400 bytes.
    TBitmap b(320, 240);
    EXPECT_LT(EncodePng(b).size(), 2000u);
}

TEST(PngWrite, EmptyPictureStillMakesAValidFile) {
    // PNG allows no zero width or height, so a bitmap without a size is written as 1x1.
    TBitmap empty;
    const pngtest::PngPicture d = pngtest::DecodePng(EncodePng(empty));
    ASSERT_TRUE(d.Ok()) << d.error;
    EXPECT_EQ(d.width, 1);
    EXPECT_EQ(d.height, 1);
}

TEST(PngWrite, RgbaRoundTripsAndRefusesWrongSizes) {
    std::vector<std::uint8_t> rgba;
    std::mt19937 rng(3);
    for (int i = 0; i < 7 * 5 * 4; ++i)
        rgba.push_back(i % 9 ? std::uint8_t(rng()) : std::uint8_t(i));
    const pngtest::PngPicture d = pngtest::DecodePng(EncodePngRgba(7, 5, rgba));
    ASSERT_TRUE(d.Ok()) << d.error;
    EXPECT_EQ(d.width, 7);
    EXPECT_EQ(d.height, 5);
    EXPECT_EQ(d.channels, 4);
    EXPECT_EQ(d.bytes, rgba);

    rgba.pop_back();
    EXPECT_THROW(EncodePngRgba(7, 5, rgba), std::invalid_argument);
    // No bytes is the right count for 0x0, so here the size itself is refused.
    EXPECT_THROW(EncodePngRgba(0, 0, {}), std::invalid_argument);
}

TEST(PngWrite, SaveReportsFailure) {
    TBitmap b(2, 2);
    EXPECT_FALSE(SavePng(b, "/nonexistent-dir/x.png"));
    // Its own name: the same test may be running at once in another process (the binary run
    // whole beside its tests one by one, or another build's).
    const std::string path =
        ::testing::TempDir() + "tessivo_pngwrite_test." + std::to_string(::getpid()) + ".png";
    ASSERT_TRUE(SavePng(b, path));
    EXPECT_EQ(pngtest::ReadFileBytes(path), EncodePng(b));
    std::remove(path.c_str());
}
