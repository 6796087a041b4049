#include "scale.h"

#include <gtest/gtest.h>

namespace {

using tk::TPoint;
using tk::sdl::FullScreenScale;
using tk::sdl::NormalScale;

struct NormalCase {
    int w, h, k, logicalW, logicalH;
};

TEST(NormalScale, LargestWholeScaleFittingHalfTheDesktop) {
    const NormalCase cases[] = {
        {1024, 768, 1, 1024, 768},  {800, 600, 1, 800, 600},   {640, 480, 1, 640, 480},
        {1279, 959, 1, 1279, 959},  {1280, 960, 2, 640, 480},  {1920, 1080, 2, 960, 540},
        {2560, 1440, 3, 853, 480},  {3840, 2160, 4, 960, 540}, {320, 240, 1, 320, 240},
        {7680, 1080, 2, 3840, 540},
    };
    for (const NormalCase& c : cases) {
        const auto s = NormalScale(0, 0, c.w, c.h, 320, 240);
        EXPECT_EQ(s.k, c.k) << c.w << "x" << c.h;
        EXPECT_EQ(s.logicalW, c.logicalW) << c.w << "x" << c.h;
        EXPECT_EQ(s.logicalH, c.logicalH) << c.w << "x" << c.h;
    }
}

TEST(NormalScale, FitsTheWindowItIsGiven) {
    // A window twice the size halves the scale; the tighter direction decides.
    EXPECT_EQ(NormalScale(0, 0, 2560, 1920, 320, 240).k, 4);
    EXPECT_EQ(NormalScale(0, 0, 2560, 1920, 640, 480).k, 2);
    EXPECT_EQ(NormalScale(0, 0, 2560, 1920, 640, 240).k, 2);
    EXPECT_EQ(NormalScale(0, 0, 2560, 1920, 320, 960).k, 1);
}

TEST(NormalScale, MapsBothWaysAroundTheDisplayOrigin) {
    const auto s = NormalScale(100, 50, 1920, 1080, 320, 240);
    EXPECT_EQ(s.ToDevice(10, 20), (TPoint{120, 90}));
    EXPECT_EQ(s.ToLogical(120, 90), (TPoint{10, 20}));
    EXPECT_EQ(s.ToLogical(121, 91), (TPoint{10, 20}));
    // Just left of and above the logical origin is -1, not 0.
    EXPECT_EQ(s.ToLogical(99, 49), (TPoint{-1, -1}));
    EXPECT_EQ(s.ClientToLogical(-1, -2), (TPoint{-1, -1}));
    EXPECT_EQ(s.ClientToLogical(-3, 3), (TPoint{-2, 1}));
}

struct FullCase {
    int w, h, k, offX, offY;
};

TEST(FullScreenScale, CentresTheLargestWholeScale) {
    const FullCase cases[] = {
        {1024, 768, 3, 32, 24}, {1920, 1080, 4, 320, 60}, {640, 480, 2, 0, 0},
        {320, 240, 1, 0, 0},    {800, 600, 2, 80, 60},    {3840, 2160, 9, 480, 0},
    };
    for (const FullCase& c : cases) {
        const auto s = FullScreenScale(0, 0, c.w, c.h, 320, 240);
        EXPECT_EQ(s.k, c.k) << c.w << "x" << c.h;
        EXPECT_EQ(s.offsetX, c.offX) << c.w << "x" << c.h;
        EXPECT_EQ(s.offsetY, c.offY) << c.w << "x" << c.h;
        EXPECT_EQ(s.logicalW, 320);
        EXPECT_EQ(s.logicalH, 240);
        EXPECT_EQ(s.ToDevice(320, 240), (TPoint{c.w - c.offX, c.h - c.offY}));
    }
}

TEST(FullScreenScale, RefusesADisplayTooSmall) {
    EXPECT_EQ(FullScreenScale(0, 0, 319, 240, 320, 240).k, 0);
    EXPECT_EQ(FullScreenScale(0, 0, 320, 239, 320, 240).k, 0);
    EXPECT_EQ(FullScreenScale(0, 0, 1024, 768, 0, 240).k, 0);
}

} // namespace
