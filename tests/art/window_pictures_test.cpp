// The windows' pictures as committed: sizes and depths of every one, and the facts the
// controls and the frame rely on (frame palette, texture greys, digit strip). Whoever draws
// these pictures: add rows here when a picture gains a binding property.
#include "tests/art/resource_files.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using arttest::BmpFile;
using arttest::LoadBmp;

// The expected header values of one picture; name is also the file name without its extension.
struct Pic {
    std::string name;
    int width, height, bits;
};

// Several tests filter this table by name prefix, so a new row may gain more checks than its size:
// FRAME and TITLE names are held to the frame palette, PIECE and ICON names to the red corner.
std::vector<Pic> WindowPictureTable() {
    std::vector<Pic> t = {
        {"GAMEBACK", 308, 216, 8}, {"ICONTIME", 14, 18, 24}, {"ICONPERCENT", 14, 18, 24},
        {"DIGITS", 110, 14, 4},    {"FRAMEBR", 22, 28, 4},   {"FRAMEBL", 22, 28, 4},
        {"FRAMETL", 6, 18, 4},     {"FRAMETR", 6, 18, 4},    {"TITLEGRIP", 16, 18, 4},
        {"TITLEPLAIN", 16, 18, 4}, {"FRAMESIDE", 6, 22, 4},  {"FRAMEBOTTOM", 16, 6, 4},
        {"SPLASH", 350, 100, 8},   {"TILE", 64, 64, 4},      {"DLGTIME", 20, 20, 1},
        {"STONES1", 148, 22, 8},   {"STONES2", 148, 22, 8},
    };
    // Adds three rows per piece, such as PIECE1A, PIECE1B and DLGPIECE1.
    for (int i = 1; i <= 4; ++i) {
        for (const char* look : {"A", "B"})
            t.push_back({"PIECE" + std::to_string(i) + look, 23, 23, 4});
        t.push_back({"DLGPIECE" + std::to_string(i), 20, 20, 1});
    }
    // The suffix is the button's look; ButtonLooks takes 1 as normal, 2 as hover and 3 as pressed.
    for (const char* b : {"BTNNEW", "BTNCONFIG", "BTNABOUT"})
        for (int i = 1; i <= 3; ++i)
            t.push_back({b + std::to_string(i), 52, 16, 8});
    for (const char* b : {"BTNMINI", "BTNMAXI", "BTNCLOSE"})
        for (int i = 1; i <= 3; ++i)
            t.push_back({b + std::to_string(i), 16, 18, 4});
    return t;
}

TEST(WindowPictures, SizesAndDepths) {
    for (const Pic& p : WindowPictureTable()) {
        SCOPED_TRACE(p.name);
        const BmpFile f = LoadBmp(p.name);
        EXPECT_EQ(f.width, p.width);
        EXPECT_EQ(f.height, p.height);
        EXPECT_EQ(f.bitsPerPixel, p.bits);
        EXPECT_EQ(f.headerSize, 40u);
        EXPECT_TRUE(f.bottomUp);
        // Indexed pictures must come out with a full table, 2 entries at 1 bit or 256 at 8. The
        // 24-bit icons have no palette to count.
        if (p.bits <= 8) {
            EXPECT_EQ(f.palette.size(), std::size_t(1) << p.bits);
        }
    }
}

// Comparisons with these are exact, and kFace and kBottomFace lie only one to three units apart
// per channel, so a picture drawn with the wrong one of the two fails although it looks the same.
const tk::TColor kOutline = tk::RGB(0, 0, 0), kHighlight = tk::RGB(227, 219, 207),
                 kFace = tk::RGB(190, 172, 146), kBottomFace = tk::RGB(189, 170, 143),
                 kShadow = tk::RGB(107, 90, 65), kLowerTitle = tk::RGB(163, 137, 101),
                 kGripDark = tk::RGB(169, 144, 109), kGripLight = tk::RGB(211, 198, 179);

