/*
 * Checks the box gauge's range rules, its count of lit boxes and the exact pixels it draws. Most
 * tests start from TimeBar, a bar of 39 boxes on a black form, then change one property and count
 * lit boxes in the buffer. The lit count is the whole part of box count times the done share of
 * the range. Progress is checked against the range only when it is set or stepped, so the range
 * must be in place before the progress. Setters are expected to draw at once, and red markers show
 * when they did not.
 */
#include "controls/ZeGauge.h"
#include "tests/controls/harness.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

constexpr int kX = 8, kY = 178;
// Unlike the black form and the red marker, so a pixel of this colour can only be a lit box.
constexpr tk::TColor kBox = tk::RGB(100, 200, 250);

// The form is made black before the gauge is added, and the gauge takes its background from its
// parent, so unlit areas read as black.
struct GaugeFixture : ::testing::Test {
    Harness h;
    TZeGauge* gauge = nullptr;

    void SetUp() override {
        h.Form().SetColor(tk::clBlack);
        gauge = new TZeGauge(&h.Form());
        gauge->SetParent(&h.Form());
        h.Pump();
    }
    // The game's time bar.
    void TimeBar() {
        // The width fits the boxes exactly: one pixel of left margin plus 39 slots of 4 is 157.
        gauge->SetBounds(kX, kY, 157, 5);
        gauge->SetBoxColor(kBox);
        gauge->SetBoxCount(39);
        gauge->SetBoxWidth(4);
        gauge->SetMaxValue(500);
        // Has to follow SetMaxValue: with the default maximum of 100, a progress of 500 would be
        // out of range and ignored.
        gauge->SetProgress(500);
    }
    // Boxes lit, read from the buffer: a slot counts when its box pixels carry the colour.
    int LitOnScreen(tk::TColor colour = kBox) {
        int n = 0;
        for (int k = 0; k < gauge->BoxCount(); ++k) {
            // Slot k starts one pixel in from the left edge, so with 4-pixel slots box 2 is
            // sampled at offset 9. Only the first pixel of each box is read.
            const int x = kX + 1 + k * gauge->BoxWidth();
            // Counting stops at the first unlit slot, as boxes light from the left without gaps.
            // The edge test comes first, so no pixel outside the gauge is read even when the box
            // count is far larger than what fits.
            if (x >= kX + gauge->Width() || h.Pixel(x, kY + 1) != colour) break;
            ++n;
        }
        return n;
    }
    // One character per pixel of a row: '#' box colour, '.' anything else.
    std::string Row(int y, tk::TColor colour = kBox) {
        std::string s;
        for (int x = 0; x < gauge->Width(); ++x)
            s += h.Pixel(kX + x, kY + y) == colour ? '#' : '.';
        return s;
    }
};

TEST_F(GaugeFixture, Defaults) {
    EXPECT_EQ(gauge->Width(), 242);
    EXPECT_EQ(gauge->Height(), 24);
    EXPECT_EQ(gauge->BoxCount(), 20);
    EXPECT_EQ(gauge->BoxWidth(), 12);
    EXPECT_EQ(gauge->MinValue(), 0);
    EXPECT_EQ(gauge->MaxValue(), 100);
    EXPECT_EQ(gauge->Progress(), 0);
    EXPECT_EQ(gauge->BoxColor(), tk::clHighlight);
    EXPECT_TRUE(gauge->ParentColor());
}

TEST_F(GaugeFixture, TimeBarCounts) {
    TimeBar();
    const struct {
        int progress, lit;
    } cases[] = {{500, 39}, {499, 38}, {488, 38}, {487, 37}, {250, 19}, {13, 1}, {12, 0}, {0, 0}};
    for (auto c : cases) {
        gauge->SetProgress(c.progress);
        EXPECT_EQ(LitOnScreen(), c.lit) << "progress " << c.progress;
        EXPECT_EQ(gauge->LitBoxes(), c.lit) << "progress " << c.progress;
    }
}

TEST_F(GaugeFixture, TimeBarPixelRows) {
    TimeBar();
    // A slot of 4 is two coloured pixels and a gap of two. With the single margin pixel in front
    // the string is 1 + 39 * 4 = 157 long, the whole row.
    const std::string full = "." + [] {
        std::string s;
        for (int k = 0; k < 39; ++k)
            s += "##..";
        return s;
    }();
    EXPECT_EQ(Row(0), std::string(157, '.'));
    for (int y = 1; y <= 3; ++y)
        EXPECT_EQ(Row(y), full.substr(0, 157)) << "row " << y;
    EXPECT_EQ(Row(4), std::string(157, '.'));
    EXPECT_EQ(h.Pixel(kX, kY + 2), tk::clBlack); // background: the parent's colour
    gauge->SetProgress(13);
    EXPECT_EQ(Row(2), ".##" + std::string(154, '.'));
}

