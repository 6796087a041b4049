// The media bank's sheets as committed: sizes, depths, keys and the mask/sprite contract.
#include "tests/art/resource_files.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using arttest::BmpFile;
using arttest::LoadBmp;

// What one committed sheet must measure: its size in pixels and its depth in bits per pixel.
struct Sheet {
    const char* name;
    int width, height, bits;
};
// The sizes follow from the cells: 100 x 160 is 5 frames by 8 rows of 20 pixels, 12 x 96 is 8 rows
// of 12, and 80 x 160 is 2 looks by 4 pieces of 40.
constexpr Sheet kSheets[] = {
    {"BACKGROUND", 160, 160, 8}, {"SPRITES1", 100, 160, 8},   {"SPRITES2", 100, 160, 8},
    {"MASKS", 100, 160, 1},      {"MINISPRITES1", 12, 96, 8}, {"MINISPRITES2", 12, 96, 8},
    {"CURSORS", 80, 160, 4},     {"GAMEOVER", 150, 40, 8},    {"WELLDONE", 150, 40, 8},
};

TEST(MediaPictures, SizesDepthsAndFormat) {
    for (const Sheet& s : kSheets) {
        SCOPED_TRACE(s.name);
        const BmpFile f = LoadBmp(s.name);
        EXPECT_EQ(f.width, s.width);
        EXPECT_EQ(f.height, s.height);
        EXPECT_EQ(f.bitsPerPixel, s.bits);
        EXPECT_EQ(f.headerSize, 40u);
        EXPECT_EQ(f.compression, 0u);
        EXPECT_TRUE(f.bottomUp);
        // The palette must be stored in full, 2, 16 or 256 entries, even when the picture uses
        // fewer colours.
        EXPECT_EQ(f.palette.size(), std::size_t(1) << s.bits);
    }
}

TEST(MediaPictures, MaskPaletteIsBlackThenWhite) {
    const BmpFile m = LoadBmp("MASKS");
    ASSERT_EQ(m.palette.size(), 2u);
    // The order is checked by index because the other mask tests compare colours, and would still
    // pass if both the palette and the bits were swapped.
    EXPECT_EQ(m.palette[0], tk::clBlack);
    EXPECT_EQ(m.palette[1], tk::clWhite);
}

// Counts the white pixels of one 20 x 20 cell, so the result runs from 0 to 400; white marks the
// places the stone leaves free.
int WhiteIn(const BmpFile& m, int col, int row) {
    int n = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            n += m.At(20 * col + x, 20 * row + y) == tk::clWhite;
    return n;
}

TEST(MediaPictures, MaskCountsPerFrameAndRowsAlike) {
    const BmpFile m = LoadBmp("MASKS");
    ASSERT_EQ(m.width, 100);
    // White pixels per frame from the whole stone to the last dissolve step: 12 is 3 at each of 4
    // corners, and 288 leaves 112 of 400 pixels covered.
    constexpr std::array<int, 5> kWhite = {12, 78, 146, 225, 288};
    for (int col = 0; col < 5; ++col) {
        EXPECT_EQ(WhiteIn(m, col, 0), 400) << "row 0 must be white, frame " << col;
        for (int row = 1; row < 8; ++row)
            EXPECT_EQ(WhiteIn(m, col, row), kWhite[std::size_t(col)])
                << "frame " << col << " row " << row;
        // Equal counts do not prove equal shapes, so rows 2 to 7 are also compared with row 1
        // pixel by pixel.
        for (int row = 2; row < 8; ++row)
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x)
                    ASSERT_EQ(m.At(20 * col + x, 20 * row + y), m.At(20 * col + x, 20 + y))
                        << "row " << row << " differs from row 1 at frame " << col;
    }
    // Frame 0 loses exactly three pixels at each corner.
    for (auto [x, y] : {std::pair{0, 0},
                        {1, 0},
                        {0, 1},
                        {19, 0},
                        {18, 0},
                        {19, 1},
                        {0, 19},
                        {1, 19},
                        {0, 18},
                        {19, 19},
                        {18, 19},
                        {19, 18}})
        EXPECT_EQ(m.At(x, 20 + y), tk::clWhite) << x << "," << y;
}

TEST(MediaPictures, DissolveFramesOnlyEverLoseMorePixels) {
    const BmpFile m = LoadBmp("MASKS");
    ASSERT_EQ(m.width, 100);
    // Each frame is compared with the one before it, hence the start at 1. Row 1 stands for the
    // others, which the previous test holds equal to it.
    for (int col = 1; col < 5; ++col)
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (m.At(20 * (col - 1) + x, 20 + y) == tk::clWhite) {
                    // A pixel once white must stay white; otherwise parts of a stone would
                    // reappear while it dissolves.
                    EXPECT_EQ(m.At(20 * col + x, 20 + y), tk::clWhite) << "frame " << col;
                }
}