TEST(WindowPictures, FramePiecesUseOnlyTheFramePalette) {
    const std::set<tk::TColor> frame = {kOutline, kHighlight,  kFace,     kBottomFace,
                                        kShadow,  kLowerTitle, kGripDark, kGripLight};
    for (const Pic& p : WindowPictureTable()) {
        // rfind with position 0 can match only at the start of the name, so each term is a prefix
        // test. The BTNNEW, BTNCONFIG and BTNABOUT pictures stay out.
        const bool isFrame = p.name.rfind("FRAME", 0) == 0 || p.name.rfind("TITLE", 0) == 0 ||
                             p.name.rfind("BTNMINI", 0) == 0 || p.name.rfind("BTNMAXI", 0) == 0 ||
                             p.name.rfind("BTNCLOSE", 0) == 0;
        if (!isFrame) continue;
        SCOPED_TRACE(p.name);
        const BmpFile f = LoadBmp(p.name);
        // Goes through the pixels and not the palette, so a palette entry that no pixel uses may
        // hold some other colour.
        for (tk::TColor c : f.pixels)
            ASSERT_TRUE(frame.count(c)) << std::hex << c;
    }
}

TEST(WindowPictures, FrameEdgePatterns) {
    const BmpFile side = LoadBmp("FRAMESIDE"), bottom = LoadBmp("FRAMEBOTTOM");
    const BmpFile plain = LoadBmp("TITLEPLAIN"), grip = LoadBmp("TITLEGRIP");
    // At() does no range check, so these sizes are asserted before the loops below use them as
    // constants.
    ASSERT_EQ(side.width, 6);
    ASSERT_EQ(bottom.height, 6);
    ASSERT_EQ(plain.height, 18);
    ASSERT_EQ(grip.height, 18);
    // The edge's profile over its six pixels. The bottom edge has the same one turned downwards,
    // but with its own face shade.
    const tk::TColor across[6] = {kOutline, kHighlight, kFace, kFace, kShadow, kOutline};
    const tk::TColor down[6] = {kOutline, kHighlight, kBottomFace, kBottomFace, kShadow, kOutline};
    // i is a column of the side piece and a row of the bottom piece. The inner loops show that
    // each edge is uniform along its length, which lets CornersCarryTheEdgesOn take side.At(i, 0)
    // and bottom.At(0, i) for the whole edge.
    for (int i = 0; i < 6; ++i) {
        for (int y = 0; y < side.height; ++y)
            EXPECT_EQ(side.At(i, y), across[i]) << "side x " << i;
        for (int x = 0; x < bottom.width; ++x)
            EXPECT_EQ(bottom.At(x, i), down[i]) << "bottom y " << i;
    }
    for (int x = 0; x < 16; ++x) {
        // The two title strips must agree in rows 0, 1, 16 and 17, so they can lie side by side
        // without a break in the lines.
        for (const BmpFile* t : {&plain, &grip}) {
            EXPECT_EQ(t->At(x, 0), kOutline);
            EXPECT_EQ(t->At(x, 1), kHighlight);
            EXPECT_EQ(t->At(x, 16), kLowerTitle);
            EXPECT_EQ(t->At(x, 17), kOutline);
        }
        for (int y = 2; y <= 15; ++y)
            EXPECT_EQ(plain.At(x, y), kFace) << x << "," << y;
        EXPECT_EQ(grip.At(x, 2), kFace);
        EXPECT_EQ(grip.At(x, 15), kFace);
    }
    // Only column 8 is sampled for the grip's stripes: row 3 is dark, row 4 light, and so on to
    // row 14, which is light.
    for (int y = 3; y <= 14; ++y)
        EXPECT_EQ(grip.At(8, y), (y - 3) % 2 ? kGripLight : kGripDark) << y;
}

