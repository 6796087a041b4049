/*
 * Checks the bitmap class through small pictures whose pixels can be worked out by hand: resizing,
 * the canvas's clip rectangle, transparent drawing, copying and size checks. Each test builds its
 * own bitmaps, so none depends on another's order. Several rely on a new bitmap starting out
 * white, which makes a skipped transparent pixel show up as white in the destination.
 */
#include "tests/support/pixel_check.h"
#include "toolkit/draw/graphics.h"

#include <gtest/gtest.h>

using namespace tk;

TEST(Bitmap, ResizeKeepsWhatFitsAndWhitensTheRest) {
    TBitmap b(3, 2);
    // Every pixel gets its own value: row 0 holds 0x10, 0x20, 0x30 and row 1 holds 0x40, 0x50,
    // 0x60. A resize that kept the buffer's flat order instead of its rows would put 0x30 at the
    // start of row 1, not 0x40.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            b.ScanLine(y)[x] = TPixel(0x10 * (y * 3 + x + 1));
    b.SetSize(2, 3);
    EXPECT_EQ(b.ScanLine(0)[0], 0x10u);
    EXPECT_EQ(b.ScanLine(0)[1], 0x20u);
    EXPECT_EQ(b.ScanLine(1)[0], 0x40u);
    EXPECT_EQ(b.ScanLine(1)[1], 0x50u);
    EXPECT_EQ(b.ScanLine(2)[0], ColorToPixel(clWhite));
    b.SetWidth(0);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(b.Height(), 3);
    b.SetSize(-4, 2); // a negative size is an empty picture, not a crash
    EXPECT_TRUE(b.Empty());
}

TEST(Bitmap, OwnCanvasFollowsResizes) {
    TBitmap b(2, 2);
    b.SetSize(10, 6);
    EXPECT_EQ(b.Canvas().ClipRect(), (TRect{0, 0, 10, 6}));
    b.Canvas().Brush.Color = clRed;
    // Larger than the picture on purpose, so only the clip rectangle bounds the fill.
    b.Canvas().FillRect({0, 0, 100, 100});
    EXPECT_EQ(b.Canvas().GetPixel(9, 5), clRed);
    b.SetSize(4, 4);
    b.Canvas().FillRect({0, 0, 100, 100}); // must not write past the smaller buffer
    EXPECT_EQ(b.Canvas().ClipRect(), (TRect{0, 0, 4, 4}));
}

TEST(Bitmap, AutomaticKeyIsTheBottomLeftPixelAtEachDraw) {
    TBitmap pic(2, 2);
    pic.Transparent = true;
    pic.Canvas().SetPixel(0, 1, clRed);
    EXPECT_EQ(pic.TransparentColor(), clRed);
    pic.Canvas().SetPixel(0, 1, clBlack);
    EXPECT_EQ(pic.TransparentColor(), clBlack);

    // The same picture drawn before and after its key pixel changes: the key follows.
    pic.Canvas().SetPixel(0, 0, clRed);
    // Black is the key here, so this pixel is skipped and the white below it stays.
    pic.Canvas().SetPixel(1, 0, clBlack);
    pic.Canvas().SetPixel(1, 1, clRed);
    pic.Canvas().SetPixel(0, 1, clBlack);
    TBitmap dst(2, 2); // white
    dst.Canvas().Draw(0, 0, pic);
    EXPECT_EQ(dst.Canvas().GetPixel(0, 0), clRed);
    EXPECT_EQ(dst.Canvas().GetPixel(1, 0), clWhite);
    // With red as the key the result flips: (0, 0) is skipped and (1, 0) is drawn black.
    pic.Canvas().SetPixel(0, 1, clRed);
    TBitmap dst2(2, 2);
    dst2.Canvas().Draw(0, 0, pic);
    EXPECT_EQ(dst2.Canvas().GetPixel(0, 0), clWhite);
    EXPECT_EQ(dst2.Canvas().GetPixel(1, 0), clBlack);
}

TEST(Bitmap, FixedKeyIgnoresTheBottomLeftPixel) {
    TBitmap pic(2, 1);
    pic.Canvas().SetPixel(0, 0, clRed);
    pic.Canvas().SetPixel(1, 0, clBlack);
    pic.Transparent = true;
    pic.TransparentMode = TTransparentMode::Fixed;
    pic.TransparentColorValue = clBlack;
    TBitmap dst(2, 1);
    dst.Canvas().Draw(0, 0, pic);
    EXPECT_EQ(dst.Canvas().GetPixel(0, 0), clRed);
    EXPECT_EQ(dst.Canvas().GetPixel(1, 0), clWhite);
    pic.TransparentColorValue = clBtnFace; // a system colour key is resolved
    EXPECT_EQ(pic.TransparentColor(), RGB(192, 192, 192));
}

TEST(Bitmap, OpaquePictureIgnoresItsKey) {
    TBitmap pic(1, 1);
    // A one-pixel picture is its own bottom-left pixel, so if the automatic key applied, nothing
    // would be drawn.
    pic.Canvas().SetPixel(0, 0, clRed);
    TBitmap dst(1, 1);
    dst.Canvas().Draw(0, 0, pic);
    EXPECT_EQ(dst.Canvas().GetPixel(0, 0), clRed);
}

TEST(Bitmap, AssignCopiesContentsAndTransparency) {
    TBitmap a(3, 1);
    a.Canvas().SetPixel(2, 0, clRed);
    a.Transparent = true;
    a.TransparentMode = TTransparentMode::Fixed;
    a.TransparentColorValue = clRed;
    // Starts at another size, so Assign must also change the dimensions and the clip.
    TBitmap b(7, 7);
    b.Assign(a);
    EXPECT_TRUE(pixelcheck::SamePixels(b, a, "assign"));
    EXPECT_TRUE(b.Transparent);
    EXPECT_EQ(b.TransparentMode, TTransparentMode::Fixed);
    EXPECT_EQ(b.TransparentColor(), clRed);
    EXPECT_EQ(b.Canvas().ClipRect(), (TRect{0, 0, 3, 1}));
    a.Canvas().SetPixel(0, 0, clBlack); // a copy, not a share
    EXPECT_EQ(b.Canvas().GetPixel(0, 0), clWhite);
    b.Assign(b);
    EXPECT_EQ(b.Width(), 3);
}

TEST(Bitmap, SetPixelsRejectsAWrongSize) {
    TBitmap b(1, 1);
    // A 2 by 2 picture needs four pixels and gets three; the old width must survive the throw.
    EXPECT_THROW(b.SetPixels(2, 2, std::vector<TPixel>(3)), std::invalid_argument);
    EXPECT_EQ(b.Width(), 1);
}
