/*
 * Draws stones, mini stones and piece cursors from the bank and compares the whole picture with
 * one built by StoneOver or KeyedOver. Both pictures start from the same Pattern, so a pixel
 * changed outside the sprite fails the test as surely as a wrong one inside it.
 */
#include "tests/media/media_fixture.h"
#include "tests/support/pixel_check.h"

#include <string>

using namespace mediatest;
using pixelcheck::SamePixels;

namespace {

// Draws at an odd place of a larger patterned picture, so a wrong offset or a spill over
// the square's edge shows.
constexpr int kW = 64, kH = 56, kX = 23, kY = 17;

} // namespace

TEST_F(MediaTest, StoneIsItsSpriteOverAnUnchangedBackgroundInBothSets) {
    for (int set : {1, 2}) {
        // Comes before Sprites is read, so that the expected and the drawn stone are of the same
        // set.
        LoadStoneSet(set);
        for (int v = 0; v < StoneValues; ++v)
            for (int f = 0; f < StoneFrames; ++f) {
                auto got = Pattern(kW, kH);
                auto want = Copy(*got);
                StoneOver(*want, kX, kY, *Sprites[StoneIndex(v, f)]);
                DrawStone(kX, kY, got->Canvas(), uint8_t(v), uint8_t(f));
                EXPECT_TRUE(SamePixels(*got, *want,
                                       "stone" + std::to_string(set) + "_" + std::to_string(v) +
                                           "_" + std::to_string(f)));
                // A mode left behind by DrawStone would alter whatever is drawn on this canvas
                // next.
                EXPECT_EQ(got->Canvas().CopyMode, tk::TCopyMode::Copy);
            }
    }
}

TEST_F(MediaTest, EmptyValueDrawsNothing) {
    for (int f = 0; f < StoneFrames; ++f) {
        auto got = Pattern(kW, kH);
        DrawStone(kX, kY, got->Canvas(), 0, uint8_t(f));
        EXPECT_TRUE(SamePixels(*got, *Pattern(kW, kH), "empty" + std::to_string(f)));
    }
}

TEST_F(MediaTest, StoneDrawnOnAViewLandsAtTheViewsOrigin) {
    auto got = Pattern(kW, kH);
    auto want = Copy(*got);
    // The view's origin is (10, 8), so drawing at (5, 6) must land at (15, 14) of the picture.
    // StoneOver knows nothing of views and takes the sum.
    tk::TCanvas view(got.get(), {10, 8}, tk::Bounds(10, 8, 40, 40));
    DrawStone(5, 6, view, 3, 2);
    StoneOver(*want, 15, 14, *Sprites[StoneIndex(3, 2)]);
    EXPECT_TRUE(SamePixels(*got, *want, "stone_view"));
    EXPECT_EQ(view.CopyMode, tk::TCopyMode::Copy);
}

TEST_F(MediaTest, MiniStonesAndCursorsLeaveTheBackgroundUnderTheirRed) {
    for (int set : {1, 2}) {
        LoadStoneSet(set);
        // Starts at 1; value 0 has no keyed picture to compare with here and is checked after the
        // loop.
        for (int v = 1; v < StoneValues; ++v) {
            auto got = Pattern(kW, kH);
            auto want = Copy(*got);
            KeyedOver(*want, kX, kY, *MiniSprites[v], kRed);
            DrawMiniStone(kX, kY, got->Canvas(), uint8_t(v));
            EXPECT_TRUE(
                SamePixels(*got, *want, "mini" + std::to_string(set) + "_" + std::to_string(v)));
        }
        auto got = Pattern(kW, kH);
        DrawMiniStone(kX, kY, got->Canvas(), 0);
        EXPECT_TRUE(SamePixels(*got, *Pattern(kW, kH), "mini_empty"));
    }
    for (int p = 0; p < 4; ++p)
        for (int look = 0; look < 2; ++look) {
            auto got = Pattern(kW, kH);
            auto want = Copy(*got);
            // KeyedOver does not clip, hence the smaller offset: a picture 40 pixels high ends at
            // 52 of 56 from y = 12, but from 17 it would need 57.
            KeyedOver(*want, kX - 10, kY - 5, *PieceCursors[PieceCursorIndex(p, look)], kRed);
            DrawPieceCursor(kX - 10, kY - 5, got->Canvas(), uint8_t(p), uint8_t(look));
            EXPECT_TRUE(SamePixels(*got, *want,
                                   "cursor_" + std::to_string(p) + "_" + std::to_string(look)));
        }
}

// Piece 1 leaves the top-left quarter free, and the inside of the outline is see-through.
TEST_F(MediaTest, CursorOutlineIsAllThatCovers) {
    auto got = Pattern(40, 40);
    // The piece argument counts from 0, so 0 draws piece 1.
    DrawPieceCursor(0, 0, got->Canvas(), 0, 1);
    const auto untouched = Pattern(40, 40);
    int covered = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            if (At(*got, x, y) != At(*untouched, x, y)) ++covered;
            // The free quarter is 20 pixels wide; its last column and row, 19, are left out of the
            // check.
            if (x < 19 && y < 19) {
                EXPECT_EQ(At(*got, x, y), At(*untouched, x, y)) << x << "," << y;
            }
        }
    // The picture has 1600 pixels and three of its quarters make 1200. A filled piece would come
    // near that, while an outline stays under half of it; the lower bound catches a cursor that
    // was not drawn.
    EXPECT_GT(covered, 100);
    EXPECT_LT(covered, 600) << "the inside of the outline must stay see-through";
}
