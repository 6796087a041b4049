/*
 * Checks what an image control draws, pixel by pixel, along with its size and its clicks. The
 * fixture covers the form with a paint box whose colour at each point comes from PatternAt and
 * puts the image over it at (20, 30). Where the image draws nothing, the pattern shows through, so
 * a test can tell a see-through pixel from a painted one. The drawing tests set a picture and its
 * options, call Show, and then compare form pixels with the picture's own, shifted by 20 and 30.
 */
#include "tests/toolkit/stdctrls/stdctrls_fixture.h"

#include "tests/support/pixel_check.h"
#include "toolkit/stdctrls/image.h"
#include "toolkit/stdctrls/paint_box.h"

using namespace tk;
using namespace stdctrls_test;

namespace {

// Differs from red, white and black, so the one dark pixel of the icon is easily told apart. It
// sits at (2, 1) there, which is (22, 31) on the form.
constexpr TColor kInk = RGB(10, 20, 30);

// 4 by 4: a red key on the border and bottom-left, a white core, one dark pixel.
std::unique_ptr<TBitmap> Icon() {
    return pixelcheck::FromRows({"RRRR", "RWDR", "RWWR", "RRRR"},
                                {{'R', clRed}, {'W', clWhite}, {'D', kInk}});
}

class ImageTest : public FormTest {
  protected:
    ImageTest() {
        back = new TPaintBox(form);
        back->SetParent(form);
        back->SetBounds(0, 0, 240, 200);
        // The paint box starts at the form's origin, so its own coordinates are also the form's,
        // and tests can call PatternAt with form pixels.
        back->OnPaint = [this](TObject*) {
            for (int y = 0; y < back->Height(); ++y)
                for (int x = 0; x < back->Width(); ++x)
                    back->Canvas().SetPixel(x, y, PatternAt(x, y));
        };
        image = new TImage(form);
        image->SetParent(form);
        image->SetBounds(20, 30, 4, 4);
    }
    TPaintBox* back;
    TImage* image;
};

TEST_F(ImageTest, TransparentKeysOnTheBottomLeftColour) {
    auto icon = Icon();
    image->SetPicture(*icon);
    for (bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        image->SetTransparent(transparent);
        Show();
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const TColor pic = PixelToColor(icon->ScanLine(y)[x]);
                // No fixed key is set, so the bottom-left pixel, red here, is the key and each red
                // pixel lets the pattern through.
                const TColor want = transparent && pic == clRed ? PatternAt(20 + x, 30 + y) : pic;
                EXPECT_EQ(Pixel(20 + x, 30 + y), want) << x << "," << y;
            }
    }
}

TEST_F(ImageTest, AFixedKeyOfThePictureWins) {
    auto icon = Icon();
    icon->TransparentMode = TTransparentMode::Fixed;
    // White differs from the red at the bottom-left, so the checks below show which of the two
    // keys was used.
    icon->TransparentColorValue = clWhite;
    image->SetPicture(*icon);
    image->SetTransparent(true);
    Show();
    EXPECT_EQ(Pixel(21, 31), PatternAt(21, 31)); // white: keyed out
    EXPECT_EQ(Pixel(20, 30), clRed);             // red stays
    EXPECT_EQ(Pixel(22, 31), kInk);
}

TEST_F(ImageTest, PictureIsCopiedOnSet) {
    auto icon = Icon();
    image->SetPicture(*icon);
    // Were the bitmap shared, the image would now be 1 pixel wide and black.
    icon->SetSize(1, 1);
    icon->ScanLine(0)[0] = ColorToPixel(clBlack);
    EXPECT_EQ(image->Picture().Width(), 4);
    Show();
    EXPECT_EQ(Pixel(22, 31), kInk);
}

TEST_F(ImageTest, StretchScalesToTheBoxOtherwiseDrawnAtTheCorner) {
    auto quad = pixelcheck::FromRows({"AB", "CD"},
                                     {{'A', clRed}, {'B', clWhite}, {'C', kInk}, {'D', clBlack}});
    image->SetPicture(*quad);
    image->SetBounds(20, 30, 8, 8);
    image->SetStretch(true);
    Show();
    struct Case {
        int x, y;
        TColor want;
    };
    // Stretched from 2 to 8 pixels, each source pixel fills a 4 by 4 block. The points sit at
    // block corners, so 3 against 4 catches an edge that is off by one.
    for (const Case& c :
         {Case{0, 0, clRed}, Case{3, 3, clRed}, Case{4, 0, clWhite}, Case{7, 3, clWhite},
          Case{0, 4, kInk}, Case{3, 7, kInk}, Case{4, 4, clBlack}, Case{7, 7, clBlack}})
        EXPECT_EQ(Pixel(20 + c.x, 30 + c.y), c.want) << c.x << "," << c.y;

    image->SetStretch(false);
    EXPECT_EQ(Pixel(21, 31), clBlack);
    EXPECT_EQ(Pixel(25, 35), PatternAt(25, 35)); // beyond the picture the parent shows
}

TEST_F(ImageTest, AutoSizeTakesThePicturesSize) {
    // Set before the picture, so it is SetPicture that must resize the box; the corner stays at
    // (20, 30).
    image->SetAutoSize(true);
    TBitmap b(350, 100);
    image->SetPicture(b);
    EXPECT_EQ(image->BoundsRect(), Bounds(20, 30, 350, 100));
}

TEST_F(ImageTest, ClickInTheBoxRaisesOnClick) {
    auto icon = Icon();
    image->SetPicture(*icon);
    image->SetBounds(45, 95, 148, 22);
    int clicks = 0;
    image->OnClick = [&](TObject*) { ++clicks; };
    Show();
    Click(100, 100); // beyond the small picture, inside the box
    Click(45, 95);
    Click(193, 100); // just right of the box
    Click(100, 100, HostButton::Right);
    // The first two clicks count. The third is at x = 45 + 148 = 193, the first column outside,
    // and the fourth uses the right button.
    EXPECT_EQ(clicks, 2);
}

} // namespace
