/*
 * Checks how a canvas combines copied pixels with those already there: the copy modes, the
 * mask-and-sprite technique, stretching, colour keying, sources reaching past their picture, and
 * copies within one bitmap. The tests mostly build the expected picture by hand, from the
 * untouched pixels, and compare it with what the canvas produced. CopyMode is state of the
 * destination canvas and stays set between calls, so it has to be chosen before the copy it
 * applies to.
 */
#include "tests/support/file_fixtures.h"
#include "tests/support/pixel_check.h"
#include "toolkit/draw/bmp_decode.h"
#include "toolkit/draw/graphics.h"

#include <gtest/gtest.h>

using namespace tk;
using pixelcheck::FromRows;
using pixelcheck::SamePixels;

namespace {

// A background no single colour can fake: every pixel differs from its neighbours.
std::unique_ptr<TBitmap> Pattern(int w, int h) {
    auto b = std::make_unique<TBitmap>(w, h);
    // Pixel (0, 0) is 0x000312 and its right neighbour 0x02F4E5. The mask keeps the sum within 24
    // bits, leaving the top byte zero.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->ScanLine(y)[x] = TPixel((x * 0x2F1D3 + y * 0x1B57 + 0x312) & 0xFFFFFF);
    return b;
}

} // namespace

TEST(CopyModes, EachModeCombinesBitByBit) {
    const struct {
        TCopyMode mode;
        // The expected result for one pixel, with the destination first and the source second.
        TPixel (*f)(TPixel d, TPixel s);
        const char* name;
    } modes[] = {
        {TCopyMode::Copy, [](TPixel, TPixel s) { return s; }, "copy"},
        {TCopyMode::And, [](TPixel d, TPixel s) { return d & s; }, "and"},
        {TCopyMode::Or, [](TPixel d, TPixel s) { return d | s; }, "or"},
    };
    for (const auto& m : modes) {
        auto dst = Pattern(9, 7);
        auto src = Pattern(5, 4);
        // Flips a fixed set of bits, so the source is not just a smaller piece of the
        // destination's own pattern.
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                src->ScanLine(y)[x] ^= 0x5A3CF0;
        TBitmap want;
        // Taken before the copy, since the copy overwrites dst. Pixels outside the 5 x 4 target
        // area keep these values and so are checked as well.
        want.Assign(*dst);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x)
                want.ScanLine(y + 2)[x + 3] = m.f(dst->ScanLine(y + 2)[x + 3], src->ScanLine(y)[x]);
        dst->Canvas().CopyMode = m.mode;
        dst->Canvas().CopyRect(Bounds(3, 2, 5, 4), *src, {0, 0, 5, 4});
        EXPECT_TRUE(SamePixels(*dst, want, std::string("copymode_") + m.name));
    }
}

TEST(CopyModes, OneBitMaskAndThenSpriteOrShowsOnlyTheSprite) {
    // The stone technique: white mask = keep the background, black = take the sprite, whose
    // pixels are pure black wherever the mask is white.
    fixtures::DibSpec maskSpec;
    maskSpec.width = 4;
    maskSpec.height = 3;
    maskSpec.bpp = 1;
    maskSpec.palette = {clBlack, clWhite};
    maskSpec.indexes = {1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 1};
    TBitmap mask;
    DecodeBmp(fixtures::MakeBmp(maskSpec), "MASK", mask);
    const std::map<char, TColor> legend{
        {'.', clBlack}, {'a', RGB(200, 10, 30)}, {'b', RGB(1, 250, 7)}};
    auto sprite = FromRows({".ab.", "abab", ".b.."}, legend);

    auto board = Pattern(6, 5);
    TBitmap want;
    want.Assign(*board);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool keep = maskSpec.indexes[std::size_t(y * 4 + x)] == 1;
            if (!keep) want.ScanLine(y + 1)[x + 1] = sprite->ScanLine(y)[x];
        }
    {
        TCanvas& c = board->Canvas();
        // The guard restores the earlier mode when the block ends, which the check after the block
        // relies on.
        TCopyModeGuard guard(c);
        // And has to come first. Under white, d & 0xFFFFFF keeps d and the black sprite pixel then
        // adds nothing; under black, d & 0 clears the pixel and Or puts the sprite's colour there.
        // With Or first, the And would wipe the sprite out again.
        c.CopyMode = TCopyMode::And;
        c.CopyRect(Bounds(1, 1, 4, 3), mask, {0, 0, 4, 3});
        c.CopyMode = TCopyMode::Or;
        c.CopyRect(Bounds(1, 1, 4, 3), *sprite, {0, 0, 4, 3});
    }
    EXPECT_EQ(board->Canvas().CopyMode, TCopyMode::Copy);
    EXPECT_TRUE(SamePixels(*board, want, "mask_and_sprite_or"));
}

