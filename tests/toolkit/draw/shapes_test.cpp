/*
 * Small pictures are painted on a TBitmap's canvas and compared with the expected pixels, mostly
 * as rows of characters with one character per pixel. They pin down which edge pixels belong to a
 * shape, and which of pen and brush colours them. Rounded rectangles are also checked by rules
 * that hold at many sizes: symmetry, staying inside the box, and a closed thin outline.
 */
#include "tests/support/pixel_check.h"
#include "toolkit/draw/graphics.h"

#include <gtest/gtest.h>

using namespace tk;
using Rows = std::vector<std::string>;

namespace {
const std::map<char, TColor> kLegend{{'.', clWhite}, {'#', clBlack}, {'o', clRed}, {'g', clGray}};

// Paints on a fresh bitmap, which starts out white with a black pen, so a test sets only the
// colours it changes. The painter is a plain function pointer, so the lambdas passed in can't
// capture anything.
Rows Draw(int w, int h, void (*paint)(TCanvas&)) {
    TBitmap b(w, h);
    paint(b.Canvas());
    return pixelcheck::ToRows(b, kLegend);
}
} // namespace

TEST(Shapes, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
    EXPECT_EQ(Draw(6, 5,
                   [](TCanvas& c) {
                       c.Brush.Color = clRed;
                       // Columns 1 to 4 and rows 1 to 3 are covered. The pen takes the outer ring,
                       // which leaves two pixels for the brush.
                       c.Rectangle(1, 1, 5, 4); // right and bottom exclusive
                   }),
              (Rows{"......", ".####.", ".#oo#.", ".####.", "......"}));
    EXPECT_EQ(Draw(4, 3,
                   [](TCanvas& c) {
                       c.Brush.Style = TBrushStyle::Clear;
                       c.Rectangle(0, 0, 4, 3);
                   }),
              (Rows{"####", "#..#", "####"}));
    // The New Game preview's frame: a ring of pen around a brush of another colour.
    TBitmap b(98, 98);
    b.Canvas().Brush.Color = RGB(17, 51, 85);
    b.Canvas().Rectangle(0, 0, 98, 98);
    // With an exclusive edge at 98 the last pen pixel is 97, and the brush fills 1 to 96 both
    // ways.
    EXPECT_EQ(b.Canvas().GetPixel(97, 97), clBlack);
    EXPECT_EQ(b.Canvas().GetPixel(96, 96), RGB(17, 51, 85));
    EXPECT_EQ(b.Canvas().GetPixel(1, 1), RGB(17, 51, 85));
}

TEST(Shapes, FillRectAndFrameRectUseTheBrush) {
    EXPECT_EQ(Draw(5, 4,
                   [](TCanvas& c) {
                       c.Brush.Color = clGray;
                       // Covers columns 1 to 3 and rows 1 to 2 right up to the edge. The black pen
                       // shows up nowhere, in the fill or in the frame.
                       c.FillRect({1, 1, 4, 3});
                       c.Brush.Color = clRed;
                       c.FrameRect({0, 0, 5, 4});
                   }),
              (Rows{"ooooo", "ogggo", "ogggo", "ooooo"}));
}

TEST(Shapes, LinesLeaveOutTheirEndPointAndChain) {
    // The square button's bevel: two colours meeting at the corners without overlap.
    EXPECT_EQ(Draw(6, 5,
                   [](TCanvas& c) {
                       // The red strokes cover (1,3) and (1,2), then (1,1) to (3,1). The black
                       // ones start at (4,1), where red stopped, and the last runs from (4,3) to
                       // (2,3), so (1,3) stays red.
                       c.Pen.Color = clRed;
                       c.MoveTo(1, 3);
                       c.LineTo(1, 1);
                       c.LineTo(4, 1);
                       c.Pen.Color = clBlack;
                       c.LineTo(4, 3);
                       c.LineTo(1, 3);
                   }),
              (Rows{"......", ".ooo#.", ".o..#.", ".o###.", "......"}));
    TBitmap b(4, 4);
    b.Canvas().MoveTo(0, 0);
    b.Canvas().LineTo(3, 3);
    EXPECT_EQ(pixelcheck::ToRows(b, kLegend), (Rows{"#...", ".#..", "..#.", "...."}));
    // The end point isn't painted, but the pen still moves there, which is what lets the next
    // LineTo continue without a gap or a pixel drawn twice.
    EXPECT_EQ(b.Canvas().PenPos(), (TPoint{3, 3}));
    b.Canvas().LineTo(3, 3); // a zero-length line draws nothing
    EXPECT_EQ(b.Canvas().GetPixel(3, 3), clWhite);
}

TEST(Shapes, ShallowLinesStepLikeBresenham) {
    EXPECT_EQ(Draw(7, 3,
                   [](TCanvas& c) {
                       // The row is x / 3 rounded: x = 1 gives 0.33 and stays in row 0, x = 2
                       // gives 0.67 and moves to row 1, x = 5 gives 1.67 and moves to row 2. The
                       // end point (6,2) is left out.
                       c.MoveTo(0, 0);
                       c.LineTo(6, 2);
                   }),
              (Rows{"##.....", "..###..", ".....#."}));
}

