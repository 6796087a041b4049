/*
 * Checks that a rectangle of source pixels is enlarged by a whole factor into a 32-bit surface,
 * and that the rectangle returned is the device area written. Each test copies into a Target,
 * whose sentinel pixels show up writes outside that area. Right and bottom edges are exclusive.
 */
#include "toolkit/host/sdl/scaled_copy.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tk::TPixel;
using tk::TRect;
using tk::sdl::ScaleCopy;
using tk::sdl::Surface32;

// The top byte is set here but zero in the pixels Source makes, so no copied pixel can pass for an
// untouched one.
constexpr std::uint32_t kUntouched = 0xDEADBEEFu;

struct Target {
    int w, h, pitchPixels;
    std::vector<std::uint32_t> px;
    Target(int w_, int h_, int extra = 3) : w(w_), h(h_), pitchPixels(w_ + extra) {
        px.assign(std::size_t(pitchPixels) * std::size_t(h), kUntouched);
    }
    // The surface points into px, so it must not outlive this Target. Its pitch is in bytes, hence
    // the 4.
    Surface32 Surface() {
        Surface32 s;
        s.pixels = reinterpret_cast<std::uint8_t*>(px.data());
        s.pitch = pitchPixels * 4;
        s.width = w;
        s.height = h;
        return s;
    }
    std::uint32_t At(int x, int y) const { return px[std::size_t(y * pitchPixels + x)]; }
};

// 4 x 3 source, every pixel distinct.
std::vector<TPixel> Source() {
    std::vector<TPixel> s(12);
    for (int i = 0; i < 12; ++i)
        s[std::size_t(i)] = TPixel(0x010203u * std::uint32_t(i + 1));
    return s;
}

TEST(ScaleCopy, EnlargesEachPixelToAKSquareAndTouchesNothingElse) {
    const auto src = Source();
    Target t(8, 6);
    const TRect out = ScaleCopy(src.data(), 4, 3, TRect{1, 1, 3, 2}, t.Surface(), 2);
    EXPECT_EQ(out, (TRect{2, 2, 6, 4}));
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < t.pitchPixels; ++x) {
            const bool inside = x >= 2 && x < 6 && y >= 2 && y < 4;
            const std::uint32_t want = inside ? src[std::size_t(1 * 4 + x / 2)] : kUntouched;
            ASSERT_EQ(t.At(x, y), want) << x << "," << y;
        }
}

TEST(ScaleCopy, ClipsToSourceAndSurface) {
    const auto src = Source();
    Target t(7, 5); // not a whole number of source pixels at scale 2
    const TRect out = ScaleCopy(src.data(), 4, 3, TRect{-5, -5, 50, 50}, t.Surface(), 2);
    EXPECT_EQ(out, (TRect{0, 0, 7, 5}));
    // Device pixel (6, 4) halves to source (3, 2), the last one, of which only a quarter fits.
    EXPECT_EQ(t.At(6, 4), src[2 * 4 + 3]);
    EXPECT_EQ(t.At(7, 0), kUntouched); // the padding beyond the row
    EXPECT_TRUE(ScaleCopy(src.data(), 4, 3, TRect{4, 0, 6, 3}, t.Surface(), 2).IsEmpty());
    EXPECT_TRUE(ScaleCopy(src.data(), 4, 3, TRect{0, 0, 4, 3}, t.Surface(), 0).IsEmpty());
}

TEST(ScaleCopy, PlacesChannelsByLayout) {
    const std::vector<TPixel> src{0x112233u};
    Target t(1, 1);
    Surface32 s = t.Surface();
    // Red, green and blue go to bits 0, 8 and 16, and the last value fills the alpha byte.
    s.layout = {0, 8, 16, 0xFF000000u}; // ABGR
    ScaleCopy(src.data(), 1, 1, TRect{0, 0, 1, 1}, s, 1);
    EXPECT_EQ(t.At(0, 0), 0xFF332211u);
}

} // namespace
