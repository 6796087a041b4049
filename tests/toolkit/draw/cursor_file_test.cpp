/*
 * Checks the decoding of cursor and icon files built in memory. Ball draws a test image with its
 * mask, and fixtures::MakeIconFile wraps one or more images into a file, where type 1 is an icon
 * and 2 a cursor. The tests cover pixels, mask and hot spot, the choice among several icon sizes,
 * the key colour of an icon turned into a picture, and damaged files, which must throw an error
 * naming the resource. Tests that load by name register their bytes first and unregister them
 * afterwards, since the registry is shared.
 */
#include "tests/support/file_fixtures.h"
#include "toolkit/draw/cursor_file.h"
#include "toolkit/draw/resources.h"

#include <gtest/gtest.h>

using namespace tk;
using fixtures::Bytes;
using fixtures::DibSpec;
using fixtures::IconImage;

namespace {

// A size x size image: a grey 5 x 5 ball at 13..17 for cursors, opaque elsewhere nothing.
IconImage Ball(int size, int bpp) {
    IconImage im;
    im.dib.width = im.dib.height = size;
    im.dib.bpp = bpp;
    // Both ends are inclusive, so the ball is five pixels wide at each size: 13 to 17 for 32, and
    // 5 to 9 for 16.
    const int lo = size / 2 - 3, hi = size / 2 + 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool in = x >= lo && x <= hi && y >= lo && y <= hi;
            // In the mask, 1 means transparent and 0 opaque.
            im.dib.andMask.push_back(in ? 0 : 1);
            // The rim is black like the surroundings, so the mask alone tells them apart; only the
            // inner 3 x 3 is grey.
            const TColor c = !in                                          ? clBlack
                             : (x == lo || x == hi || y == lo || y == hi) ? clBlack
                                                                          : clGray;
            if (bpp <= 8) {
                im.dib.indexes.push_back(c == clGray ? 1u : 0u);
            } else {
                // A 32-bit image also carries alpha in the top byte, set here to agree with the
                // mask: opaque in the ball, zero elsewhere.
                im.dib.pixels.push_back(ColorToPixel(c) | (bpp == 32 && in ? 0xFF000000u : 0u));
            }
        }
    if (bpp <= 8) im.dib.palette = {clBlack, clGray};
    return im;
}

} // namespace

TEST(CursorFile, DecodesPixelsMaskAndHotSpotAtEachDepth) {
    for (int bpp : {1, 4, 8, 24, 32}) {
        IconImage im = Ball(32, bpp);
        // The two coordinates differ, so a decoder that swapped them would fail.
        im.hotX = 16;
        im.hotY = 15;
        const TCursorImage c = DecodeCursor(fixtures::MakeIconFile(2, {im}), "GAMECURSOR");
        const std::string ctx = std::to_string(bpp) + " bpp";
        ASSERT_EQ(c.Width, 32) << ctx;
        ASSERT_EQ(c.Height, 32) << ctx; // the DIB stores 64 rows: colour and mask
        EXPECT_EQ(c.HotX, 16) << ctx;
        EXPECT_EQ(c.HotY, 15) << ctx;
        ASSERT_EQ(c.Pixels.size(), 32u * 32u);
        ASSERT_EQ(c.Transparent.size(), 32u * 32u);
        int opaque = 0;
        for (std::uint8_t t : c.Transparent)
            opaque += t == 0;
        // The 5 x 5 ball. Positions below are row * 32 + column: (13, 13) is the ball's corner and
        // row 12 lies just above it, while row 15, column 15 is the grey centre.
        EXPECT_EQ(opaque, 25) << ctx;
        EXPECT_EQ(c.Transparent[std::size_t(13 * 32 + 13)], 0) << ctx;
        EXPECT_EQ(c.Transparent[std::size_t(12 * 32 + 13)], 1) << ctx;
        EXPECT_EQ(c.Pixels[std::size_t(15 * 32 + 15)], ColorToPixel(clGray)) << ctx;
        EXPECT_EQ(c.Pixels[std::size_t(13 * 32 + 15)], ColorToPixel(clBlack)) << ctx;
    }
}

TEST(CursorFile, IconPicksTheBestSize) {
    const Bytes ico = fixtures::MakeIconFile(1, {Ball(16, 4), Ball(32, 4), Ball(48, 8)});
    // The smallest image at least as large as the request wins, so 24 gives 32. If none is large
    // enough the largest is used, so 64 gives 48.
    const struct { int want, got; } table[] = {{16, 16}, {32, 32}, {24, 32}, {8, 16}, {64, 48}};
    for (const auto& row : table)
        EXPECT_EQ(DecodeIcon(ico, "MAINICON", row.want).Width, row.got) << "asked for " << row.want;
}

