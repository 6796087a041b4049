/*
 * Checks that a TCanvas opened as a view onto part of a bitmap draws relative to its origin and
 * stays within its clip rectangle. The first test runs a table of drawing operations, each on a
 * fresh grey buffer, and looks for changed pixels outside the clip. The others pin down the
 * coordinate mapping, a buffer that shrinks under a live view, and lines far longer than the view.
 */
#include "tests/support/pixel_check.h"
#include "toolkit/draw/graphics.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tk;

namespace {

// A view onto the middle of a bigger buffer, as a control's canvas is.
constexpr TPoint kOrigin{5, 4};
// In buffer coordinates, right and bottom exclusive: view columns 0 to 9 are buffer columns 5 to
// 14.
constexpr TRect kClip{5, 4, 15, 12}; // a 10 x 8 control

// The drawing calls take view coordinates, so negative values and those from 10 across or 8 down
// fall outside the clip.
struct Op {
    const char* name;
    std::function<void(TCanvas&, const TBitmap& picture)> draw;
};

} // namespace

TEST(Clipping, NothingIsWrittenOutsideAView) {
    TBitmap picture(6, 6);
    picture.Canvas().Brush.Color = clRed;
    picture.Canvas().FillRect({0, 0, 6, 6});
    const Op ops[] = {
        {"FillRect",
         [](TCanvas& c, const TBitmap&) {
             c.FillRect({-20, -20, 40, 40});
         }},
        {"FrameRect",
         [](TCanvas& c, const TBitmap&) {
             c.FrameRect({-1, -1, 10, 8});
         }},
        {"Rectangle", [](TCanvas& c, const TBitmap&) { c.Rectangle(-3, -3, 13, 11); }},
        {"RoundRect", [](TCanvas& c, const TBitmap&) { c.RoundRect(-3, -3, 13, 11, 8, 8); }},
        {"Lines",
         [](TCanvas& c, const TBitmap&) {
             // The first diagonal enters the view at (0, 0) and leaves it after (7, 7). The last
             // segment starts left of the view and runs millions of pixels further away, so it
             // must add nothing.
             c.MoveTo(-5, -5);
             c.LineTo(20, 20);
             c.LineTo(20, -5);
             c.LineTo(-5, 10);
             c.LineTo(-5000000, 3000000);
         }},
        {"Pixels",
         [](TCanvas& c, const TBitmap&) {
             for (int y = -2; y < 11; ++y)
                 for (int x = -2; x < 13; ++x)
                     c.SetPixel(x, y, clBlack);
         }},
        {"CopyRect",
         [](TCanvas& c, const TBitmap& p) {
             c.CopyRect({-3, -3, 13, 11}, p, {0, 0, 6, 6});
         }},
        {"CopyRectSameSize",
         [](TCanvas& c, const TBitmap& p) {
             // Each position hangs the 6 x 6 picture over a different corner, leaving 3 x 3 pixels
             // inside: at (7, 5), columns 7 to 9 and rows 5 to 7.
             for (auto [x, y] :
                  {std::pair{-3, -3}, std::pair{7, -3}, std::pair{-3, 5}, std::pair{7, 5}})
                 c.CopyRect(Bounds(x, y, 6, 6), p, {0, 0, 6, 6});
         }},
        {"Draw",
         [](TCanvas& c, const TBitmap& p) {
             for (auto [x, y] :
                  {std::pair{-3, -3}, std::pair{7, -3}, std::pair{-3, 5}, std::pair{7, 5}})
                 c.Draw(x, y, p);
         }},
        {"StretchDraw",
         [](TCanvas& c, const TBitmap& p) {
             c.StretchDraw({-4, -4, 14, 12}, p);
         }},
        {"TextOut",
         [](TCanvas& c, const TBitmap&) {
             c.Font.Height = 14;
             for (auto [x, y] :
                  {std::pair{-6, -6}, std::pair{6, -6}, std::pair{-6, 4}, std::pair{6, 4}})
                 c.TextOut(x, y, "Wg");
         }},
    };
    for (const Op& op : ops) {
        TBitmap buffer(20, 16);
        // Grey differs from the white brush, the black pen and the red picture, so their marks can
        // be told from the background.
        pixelcheck::Fill(buffer, clGray);
        TCanvas view(&buffer, kOrigin, kClip);
        view.Brush.Color = clWhite;
        view.Pen.Color = clBlack;
        op.draw(view, picture);
        // The expected picture is grey outside the clip and takes over whatever was drawn inside
        // it, so the comparison can fail only for pixels outside. An operation that drew nothing
        // would pass that, hence touchedInside.
        TBitmap want(20, 16);
        pixelcheck::Fill(want, clGray);
        bool touchedInside = false;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                if (kClip.Contains(x, y)) {
                    want.ScanLine(y)[x] = buffer.ScanLine(y)[x];
                    touchedInside = touchedInside || buffer.ScanLine(y)[x] != ColorToPixel(clGray);
                }
            }
        EXPECT_TRUE(pixelcheck::SamePixels(buffer, want, std::string("clip_") + op.name));
        EXPECT_TRUE(touchedInside) << op.name << " drew nothing inside the view";
    }
}