TEST(WindowPictures, TextureIsInTheSixteenGreyLevels) {
    const std::set<int> levels = {108, 113, 118, 121, 125, 129, 133, 137,
                                  141, 145, 149, 153, 157, 161, 164, 168};
    const BmpFile t = LoadBmp("TILE");
    // An empty picture would pass the loop below without a single check.
    ASSERT_FALSE(t.pixels.empty());
    for (tk::TColor c : t.pixels) {
        // Once all three channels are known to be equal, looking up red alone is enough.
        ASSERT_EQ(tk::GetRValue(c), tk::GetGValue(c));
        ASSERT_EQ(tk::GetGValue(c), tk::GetBValue(c));
        ASSERT_TRUE(levels.count(tk::GetRValue(c))) << tk::GetRValue(c);
    }
}

TEST(WindowPictures, DigitStripSegments) {
    const BmpFile d = LoadBmp("DIGITS");
    ASSERT_EQ(d.width, 110);
    // Either shade of a pair is accepted, so a segment may be drawn in two tones.
    const std::set<tk::TColor> lit = {tk::RGB(28, 169, 228), tk::RGB(142, 213, 242)};
    const std::set<tk::TColor> unlit = {tk::RGB(7, 42, 57), tk::RGB(14, 85, 114)};
    // a pixel in the middle of each segment a..g of a 10 x 14 cell
    const int probe[7][2] = {{4, 1}, {7, 4}, {7, 9}, {4, 11}, {1, 9}, {1, 4}, {4, 6}};
    // Cell 0 is the blank with every segment unlit, and cell n + 1 shows the digit n: cell 2 is
    // the 1, with only b and c lit.
    const char* litSegments[11] = {"",      "abcdef", "bc",  "abdeg",   "abcdg", "bcfg",
                                   "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    for (int cell = 0; cell < 11; ++cell) {
        SCOPED_TRACE(cell);
        for (int s = 0; s < 7; ++s) {
            // For the digit 2 in cell 3, segment c is s = 2 and its probe is x = 30 + 7 = 37, y =
            // 9. The string "abdeg" has no c, so an unlit shade is expected there.
            const tk::TColor c = d.At(10 * cell + probe[s][0], probe[s][1]);
            const bool on = std::string(litSegments[cell]).find(char('a' + s)) != std::string::npos;
            EXPECT_TRUE((on ? lit : unlit).count(c)) << "segment " << char('a' + s);
        }
        // Each cell has its own black rim, so two neighbouring digits are kept apart by two black
        // columns, such as x = 9 and x = 10.
        for (int y = 0; y < 14; ++y) {
            EXPECT_EQ(d.At(10 * cell, y), tk::clBlack);
            EXPECT_EQ(d.At(10 * cell + 9, y), tk::clBlack);
        }
        for (int x = 0; x < 10; ++x) {
            EXPECT_EQ(d.At(10 * cell + x, 0), tk::clBlack);
            EXPECT_EQ(d.At(10 * cell + x, 13), tk::clBlack);
        }
    }
}

TEST(WindowPictures, HudPicturesKeyOnPureRed) {
    for (const Pic& p : WindowPictureTable()) {
        // The match must be at the start of the name, which keeps the black and white DLGPIECE
        // pictures out.
        const bool keyed = p.name.rfind("PIECE", 0) == 0 || p.name.rfind("ICON", 0) == 0;
        if (!keyed) continue;
        SCOPED_TRACE(p.name);
        const BmpFile f = LoadBmp(p.name);
        ASSERT_FALSE(f.pixels.empty());
        // This is the bottom-left pixel, as rows run from the top. PIECE1 to PIECE3 have a stone
        // in that quarter, so the stone must leave the corner pixel red.
        EXPECT_EQ(f.At(0, f.height - 1), tk::clRed);
    }
}

