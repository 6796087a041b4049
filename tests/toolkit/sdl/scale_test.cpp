/*
 * Checks the arithmetic that turns a display's size into a whole-number scale and converts points
 * between device and logical pixels. In a window, the desktop's setting can raise the default
 * scale, and the chosen scale then defines the mapping. Full screen picks its own scale and
 * centres the picture with offsets. Divisions round down, also for points left of or above the
 * origin.
 */
#include "toolkit/host/sdl/scale.h"

#include <gtest/gtest.h>

namespace {

using tk::TPoint;
using tk::sdl::FullScreenScale;
using tk::sdl::NormalScale;

struct DefaultCase {
    int w, h, setting, k;
};

// The largest whole scale that keeps the 320 by 240 window within two thirds of the screen's
// width and height, or the desktop's own setting where it asks for more, and never more than
// fits the screen.
TEST(DefaultScale, TwoThirdsOfTheScreenOrTheDesktopsOwnSetting) {
    // At 1920 by 1080 two thirds is 1280 by 720, so the width allows 4, the height 720 / 240 = 3,
    // and the smaller wins. A setting of 2 cannot lower that 3, and 9 is cut to 1080 / 240 = 4.
    const DefaultCase cases[] = {
        {1024, 768, 0, 2},  {1366, 768, 0, 2},  {1920, 1080, 0, 3}, {2560, 1440, 0, 4},
        {3840, 2160, 0, 6}, {800, 600, 0, 1},   {640, 480, 0, 1},   {320, 240, 0, 1},
        {200, 100, 0, 1},   {1280, 720, 0, 2},  {7680, 1080, 0, 3}, {1024, 768, 3, 3},
        {1920, 1080, 2, 3}, {1920, 1080, 9, 4}, {3840, 2160, 8, 8},
    };
    for (const DefaultCase& c : cases)
        EXPECT_EQ(tk::sdl::DefaultScale(c.w, c.h, c.setting, 320, 240), c.k)
            << c.w << "x" << c.h << " setting " << c.setting;
}

TEST(DefaultScale, TheDesktopsSettingFromGdkScaleOrXftDpi) {
    EXPECT_EQ(tk::sdl::DesktopScaleSetting(nullptr, 0), 0);
    EXPECT_EQ(tk::sdl::DesktopScaleSetting("2", 0), 2);
    EXPECT_EQ(tk::sdl::DesktopScaleSetting("2", 288), 2) << "GDK_SCALE first";
    // 96 DPI is scale 1 and the quotient rounds down, so 72 gives 0, the same as no setting.
    EXPECT_EQ(tk::sdl::DesktopScaleSetting(nullptr, 192), 2);
    EXPECT_EQ(tk::sdl::DesktopScaleSetting("", 144), 1);
    EXPECT_EQ(tk::sdl::DesktopScaleSetting(nullptr, 96), 1);
    EXPECT_EQ(tk::sdl::DesktopScaleSetting(nullptr, 72), 0);
    for (const char* bad : {"0", "-1", "2.5", "x", "99"})
        EXPECT_EQ(tk::sdl::DesktopScaleSetting(bad, 0), 0) << bad;
}

TEST(NormalScale, TheLogicalScreenIsTheDesktopOverTheScale) {
    const auto s = NormalScale(0, 0, 2560, 1440, 3);
    EXPECT_EQ(s.k, 3);
    EXPECT_EQ(s.logicalW, 853);
    EXPECT_EQ(s.logicalH, 480);
    EXPECT_EQ(NormalScale(0, 0, 1024, 768, 0).k, 1) << "never below 1";
    EXPECT_EQ(tk::sdl::WindowScaleLimit(1024, 768, 320, 240), 3);
    EXPECT_EQ(tk::sdl::WindowScaleLimit(300, 200, 320, 240), 1);
}

TEST(DefaultScale, FitsTheWindowItIsGiven) {
    // A window twice the size halves the scale; the tighter direction decides.
    EXPECT_EQ(tk::sdl::DefaultScale(2560, 1920, 0, 320, 240), 5);
    EXPECT_EQ(tk::sdl::DefaultScale(2560, 1920, 0, 640, 480), 2);
    EXPECT_EQ(tk::sdl::DefaultScale(2560, 1920, 0, 640, 240), 2);
    EXPECT_EQ(tk::sdl::DefaultScale(2560, 1920, 0, 320, 960), 1);
    // The limit uses the whole screen, not two thirds of it: 2560 / 640 = 4, where the default is
    // 2.
    EXPECT_EQ(tk::sdl::WindowScaleLimit(2560, 1920, 640, 480), 4);
}

TEST(NormalScale, MapsBothWaysAroundTheDisplayOrigin) {
    const auto s = NormalScale(100, 50, 1920, 1080, 2);
    EXPECT_EQ(s.ToDevice(10, 20), (TPoint{120, 90}));
    EXPECT_EQ(s.ToLogical(120, 90), (TPoint{10, 20}));
    EXPECT_EQ(s.ToLogical(121, 91), (TPoint{10, 20}));
    // Just left of and above the logical origin is -1, not 0.
    EXPECT_EQ(s.ToLogical(99, 49), (TPoint{-1, -1}));
    // Client coordinates leave out the display origin. Plain C++ division would turn -1 / 2 into 0
    // and -3 / 2 into -1, so the mapping has to floor.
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
        // The far border equals the near one only because the leftover pixels are even in each
        // case; an odd leftover would fail here by one.
        EXPECT_EQ(s.ToDevice(320, 240), (TPoint{c.w - c.offX, c.h - c.offY}));
    }
}

TEST(FullScreenScale, RefusesADisplayTooSmall) {
    // A scale of 0 means refusal, unlike in a window, where the scale stays at least 1.
    EXPECT_EQ(FullScreenScale(0, 0, 319, 240, 320, 240).k, 0);
    EXPECT_EQ(FullScreenScale(0, 0, 320, 239, 320, 240).k, 0);
    EXPECT_EQ(FullScreenScale(0, 0, 1024, 768, 0, 240).k, 0);
}

} // namespace