TEST(Clipping, ViewCoordinatesStartAtTheOrigin) {
    TBitmap buffer(20, 16);
    TCanvas view(&buffer, kOrigin, kClip);
    view.SetPixel(0, 0, clRed);
    EXPECT_EQ(PixelToColor(buffer.ScanLine(4)[5]), clRed);
    EXPECT_EQ(view.GetPixel(0, 0), clRed);
    EXPECT_EQ(view.GetPixel(-1, 0), clBlack); // outside the view reads black
    // View column 10 is buffer column 15, the exclusive right edge.
    EXPECT_EQ(view.GetPixel(10, 0), clBlack);
}

TEST(Clipping, AViewClipsToItsBufferWhenTheBufferShrinks) {
    TBitmap buffer(20, 16);
    TCanvas view(&buffer, kOrigin, kClip);
    // The view was made for the larger buffer, so its clip must follow the current size: {5, 4,
    // 15, 12} cut to 8 x 6 leaves {5, 4, 8, 6}, whose last pixel is column 7 of row 5.
    buffer.SetSize(8, 6);
    EXPECT_EQ(view.ClipRect(), (TRect{5, 4, 8, 6}));
    view.Brush.Color = clRed;
    view.FillRect({0, 0, 100, 100});
    EXPECT_EQ(PixelToColor(buffer.ScanLine(5)[7]), clRed);
}

TEST(Clipping, AHugeLineThroughAViewMatchesAShortOneOfTheSameCourse) {
    // Clipped long lines are walked only where they can show; their pixels must still be
    // those of the unclipped line (here the same course as a short segment).
    auto draw = [](int x0, int y0, int x1, int y1) {
        auto b = std::make_unique<TBitmap>(20, 16);
        // View (0, 0) lies at buffer (10, 8), inside the clip, and the lines below pass through
        // it.
        TCanvas view(b.get(), {10, 8}, kClip);
        view.MoveTo(x0, y0);
        view.LineTo(x1, y1);
        return b;
    };
    // Shallow and steep slopes, with both signs. The short line still reaches at least 20 pixels
    // each way from (0, 0), beyond the clip on both axes.
    for (auto [dx, dy] : {std::pair{2, 1}, std::pair{1, 2}, std::pair{-3, 1}, std::pair{1, -3}}) {
        auto huge = draw(-1000000 * dx, -1000000 * dy, 1000000 * dx, 1000000 * dy);
        auto shortOne = draw(-20 * dx, -20 * dy, 20 * dx, 20 * dy);
        EXPECT_TRUE(pixelcheck::SamePixels(
            *huge, *shortOne, "huge_line_" + std::to_string(dx) + "_" + std::to_string(dy)));
    }
    // Coordinates near the ends of int: no overflow, no hang.
    auto extreme = draw(-2000000000, -1999999999, 2000000000, 1999999999);
    // The line spans 4,000,000,000 columns, more than a 32-bit int can hold. Its midpoint is view
    // (0, 0), which is the buffer pixel read here.
    EXPECT_NE(extreme->Canvas().GetPixel(10, 8), clWhite);
}
