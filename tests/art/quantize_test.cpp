/*
 * Checks the in-place colour reduction on pictures small enough to reason about. Most tests start
 * from a gradient with three marked pixels, reduce it, and compare the result with the marks, with
 * a copy taken beforehand, or with a second run. Between them they hold the reduction to its
 * colour limit, to exact key colours, to a bounded error and to repeatable output. Since the
 * bitmap is changed in place, a copy has to be made before the call.
 */
#include "tools/artgen/quantize.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

namespace {

// Collects raw pixel values, so the size of the set is the number of distinct colours left.
std::set<tk::TPixel> Colours(const tk::TBitmap& b) {
    std::set<tk::TPixel> s;
    for (int i = 0; i < b.Width() * b.Height(); ++i)
        s.insert(b.Pixels()[i]);
    return s;
}

// A smooth 64 x 64 gradient (4,096 colours) with marked pixels in colours that must survive.
struct Fixture {
    tk::TBitmap b{64, 64};
    static constexpr tk::TColor kKeep = tk::RGB(10, 200, 30);
    // The gradient runs from 1 to 253 in red and green with blue fixed at 90, so it never equals
    // red, black or kKeep by itself.
    Fixture() {
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                b.ScanLine(y)[x] = tk::ColorToPixel(tk::RGB(4 * x + 1, 4 * y + 1, 90));
        b.ScanLine(3)[5] = tk::ColorToPixel(tk::clRed);
        b.ScanLine(7)[9] = tk::ColorToPixel(tk::clBlack);
        b.ScanLine(20)[40] = tk::ColorToPixel(kKeep);
    }
};

TEST(Quantize, ReducesAndPreservesKeyColoursExactly) {
    Fixture f;
    // Only kKeep is passed in; red and black must survive without being asked for.
    artgen::Quantize(f.b, 16, {Fixture::kKeep});
    EXPECT_LE(Colours(f.b).size(), 16u);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const tk::TColor c = tk::PixelToColor(f.b.ScanLine(y)[x]);
            const bool marked = (x == 5 && y == 3) || (x == 9 && y == 7) || (x == 40 && y == 20);
            const bool special = c == tk::clRed || c == tk::clBlack || c == Fixture::kKeep;
            // Fails both when a marked pixel loses its colour and when a gradient pixel is snapped
            // onto a key colour.
            EXPECT_EQ(special, marked) << x << "," << y;
        }
    EXPECT_EQ(tk::PixelToColor(f.b.ScanLine(3)[5]), tk::clRed);
    EXPECT_EQ(tk::PixelToColor(f.b.ScanLine(7)[9]), tk::clBlack);
    EXPECT_EQ(tk::PixelToColor(f.b.ScanLine(20)[40]), Fixture::kKeep);
}

TEST(Quantize, StaysCloseToTheOriginal) {
    Fixture f;
    // Painting the plain gradient again removes the three marks, so the whole palette is left for
    // the gradient.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            f.b.ScanLine(y)[x] = tk::ColorToPixel(tk::RGB(4 * x + 1, 4 * y + 1, 90));
    tk::TBitmap before(64, 64);
    before.Assign(f.b);
    artgen::Quantize(f.b, 64);
    long worst = 0;
    for (int i = 0; i < 64 * 64; ++i) {
        const tk::TColor a = tk::PixelToColor(before.Pixels()[i]),
                         b = tk::PixelToColor(f.b.Pixels()[i]);
        // The error of a pixel is the sum of its differences in the three channels.
        worst = std::max<long>(worst, std::abs(tk::GetRValue(a) - tk::GetRValue(b)) +
                                          std::abs(tk::GetGValue(a) - tk::GetGValue(b)) +
                                          std::abs(tk::GetBValue(a) - tk::GetBValue(b)));
    }
    EXPECT_LE(worst, 40); // 64 colours over a 2-D gradient: cells about 32 wide per axis
}

TEST(Quantize, NearBlackNeverCollapsesIntoBlack) {
    tk::TBitmap b(16, 16);
    // three colours one level off black in different channels: their mean rounds to black
    for (int i = 0; i < 256; ++i)
        b.Pixels()[i] = tk::ColorToPixel(tk::RGB(i % 3 == 0, i % 3 == 1, i % 3 == 2));
    // Black takes one of the two colours, so the three near-blacks must share the other. Their
    // mean is a third of a level per channel, which rounds to 0.
    b.Pixels()[0] = 0; // one real black
    artgen::Quantize(b, 2);
    int black = 0;
    for (int i = 0; i < 256; ++i)
        black += (b.Pixels()[i] & 0xFFFFFF) == 0;
    EXPECT_EQ(black, 1);
}

TEST(Quantize, LeavesAFittingPictureAloneAndIsRepeatable) {
    Fixture f;
    tk::TBitmap copy(64, 64);
    copy.Assign(f.b);
    // The picture has at most 4,096 colours, below the limit of 5000, so no pixel may change.
    artgen::Quantize(f.b, 5000);
    EXPECT_TRUE(std::equal(f.b.Pixels(), f.b.Pixels() + 4096, copy.Pixels()));
    artgen::Quantize(f.b, 32);
    artgen::Quantize(copy, 32);
    EXPECT_TRUE(std::equal(f.b.Pixels(), f.b.Pixels() + 4096, copy.Pixels()));
}

TEST(Quantize, RefusesWhenPreservedColoursFillThePalette) {
    Fixture f;
    // Red, black and kKeep take all 3 places and leave none for the gradient.
    EXPECT_THROW(artgen::Quantize(f.b, 3, {Fixture::kKeep}), std::invalid_argument);
}

} // namespace