TEST(Shapes, RoundRectCornersAreQuarterEllipses) {
    // A rounded rectangle whose corners meet is a circle.
    EXPECT_EQ(Draw(11, 11,
                   [](TCanvas& c) {
                       c.Brush.Color = clRed;
                       c.RoundRect(0, 0, 11, 11, 11, 11);
                   }),
              (Rows{"...#####...", "..#ooooo#..", ".#ooooooo#.", "#ooooooooo#", "#ooooooooo#",
                    "#ooooooooo#", "#ooooooooo#", "#ooooooooo#", ".#ooooooo#.", "..#ooooo#..",
                    "...#####..."}));
    // Small corners, 5 wide and 3 high, cut one pixel; straight edges between them.
    EXPECT_EQ(Draw(12, 6,
                   [](TCanvas& c) {
                       c.Brush.Color = clRed;
                       c.RoundRect(0, 0, 12, 6, 5, 3);
                   }),
              (Rows{".##########.", "#oooooooooo#", "#oooooooooo#", "#oooooooooo#", "#oooooooooo#",
                    ".##########."}));
}

TEST(Shapes, RoundRectIsSymmetricAndStaysInsideItsBox) {
    // Corner sizes run from none to far larger than the box, over odd and even sides and a box one
    // pixel wide.
    for (int e : {0, 1, 2, 5, 8, 15, 16, 40, 200}) {
        for (auto [w, h] :
             {std::pair{75, 25}, std::pair{20, 21}, std::pair{3, 3}, std::pair{1, 9}}) {
            // A margin of two white pixels on each side makes paint outside the box visible.
            TBitmap b(w + 4, h + 4);
            b.Canvas().Brush.Color = clRed;
            b.Canvas().RoundRect(2, 2, 2 + w, 2 + h, e, e);
            const Rows rows = pixelcheck::ToRows(b, kLegend);
            const std::string ctx =
                "e=" + std::to_string(e) + " " + std::to_string(w) + "x" + std::to_string(h);
            for (int y = 0; y < h + 4; ++y)
                for (int x = 0; x < w + 4; ++x) {
                    const bool inside = x >= 2 && x < 2 + w && y >= 2 && y < 2 + h;
                    const char ch = rows[std::size_t(y)][std::size_t(x)];
                    if (!inside) {
                        EXPECT_EQ(ch, '.') << ctx << " at " << x << "," << y;
                    }
                    // Column x mirrors to w + 3 - x, which swaps the box's first column 2 with its
                    // last, w + 1.
                    EXPECT_EQ(ch, rows[std::size_t(y)][std::size_t(w + 3 - x)])
                        << ctx << " mirror x at " << x << "," << y;
                    EXPECT_EQ(ch, rows[std::size_t(h + 3 - y)][std::size_t(x)])
                        << ctx << " mirror y at " << x << "," << y;
                }
            // Every edge of the box is touched by the outline.
            EXPECT_NE(rows[2].find('#'), std::string::npos) << ctx;
            EXPECT_NE(rows[std::size_t(h + 1)].find('#'), std::string::npos) << ctx;
            if (e <= 1) {
                EXPECT_EQ(rows[2][2], '#') << ctx << ": square corner";
            }
            // Corner sizes from 2 to 5 and the tiny boxes are left out of both corner checks,
            // since a corner pixel may go either way there.
            if (e >= 6 && w >= 6 && h >= 6) {
                EXPECT_EQ(rows[2][2], '.') << ctx << ": rounded corner";
            }
        }
    }
}

TEST(Shapes, RoundRectOutlineIsClosedAndOnePixelThin) {
    // Each outline pixel has at least two outline 8-neighbours (closed) and no 2x2 block of
    // outline exists (thin).
    TBitmap b(75, 25);
    b.Canvas().Brush.Color = clRed;
    b.Canvas().RoundRect(0, 0, 75, 25, 15, 15);
    // Points outside the bitmap count as no ink, so the neighbour loops below can run over the
    // border without checks of their own.
    auto ink = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < 75 && y < 25 && b.Canvas().GetPixel(x, y) == clBlack;
    };
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 75; ++x) {
            if (!ink(x, y)) continue;
            int n = 0;
            // Counts the ink in the 3x3 square around the pixel, leaving out the pixel itself.
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    n += (dx || dy) && ink(x + dx, y + dy);
            EXPECT_GE(n, 2) << x << "," << y;
            // Looking only right and down is enough, because each 2x2 block is met at its top left
            // pixel.
            EXPECT_FALSE(ink(x + 1, y) && ink(x, y + 1) && ink(x + 1, y + 1))
                << "thick at " << x << "," << y;
        }
    // The corner is e/2 deep: the top row starts inside the corner box, the middle row at 0.
    EXPECT_EQ(b.Canvas().GetPixel(0, 12), clBlack);
    EXPECT_EQ(b.Canvas().GetPixel(37, 0), clBlack);
    EXPECT_EQ(b.Canvas().GetPixel(0, 0), clWhite);
    EXPECT_EQ(b.Canvas().GetPixel(37, 12), clRed);
}

TEST(Shapes, ClearBrushRoundRectLeavesTheInside) {
    TBitmap b(12, 12);
    // With a clear brush the centre must keep the bitmap's white while the pen still draws the
    // outline.
    b.Canvas().Brush.Style = TBrushStyle::Clear;
    b.Canvas().RoundRect(0, 0, 12, 12, 6, 6);
    EXPECT_EQ(b.Canvas().GetPixel(6, 6), clWhite);
    EXPECT_EQ(b.Canvas().GetPixel(6, 0), clBlack);
}
