#include "controls/ZeBackground.h"
#include "controls/ZeButton.h"
#include "tests/controls/fixtures.h"
#include "tests/controls/harness.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The game's texture levels.
const std::vector<int> kLevels = {108, 113, 118, 121, 125, 129, 133, 137,
                                  141, 145, 149, 153, 157, 161, 164, 168};

// Red stands for all three channels, which holds only when they are equal; the texture test checks
// that before it trusts the value.
int Grey(tk::TColor c) {
    return tk::GetRValue(c);
}

TEST(ZeBackgroundTints, FromTheButtonFace) {
    // Index 10 is the face colour itself and each index away from it changes every channel by 3:
    // 192 gives 192 - 27 = 165 at index 1 and 192 + 30 = 222 at index 20. Channels are then held
    // to 0 to 255 separately, so 250 + 30 stops at 255 while 10 + 30 in the same colour still
    // becomes 40.
    const struct {
        tk::TColor face;
        int index;
        tk::TColor tint;
    } cases[] = {
        {tk::RGB(192, 192, 192), 1, tk::RGB(165, 165, 165)},
        {tk::RGB(192, 192, 192), 10, tk::RGB(192, 192, 192)},
        {tk::RGB(192, 192, 192), 20, tk::RGB(222, 222, 222)},
        {tk::RGB(255, 255, 255), 10, tk::RGB(255, 255, 255)},
        {tk::RGB(255, 255, 255), 11, tk::RGB(255, 255, 255)}, // light tints stop at 255
        {tk::RGB(255, 255, 255), 9, tk::RGB(252, 252, 252)},
        {tk::RGB(255, 255, 255), 1, tk::RGB(228, 228, 228)},
        {tk::RGB(0, 0, 0), 9, tk::RGB(0, 0, 0)}, // dark tints stop at 0
        {tk::RGB(0, 0, 0), 1, tk::RGB(0, 0, 0)},
        {tk::RGB(0, 0, 0), 20, tk::RGB(30, 30, 30)},
        {tk::RGB(250, 10, 128), 20, tk::RGB(255, 40, 158)}, // channels held on their own
        {tk::RGB(250, 10, 128), 1, tk::RGB(223, 0, 101)},
        {tk::clBtnFace, 12, tk::RGB(198, 198, 198)}, // a system colour is resolved
    };
    for (auto c : cases)
        EXPECT_EQ(MakeTints(c.face)[std::size_t(c.index)], c.tint)
            << std::hex << c.face << " index " << std::dec << c.index;
}

TEST(ZeBackgroundTints, RedValueToIndex) {
    // The index is the red value divided by 12, rounded down and held to 1 to 20. So 131 gives 10,
    // 11 would give 0 and is raised to 1, and 252 would give 21 and is lowered to 20.
    const struct {
        int red, index;
    } cases[] = {{12, 1},
                 {23, 1},
                 {24, 2},
                 {120, 10},
                 {131, 10},
                 {240, 20},
                 {251, 20},
                 // outside the table: the nearest end
                 {0, 1},
                 {11, 1},
                 {252, 20},
                 {255, 20}};
    for (auto c : cases)
        EXPECT_EQ(TintIndex(c.red), c.index) << c.red;
}

// GoogleTest builds a new fixture for every test, so each one starts with its own form and a
// background that has no picture yet.
struct BackgroundFixture : ::testing::Test {
    Harness h{320, 240};
    TZeBackground* bg = nullptr;
    void SetUp() override {
        bg = new TZeBackground(&h.Form());
        bg->SetParent(&h.Form());
        h.Pump();
    }
};

TEST_F(BackgroundFixture, DefaultsAreNotOpaque) {
    EXPECT_EQ(bg->Width(), 50);
    EXPECT_EQ(bg->Height(), 50);
    EXPECT_EQ(bg->ControlStyle & tk::csOpaque, 0u);
    EXPECT_TRUE(bg->Picture().Empty());
    EXPECT_EQ(bg->Tints(), MakeTints(tk::clBtnFace));
}

