/*
 * Checks the digit display by finding out which cell of its picture strip lands in each position.
 * The fixture uses a coded strip whose pixels carry their own source coordinates, so reading a
 * pixel back from the form tells both the cell and the offset it was copied from. Tests set up
 * count and strip through Layout, change the value and compare the list from Cells. Tests about
 * not drawing first paint the buffer red and then look for what remains of it.
 */
#include "controls/ZeDigi.h"
#include "tests/controls/fixtures.h"
#include "tests/controls/harness.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

constexpr int kX = 5, kY = 7;

// The strip is 110 pixels wide and is divided into 11 cells, so each glyph is 10 wide and 14 high.
// The fixture keeps its own strip, which lets a test replace or empty it without touching the
// control's copy.
struct DigiFixture : ::testing::Test {
    Harness h;
    TZeDigi* digi = nullptr;
    std::unique_ptr<tk::TBitmap> strip = fixtures::CodedStrip(110, 14);

    void SetUp() override {
        digi = new TZeDigi(&h.Form());
        digi->SetParent(&h.Form());
        digi->SetLeft(kX);
        digi->SetTop(kY);
    }
    void Layout(std::int16_t count) {
        digi->SetDigitCount(count);
        digi->SetDigits(*strip);
    }
    // The strip cell shown at each position, read back from the form's buffer; also checks
    // that the cell was copied whole and in place (the sampled pixel keeps its offset).
    std::vector<int> Cells() {
        // Needs a strip that gives a glyph width above zero, because that width is used as a
        // divisor. Each position is sampled at column 3, row 9: a decoded source of (83, 9) means
        // 83 / 10 = cell 8, the digit 7. A pixel that is not from the strip gives -1 and also
        // fails the offset checks.
        std::vector<int> cells;
        const int gw = digi->GlyphWidth();
        for (int i = 0; i < digi->DigitCount(); ++i) {
            const tk::TPoint src = fixtures::Decode(h.Pixel(kX + i * gw + 3, kY + 9));
            EXPECT_EQ(src.X % gw, 3) << "position " << i;
            EXPECT_EQ(src.Y, 9) << "position " << i;
            cells.push_back(src.X < 0 ? -1 : src.X / gw);
        }
        return cells;
    }
};

struct DigitCase {
    std::int16_t count;
    std::int32_t value;
    std::vector<int> cells; // 0 blank, 1..10 the digits 0..9
};

TEST_F(DigiFixture, ShowsDigitsWithBlankedLeadingZeros) {
    const DigitCase cases[] = {
        {4, 0, {0, 0, 0, 1}},
        {4, 7, {0, 0, 0, 8}},
        {4, 100, {0, 2, 1, 1}},
        {4, 1230, {2, 3, 4, 1}},
        {4, 5000, {6, 1, 1, 1}},
        {4, 1005, {2, 1, 1, 6}}, // zeros after the first digit stay
        {3, 0, {0, 0, 1}},
        {3, 20, {0, 3, 1}},
        {1, 0, {1}},
        {1, 9, {10}},
        // Values the positions cannot hold: all nines above, 0 below.
        {4, 10000, {10, 10, 10, 10}},
        {3, 1000, {10, 10, 10}},
        {4, INT_MAX, {10, 10, 10, 10}},
        {4, -5, {0, 0, 0, 1}},
        {4, INT_MIN, {0, 0, 0, 1}},
        {10, INT_MAX, {3, 2, 5, 8, 5, 9, 4, 7, 5, 8}},
    };
    // Cell numbers are the digit plus one, because cell 0 is the blank: 1230 reads as 2, 3, 4, 1.
    // The last row needs all ten positions for 2147483647.
    for (const DigitCase& c : cases) {
        Layout(c.count);
        digi->SetValue(c.value == 0 ? 1 : 0); // make sure the next set is a change
        digi->SetValue(c.value);
        EXPECT_EQ(Cells(), c.cells) << c.count << " positions, value " << c.value;
    }
}

TEST_F(DigiFixture, LayoutWithNoValueShowsBlanksAndZeroAfterPaint) {
    Layout(4);
    // The red wipes out whatever Layout drew, so the cells read below must come from the paint
    // request alone.
    h.Mark({0, 0, 320, 240}, tk::clRed);
    digi->Invalidate();
    h.Pump();
    EXPECT_EQ(Cells(), (std::vector<int>{0, 0, 0, 1}));
}

TEST_F(DigiFixture, SizeFollowsCountAndStrip) {
    EXPECT_EQ(digi->Width(), 16); // before any strip: one 16-pixel position
    EXPECT_EQ(digi->Height(), 16);
    Layout(4);
    // Width is count times glyph width, 4 * 10 = 40, and height is the strip's. Changing the count
    // alone resizes the control at once, to 3 * 10 = 30.
    EXPECT_EQ(digi->Width(), 40);
    EXPECT_EQ(digi->Height(), 14);
    digi->SetDigitCount(3);
    EXPECT_EQ(digi->Width(), 30);
    EXPECT_EQ(digi->Height(), 14);
}