// The key of an icon picture must be a colour none of its opaque pixels has: an icon that
// happens to use the first candidate (magenta) must not lose those pixels to the key.
TEST(CursorFile, IconPictureKeysOnAColourTheIconDoesNotUse) {
    IconImage im;
    im.dib.width = im.dib.height = 16;
    im.dib.bpp = 24;
    // One pixel in three is masked and the rest are magenta or grey by parity: 0 is masked, 1
    // magenta, 2 grey, 3 masked again.
    for (int i = 0; i < 16 * 16; ++i) {
        const bool masked = i % 3 == 0;
        im.dib.andMask.push_back(masked ? 1 : 0);
        im.dib.pixels.push_back(masked ? 0u : ColorToPixel(i % 2 ? RGB(255, 0, 255) : clGray));
    }
    const Bytes ico = fixtures::MakeIconFile(1, {im}); // the registry keeps a view, not a copy
    RegisterResource(TResourceKind::Icon, "TESTICON", ico);
    const auto pic = LoadIconPicture("TESTICON", 16);
    UnregisterResource(TResourceKind::Icon, "TESTICON");
    ASSERT_EQ(pic->Width(), 16);
    ASSERT_EQ(pic->Height(), 16);
    EXPECT_TRUE(pic->Transparent);
    EXPECT_EQ(pic->TransparentMode, TTransparentMode::Fixed);
    const TPixel key = ColorToPixel(pic->TransparentColor());
    EXPECT_NE(key, ColorToPixel(RGB(255, 0, 255)));
    for (int i = 0; i < 16 * 16; ++i) {
        // The top byte is no part of the colour, so it is dropped before comparing. Masked pixels
        // must now hold the key, and opaque ones their own colour.
        const TPixel got = pic->Pixels()[i] & 0x00FFFFFFu;
        if (i % 3 == 0)
            EXPECT_EQ(got, key) << i;
        else
            EXPECT_EQ(got, ColorToPixel(i % 2 ? RGB(255, 0, 255) : clGray)) << i;
    }
}

TEST(CursorFile, DamagedFilesThrowNamingTheResource) {
    IconImage im = Ball(32, 8);
    im.hotX = im.hotY = 16;
    const Bytes good = fixtures::MakeIconFile(2, {im});
    // Each case damages its own copy, so one fault cannot hide another.
    auto with = [&](auto f) {
        Bytes b = good;
        f(b);
        return b;
    };
    // The file header takes 6 bytes and the single directory entry 16, so the DIB starts at 22.
    // Within the entry, +4 is the horizontal hot spot and +12 the image offset, whose top byte
    // 0x7F moves it past two billion. Within the DIB, +8 is the height, which counts colour and
    // mask rows together and so must be even, and +14 is the depth.
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"an icon, not a cursor", with([](Bytes& b) { b[2] = 1; })},
        {"no images", with([](Bytes& b) { b[4] = 0; })},
        {"directory cut short", Bytes(good.begin(), good.begin() + 10)},
        {"image offset past the end", with([](Bytes& b) { b[6 + 12 + 3] = 0x7F; })},
        {"mask cut off", Bytes(good.begin(), good.end() - 8)},
        {"odd DIB height", with([](Bytes& b) { b[22 + 8] = 63; })},
        {"hot spot outside", with([](Bytes& b) { b[6 + 4] = 40; })},
        {"PNG image", with([](Bytes& b) {
             // The first two bytes of a PNG signature, placed where the DIB header would start.
             b[22] = 0x89;
             b[23] = 'P';
         })},
        {"16 bits per pixel", with([](Bytes& b) { b[22 + 14] = 16; })},
    };
    for (const auto& c : cases) {
        try {
            DecodeCursor(c.bytes, "GAMECURSOR");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const EResourceError& e) {
            EXPECT_EQ(e.Name(), "GAMECURSOR") << c.what;
        }
    }
}

TEST(CursorFile, LoadCursorResourceUsesTheRegistry) {
    IconImage im = Ball(32, 8);
    im.hotX = im.hotY = 16;
    static const Bytes bytes = fixtures::MakeIconFile(2, {im});
    RegisterResource(TResourceKind::Cursor, "TESTCURSOR", bytes);
    EXPECT_EQ(LoadCursorResource("TESTCURSOR").HotX, 16);
    UnregisterResource(TResourceKind::Cursor, "TESTCURSOR");
    // The bytes are static and still exist, so the error comes from the name having left the
    // registry.
    EXPECT_THROW(LoadCursorResource("TESTCURSOR"), EResourceError);
}
