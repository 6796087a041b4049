/*
 * Pixel tests of a label that draws its caption with a drop shadow. Add puts labels on the
 * fixture's white form, Show runs a paint pass, and the tests then read the window's pixels back.
 * Two tests put a plain text at y 0 and the label under test at y 100 of the same form and compare
 * the two boxes, so they need no stored picture of the glyphs.
 */
#include "tests/toolkit/stdctrls/stdctrls_fixture.h"

#include "toolkit/stdctrls/paint_box.h"
#include "toolkit/stdctrls/shadow_label.h"

using namespace tk;
using namespace stdctrls_test;

namespace {

TFont BoldArial(int height, TColor color) {
    TFont f;
    f.Name = "Arial";
    f.Height = height;
    f.Style = TFontStyles(TFontStyle::Bold);
    f.Color = color;
    return f;
}

constexpr int kW = 60, kH = 24;

class ShadowLabelTest : public FormTest {
  protected:
    // White is what the pixel loops take for "no ink", so no label here may draw in it.
    ShadowLabelTest() { form->SetColor(clWhite); }

    TShadowLabel* Add(int y, TColor text, TColor shadow, int size, TShadowPosition pos) {
        auto* l = new TShadowLabel(form);
        l->SetParent(form);
        l->SetBounds(0, y, kW, kH);
        l->SetCaption("Tx");
        l->SetFont(BoldArial(12, text));
        l->SetShadowColor(shadow);
        l->SetShadowSize(size);
        l->SetShadowPos(pos);
        return l;
    }
};

TEST_F(ShadowLabelTest, KeepsItsBoxAndIsSeeThrough) {
    TShadowLabel* l = Add(0, clSilver, clBlack, 2, TShadowPosition::RightBottom);
    EXPECT_FALSE(l->AutoSize());
    EXPECT_TRUE(l->Transparent());
    l->SetCaption("a much longer caption than the box");
    EXPECT_EQ(l->BoundsRect(), Bounds(0, 0, kW, kH));
}

// The shadow is the text's own shape moved by ShadowSize towards ShadowPos: drawn alone (the
// text in no colour) it must match the plain text drawn at the matching offset.
TEST_F(ShadowLabelTest, ShadowIsTheTextMovedByShadowSize) {
    struct Case {
        int size;
        TShadowPosition pos;
        // Left and top stay at 0: a shadow towards the left or the top keeps to the box's edge,
        // and the text moves in by the size instead. For left-bottom 2 that is (0, 2).
        int dx, dy; // the shadow relative to a plain text at the box's corner
        const char* name;
    };
    const Case cases[] = {
        {1, TShadowPosition::RightBottom, 1, 1, "right-bottom 1"},
        {2, TShadowPosition::RightBottom, 2, 2, "right-bottom 2"},
        {3, TShadowPosition::RightBottom, 3, 3, "right-bottom 3"},
        {2, TShadowPosition::LeftTop, 0, 0, "left-top 2"},
        {2, TShadowPosition::LeftBottom, 0, 2, "left-bottom 2"},
        {2, TShadowPosition::RightTop, 2, 0, "right-top 2"},
    };
    Add(0, clBlack, clBlack, 0, TShadowPosition::RightBottom); // the plain text
    TShadowLabel* shadowOnly = Add(100, clNone, clBlack, 1, TShadowPosition::RightBottom);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One label serves all cases and is already on screen from the second on, so a setter that
        // failed to repaint it would fail here too.
        shadowOnly->SetShadowSize(c.size);
        shadowOnly->SetShadowPos(c.pos);
        Show();
        int inked = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const int px = x - c.dx, py = y - c.dy;
                // At size 3 the shadow's pixel (10, 10) must equal the plain text's (7, 7). Pixels
                // before the offset have no source and must be white.
                const TColor want = px >= 0 && py >= 0 ? host.PixelAt(win, px, py) : clWhite;
                ASSERT_EQ(Pixel(x, 100 + y), want) << x << "," << y;
                inked += want != clWhite;
            }
        // Two blank boxes would match everywhere; this makes sure there was ink to compare.
        EXPECT_GT(inked, 20);
    }
}

TEST_F(ShadowLabelTest, TextIsDrawnOverItsShadow) {
    Add(0, clBlack, clBlack, 0, TShadowPosition::RightBottom);
    Add(100, clSilver, clBlack, 1, TShadowPosition::RightBottom);
    Show();
    int checked = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (host.PixelAt(win, x, y) == clBlack) { // full ink of the plain text
                // With its shadow to the right and below, the text keeps the plain text's place,
                // so the same x and y apply.
                ASSERT_EQ(Pixel(x, 100 + y), clSilver) << x << "," << y;
                ++checked;
            }
    EXPECT_GT(checked, 10);
}

TEST_F(ShadowLabelTest, ParentShowsAroundTheLetters) {
    auto* back = new TPaintBox(form);
    back->SetParent(form);
    back->SetBounds(0, 0, 240, 200);
    back->OnPaint = [back](TObject*) {
        for (int y = 0; y < back->Height(); ++y)
            for (int x = 0; x < back->Width(); ++x)
                back->Canvas().SetPixel(x, y, PatternAt(x, y));
    };
    auto* l = Add(50, clSilver, clBlack, 2, TShadowPosition::RightBottom);
    l->SetCaption(".");
    Show();
    // The dot and its shadow sit at the left edge, so from column 20 on the box must be bare
    // pattern.
    for (int y = 50; y < 50 + kH; ++y)
        for (int x = 20; x < kW; ++x)
            ASSERT_EQ(Pixel(x, y), PatternAt(x, y)) << x << "," << y;
}

} // namespace