TEST_F(BackgroundFixture, GameTextureBecomesShadesOfTheClassicGrey) {
    // Filling the client area makes every pixel of the 320 by 240 form part of the background, so
    // the loops can check them all.
    bg->SetAlign(tk::TAlign::Client);
    bg->SetPicture(*fixtures::GreyTexture(64, 64, kLevels));
    std::set<int> greys;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const tk::TColor c = h.Pixel(x, y);
            ASSERT_TRUE(Grey(c) == tk::GetGValue(c) && Grey(c) == tk::GetBValue(c));
            greys.insert(Grey(c));
        }
    // The levels 108 to 168 map to indices 9 to 14, and with a face of 192 those six tints run
    // from 189 to 204 in steps of 3. The sets must be equal, so each tint has to appear and no
    // other may.
    EXPECT_EQ(greys, (std::set<int>{189, 192, 195, 198, 201, 204}));
}

TEST_F(BackgroundFixture, TextureReadsOnlyRedAndEndsStayAtTheExtremeTints) {
    auto tex = fixtures::Solid(4, 1, tk::clBlack);
    // Green and blue pull against red here: going by brightness would pick a much higher tint than
    // the expected first one.
    tex->ScanLine(0)[0] = tk::ColorToPixel(tk::RGB(0, 255, 255));  // below the table
    tex->ScanLine(0)[1] = tk::ColorToPixel(tk::RGB(255, 0, 0));    // above it
    tex->ScanLine(0)[2] = tk::ColorToPixel(tk::RGB(130, 0, 0));    // index 10
    tex->ScanLine(0)[3] = tk::ColorToPixel(tk::RGB(24, 250, 250)); // index 2
    bg->SetPicture(*tex);
    const tk::TBitmap& tile = bg->Tile();
    ASSERT_EQ(tile.Width(), 4);
    ASSERT_EQ(tile.Height(), 1);
    const TZeTints& t = bg->Tints();
    EXPECT_EQ(tk::PixelToColor(tile.ScanLine(0)[0]), t[1]);
    EXPECT_EQ(tk::PixelToColor(tile.ScanLine(0)[1]), t[20]);
    EXPECT_EQ(tk::PixelToColor(tile.ScanLine(0)[2]), t[10]);
    EXPECT_EQ(tk::PixelToColor(tile.ScanLine(0)[3]), t[2]);
}