TEST(CopyModes, StretchIsNearestNeighbour) {
    const std::map<char, TColor> legend{
        {'r', clRed}, {'k', clBlack}, {'w', clWhite}, {'g', clGray}};
    auto src = FromRows({"rk", "wg"}, legend);
    // Two columns become four and two rows become six, so each source pixel turns into a block 2
    // wide and 3 high.
    TBitmap up(4, 6);
    up.Canvas().CopyRect({0, 0, 4, 6}, *src, {0, 0, 2, 2});
    EXPECT_EQ(pixelcheck::ToRows(up, legend),
              (std::vector<std::string>{"rrkk", "rrkk", "rrkk", "wwgg", "wwgg", "wwgg"}));
    // Each 2 x 2 block has a single colour, so the result does not depend on which of its pixels
    // is sampled.
    auto big = FromRows({"rrkk", "rrkk", "wwgg", "wwgg"}, legend);
    TBitmap down(2, 2);
    down.Canvas().CopyRect({0, 0, 2, 2}, *big, {0, 0, 4, 4});
    EXPECT_EQ(pixelcheck::ToRows(down, legend), (std::vector<std::string>{"rk", "wg"}));
}

TEST(CopyModes, StretchDrawKeysLikeDraw) {
    const std::map<char, TColor> legend{{'r', clRed}, {'k', clBlack}, {'w', clWhite}};
    auto pic = FromRows({"kr", "rr"}, legend);
    pic->Transparent = true; // key: bottom-left, red
    TBitmap dst(4, 4);
    dst.Canvas().StretchDraw({0, 0, 4, 4}, *pic);
    // The three red pixels match the key and leave the target white; the one black pixel grows to
    // 2 x 2.
    EXPECT_EQ(pixelcheck::ToRows(dst, legend),
              (std::vector<std::string>{"kkww", "kkww", "wwww", "wwww"}));
}

TEST(CopyModes, SourceOutsideItsPictureLeavesTheTargetAlone) {
    auto src = Pattern(3, 3);
    TBitmap dst(5, 5);
    // Both rectangles are 5 x 5, so nothing is scaled and source (0, 0) lands on target (1, 1).
    // The one-pixel border has no source pixel and must keep the new bitmap's colour.
    dst.Canvas().CopyRect({0, 0, 5, 5}, *src, {-1, -1, 4, 4});
    TBitmap want(5, 5);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            want.ScanLine(y + 1)[x + 1] = src->ScanLine(y)[x];
    EXPECT_TRUE(SamePixels(dst, want, "source_outside"));
}

TEST(CopyModes, CopyOntoItselfReadsTheOldPixels) {
    // Overlapping areas of one bitmap, in both directions.
    for (int shift : {1, -1}) {
        auto b = Pattern(8, 8);
        TBitmap before;
        before.Assign(*b);
        b->Canvas().CopyRect(Bounds(2 + shift, 2 + shift, 4, 4), *b, Bounds(2, 2, 4, 4));
        TBitmap want;
        want.Assign(before);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                want.ScanLine(2 + shift + y)[2 + shift + x] = before.ScanLine(2 + y)[2 + x];
        EXPECT_TRUE(SamePixels(*b, want, "self_copy_" + std::to_string(shift)));
    }
}

TEST(CopyModes, OpaqueDrawHonoursTheCopyMode) {
    TBitmap dst(1, 1);
    dst.Canvas().SetPixel(0, 0, RGB(0xF0, 0x0F, 0xFF));
    TBitmap pic(1, 1);
    pic.Canvas().SetPixel(0, 0, RGB(0x3C, 0x3C, 0x00));
    dst.Canvas().CopyMode = TCopyMode::And;
    dst.Canvas().Draw(0, 0, pic);
    // Channel by channel: F0 & 3C = 30, 0F & 3C = 0C, FF & 00 = 00.
    EXPECT_EQ(dst.Canvas().GetPixel(0, 0), RGB(0x30, 0x0C, 0x00));
}
