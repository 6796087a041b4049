/*
 * Checks which pixels a bevel paints for each shape and style, and that the rest let the picture
 * beneath show through. The fixture lays a patterned paint box under one bevel, and the test
 * restyles that bevel for each table entry, shows the form and samples chosen pixels. A patterned
 * ground reveals a bevel that fills its inside with a flat colour, which a plain one could hide.
 */
#include "tests/toolkit/stdctrls/stdctrls_fixture.h"

#include "toolkit/stdctrls/bevel.h"
#include "toolkit/stdctrls/paint_box.h"

using namespace tk;
using namespace stdctrls_test;

namespace {

constexpr TColor S = RGB(128, 128, 128); // button shadow
constexpr TColor H = RGB(255, 255, 255); // button highlight
// A marker, not a colour to compare with: it has a bit above the 24 that RGB fills, so it cannot
// equal S or H.
constexpr TColor P = 0x01000000;         // the parent's pattern shows

struct Probe {
    int x, y; // negative counts from the right or bottom edge: -1 is the last pixel
    TColor want;
};

struct Case {
    const char* name;
    TBevelShape shape;
    TBevelStyle style;
    std::vector<Probe> probes;
};

class BevelTest : public FormTest {
  protected:
    // The paint box comes first so that the bevel lies over it. It sits at the form's origin, so
    // its own coordinates match those the test later passes to PatternAt.
    BevelTest() {
        auto* back = new TPaintBox(form);
        back->SetParent(form);
        back->SetBounds(0, 0, 240, 200);
        back->OnPaint = [back](TObject*) {
            for (int y = 0; y < back->Height(); ++y)
                for (int x = 0; x < back->Width(); ++x)
                    back->Canvas().SetPixel(x, y, PatternAt(x, y));
        };
        bevel = new TBevel(form);
        bevel->SetParent(form);
        bevel->SetBounds(kLeft, kTop, kW, kH);
    }
    static constexpr int kLeft = 10, kTop = 20, kW = 30, kH = 12;
    TBevel* bevel;
};

TEST_F(BevelTest, LinesLieWhereTheShapeAndStyleSay) {
    // The etched frame is two outlines, the second one pixel further right and down. Where they
    // cross, at (-2, 1) and (1, -2), the second colour wins, and the corners (-1, 0) and (0, -1)
    // belong to neither. The line shapes are two pixels thick, and raised swaps the two colours.
    const std::vector<Case> cases = {
        {"lowered box",
         TBevelShape::Box,
         TBevelStyle::Lowered,
         {{0, 0, S},
          {5, 0, S},
          {0, 5, S},
          {-2, 0, S},
          {-1, 0, H},
          {-1, 5, H},
          {0, -1, H},
          {5, -1, H},
          {-1, -1, H},
          {1, 1, P},
          {5, 5, P},
          {-2, -2, P}}},
        {"raised box",
         TBevelShape::Box,
         TBevelStyle::Raised,
         {{0, 0, H}, {5, 0, H}, {0, 5, H}, {-1, 5, S}, {5, -1, S}, {-1, -1, S}, {5, 5, P}}},
        {"lowered frame (etched)",
         TBevelShape::Frame,
         TBevelStyle::Lowered,
         {{0, 0, S},   {5, 0, S},  {0, 5, S},  {-2, 0, S}, {-2, 5, S}, {-2, -2, S}, {5, -2, S},
          {0, -2, S},  {1, 1, H},  {5, 1, H},  {1, 5, H},  {-1, 1, H}, {-1, 5, H},  {5, -1, H},
          {-1, -1, H}, {-2, 1, H}, {1, -2, H}, {-1, 0, P}, {0, -1, P}, {2, 2, P},   {5, 5, P}}},
        {"raised frame",
         TBevelShape::Frame,
         TBevelStyle::Raised,
         {{0, 0, H}, {1, 1, S}, {-1, -1, S}, {-2, -2, H}, {5, 5, P}}},
        {"lowered top line",
         TBevelShape::TopLine,
         TBevelStyle::Lowered,
         {{0, 0, S}, {-1, 0, S}, {0, 1, H}, {-1, 1, H}, {0, 2, P}, {5, -1, P}}},
        {"raised top line",
         TBevelShape::TopLine,
         TBevelStyle::Raised,
         {{0, 0, H}, {0, 1, S}, {0, 2, P}}},
        {"lowered bottom line",
         TBevelShape::BottomLine,
         TBevelStyle::Lowered,
         {{0, -2, S}, {-1, -2, S}, {0, -1, H}, {0, -3, P}, {0, 0, P}}},
        {"lowered left line",
         TBevelShape::LeftLine,
         TBevelStyle::Lowered,
         {{0, 0, S}, {0, -1, S}, {1, 0, H}, {1, -1, H}, {2, 0, P}}},
        {"lowered right line",
         TBevelShape::RightLine,
         TBevelStyle::Lowered,
         {{-2, 0, S}, {-1, 0, H}, {-1, -1, H}, {-3, 0, P}}},
        {"spacer", TBevelShape::Spacer, TBevelStyle::Lowered, {{0, 0, P}, {-1, -1, P}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One bevel serves every case, so lines left over from the previous shape would also fail
        // the pattern probes.
        bevel->SetShape(c.shape);
        bevel->SetStyle(c.style);
        Show();
        for (const Probe& p : c.probes) {
            // With a width of 30 and a height of 12, probe (-1, -1) becomes (10 + 29, 20 + 11),
            // which is (39, 31) on the form.
            const int x = kLeft + (p.x < 0 ? kW + p.x : p.x), y = kTop + (p.y < 0 ? kH + p.y : p.y);
            const TColor want = p.want == P ? PatternAt(x, y) : p.want;
            EXPECT_EQ(Pixel(x, y), want) << "at (" << p.x << ", " << p.y << ")";
        }
        // Nothing outside the bevel's box.
        EXPECT_EQ(Pixel(kLeft - 1, kTop), PatternAt(kLeft - 1, kTop));
        EXPECT_EQ(Pixel(kLeft + kW, kTop + kH), PatternAt(kLeft + kW, kTop + kH));
    }
}

} // namespace
