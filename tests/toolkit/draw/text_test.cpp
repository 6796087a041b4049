/*
 * Text is measured with TextWidth and TextHeight, drawn with TextOut, and the pixels are read back
 * to see that the two agree. Exact glyph shapes are never compared, only ink bounds, colours and
 * box edges, so small rendering differences don't matter. The face names, though, are fixed.
 */
#include "tests/support/pixel_check.h"
#include "toolkit/draw/graphics.h"
#include "toolkit/draw/text.h"

#include <gtest/gtest.h>

using namespace tk;

namespace {
TFont Font(const std::string& name, int height, TFontStyles style = 0) {
    TFont f;
    f.Name = name;
    f.Height = height;
    f.Style = style;
    return f;
}

// A path without a slash comes back whole: find_last_of gives npos, and adding 1 wraps it to 0.
std::string FileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}
} // namespace

TEST(Text, FamiliesResolveToTheMetricCompatibleFaces) {
    EXPECT_EQ(FileName(ResolveFontFile("Arial", false, false)), "LiberationSans-Regular.ttf");
    EXPECT_EQ(FileName(ResolveFontFile("Arial", true, false)), "LiberationSans-Bold.ttf");
    EXPECT_EQ(FileName(ResolveFontFile("MS Sans Serif", false, false)),
              "LiberationSans-Regular.ttf");
    // An unknown family still gives some font.
    EXPECT_FALSE(ResolveFontFile("No Such Family Anywhere", false, false).empty());
}

TEST(Text, InkLiesInsideTheMeasuredBoxInTheFontColour) {
    TBitmap b(100, 34);
    TCanvas& c = b.Canvas();
    c.Font = Font("Arial", 16);
    c.Font.Color = RGB(0, 0, 200);
    // With a solid brush the whole box would be filled, and the loop below couldn't tell ink from
    // background.
    c.Brush.Style = TBrushStyle::Clear;
    const int w = c.TextWidth("Tessivo"), h = c.TextHeight("Tessivo");
    EXPECT_GT(w, 20);
    EXPECT_GE(h, 16);
    EXPECT_LE(h, 20);
    c.TextOut(10, 8, "Tessivo");
    const TRect box = Bounds(10, 8, w, h);
    int full = 0, inked = 0;
    for (int y = 0; y < 34; ++y)
        for (int x = 0; x < 100; ++x) {
            const TColor px = c.GetPixel(x, y);
            if (px == clWhite) continue;
            ++inked;
            EXPECT_TRUE(box.Contains(x, y)) << "ink outside the box at " << x << "," << y;
            // Blended between white and the font colour: red and green fall together.
            EXPECT_EQ(GetRValue(px), GetGValue(px));
            // Counts pixels almost fully covered by a stem. In a linear mix of white and (0, 0,
            // 200), red 40 means about 84 % coverage, which puts blue near 209, inside the
            // accepted range.
            if (GetRValue(px) <= 40 && GetBValue(px) >= 200 && GetBValue(px) <= 210) ++full;
        }
    EXPECT_GT(inked, 40);
    EXPECT_GT(full, 10) << "hinted stems should come close to the font colour";
    if (HasFailure()) pixelcheck::Save(b, "text_ink");
}

TEST(Text, SolidBrushFillsTheTextBox) {
    TBitmap b(60, 20);
    TCanvas& c = b.Canvas();
    c.Font = Font("Arial", 11);
    c.Brush.Color = clGray;
    c.TextOut(2, 3, "OK");
    const int w = c.TextWidth("OK"), h = c.TextHeight("OK");
    EXPECT_EQ(c.GetPixel(2, 3), clGray);
    // The box is w by h from (2,3), so its last pixel is one short of 2 + w and 3 + h. The next
    // two checks look just past it.
    EXPECT_EQ(c.GetPixel(2 + w - 1, 3 + h - 1), clGray);
    EXPECT_EQ(c.GetPixel(2 + w, 3), clWhite);
    EXPECT_EQ(c.GetPixel(2, 3 + h), clWhite);
    // TextOut leaves the pen at the right end of the text, on the same top line.
    EXPECT_EQ(c.PenPos(), (TPoint{2 + w, 3}));
}

TEST(Text, BoldIsWiderAndTallerFontsAreTaller) {
    // One pixel is enough, since the text is only measured.
    TBitmap b(1, 1);
    TCanvas& c = b.Canvas();
    c.Font = Font("Arial", 12);
    const int regular = c.TextWidth("Well done, Tessivo");
    const int h12 = c.TextHeight("X");
    c.Font.Style = std::uint8_t(TFontStyle::Bold);
    EXPECT_GT(c.TextWidth("Well done, Tessivo"), regular);
    c.Font = Font("Arial", 24);
    EXPECT_GT(c.TextHeight("X"), h12 + 8);
}

TEST(Text, NoFontMeansNoInkAndNoSize) {
    TBitmap b(20, 20);
    TCanvas& c = b.Canvas();
    c.Font.Height = 0;
    EXPECT_EQ(c.TextWidth("abc"), 0);
    EXPECT_EQ(c.TextHeight("abc"), 0);
    c.TextOut(0, 0, "abc");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(c.GetPixel(x, y), clWhite);
    c.Font.Height = 11;
    EXPECT_EQ(c.TextWidth(""), 0);
    c.TextOut(0, 0, "\xff\xfe broken UTF-8"); // must not crash
    c.Font.Color = clNone;
    c.Brush.Style = TBrushStyle::Clear;
    TBitmap before;
    // The copy is taken after the broken string was drawn, so any ink that left is in both
    // pictures.
    before.Assign(b);
    c.TextOut(0, 0, "invisible");
    EXPECT_TRUE(pixelcheck::SamePixels(b, before, "text_clnone"));
}
