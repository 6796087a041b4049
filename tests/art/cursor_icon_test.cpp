// The board's mouse cursor and the program icon as committed.
#include "tests/art/resource_files.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CursorIcon, GameCursorIsASmallBallWithItsHotSpot) {
    // Cursor and icon files share one layout: type 2 marks a cursor and type 1 an icon.
    const arttest::IconFile f = arttest::LoadIconFile("GAMECURSOR.cur");
    EXPECT_EQ(f.type, 2u);
    ASSERT_EQ(f.entries.size(), 1u);
    const arttest::IconEntry& e = f.entries[0];
    EXPECT_EQ(e.width, 32);
    EXPECT_EQ(e.height, 32);
    EXPECT_EQ(e.bitsPerPixel, 8);
    // A cursor's directory entry keeps its hot spot in the two words that an icon uses for planes
    // and bit depth.
    EXPECT_EQ(e.field1, 16u) << "hot spot x";
    EXPECT_EQ(e.field2, 16u) << "hot spot y";
    ASSERT_EQ(e.transparent.size(), 32u * 32u);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The box spans 13 to 17 on both axes, so 5 x 5 less its four corners leaves 21 solid
            // pixels.
            const bool inBox = x >= 13 && x <= 17 && y >= 13 && y <= 17;
            const bool corner = (x == 13 || x == 17) && (y == 13 || y == 17);
            const std::size_t i = std::size_t(y * 32 + x);
            EXPECT_EQ(e.transparent[i], !inBox || corner) << x << "," << y;
            if (e.transparent[i]) {
                // A mask bit of 1 keeps the screen and the colour is then XORed in, so anything
                // but black would invert what lies beneath.
                EXPECT_EQ(e.pixels[i], tk::clBlack) << "see-through must not invert";
            }
        }
    // These are the middles of the box's four sides, around the centre at 15,15.
    for (auto [x, y] : {std::pair{15, 13}, {13, 15}, {17, 15}, {15, 17}})
        EXPECT_EQ(e.pixels[std::size_t(y * 32 + x)], tk::clBlack) << "rim " << x << "," << y;
    const tk::TColor centre = e.pixels[15 * 32 + 15];
    EXPECT_LE(std::abs(tk::GetRValue(centre) - tk::GetBValue(centre)), 12) << "grey";
    EXPECT_GT(tk::GetGValue(centre), 60) << "grey, not black";
}

TEST(CursorIcon, MainIconHasBothSizesShapedAsPieceOne) {
    const arttest::IconFile f = arttest::LoadIconFile("MAINICON.ico");
    EXPECT_EQ(f.type, 1u);
    ASSERT_EQ(f.entries.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        const arttest::IconEntry& e = f.entries[k];
        // The order is fixed too: the 16-pixel image comes first, then the 32-pixel one.
        const int size = k == 0 ? 16 : 32;
        SCOPED_TRACE(size);
        EXPECT_EQ(e.width, size);
        EXPECT_EQ(e.height, size);
        EXPECT_EQ(e.bitsPerPixel, 4);
        EXPECT_EQ(e.colourCount, 16);
        ASSERT_EQ(e.transparent.size(), std::size_t(size * size));
        int green = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const std::size_t i = std::size_t(y * size + x);
                EXPECT_EQ(e.transparent[i], x < size / 2 && y < size / 2) << x << "," << y;
                const tk::TColor c = e.pixels[i];
                // Each comparison adds 0 or 1; green must lead both red and blue by more than 60,
                // which leaves greys out.
                green += tk::GetGValue(c) > tk::GetRValue(c) + 60 &&
                         tk::GetGValue(c) > tk::GetBValue(c) + 60;
            }
        EXPECT_GT(green, size * 2) << "a green outline";
    }
}

} // namespace