TEST(MediaPictures, SpritesAreBlackExactlyWhereTheMaskIsWhite) {
    const BmpFile m = LoadBmp("MASKS");
    for (const char* name : {"SPRITES1", "SPRITES2"}) {
        SCOPED_TRACE(name);
        const BmpFile s = LoadBmp(name);
        ASSERT_EQ(s.width, m.width);
        ASSERT_EQ(s.height, m.height);
        int mismatches = 0;
        // Comparing the two conditions with != counts errors both ways: colour left outside the
        // stone, and pure black used inside it.
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                mismatches += (s.At(x, y) == tk::clBlack) != (m.At(x, y) == tk::clWhite);
        EXPECT_EQ(mismatches, 0);
    }
}

// Tints: set 1 gives every letter its own colour, set 2 one colour for all six.
TEST(MediaPictures, StoneSetsTints) {
    // Samples one pixel of the undissolved frame in column 0, near the cell's upper left; row 1 is
    // read at 5,24.
    auto face = [](const BmpFile& s, int row) { return s.At(5, 20 * row + 4); };
    const BmpFile one = LoadBmp("SPRITES1"), two = LoadBmp("SPRITES2");
    ASSERT_EQ(one.width, 100);
    ASSERT_EQ(two.width, 100);
    // The set drops duplicates, so a size of six proves that no two rows share a face colour.
    std::set<tk::TColor> faces;
    for (int row = 1; row <= 6; ++row)
        faces.insert(face(one, row));
    EXPECT_EQ(faces.size(), 6u);
    for (int row = 1; row <= 6; ++row) {
        const tk::TColor c = face(two, row);
        EXPECT_GT(tk::GetBValue(c), tk::GetRValue(c) + 30) << "steel blue, row " << row;
    }
}

TEST(MediaPictures, MiniStonesKeyOnPureRed) {
    for (const char* name : {"MINISPRITES1", "MINISPRITES2"}) {
        SCOPED_TRACE(name);
        const BmpFile s = LoadBmp(name);
        ASSERT_EQ(s.height, 96);
        // Row 0 is the empty cell and must be the key colour throughout.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                ASSERT_EQ(s.At(x, y), tk::clRed) << "row 0";
        for (int row = 1; row < 8; ++row)
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < 12; ++x) {
                    const bool corner = (x == 0 || x == 11) && (y == 0 || y == 11);
                    // The equality works both ways: the four corners must be the key, and no other
                    // pixel may be, or the stone would show a hole.
                    EXPECT_EQ(s.At(x, 12 * row + y) == tk::clRed, corner)
                        << "row " << row << " at " << x << "," << y;
                }
    }
}

// The quarters each piece covers, index 2 dx + dy, as the game's rules have them.
constexpr int kShapeMask[4][4] = {{0, 1, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}, {1, 0, 1, 1}};

