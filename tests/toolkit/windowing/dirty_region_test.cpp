/*
 * Tests that a region of pending rectangles stays short and still covers every pixel added to it.
 * Rectangles are given to Add one by one, and Rects is then compared or searched.
 */
#include "toolkit/windowing/dirty_region.h"

#include <gtest/gtest.h>

namespace {

using tk::Bounds;
using tk::DirtyRegion;
using tk::TRect;

TEST(DirtyRegion, KeepsFewRectanglesWithoutLosingAnyPixel) {
    struct Case {
        const char* name;
        std::vector<TRect> added;
        std::vector<TRect> want;
    } cases[] = {
        {"inside a pending one is dropped",
         {Bounds(0, 0, 100, 100), Bounds(10, 10, 20, 20)},
         {Bounds(0, 0, 100, 100)}},
        {"one that holds a pending one replaces it",
         {Bounds(10, 10, 20, 20), Bounds(0, 0, 100, 100)},
         {Bounds(0, 0, 100, 100)}},
        {"far apart stay apart",
         {Bounds(0, 0, 10, 10), Bounds(200, 200, 10, 10)},
         {Bounds(0, 0, 10, 10), Bounds(200, 200, 10, 10)}},
        {"side by side merge",
         {Bounds(0, 0, 10, 14), Bounds(10, 0, 10, 14)},
         {Bounds(0, 0, 20, 14)}},
        {"empty is ignored", {TRect{5, 5, 5, 9}}, {}},
        {"a merge that swallows a third",
         {Bounds(0, 0, 10, 10), Bounds(20, 0, 10, 10), Bounds(10, 0, 10, 10)},
         {Bounds(0, 0, 30, 10)}},
    };
    // Each case starts from an empty region. The lists are compared in order, so the place of each
    // rectangle counts, not just the area covered.
    for (const Case& c : cases) {
        DirtyRegion d;
        for (const TRect& r : c.added)
            d.Add(r);
        EXPECT_EQ(d.Rects(), c.want) << c.name;
    }
}

TEST(DirtyRegion, ManyScatteredRectsFoldIntoTheirBounds) {
    DirtyRegion d;
    // Squares of 5 pixels on a grid 8 wide and 5 high, 40 apart: number 9 lies at (40, 40).
    for (int i = 0; i < 40; ++i)
        d.Add(Bounds((i % 8) * 40, (i / 8) * 40, 5, 5));
    ASSERT_LE(d.Rects().size(), DirtyRegion::kMaxRects);
    // Nothing added may be lost, whatever was merged.
    for (int i = 0; i < 40; ++i) {
        const TRect r = Bounds((i % 8) * 40, (i / 8) * 40, 5, 5);
        bool covered = false;
        // One kept rectangle must hold the whole square.
        for (const TRect& e : d.Rects())
            covered = covered || e.Contains(r);
        EXPECT_TRUE(covered) << i;
    }
}

} // namespace