TEST_F(GaugeFixture, EveryLevelTimeLightsTheExactWholePart) {
    TimeBar();
    for (std::int64_t time : {300, 500, 1000, 2000, 3000, 5000}) {
        // As a level start sets it: range first, then a full bar, then one step per tick.
        gauge->SetMinValue(0);
        gauge->SetMaxValue(int(time));
        gauge->SetProgress(int(time));
        for (std::int64_t p = time; p >= 0; --p) {
            ASSERT_EQ(gauge->Progress(), p);
            // Integer division gives the reference value, rounded down, for every progress from
            // full to empty.
            const int exact = int(39 * p / time);
            ASSERT_EQ(LitOnScreen(), exact) << "time " << time << " progress " << p;
            // The loop also steps once at zero. That step would give -1 and is ignored, which the
            // check after the loop relies on.
            gauge->StepBy(-1);
        }
        EXPECT_EQ(gauge->Progress(), 0); // the last step would leave the range
    }
    // Here the quotient is exactly whole: 39 * 100 / 300 = 13 and 39 * 200 / 300 = 26. A share of
    // one third rounded down before multiplying could show 12 instead.
    gauge->SetMaxValue(300);
    gauge->SetProgress(100);
    EXPECT_EQ(LitOnScreen(), 13);
    gauge->SetProgress(200);
    EXPECT_EQ(LitOnScreen(), 26);
}

TEST_F(GaugeFixture, ProgressOutsideTheRangeIsIgnored) {
    TimeBar();
    gauge->SetProgress(501);
    EXPECT_EQ(gauge->Progress(), 500);
    gauge->SetProgress(-1);
    EXPECT_EQ(gauge->Progress(), 500);
    gauge->SetProgress(0);
    for (int i = 0; i < 3; ++i)
        gauge->StepBy(-1);
    EXPECT_EQ(gauge->Progress(), 0);
    // A step that would leave the range is dropped as a whole, not shortened to the limit: 0 + 501
    // stays at 0, while 0 + 500 lands exactly on the maximum.
    gauge->StepBy(501);
    EXPECT_EQ(gauge->Progress(), 0);
    gauge->StepBy(500);
    EXPECT_EQ(gauge->Progress(), 500);
    gauge->SetMinValue(INT_MIN);
    gauge->SetMaxValue(INT_MAX);
    gauge->SetProgress(INT_MAX);
    // Wrapped to 32 bits, the sum would be -2, which lies inside this widest range and would be
    // accepted, so the range check has to see the true sum.
    gauge->StepBy(INT_MAX); // must not wrap round into the range
    EXPECT_EQ(gauge->Progress(), INT_MAX);
}

TEST_F(GaugeFixture, RangeEdges) {
    TimeBar();
    gauge->SetMaxValue(0); // equal ends
    gauge->SetMaxValue(0);
    gauge->SetMinValue(0);
    EXPECT_EQ(gauge->Progress(), 500); // the range setters never touch Progress
    EXPECT_EQ(LitOnScreen(), 0);
    // With equal ends the range has no length to divide by, and both the lit count and the
    // percentage are expected to be zero.
    EXPECT_EQ(gauge->PercentDone(), 0.0);

    gauge->SetMaxValue(100); // below Progress: all boxes until Progress is set again
    EXPECT_EQ(gauge->Progress(), 500);
    // The share is 500 / 100, which would make 195 boxes, so the lit count is held at 39.
    // PercentDone is not held and reports 500.
    EXPECT_EQ(LitOnScreen(), 39);
    EXPECT_DOUBLE_EQ(gauge->PercentDone(), 500.0);

    // The widest range needs 64 bits: 39 * 2^31 / (2^32 - 1) is 19.5..., so 19.
    gauge->SetMinValue(INT_MIN);
    gauge->SetMaxValue(INT_MAX);
    gauge->SetProgress(0);
    EXPECT_EQ(LitOnScreen(), 19);
    gauge->SetProgress(INT_MAX);
    EXPECT_EQ(LitOnScreen(), 39);
}

TEST_F(GaugeFixture, PercentDone) {
    const struct {
        int min, max, progress;
        double percent;
    } cases[] = {{0, 500, 250, 50.0}, {0, 300, 100, 100.0 / 3}, {-100, 100, 0, 50.0},
                 {10, 10, 10, 0.0},   {0, 100, 0, 0.0},         {0, 3, 3, 100.0}};
    for (auto c : cases) {
        // The range is opened fully so that any progress is accepted, then narrowed around it.
        // This works because the range setters leave Progress alone. For -100 to 100 with progress
        // 0 the result is 100 / 200, or 50 percent.
        gauge->SetMinValue(INT_MIN);
        gauge->SetMaxValue(INT_MAX);
        gauge->SetProgress(c.progress);
        gauge->SetMinValue(c.min);
        gauge->SetMaxValue(c.max);
        EXPECT_DOUBLE_EQ(gauge->PercentDone(), c.percent) << c.min << ".." << c.max;
    }
}