TEST(MediaPictures, CursorOutlinesFollowThePieces) {
    const BmpFile c = LoadBmp("CURSORS");
    ASSERT_EQ(c.width, 80);
    const tk::TColor dark = tk::RGB(32, 32, 32), silver = tk::RGB(192, 192, 192);
    for (int piece = 0; piece < 4; ++piece)
        for (int look = 0; look < 2; ++look) {
            SCOPED_TRACE(testing::Message() << "piece " << piece << " look " << look);
            // The two columns differ only in the middle ring: pale red for look 0, pale green for
            // look 1.
            const tk::TColor middle = look ? tk::RGB(128, 255, 128) : tk::RGB(255, 128, 128);
            // Takes coordinates within the 40 x 40 cell of this piece and look, and adds the
            // cell's offset in the sheet.
            auto at = [&](int x, int y) { return c.At(40 * look + x, 40 * piece + y); };
            // Finds the quarter a pixel lies in and looks it up: 25,5 gives 2 * 1 + 0 = 2, which
            // piece 1 leaves empty. The range checks come first because they guard the table
            // index.
            auto covered = [&](int x, int y) {
                return x >= 0 && y >= 0 && x < 40 && y < 40 &&
                       kShapeMask[piece][2 * (x / 20) + y / 20];
            };
            // This holds for pieces that cover the bottom-left quarter as well, since the rounded
            // corner cuts that very pixel.
            EXPECT_EQ(at(0, 39), tk::clRed) << "bottom-left key";
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < 40; ++x) {
                    if (!covered(x, y)) {
                        EXPECT_EQ(at(x, y), tk::clRed) << x << "," << y;
                    }
                    // Pure red is allowed inside the shape too, because the outline is hollow.
                    const std::set<tk::TColor> allowed = {tk::clRed, tk::clWhite, middle, dark,
                                                          silver};
                    EXPECT_TRUE(allowed.count(at(x, y))) << x << "," << y;
                }
            // Across the middle of each quarter row and column, every covered run reads
            // white, colour, dark grey from each end inwards, and pure red between.
            for (int line : {10, 30})
                for (int vertical = 0; vertical < 2; ++vertical) {
                    // Reads along the line, with the axes swapped for the vertical pass, so one
                    // loop serves both directions.
                    auto px = [&](int i) { return vertical ? at(line, i) : at(i, line); };
                    auto in = [&](int i) { return vertical ? covered(line, i) : covered(i, line); };
                    for (int i = 0; i < 40; ++i) {
                        if (!in(i)) continue;
                        int from = i, to = i;
                        while (to + 1 < 40 && in(to + 1))
                            ++to;
                        const tk::TColor ring[3] = {tk::clWhite, middle, dark};
                        for (int k = 0; k < 3; ++k) {
                            EXPECT_EQ(px(from + k), ring[k])
                                << "line " << line << " at " << from + k;
                            EXPECT_EQ(px(to - k), ring[k]) << "line " << line << " at " << to - k;
                        }
                        // Three ring pixels at each end leave the inside: for a run from 20 to 39
                        // that is 23 to 36.
                        for (int k = from + 3; k <= to - 3; ++k)
                            EXPECT_EQ(px(k), tk::clRed) << "inside, line " << line << " at " << k;
                        // The loop's own increment then steps past the run, so each run is checked
                        // once.
                        i = to;
                    }
                }
            // Outer corners of the cell are rounded: the corner cut, silver beside it.
            for (auto [x, y, sx, sy] :
                 {std::array{0, 0, 1, 1}, {39, 0, -1, 1}, {0, 39, 1, -1}, {39, 39, -1, -1}}) {
                // The step sx, sy points into the cell: for corner 39,0 the silver pixels are 38,0
                // and 39,1. A corner in an empty quarter has no outline to check.
                if (!covered(x, y)) continue;
                EXPECT_EQ(at(x, y), tk::clRed);
                EXPECT_EQ(at(x + sx, y), silver);
                EXPECT_EQ(at(x, y + sy), silver);
            }
        }
}

TEST(MediaPictures, BannersCoverTheMiddleOnPureRed) {
    for (const char* name : {"GAMEOVER", "WELLDONE"}) {
        SCOPED_TRACE(name);
        const BmpFile b = LoadBmp(name);
        // 150 x 40 is 6000 pixels, the total that the coverage limits below are set against.
        ASSERT_EQ(b.width * b.height, 6000);
        int covered = 0, warm = 0;
        for (tk::TColor c : b.pixels) {
            if (c == tk::clRed) continue;
            ++covered;
            // Gold and brown both have red above green above blue, while greys and blues do not.
            warm += tk::GetRValue(c) > tk::GetGValue(c) && tk::GetGValue(c) > tk::GetBValue(c);
        }
        EXPECT_GE(covered, 4200);
        EXPECT_LE(covered, 4300);
        EXPECT_GT(warm, covered * 9 / 10) << "gold letters in a brown outline";
        EXPECT_EQ(b.At(0, 39), tk::clRed);
    }
}

TEST(MediaPictures, BackgroundIsDarkSlateBlueWithoutRed) {
    const BmpFile b = LoadBmp("BACKGROUND");
    // A failed load returns no pixels, which would make the division by n below a division by
    // zero.
    ASSERT_FALSE(b.pixels.empty());
    long r = 0, g = 0, bl = 0;
    for (tk::TColor c : b.pixels) {
        // Pure red is the key colour of the sheets drawn with transparency, so the background
        // keeps clear of it.
        ASSERT_NE(c, tk::clRed);
        r += tk::GetRValue(c);
        g += tk::GetGValue(c);
        bl += tk::GetBValue(c);
    }
    const long n = long(b.pixels.size());
    EXPECT_LT((r + g + bl) / (3 * n), 90) << "dark";
    // Compares sums instead of averages: blue must exceed red by more than 15 per pixel on
    // average.
    EXPECT_GT(bl, r + n * 15) << "blue";
}

} // namespace
