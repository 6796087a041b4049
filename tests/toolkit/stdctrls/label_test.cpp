/*
 * Checks how a label sizes itself, aligns its text, fills its background and takes clicks.
 * Expected sizes come from MeasureText with the same font and caption, so no glyph widths are
 * written into the tests. AddLabel makes a self-sizing label, and a test that needs a fixed box
 * switches AutoSize off. Alignment is judged from the pixels: Ink finds the columns that are not
 * white, which relies on the white form set up by the fixture.
 */
#include "tests/toolkit/stdctrls/stdctrls_fixture.h"

#include "toolkit/draw/text.h"
#include "toolkit/stdctrls/label.h"
#include "toolkit/stdctrls/paint_box.h"

using namespace tk;
using namespace stdctrls_test;

namespace {

TFont Arial(int height, TColor color = clBlack) {
    TFont f;
    f.Name = "Arial";
    f.Height = height;
    f.Color = color;
    return f;
}

// Starts out inverted, so an area without ink gives left greater than right, which a test can
// check before it uses the numbers.
struct InkBox {
    int left = 1 << 30, right = -1; // right inclusive
};

class LabelTest : public FormTest {
  protected:
    LabelTest() { form->SetColor(clWhite); }

    // The width and height are left alone, as the label works them out from its font and caption.
    TLabel* AddLabel(const std::string& caption, int x, int y) {
        auto* l = new TLabel(form);
        l->SetParent(form);
        l->SetFont(Arial(11));
        l->SetLeft(x);
        l->SetTop(y);
        l->SetCaption(caption);
        return l;
    }
    // Columns of r holding anything other than white.
    InkBox Ink(const TRect& r) {
        // Pumped before the scan, so that pending repaints are in the picture PixelAt reads.
        Pump();
        InkBox b;
        for (int y = r.Top; y < r.Bottom; ++y)
            for (int x = r.Left; x < r.Right; ++x)
                if (host.PixelAt(win, x, y) != clWhite) {
                    b.left = std::min(b.left, x);
                    b.right = std::max(b.right, x);
                }
        return b;
    }
};

TEST_F(LabelTest, AutoSizeFollowsCaptionAndFont) {
    TLabel* l = AddLabel("Play sounds", 45, 35);
    const TTextSize want = MeasureText(Arial(11), "Play sounds");
    EXPECT_EQ(l->Width(), want.Width);
    EXPECT_EQ(l->Height(), want.Height);
    EXPECT_EQ(l->Left(), 45);

    l->SetCaption("Play");
    EXPECT_EQ(l->Width(), MeasureText(Arial(11), "Play").Width);
    // The font alone changes here, and that too must resize the label.
    l->SetFont(Arial(20));
    EXPECT_EQ(l->Height(), MeasureText(Arial(20), "Play").Height);
    // An explicit size does not stick while the label sizes itself.
    l->SetBounds(45, 35, 200, 50);
    EXPECT_EQ(l->Width(), MeasureText(Arial(20), "Play").Width);
}

// A layout may give the size before or after switching AutoSize off.
TEST_F(LabelTest, FixedBoxKeepsItsSizeWhicheverIsSetFirst) {
    for (bool sizeFirst : {false, true}) {
        SCOPED_TRACE(sizeFirst ? "size first" : "AutoSize first");
        TLabel* l = AddLabel("a long caption that would not fit", 0, 0);
        // In this order the size arrives while the label still sizes itself. It has no effect yet,
        // but must be remembered and applied once AutoSize goes off.
        if (sizeFirst) {
            l->SetBounds(16, 2, 60, 14);
            l->SetLeft(16); // a move is no new size
            l->SetAutoSize(false);
        } else {
            l->SetAutoSize(false);
            l->SetBounds(16, 2, 60, 14);
        }
        // A new caption of another length must not move the edges of a fixed box.
        l->SetCaption("Tessivo");
        EXPECT_EQ(l->BoundsRect(), Bounds(16, 2, 60, 14));
        // Switching it back on sizes it to the text again.
        l->SetAutoSize(true);
        EXPECT_EQ(l->Width(), MeasureText(Arial(11), "Tessivo").Width);
    }
}

TEST_F(LabelTest, WithoutAFontOfItsOwnItWritesInTheFormsFont) {
    // Set before the label exists; the label gets no font of its own until further down, so its
    // first height must come from this one.
    form->Font = Arial(24);
    auto* l = new TLabel(form);
    l->SetParent(form);
    l->SetCaption("Ag");
    EXPECT_EQ(l->Height(), MeasureText(Arial(24), "Ag").Height);
    l->SetFont(Arial(11));
    EXPECT_EQ(l->Height(), MeasureText(Arial(11), "Ag").Height);
}

TEST_F(LabelTest, AlignmentPlacesTheTextInItsBox) {
    struct Case {
        TAlignment align;
        const char* name;
    };
    for (const Case& c : {Case{TAlignment::Left, "left"}, Case{TAlignment::Center, "centre"},
                          Case{TAlignment::Right, "right"}}) {
        SCOPED_TRACE(c.name);
        TLabel* l = AddLabel("00", 0, 0);
        l->SetAutoSize(false);
        // With no background fill, whatever is not white in the box is text.
        l->SetTransparent(true);
        l->SetBounds(20, 20, 100, 16);
        l->SetAlignment(c.align);
        Show();
        const int tw = MeasureText(Arial(11), "00").Width;
        // Scans the form's full width and not just the box, so text drawn to the left or right of
        // the box would be found too.
        const InkBox ink = Ink(Bounds(0, 20, 240, 16));
        ASSERT_GE(ink.right, ink.left);
        // The ink lies within the text's own measure, placed as the alignment says.
        int start = 20;
        // The spare width is 100 - tw, and centring puts half of it on the left. If tw were 12,
        // the text would start at 20 + 44 = 64 when centred and at 108 when aligned right.
        if (c.align == TAlignment::Center) start = 20 + (100 - tw) / 2;
        if (c.align == TAlignment::Right) start = 120 - tw;
        EXPECT_GE(ink.left, start);
        EXPECT_LE(ink.right, start + tw - 1);
        // Glyphs need not fill their measured width, so up to 2 blank columns are allowed at
        // either end.
        EXPECT_LE(ink.left - start, 2);
        EXPECT_LE(start + tw - 1 - ink.right, 2);
        // The next pass puts its label in the same place, and ink left by this one would spoil its
        // measurement.
        delete l;
    }
}

TEST_F(LabelTest, TransparentShowsTheParentOpaqueFillsWithColor) {
    auto* back = new TPaintBox(form);
    back->SetParent(form);
    back->SetBounds(0, 0, 240, 200);
    back->OnPaint = [back](TObject*) {
        TCanvas& c = back->Canvas();
        for (int y = 0; y < back->Height(); ++y)
            for (int x = 0; x < back->Width(); ++x)
                c.SetPixel(x, y, PatternAt(x, y));
    };
    TLabel* l = AddLabel(".", 0, 0);
    l->SetAutoSize(false);
    l->SetBounds(10, 10, 60, 16);
    l->SetColor(clRed);
    // The checks start just right of the dot, where the box holds background and no text.
    const int tw = MeasureText(Arial(11), ".").Width;
    // Transparent comes round twice, to show that the red fill goes away again.
    for (bool transparent : {true, false, true}) {
        SCOPED_TRACE(transparent ? "transparent" : "opaque");
        l->SetTransparent(transparent);
        Show();
        // ASSERT leaves the test at the first wrong pixel, which avoids a message for each of the
        // hundreds checked.
        for (int y = 10; y < 26; ++y)
            for (int x = 10 + tw + 1; x < 70; ++x)
                ASSERT_EQ(Pixel(x, y), transparent ? PatternAt(x, y) : clRed) << x << "," << y;
        // Outside the box the parent is untouched either way.
        EXPECT_EQ(Pixel(70, 12), PatternAt(70, 12));
    }
}

TEST_F(LabelTest, ClickAnywhereInTheBoxRaisesOnClick) {
    TLabel* l = AddLabel("Play sounds", 45, 35);
    int clicks = 0;
    l->OnClick = [&](TObject* sender) {
        EXPECT_EQ(sender, l);
        ++clicks;
    };
    Show();
    const TRect r = l->BoundsRect();
    struct Case {
        int x, y, want;
    };
    // Right and Bottom lie just outside the box: the click at Right - 1, Bottom - 1 counts, while
    // those at Right or at Bottom do not.
    for (const Case& c :
         {Case{r.Left, r.Top, 1}, Case{r.Right - 1, r.Bottom - 1, 1},
          Case{r.Left + r.Width() / 2, r.Top + r.Height() / 2, 1}, Case{r.Right, r.Top + 2, 0},
          Case{r.Left - 1, r.Top + 2, 0}, Case{r.Left + 2, r.Bottom, 0}}) {
        clicks = 0;
        Click(c.x, c.y);
        EXPECT_EQ(clicks, c.want) << c.x << "," << c.y;
    }
    // Pressed on the label, released away from it: no click.
    clicks = 0;
    // The press and the release are sent apart, with a move between them, because Click does both
    // at one point.
    Press(r.Left + 2, r.Top + 2);
    MoveTo(r.Right + 20, r.Top + 2);
    Release(r.Right + 20, r.Top + 2);
    EXPECT_EQ(clicks, 0);
}

} // namespace
