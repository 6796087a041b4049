// A bitmap's device layer: non-text drawing as k x k blocks of the logical result, text from
// the font at k times its size over the background as it was before the text.
#include "tests/support/pixel_check.h"
#include "toolkit/draw/device_layer.h"
#include "toolkit/draw/graphics.h"
#include "toolkit/draw/text.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {

constexpr int kK = 4;

TFont Arial(int height) {
    TFont f;
    f.Name = "Arial";
    f.Height = height;
    f.Color = clBlack;
    return f;
}

// Two-colour stripes a logical pixel wide: a blocky copy of 1x text shows on them at once.
void Stripes(TBitmap& b) {
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.Canvas().SetPixel(x, y, (x % 2) ? RGB(200, 220, 240) : RGB(240, 230, 200));
}

bool UniformBlock(const TDeviceLayer& d, int x, int y, TPixel want) {
    for (int dy = 0; dy < kK; ++dy)
        for (int dx = 0; dx < kK; ++dx)
            if (d.ScanLine(y * kK + dy)[x * kK + dx] != want) return false;
    return true;
}

} // namespace

TEST(DeviceLayer, NoneAtScale1) {
    TBitmap b(10, 10);
    EXPECT_EQ(b.Device(), nullptr);
    b.SetDeviceScale(3);
    ASSERT_NE(b.Device(), nullptr);
    EXPECT_EQ(b.Device()->Width(), 30);
    b.SetDeviceScale(1);
    EXPECT_EQ(b.Device(), nullptr);
}

TEST(DeviceLayer, TextLiesOnTheBackgroundAsItWasBeforeTheText) {
    TBitmap b(80, 20);
    b.SetDeviceScale(kK);
    Stripes(b);
    TBitmap before;
    before.Assign(b);
    TCanvas& c = b.Canvas();
    c.Font = Arial(11);
    c.Brush.Style = TBrushStyle::Clear;
    c.TextOut(3, 2, "Level 4");
    const TTextImage fine = RenderText(c.Font, "Level 4", kK);
    const TDeviceLayer& d = *b.Device();
    int ink = 0;
    for (int y = 0; y < d.Height(); ++y)
        for (int x = 0; x < d.Width(); ++x) {
            const int fx = x - 3 * kK, fy = y - 2 * kK;
            const bool inside = fx >= 0 && fy >= 0 && fx < fine.Width && fy < fine.Height;
            const int alpha =
                inside ? fine.Alpha[std::size_t(fy) * std::size_t(fine.Width) + std::size_t(fx)]
                       : 0;
            if (alpha == 0) {
                ASSERT_EQ(d.ScanLine(y)[x], before.ScanLine(y / kK)[x / kK])
                    << "at " << x << "," << y;
            } else if (alpha == 255) {
                ASSERT_EQ(d.ScanLine(y)[x], 0u) << "at " << x << "," << y;
            }
            ink += alpha > 0;
        }
    EXPECT_GT(ink, 200);
}

TEST(DeviceLayer, DrawingOverTextTakesItsPlace) {
    TBitmap b(60, 20);
    b.SetDeviceScale(kK);
    TCanvas& c = b.Canvas();
    c.Brush.Color = clWhite;
    c.FillRect({0, 0, 60, 20});
    c.Font = Arial(11);
    c.TextOut(2, 2, "Stones");
    // A picture over the left half, keyed: its key-coloured pixels let the text through.
    TBitmap sprite(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            sprite.Canvas().SetPixel(x, y, y < 10 ? clRed : clLime);
    sprite.Transparent = true; // the key is the bottom-left pixel: lime
    c.Draw(0, 0, sprite);
    c.Brush.Color = clBlue;
    c.FillRect({40, 0, 60, 20});
    const TDeviceLayer& d = *b.Device();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            if (x < 20 && y < 10) {
                ASSERT_TRUE(UniformBlock(d, x, y, ColorToPixel(clRed))) << x << "," << y;
            }
            if (x >= 40) {
                ASSERT_TRUE(UniformBlock(d, x, y, ColorToPixel(clBlue))) << x << "," << y;
            }
        }
    // Under the keyed-out half the text keeps its fine edges.
    int split = 0;
    for (int y = 10; y < 16; ++y)
        for (int x = 2; x < 20; ++x)
            split += !UniformBlock(d, x, y, d.ScanLine(y * kK)[x * kK]);
    EXPECT_GT(split, 5);
}