TEST_F(DigiFixture, StripRemainderColumnsAreNeverUsed) {
    strip = fixtures::CodedStrip(120, 14); // 120 div 11 = 10, ten spare columns
    Layout(4);
    // Nines use the last cell, columns 100 to 109, right next to the spare ones. A glyph width
    // rounded up to 11 would start that cell at column 110 and be caught here.
    digi->SetValue(9999);
    EXPECT_EQ(digi->GlyphWidth(), 10);
    EXPECT_EQ(Cells(), (std::vector<int>{10, 10, 10, 10}));
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 14; ++y)
            EXPECT_LT(fixtures::Decode(h.Pixel(kX + x, kY + y)).X, 110) << x << "," << y;
}

TEST_F(DigiFixture, EqualValueDrawsNothingNewValueRedrawsAll) {
    Layout(4);
    digi->SetValue(42);
    const tk::TRect area = tk::Bounds(kX, kY, 40, 14);
    h.Mark(area, tk::clRed);
    digi->SetValue(42);
    EXPECT_TRUE(h.AllAre(area, tk::clRed));
    digi->SetValue(43);
    // Only the last digit differs between 42 and 43, yet the loop below expects no red anywhere,
    // so unchanged digits and leading blanks are redrawn as well.
    EXPECT_EQ(Cells(), (std::vector<int>{0, 0, 5, 4}));
    for (int x = 0; x < 40; ++x)
        for (int y = 0; y < 14; ++y)
            EXPECT_NE(h.Pixel(kX + x, kY + y), tk::clRed);
}

TEST_F(DigiFixture, DrawResetsWidthButNeverHeight) {
    Layout(4);
    digi->SetWidth(100);
    digi->SetHeight(10);
    // Setting a new value draws, and drawing puts the width back to 4 * 10 = 40. The height of 10
    // stays, although the strip is 14 high.
    digi->SetValue(5);
    EXPECT_EQ(digi->Width(), 40);
    EXPECT_EQ(digi->Height(), 10);
}

TEST_F(DigiFixture, RowsBelowTheStripGetTheBackgroundNotStripOutside) {
    Layout(4);
    h.Form().SetColor(tk::RGB(0, 0, 255));
    digi->SetHeight(20);
    h.Mark({0, 0, 320, 240}, tk::clRed);
    digi->SetValue(8);
    EXPECT_EQ(Cells(), (std::vector<int>{0, 0, 0, 9}));
    // The control is 20 high and the strip 14, so rows 14 to 19 have no source pixels and must
    // take the form's blue.
    EXPECT_TRUE(h.AllAre(tk::Bounds(kX, kY + 14, 40, 6), tk::RGB(0, 0, 255)));
}

TEST_F(DigiFixture, ZeroOrNegativeCountHasNoWidthAndDrawsNothing) {
    for (std::int16_t n : {std::int16_t(0), std::int16_t(-3)}) {
        // Restores a working layout for each round, so the second count does not start from the
        // zero left by the first. The red goes on afterwards to cover what this draws.
        Layout(4);
        h.Mark({0, 0, 320, 240}, tk::clRed);
        digi->SetDigitCount(n);
        // Adding one guarantees a changed value; an equal one would draw nothing anyway and prove
        // nothing about the count.
        digi->SetValue(digi->Value() + 1);
        EXPECT_EQ(digi->DigitCount(), 0);
        EXPECT_EQ(digi->Width(), 0);
        EXPECT_TRUE(h.AllAre({0, 0, 320, 240}, tk::clRed));
    }
}

TEST_F(DigiFixture, EmptyStripShowsNothing) {
    Layout(4);
    h.Mark({0, 0, 320, 240}, tk::clRed);
    digi->SetDigits(tk::TBitmap());
    digi->SetValue(77);
    EXPECT_EQ(digi->Width(), 0);
    EXPECT_EQ(digi->Height(), 0);
    EXPECT_TRUE(h.AllAre({0, 0, 320, 240}, tk::clRed));
}

TEST_F(DigiFixture, StripIsCopiedNotShared) {
    Layout(4);
    // Emptying the fixture's bitmap would leave the control nothing to draw from if it had kept
    // only a reference.
    strip->SetSize(0, 0);
    digi->SetValue(3);
    EXPECT_EQ(digi->Digits().Width(), 110);
    EXPECT_EQ(Cells(), (std::vector<int>{0, 0, 0, 4}));
}

TEST_F(DigiFixture, HiddenDisplayDoesNotPaintOverTheForm) {
    Layout(4);
    digi->Hide();
    // Lets the form finish repainting the uncovered area before the red goes on; otherwise that
    // repaint could remove the marker later.
    h.Pump();
    h.Mark({0, 0, 320, 240}, tk::clRed);
    digi->SetValue(12);
    EXPECT_TRUE(h.AllAre({0, 0, 320, 240}, tk::clRed));
    digi->Show();
    h.Pump();
    // The value set while hidden is kept and appears with the first paint after Show: 12 reads as
    // cells 2 and 3.
    EXPECT_EQ(Cells(), (std::vector<int>{0, 0, 2, 3}));
}

} // namespace