TEST(WindowPictures, BodyLeavesTheBoardWellBlack) {
    const BmpFile b = LoadBmp("GAMEBACK");
    ASSERT_EQ(b.width, 308);
    // The well is 160 by 160 pixels, with (165, 165) as its last one.
    for (int y = 6; y < 166; ++y)
        for (int x = 6; x < 166; ++x)
            ASSERT_EQ(b.At(x, y), tk::clBlack) << x << "," << y;
    // The wood around it is not black: the well's edge is where the board lies.
    EXPECT_NE(b.At(3, 3), tk::clBlack);
    // Three pixels beyond the well's last corner, as (3, 3) is three before its first.
    EXPECT_NE(b.At(168, 168), tk::clBlack);
}

// The weights add up to 1, so a grey keeps its own value and the result stays within 0 to 255.
double Luminance(tk::TColor c) {
    return 0.3 * tk::GetRValue(c) + 0.59 * tk::GetGValue(c) + 0.11 * tk::GetBValue(c);
}

TEST(WindowPictures, IndicatorsShowThePieceCells) {
    // Free quarter per piece: 1 top-left, 2 top-right, 3 bottom-right, 4 bottom-left.
    const int freeCell[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int piece = 1; piece <= 4; ++piece) {
        double mean[2] = {0, 0};
        for (int look = 0; look < 2; ++look) {
            const std::string name = "PIECE" + std::to_string(piece) + (look ? "B" : "A");
            SCOPED_TRACE(name);
            const BmpFile f = LoadBmp(name);
            // 23 is two cells of 11 pixels with a gap of one between them. The cells start at 0
            // and 12, and the loops skip column and row 11.
            ASSERT_EQ(f.width, 23);
            int stonePixels = 0;
            for (int cy = 0; cy < 2; ++cy)
                for (int cx = 0; cx < 2; ++cx) {
                    const bool isFree =
                        cx == freeCell[piece - 1][0] && cy == freeCell[piece - 1][1];
                    for (int y = 12 * cy; y < 12 * cy + 11; ++y)
                        for (int x = 12 * cx; x < 12 * cx + 11; ++x) {
                            const tk::TColor c = f.At(x, y);
                            if (isFree) {
                                ASSERT_EQ(c, tk::clRed) << x << "," << y;
                            } else if (x == 12 * cx + 5 && y == 12 * cy + 5) {
                                // Only a cell's centre must be covered, for example (17, 5) in the
                                // top-right cell. Red is allowed elsewhere in it, so a stone may
                                // have rounded corners.
                                EXPECT_NE(c, tk::clRed) << "covered cell " << cx << "," << cy;
                            }
                            // Key pixels are left out of the average. Pure red has a luminance of
                            // 76.5 and would pull the two looks towards each other.
                            if (!isFree && c != tk::clRed) {
                                mean[look] += Luminance(c);
                                ++stonePixels;
                            }
                        }
                }
            // Stops the test before a division by zero.
            ASSERT_GT(stonePixels, 0);
            mean[look] /= stonePixels;
        }
        // The current look must stand out: light stones against the normal dark ones.
        EXPECT_GT(mean[1], mean[0] + 80) << "piece " << piece;
    }
}

TEST(WindowPictures, StoneSamplesAreFramedByBlackLines) {
    for (const char* name : {"STONES1", "STONES2"}) {
        SCOPED_TRACE(name);
        const BmpFile f = LoadBmp(name);
        // Seven faces of 20 pixels with a line before each and one after the last: 7 * 21 + 1 =
        // 148. The face check below covers offsets 3 to 18 of each face, so a face's outer pixels
        // may be black.
        ASSERT_EQ(f.width, 148);
        for (int x = 0; x < 148; ++x) {
            EXPECT_EQ(f.At(x, 0), tk::clBlack);
            EXPECT_EQ(f.At(x, 21), tk::clBlack);
        }
        // Eight lines bound seven samples, at x = 0, 21 and so on up to 147.
        for (int line = 0; line <= 7; ++line)
            for (int y = 0; y < 22; ++y)
                EXPECT_EQ(f.At(21 * line, y), tk::clBlack);
        // Black is the samples' transparent colour: none inside a stone's face.
        for (int t = 0; t < 7; ++t)
            for (int y = 3; y < 19; ++y)
                for (int x = 3; x < 19; ++x)
                    ASSERT_NE(f.At(1 + 21 * t + x, 1 + y), tk::clBlack);
    }
}

