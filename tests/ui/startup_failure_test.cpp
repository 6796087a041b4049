// A resource missing at start-up ends the program: splash gone, no window left, one clear
// message, status 1; the main window never appears.
#include "tests/ui/startup_host.h"

#include "app/startup.h"
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "toolkit/draw/resources.h"
#include "ui/formGame.h"
#include "ui/formSplash.h"

#include <gtest/gtest.h>

#include <string>

using startuptest::RecordingHost;

namespace {

// Runs the whole start-up on a recording host with one named resource hidden, and checks what is
// left afterwards. The parameterized test repeats this for a bitmap, cursor or icon, each hidden
// before RunTessivo is called, then examines the exit status, the reported error, the recorded
// windows and the global pointers. The hiding outlasts a single call, so each test calls the hook
// again once its run is over.
struct Missing {
    tk::TResourceKind kind;
    const char* name;
    const char* where; // for the test's name only
};

class MissingResource : public ::testing::TestWithParam<Missing> {
  protected:
    // TearDown runs even when an ASSERT leaves the test body early, so the next case does not
    // inherit this one's hidden resource.
    void TearDown() override { tk::HideResourceForTesting(GetParam().kind, ""); }
};

TEST_P(MissingResource, EndsStartupWithStatus1AndNoWindowLeft) {
    const Missing m = GetParam();
    tk::HideResourceForTesting(m.kind, m.name);
    RecordingHost host;
    bool loopRan = false;
    // Latches: once LoopEnded is seen, later steps cannot reset it.
    const StartupObserver watch = [&](StartupStep step) {
        loopRan = loopRan || step == StartupStep::LoopEnded;
    };
    EXPECT_EQ(RunTessivo(host, watch), 1);
    EXPECT_FALSE(loopRan);
    // Must be an ASSERT, since the next line indexes element 0.
    ASSERT_EQ(host.FatalErrors().size(), 1u);
    EXPECT_NE(host.FatalErrors()[0].find(m.name), std::string::npos) << host.FatalErrors()[0];
    ASSERT_EQ(host.windowsAtFatal.size(), 1u);
    // The host counts its windows before passing the message on, so 0 proves the order of events,
    // not just the final state.
    EXPECT_EQ(host.windowsAtFatal[0], 0u) << "the message comes once every window is gone";
    EXPECT_TRUE(host.AppearancesOf(320, 240).empty()) << "the main window was never shown";
    EXPECT_TRUE(host.Windows().empty());
    EXPECT_FALSE(host.InFullScreen());
    EXPECT_EQ(frmSplash, nullptr);
    EXPECT_EQ(frmGame, nullptr);
    EXPECT_EQ(Game, nullptr);
    EXPECT_EQ(Background, nullptr) << "what was loaded is freed";
}

// The last argument builds each test's name from where, which must therefore be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    AtEachStage, MissingResource,
    ::testing::Values(Missing{tk::TResourceKind::Bitmap, "SPLASH", "Splash"},
                      Missing{tk::TResourceKind::Bitmap, "SPRITES1", "Media"},
                      Missing{tk::TResourceKind::Cursor, "GAMECURSOR", "Cursor"},
                      Missing{tk::TResourceKind::Bitmap, "GAMEBACK", "MainWindow"},
                      Missing{tk::TResourceKind::Icon, "MAINICON", "Icon"},
                      Missing{tk::TResourceKind::Bitmap, "TILE", "Dialogs"}),
    [](const ::testing::TestParamInfo<Missing>& info) { return std::string(info.param.where); });

// A plain TEST does not use the fixture, so no TearDown runs here; the hook is called again by
// hand, before any check can return early.
TEST(MissingResource, TheSplashWasUpAndIsGoneBeforeTheMessage) {
    tk::HideResourceForTesting(tk::TResourceKind::Bitmap, "MASKS");
    RecordingHost host;
    const int result = RunTessivo(host);
    tk::HideResourceForTesting(tk::TResourceKind::Bitmap, "");
    EXPECT_EQ(result, 1);
    const auto splashes = host.AppearancesOf(350, 100);
    ASSERT_EQ(splashes.size(), 1u) << "loading fails while the splash is up";
    // The recorded appearance keeps the window's id after the window is destroyed, so looking it
    // up shows that it is gone.
    EXPECT_EQ(host.Find(splashes[0].window), nullptr);
    EXPECT_EQ(host.windowsAtFatal, std::vector<std::size_t>{0});
}

} // namespace
