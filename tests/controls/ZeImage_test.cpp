#include "controls/ZeImage.h"
#include "tests/controls/fixtures.h"
#include "tests/controls/harness.h"

#include <gtest/gtest.h>

namespace {

TEST(ZeImage, DefaultsAndPictureCopies) {
    Harness h;
    auto* img = new TZeImage(&h.Form());
    EXPECT_EQ(img->Width(), 16);
    EXPECT_EQ(img->Height(), 16);
    EXPECT_TRUE(img->Picture1().Empty());
    EXPECT_EQ(img->Look(), TPressLook::Normal);
    EXPECT_TRUE(img->ControlStyle & tk::csOpaque);

    auto pic = fixtures::Plate(52, 16, tk::clRed);
    img->SetPicture1(*pic);
    pic->SetSize(1, 1);
    EXPECT_EQ(img->Picture1().Width(), 52);
}

TEST(ZeImage, DrawsTheCurrentLookAtOnceAsItIs) {
    Harness h;
    auto* img = new TZeImage(&h.Form());
    img->SetParent(&h.Form());
    img->SetBounds(10, 10, 52, 16);
    h.Pump();
    h.Mark({0, 0, 320, 240}, tk::clRed);
    // A picture marked transparent is still drawn whole: the button's looks have no key.
    auto normal = fixtures::Plate(52, 16, tk::RGB(1, 2, 3));
    normal->Transparent = true;
    img->SetPicture1(*normal);
    // The black border is the bottom-left colour, so it would vanish if keyed.
    EXPECT_EQ(h.Pixel(10, 10), tk::clBlack);
    EXPECT_EQ(h.Pixel(10, 25), tk::clBlack);
    EXPECT_EQ(h.Pixel(11, 24), tk::RGB(1, 2, 3));

    // The hover picture is taken but not shown while the normal look is in force.
    img->SetPicture2(*fixtures::Plate(52, 16, tk::RGB(9, 9, 9)));
    EXPECT_EQ(h.Pixel(20, 15), tk::RGB(1, 2, 3));
}

TEST(ZeImage, LargerThanItsPictureLeavesTheRestUnpainted) {
    Harness h;
    auto* img = new TZeImage(&h.Form());
    img->SetParent(&h.Form());
    img->SetBounds(10, 10, 60, 20);
    h.Pump();
    h.Mark({0, 0, 320, 240}, tk::clRed);
    img->SetPicture1(*fixtures::Plate(52, 16, tk::RGB(1, 2, 3)));
    EXPECT_EQ(h.Pixel(30, 15), tk::RGB(1, 2, 3));
    EXPECT_TRUE(h.AllAre({62, 10, 70, 30}, tk::clRed));
    EXPECT_TRUE(h.AllAre({10, 26, 70, 30}, tk::clRed));
}

TEST(ZeImage, EmptyPictureDrawsNothing) {
    Harness h;
    auto* img = new TZeImage(&h.Form());
    img->SetParent(&h.Form());
    img->SetBounds(10, 10, 52, 16);
    h.Pump();
    h.Mark({0, 0, 320, 240}, tk::clRed);
    img->SetPicture2(*fixtures::Plate(52, 16, tk::RGB(1, 2, 3)));
    img->DrawImage();
    EXPECT_TRUE(h.AllAre({0, 0, 320, 240}, tk::clRed));
}

} // namespace