TEST(WindowPictures, DialogIconsAreBlackOutlinesOnWhite) {
    // Quarter left out per piece icon, as (column, row) of the 2 by 2 square.
    const int missing[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int piece = 1; piece <= 4; ++piece) {
        const BmpFile f = LoadBmp("DLGPIECE" + std::to_string(piece));
        SCOPED_TRACE(piece);
        ASSERT_EQ(f.width, 20);
        // Indexed as [row][column], the reverse of the pairs in missing.
        int blackInQuarter[2][2] = {{0, 0}, {0, 0}};
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const tk::TColor c = f.At(x, y);
                // A 1-bit file may name any two colours in its palette, so the depth alone doesn't
                // prove black and white.
                ASSERT_TRUE(c == tk::clBlack || c == tk::clWhite);
                // Strictly inside a quarter, away from the lines it shares with the others.
                const int qx = x < 10 ? 0 : 1, qy = y < 10 ? 0 : 1;
                if (c == tk::clBlack && x != 9 && x != 10 && y != 9 && y != 10)
                    ++blackInQuarter[qy][qx];
            }
        for (int qy = 0; qy < 2; ++qy)
            for (int qx = 0; qx < 2; ++qx) {
                // Piece 2 has {1, 0}, so its upper right quarter must hold no black, while the
                // other three need at least one black pixel.
                const bool isMissing = qx == missing[piece - 1][0] && qy == missing[piece - 1][1];
                if (isMissing)
                    EXPECT_EQ(blackInQuarter[qy][qx], 0) << qx << "," << qy;
                else
                    EXPECT_GT(blackInQuarter[qy][qx], 0) << qx << "," << qy;
            }
    }
}

TEST(WindowPictures, CornersCarryTheEdgesOn) {
    const BmpFile side = LoadBmp("FRAMESIDE"), bottom = LoadBmp("FRAMEBOTTOM");
    const BmpFile bl = LoadBmp("FRAMEBL"), br = LoadBmp("FRAMEBR");
    const BmpFile tl = LoadBmp("FRAMETL"), tr = LoadBmp("FRAMETR");
    const BmpFile plain = LoadBmp("TITLEPLAIN");
    ASSERT_EQ(bl.width, 22);
    ASSERT_EQ(tl.width, 6);
    for (int i = 0; i < 6; ++i) {
        // Bottom corners: the side edge in their outer six columns down to the bottom edge,
        // the bottom edge in their last six rows.
        for (int y = 0; y < 22; ++y) {
            EXPECT_EQ(bl.At(i, y), side.At(i, 0)) << "BL x " << i << " y " << y;
            // The right corner is 22 wide, so its outer columns are 16 to 21. The side pattern is
            // repeated in the same left-to-right order, not mirrored: column 16 is outline and 17
            // highlight.
            EXPECT_EQ(br.At(16 + i, y), side.At(i, 0)) << "BR x " << 16 + i << " y " << y;
        }
        // Columns 6 to 15 are clear of the side edge in both corners, as it takes columns 0 to 5
        // on the left and 16 to 21 on the right.
        for (int x = 6; x < 16; ++x) {
            // Row 22 of the corner continues row 0 of the bottom edge, and row 27 its row 5.
            EXPECT_EQ(bl.At(x, 22 + i), bottom.At(0, i)) << "BL x " << x;
            EXPECT_EQ(br.At(x, 22 + i), bottom.At(0, i)) << "BR x " << x;
        }
        // Top corners meet the side edges at their bottom row.
        EXPECT_EQ(tl.At(i, 17), side.At(i, 0));
        EXPECT_EQ(tr.At(i, 17), side.At(i, 0));
    }
    // Stops before row 16, where the plain strip changes to kLowerTitle.
    for (int y = 0; y < 16; ++y) // where the title strip runs into the left corner
        EXPECT_EQ(tl.At(5, y), plain.At(0, y)) << y;
    // The right edge runs up through the title strip: its black inner line stays visible
    // beside the window buttons, whose panel cuts off the close button's last column.
    for (int y = 0; y < 18; ++y)
        EXPECT_EQ(tr.At(0, y), kOutline) << y;
    // Rows 0 and 1 are held to the outline in column 0 only; from row 2 down all six columns must
    // follow the side edge.
    for (int y = 2; y < 18; ++y)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(tr.At(i, y), side.At(i, 0)) << "TR x " << i << " y " << y;
    // The window's outermost ring is outline all round.
    for (int y = 0; y < 28; ++y) {
        EXPECT_EQ(bl.At(0, y), kOutline);
        EXPECT_EQ(br.At(21, y), kOutline);
    }
    for (int x = 0; x < 22; ++x) {
        EXPECT_EQ(bl.At(x, 27), kOutline);
        EXPECT_EQ(br.At(x, 27), kOutline);
    }
}

