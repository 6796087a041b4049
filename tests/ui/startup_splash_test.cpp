// What the splash shows while the game loads, and where.
#include "tests/ui/startup_host.h"

#include "app/startup.h"
#include "toolkit/draw/graphics.h"
#include "toolkit/draw/png_write.h"
#include "ui/formSplash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

using startuptest::RecordingHost;

namespace {

tk::TColor Px(const tk::TBitmap& b, int x, int y) {
    return tk::PixelToColor(b.ScanLine(y)[x]);
}

bool NearlySilver(tk::TColor c) {
    const auto near = [](int v) { return v >= 189 && v <= 192; };
    return near(tk::GetRValue(c)) && near(tk::GetGValue(c)) && near(tk::GetBValue(c));
}

tk::HostEvent QuitEvent() {
    tk::HostEvent ev;
    ev.type = tk::HostEventType::Quit;
    return ev;
}

struct SplashSeen {
    std::unique_ptr<tk::TBitmap> picture = std::make_unique<tk::TBitmap>();
    tk::TPoint at;
    int width = 0, height = 0;
    bool visible = false;
};

// Runs the program to the point where the splash is first on screen and keeps what it showed.
SplashSeen SplashOn(int screenWidth, int screenHeight) {
    RecordingHost host(screenWidth, screenHeight);
    SplashSeen seen;
    const StartupObserver grab = [&](StartupStep step) {
        if (step != StartupStep::SplashShown) return;
        const auto& w = host.Get(frmSplash->WindowHandle());
        seen.picture->Assign(*w.picture);
        seen.at = {w.left, w.top};
        seen.width = w.width;
        seen.height = w.height;
        seen.visible = w.visible;
    };
    host.PushAt(3000, QuitEvent());
    EXPECT_EQ(RunTessivo(host, grab), 0);
    return seen;
}

struct Centring {
    int screenW, screenH, left, top;
};
class SplashPlace : public ::testing::TestWithParam<Centring> {};

TEST_P(SplashPlace, IsCentredOnTheScreen) {
    const Centring c = GetParam();
    const SplashSeen s = SplashOn(c.screenW, c.screenH);
    EXPECT_TRUE(s.visible);
    EXPECT_EQ(s.width, 350);
    EXPECT_EQ(s.height, 100);
    EXPECT_EQ(s.at.X, c.left);
    EXPECT_EQ(s.at.Y, c.top);
}

INSTANTIATE_TEST_SUITE_P(Screens, SplashPlace,
                         ::testing::Values(Centring{1024, 768, 337, 334},
                                           Centring{800, 600, 225, 250},
                                           Centring{1921, 1081, 785, 490},
                                           Centring{320, 240, -15, 70}));

TEST(Splash, ShowsThePictureWithTheShadowedCreditLine) {
    const SplashSeen s = SplashOn(1024, 768);
    ASSERT_EQ(s.picture->Width(), 350);
    ASSERT_EQ(s.picture->Height(), 100);
    const char* env = std::getenv("TESSIVO_UI_SHOTS");
    const std::filesystem::path dir = env && *env ? env : "ui-shots";
    std::filesystem::create_directories(dir);
    tk::SavePng(*s.picture, (dir / "splash.png").string());

    tk::TBitmap art;
    art.LoadFromResourceName("SPLASH");
    // Outside the credit line the picture is the splash art, pixel for pixel.
    int differing = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 350; ++x)
            if ((y < 66 || y >= 83) && Px(*s.picture, x, y) != Px(art, x, y)) ++differing;
    EXPECT_EQ(differing, 0);

    // The line: silver letters, centred, each casting a black shadow 2 pixels right and down.
    // A shadow pixel in full black can only lie under a fully covered letter pixel (within a
    // step of rounding in the blend).
    const tk::TColor silver = tk::RGB(192, 192, 192);
    int letters = 0, minX = 350, maxX = -1, shadow = 0, misplaced = 0;
    for (int y = 66; y < 83; ++y)
        for (int x = 0; x < 350; ++x) {
            const tk::TColor c = Px(*s.picture, x, y);
            if (c == silver) {
                ++letters;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            } else if (c == tk::clBlack && Px(art, x, y) != tk::clBlack) {
                ++shadow;
                if (x < 2 || !NearlySilver(Px(*s.picture, x - 2, y - 2))) ++misplaced;
            }
        }
    EXPECT_GT(shadow, 100);
    EXPECT_EQ(misplaced, 0);
    EXPECT_GT(letters, 150) << "a readable line of text";
    EXPECT_NEAR((minX + maxX) / 2.0, 174.5, 3.0);
    EXPECT_GT(maxX - minX, 150) << "a full credit line, not a stray mark";
}

} // namespace
