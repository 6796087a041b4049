#include "controls/ZeBitmap.h"
#include "tests/controls/fixtures.h"
#include "tests/controls/harness.h"

#include <gtest/gtest.h>

namespace {

const tk::TColor kOne = tk::RGB(90, 60, 30), kTwo = tk::RGB(230, 200, 150);

struct BitmapFixture : ::testing::Test {
    Harness h;
    TZeBitmap* pic = nullptr;
    void SetUp() override {
        pic = new TZeBitmap(&h.Form());
        pic->SetParent(&h.Form());
        pic->SetBounds(183, 26, 23, 23);
        h.Pump();
    }
};

TEST_F(BitmapFixture, Defaults) {
    auto* fresh = new TZeBitmap(&h.Form());
    EXPECT_EQ(fresh->Width(), 50);
    EXPECT_EQ(fresh->Height(), 50);
    EXPECT_EQ(fresh->WhichPic(), 1);
    EXPECT_TRUE(fresh->Picture1().Transparent);
    EXPECT_TRUE(fresh->Picture2().Transparent);
    EXPECT_TRUE(fresh->ControlStyle & tk::csOpaque);
}

TEST_F(BitmapFixture, OneShowsThePictureOneAnythingElseTheSecond) {
    // The bitmap passed in is a temporary that dies at the end of the statement, yet later
    // SetWhichPic calls must still show it, so the control has to keep its own copy.
    pic->SetPicture1(*fixtures::Keyed(23, 23, kOne, tk::clRed));
    pic->SetPicture2(*fixtures::Keyed(23, 23, kTwo, tk::clRed));
    const struct {
        std::uint8_t which;
        tk::TColor shown;
    } cases[] = {{1, kOne}, {0, kTwo}, {2, kTwo}, {255, kTwo}, {1, kOne}};
    for (auto c : cases) {
        pic->SetWhichPic(c.which);
        EXPECT_EQ(h.Pixel(183 + 20, 26 + 20), c.shown) << int(c.which);
    }
}

TEST_F(BitmapFixture, KeyColourShowsWhatLiesBeneath) {
    h.Mark({0, 0, 320, 240}, tk::RGB(0, 0, 255));
    pic->SetPicture1(*fixtures::Keyed(23, 23, kOne, tk::clRed));
    EXPECT_EQ(h.Pixel(183, 26), tk::RGB(0, 0, 255));      // keyed corner band
    EXPECT_EQ(h.Pixel(183, 26 + 22), tk::RGB(0, 0, 255)); // bottom-left: the key itself
    EXPECT_EQ(h.Pixel(183 + 20, 26 + 20), kOne);
    // Not cleared first: a second draw over a changed background keeps the new background.
    h.Mark(tk::Bounds(183, 26, 2, 2), tk::RGB(0, 255, 0));
    pic->SetWhichPic(1);
    EXPECT_EQ(h.Pixel(183, 26), tk::RGB(0, 255, 0));
}

TEST_F(BitmapFixture, CopiesStayTransparentAndTakeTheKeyRule) {
    auto given = fixtures::Solid(23, 23, kOne);
    given->ScanLine(5)[5] = tk::ColorToPixel(kTwo);
    // The source says it is not transparent, yet the control's copy must be, while its fixed key
    // is taken over. With kOne as the key the whole fill drops out and only the pixel at (5, 5)
    // remains.
    given->Transparent = false;
    given->TransparentMode = tk::TTransparentMode::Fixed;
    given->TransparentColorValue = kOne;
    h.Mark({0, 0, 320, 240}, tk::RGB(0, 0, 255));
    pic->SetPicture1(*given);
    EXPECT_TRUE(pic->Picture1().Transparent);
    EXPECT_EQ(pic->Picture1().TransparentMode, tk::TTransparentMode::Fixed);
    EXPECT_EQ(h.Pixel(183 + 10, 26 + 10), tk::RGB(0, 0, 255));
    EXPECT_EQ(h.Pixel(183 + 5, 26 + 5), kTwo);
}

TEST_F(BitmapFixture, EmptyChoiceDrawsNothing) {
    pic->SetPicture1(*fixtures::Keyed(23, 23, kOne, tk::clRed));
    h.Mark({0, 0, 320, 240}, tk::RGB(0, 0, 255));
    // Picture 2 was never set here, so this selects an empty bitmap and the blue must survive
    // everywhere.
    pic->SetWhichPic(2);
    EXPECT_TRUE(h.AllAre({0, 0, 320, 240}, tk::RGB(0, 0, 255)));
}

TEST_F(BitmapFixture, RepaintDrawsTheChosenPicture) {
    pic->SetPicture2(*fixtures::Keyed(23, 23, kTwo, tk::clRed));
    pic->SetWhichPic(7);
    h.Mark({0, 0, 320, 240}, tk::RGB(0, 0, 255));
    pic->Invalidate();
    h.Pump();
    EXPECT_EQ(h.Pixel(183 + 20, 26 + 20), kTwo);
}

} // namespace