TEST(WindowPictures, ButtonLooks) {
    // Hover shows the normal picture on the window buttons; pressed is different on all.
    for (const char* b : {"BTNMINI", "BTNMAXI", "BTNCLOSE", "BTNNEW", "BTNCONFIG", "BTNABOUT"}) {
        SCOPED_TRACE(b);
        const std::string n = b;
        const BmpFile normal = LoadBmp(n + "1"), hover = LoadBmp(n + "2"),
                      pressed = LoadBmp(n + "3");
        const bool windowButton = n == "BTNMINI" || n == "BTNMAXI" || n == "BTNCLOSE";
        // Whole pixel vectors are compared, so equal means identical everywhere, while a single
        // differing pixel satisfies the unequal checks.
        if (windowButton)
            EXPECT_EQ(normal.pixels, hover.pixels);
        else
            EXPECT_NE(normal.pixels, hover.pixels);
        EXPECT_NE(normal.pixels, pressed.pixels);
        if (!windowButton) { // one-pixel black border round the plate
            for (const BmpFile* f : {&normal, &hover, &pressed}) {
                // These plates are 52 by 16, so the border's far column is 51 and its far row 15.
                for (int x = 0; x < 52; ++x) {
                    EXPECT_EQ(f->At(x, 0), tk::clBlack);
                    EXPECT_EQ(f->At(x, 15), tk::clBlack);
                }
                for (int y = 0; y < 16; ++y) {
                    EXPECT_EQ(f->At(0, y), tk::clBlack);
                    EXPECT_EQ(f->At(51, y), tk::clBlack);
                }
            }
        }
    }
}

TEST(WindowPictures, TextureMostlyRecoloursToTintsElevenAndTwelve) {
    const BmpFile t = LoadBmp("TILE");
    ASSERT_EQ(t.pixels.size(), 64u * 64u);
    std::size_t middle = 0;
    std::set<int> seen;
    for (tk::TColor c : t.pixels) {
        const int v = tk::GetRValue(c);
        seen.insert(v);
        // Dividing by 12 gives the tint index for these values: 132 to 143 is 11 and 144 to 155 is
        // 12. Six of the sixteen levels fall there, 133, 137 and 141 in the first and 145, 149 and
        // 153 in the second, and they must cover over half the tile.
        if (v / 12 == 11 || v / 12 == 12) ++middle;
    }
    EXPECT_GT(middle, t.pixels.size() / 2);
    // TextureIsInTheSixteenGreyLevels admits no other values, so a count of 16 means that none of
    // them is missing.
    EXPECT_EQ(seen.size(), 16u); // every one of the sixteen levels is used
}

} // namespace