TEST_F(GaugeFixture, BoxCountAndWidthHaveFloors) {
    TimeBar();
    gauge->SetBoxCount(0);
    EXPECT_EQ(gauge->BoxCount(), 1);
    gauge->SetBoxCount(-7);
    EXPECT_EQ(gauge->BoxCount(), 1);
    EXPECT_EQ(Row(2), ".##" + std::string(154, '.'));
    gauge->SetBoxCount(39);
    gauge->SetBoxWidth(1);
    EXPECT_EQ(gauge->BoxWidth(), 3);
    // At the smallest slot width of 3 the two-pixel gap stays and one coloured pixel is left;
    // anything narrower would leave no box to see.
    EXPECT_EQ(Row(2).substr(0, 10), ".#..#..#..");
    EXPECT_EQ(gauge->Width(), 157); // later changes never resize
}

TEST_F(GaugeFixture, BoxesBeyondTheControlAreClipped) {
    TimeBar();
    gauge->SetBoxCount(INT_MAX); // would be 2^31 boxes: must not hang or draw outside
    h.Mark({0, 0, 320, 240}, tk::clRed);
    gauge->SetProgress(499);
    EXPECT_EQ(Row(2).substr(0, 9), ".##..##..");
    // The columns just right and left of the gauge still hold the marker, so the drawing stopped
    // at both edges despite the huge count.
    EXPECT_EQ(h.Pixel(kX + 157, kY + 2), tk::clRed);
    EXPECT_EQ(h.Pixel(kX - 1, kY + 2), tk::clRed);
}

TEST_F(GaugeFixture, DisabledGaugeUsesTheInactiveCaptionColour) {
    TimeBar();
    gauge->SetEnabled(false);
    // The system colour has to be resolved to a plain RGB value before it can be compared with a
    // pixel.
    EXPECT_EQ(LitOnScreen(tk::ColorToRGB(tk::clInactiveCaption)), 39);
    gauge->SetEnabled(true);
    EXPECT_EQ(LitOnScreen(), 39);
}

TEST_F(GaugeFixture, BackgroundIsTheParentColourUntilColorIsSet) {
    TimeBar();
    // With no box lit, the first pixel of slot 0 shows the background, which is what the rest of
    // the test samples.
    gauge->SetProgress(0);
    EXPECT_EQ(h.Pixel(kX + 1, kY + 1), tk::clBlack);
    gauge->SetColor(tk::RGB(0, 0, 255));
    gauge->DrawGauge();
    // Setting a colour of its own ends the link to the parent's colour. Switching ParentColor back
    // on brings the form's black back.
    EXPECT_FALSE(gauge->ParentColor());
    EXPECT_EQ(h.Pixel(kX + 1, kY + 1), tk::RGB(0, 0, 255));
    gauge->SetParentColor(true);
    gauge->DrawGauge();
    EXPECT_EQ(h.Pixel(kX + 1, kY + 1), tk::clBlack);
}

TEST_F(GaugeFixture, UnchangedValuesDrawNothing) {
    TimeBar();
    const tk::TRect area = tk::Bounds(kX, kY, 157, 5);
    h.Mark(area, tk::clRed);
    gauge->SetProgress(500);
    gauge->SetMaxValue(500);
    gauge->SetMinValue(0);
    gauge->SetBoxColor(kBox);
    gauge->SetBoxCount(39);
    gauge->SetBoxWidth(4);
    gauge->StepBy(1); // leaves the range
    EXPECT_TRUE(h.AllAre(area, tk::clRed));
    // Shows that the gauge was still able to draw, so the untouched red above was not due to a
    // dead control: 39 * 499 / 500 is 38.9, hence 38.
    gauge->StepBy(-1);
    EXPECT_EQ(LitOnScreen(), 38);
}

// A step of nothing stays in the range, so the gauge is set to the value it has and redrawn.
TEST_F(GaugeFixture, StepByZeroRedraws) {
    TimeBar();
    const tk::TRect area = tk::Bounds(kX, kY, 157, 5);
    h.Mark(area, tk::clRed);
    gauge->StepBy(0);
    EXPECT_EQ(gauge->Progress(), 500);
    EXPECT_EQ(LitOnScreen(), 39);
    EXPECT_FALSE(h.AllAre(area, tk::clRed));
}

TEST_F(GaugeFixture, RepaintRequestDrawsTheGauge) {
    TimeBar();
    h.Mark({0, 0, 320, 240}, tk::clRed);
    gauge->Invalidate();
    h.Pump();
    EXPECT_EQ(Row(2).substr(0, 9), ".##..##..");
    // The corner lies outside every box, so its black shows that a repaint also fills the
    // background.
    EXPECT_EQ(h.Pixel(kX, kY), tk::clBlack);
}

} // namespace