TEST_F(BackgroundFixture, LargeTextureIsCutAndEmptyOneGivesAPlainFace) {
    auto big = fixtures::GreyTexture(200, 150, kLevels);
    bg->SetPicture(*big);
    ASSERT_EQ(bg->Tile().Width(), 128);
    ASSERT_EQ(bg->Tile().Height(), 128);
    // Comparing the same coordinates in texture and tile shows that the top-left part is kept as
    // it is, not scaled down to 128.
    for (int y : {0, 77, 127})
        for (int x : {0, 64, 127}) {
            // A stored pixel keeps red in bits 16 to 23.
            const int red = int((big->ScanLine(y)[x] >> 16) & 0xFF);
            EXPECT_EQ(tk::PixelToColor(bg->Tile().ScanLine(y)[x]),
                      bg->Tints()[std::size_t(TintIndex(red))]);
        }

    bg->SetPicture(tk::TBitmap());
    // With no texture to take a size from, the tile is still 128 by 128, all of it in the resolved
    // face colour.
    ASSERT_EQ(bg->Tile().Width(), 128);
    ASSERT_EQ(bg->Tile().Height(), 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            ASSERT_EQ(tk::PixelToColor(bg->Tile().ScanLine(y)[x]), tk::ColorToRGB(tk::clBtnFace));
}

TEST_F(BackgroundFixture, TilesFromTheTopLeftInEveryDialogSize) {
    // A texture with no shorter period, so a misplaced tile shows.
    auto tex = std::make_unique<tk::TBitmap>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // v is a multiple of 12 between 12 and 240, so it lands exactly on an index from 1 to
            // 20. At x = 1, y = 1 the sum is 7 + 13 + 1 = 21, its remainder 1, and v = 24 gives
            // index 2.
            const int v = 12 + ((x * 7 + y * 13 + (x * y) % 5) % 20) * 12;
            tex->ScanLine(y)[x] = tk::ColorToPixel(tk::RGB(v, 0, 0));
        }
    bg->SetPicture(*tex);
    h.Form().SetColor(tk::RGB(0, 0, 255)); // no tint is blue: the area outside must stay so
    const tk::TBitmap& tile = bg->Tile();
    // Outside the control a pixel may still hold the red mark or show the form's blue; either
    // proves that the background didn't paint there.
    const auto outside = [&](int x, int y) {
        const tk::TColor c = h.Pixel(x, y);
        return c == tk::clRed || c == tk::RGB(0, 0, 255);
    };
    // No side is a multiple of 64, so the last tiles are cut off: at width 300 the fifth column of
    // tiles shows only 44 pixels.
    for (tk::TPoint size : {tk::TPoint{300, 175}, tk::TPoint{221, 191}, tk::TPoint{241, 131}}) {
        bg->SetBounds(0, 0, size.X, size.Y);
        // Overwrites what the previous size painted, so old pixels can't pass for new ones.
        h.Mark({0, 0, 320, 240}, tk::clRed);
        h.Pump();
        for (int y = 0; y < size.Y; ++y)
            for (int x = 0; x < size.X; ++x)
                ASSERT_EQ(h.Pixel(x, y), tk::PixelToColor(tile.ScanLine(y % 64)[x % 64]))
                    << size.X << "x" << size.Y << " at " << x << "," << y;
        EXPECT_TRUE(outside(size.X, 0));
        EXPECT_TRUE(outside(0, size.Y));
    }
}

TEST_F(BackgroundFixture, NewPictureOfTheSameSizeShowsAtOnce) {
    // Larger than one tile both ways, so (70, 70) lies in a repeated tile and (5, 5) in the first.
    bg->SetBounds(0, 0, 100, 80);
    bg->SetPicture(*fixtures::Solid(64, 64, tk::RGB(130, 130, 130)));
    h.Pump();
    // 130 / 12 gives index 10, and the 250 used next gives 20, so the two pictures must show
    // different tints.
    EXPECT_EQ(h.Pixel(70, 70), bg->Tints()[10]);
    bg->SetPicture(*fixtures::Solid(64, 64, tk::RGB(250, 250, 250)));
    EXPECT_EQ(h.Pixel(70, 70), bg->Tints()[20]); // no pump: repainted at once
    EXPECT_EQ(h.Pixel(5, 5), bg->Tints()[20]);
}

TEST_F(BackgroundFixture, PressOnTheBackgroundKeepsTheMouseFromAButton) {
    bg->SetAlign(tk::TAlign::Client);
    bg->SetPicture(*fixtures::GreyTexture(64, 64, kLevels));
    auto* btn = new TZeButton(&h.Form());
    btn->SetParent(&h.Form());
    btn->SetBounds(140, 141, 75, 25);
    int clicks = 0;
    btn->OnClick = [&](tk::TObject*) { ++clicks; };
    h.Pump();
    h.Move(20, 20);
    h.Down(20, 20);
    // The button covers x 140 to 214 and y 141 to 165, so the release comes over it although the
    // press began on the background.
    h.Move(170, 150);
    h.Up(170, 150);
    EXPECT_EQ(clicks, 0);
    // Afterwards a press and release on the button clicks.
    h.Click(171, 150);
    // Shows that the button does react at this place; without it, the count of 0 above could just
    // mean a dead button.
    EXPECT_EQ(clicks, 1);
}

} // namespace
