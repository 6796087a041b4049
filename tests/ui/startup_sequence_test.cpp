// The start-up and shutdown sequence on the headless host: order, the splash's minimum time,
// the hand-over to the main window, and what the loop's end leaves behind.
#include "tests/ui/startup_host.h"

#include "app/startup.h"
#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "toolkit/stdctrls/listbox.h"
#include "toolkit/stdctrls/radio_button.h"
#include "toolkit/windowing/forms.h"
#include "ui/formAbout.h"
#include "ui/formConfig.h"
#include "ui/formGame.h"
#include "ui/formNew.h"
#include "ui/formSplash.h"

#include <gtest/gtest.h>

#include <vector>

using startuptest::RecordingHost;
using startuptest::WhenMainShown;

namespace {

tk::HostEvent QuitEvent() {
    tk::HostEvent ev;
    ev.type = tk::HostEventType::Quit;
    return ev;
}

// What the program looked like when each step was reached.
struct Seen {
    StartupStep step;
    std::uint64_t now;
    bool game, media, title, splash, splashVisible;
    bool main, newDlg, about, config;
    // Covers the four forms made during start-up but not the splash, which has its own flag above.
    bool anyFormVisible;
};

// Takes a snapshot of the globals at each step, since they change as start-up goes on and are null
// after the run. It keeps a reference to the host, which therefore has to outlive it.
struct Recorder {
    RecordingHost& host;
    std::vector<Seen> seen;

    void operator()(StartupStep step) {
        Seen s{};
        s.step = step;
        s.now = host.NowMs();
        s.game = Game != nullptr;
        s.media = Background != nullptr;
        s.title = tk::Application && tk::Application->Title == "Tessivo";
        s.splash = frmSplash != nullptr;
        // Visibility is asked of the host's window record, so this tells what was on screen and
        // not what the form believes.
        s.splashVisible = frmSplash && host.Get(frmSplash->WindowHandle()).visible;
        s.main = frmGame != nullptr;
        s.newDlg = frmNew != nullptr;
        s.about = frmAbout != nullptr;
        s.config = frmConfig != nullptr;
        for (tk::TForm* f : {static_cast<tk::TForm*>(frmGame), static_cast<tk::TForm*>(frmNew),
                             static_cast<tk::TForm*>(frmAbout), static_cast<tk::TForm*>(frmConfig)})
            s.anyFormVisible = s.anyFormVisible || (f && f->Visible());
        seen.push_back(s);
    }
    // Returns the first record of a step. A missing step fails the test but still yields a zeroed
    // record, so the caller's following reads stay valid. The reference points into the vector, so
    // use it only once recording is over.
    const Seen& At(StartupStep step) const {
        for (const Seen& s : seen)
            if (s.step == step) return s;
        ADD_FAILURE() << "step " << int(step) << " never reached";
        static Seen none{};
        return none;
    }
};

StartupObserver Observe(Recorder& r, StartupObserver also = {}) {
    return [&r, also](StartupStep step) {
        // Recording comes before the extra observer, so a snapshot shows the state before that
        // observer moves the clock or quits. The effect is seen from the next step on.
        r(step);
        if (also) also(step);
    };
}

TEST(Startup, RunsItsStepsInOrderAndHandsOverToTheMainWindow) {
    RecordingHost host;
    host.PushAt(5000, QuitEvent());
    Recorder r{host, {}};
    ASSERT_EQ(RunTessivo(host, Observe(r)), 0);

    std::vector<StartupStep> order;
    for (const Seen& s : r.seen)
        order.push_back(s.step);
    const std::vector<StartupStep> expected = {
        StartupStep::SplashShown,      StartupStep::GameCreated,       StartupStep::MediaLoaded,
        StartupStep::TitleSet,         StartupStep::GameFormCreated,   StartupStep::NewFormCreated,
        StartupStep::AboutFormCreated, StartupStep::ConfigFormCreated, StartupStep::SplashDestroyed,
        StartupStep::LoopEnded,        StartupStep::MediaFreed};
    // Fatal on a mismatch, because the checks below look up single steps and mean little if one is
    // missing or out of place.
    ASSERT_EQ(order, expected);

    const Seen& shown = r.At(StartupStep::SplashShown);
    EXPECT_TRUE(shown.splashVisible);
    EXPECT_FALSE(shown.game);
    EXPECT_FALSE(shown.media);
    EXPECT_TRUE(r.At(StartupStep::GameCreated).game);
    EXPECT_FALSE(r.At(StartupStep::GameCreated).media);
    EXPECT_TRUE(r.At(StartupStep::MediaLoaded).media);
    EXPECT_FALSE(r.At(StartupStep::MediaLoaded).title);
    EXPECT_TRUE(r.At(StartupStep::TitleSet).title);
    EXPECT_FALSE(r.At(StartupStep::TitleSet).main);

    // Each window exists before the next one is made.
    const Seen& g = r.At(StartupStep::GameFormCreated);
    EXPECT_TRUE(g.main && !g.newDlg && !g.about && !g.config);
    const Seen& n = r.At(StartupStep::NewFormCreated);
    EXPECT_TRUE(n.main && n.newDlg && !n.about && !n.config);
    const Seen& a = r.At(StartupStep::AboutFormCreated);
    EXPECT_TRUE(a.main && a.newDlg && a.about && !a.config);
    const Seen& c = r.At(StartupStep::ConfigFormCreated);
    EXPECT_TRUE(c.main && c.newDlg && c.about && c.config);
    EXPECT_TRUE(c.splashVisible) << "the splash stays up while the windows are made";
    EXPECT_FALSE(c.anyFormVisible) << "the windows are created hidden";

    const Seen& gone = r.At(StartupStep::SplashDestroyed);
    EXPECT_FALSE(gone.splash);
    EXPECT_FALSE(gone.anyFormVisible) << "the main window waits for the event loop";

    // The loop ended with the media still there; it was freed after, and only then.
    EXPECT_TRUE(r.At(StartupStep::LoopEnded).media);
    EXPECT_FALSE(r.At(StartupStep::MediaFreed).media);
    EXPECT_TRUE(r.At(StartupStep::MediaFreed).main) << "media go before the windows";
    // The clock stands exactly at the time of the queued quit, so nothing else ended the loop
    // earlier.
    EXPECT_EQ(r.At(StartupStep::LoopEnded).now, 5000u);

    // The main window came up once, at a third of the free screen, with the program icon.
    const auto mains = host.AppearancesOf(320, 240);
    ASSERT_EQ(mains.size(), 1u);
    const tk::WindowId main = mains[0].window;
    ASSERT_EQ(host.icons.size(), 1u);
    EXPECT_EQ(host.icons[0].window, main);
    EXPECT_EQ(host.icons[0].width, 32);
    EXPECT_EQ(host.icons[0].height, 32);

    // Everything is gone again: windows, media, game, references.
    EXPECT_TRUE(host.Windows().empty());
    EXPECT_EQ(Background, nullptr);
    EXPECT_EQ(Game, nullptr);
    EXPECT_EQ(frmGame, nullptr);
    EXPECT_EQ(frmSplash, nullptr);
    EXPECT_EQ(tk::Application, nullptr);
    EXPECT_TRUE(host.FatalErrors().empty());
}

TEST(Startup, TheSplashAndTheMainWindowAreNeverUpTogether) {
    RecordingHost host;
    host.PushAt(4000, QuitEvent());
    ASSERT_EQ(RunTessivo(host), 0);
    const auto splashes = host.AppearancesOf(350, 100);
    const auto mains = host.AppearancesOf(320, 240);
    ASSERT_EQ(splashes.size(), 1u);
    ASSERT_EQ(mains.size(), 1u);
    // Comparing with a one-element list rules out any other window being up at that moment, the
    // splash included.
    EXPECT_EQ(mains[0].visible, std::vector<tk::WindowId>{mains[0].window})
        << "only the main window is up when it appears";
    EXPECT_EQ(host.Find(splashes[0].window), nullptr) << "the splash's window was destroyed";
}

// Loading that takes `loadMs` on the host clock: the splash goes at 2000 ms or, if loading
// took longer, as soon as the windows exist.
struct SplashTiming {
    std::uint64_t loadMs;
    std::uint64_t goneAt;
};

class SplashTime : public ::testing::TestWithParam<SplashTiming> {};

TEST_P(SplashTime, StaysAtLeast2000MsAndNoLonger) {
    // The expected time is the larger of loadMs and 2000: loading for 1999 ms still waits until
    // 2000, while 2001 ms lets the splash go at 2001.
    const SplashTiming t = GetParam();
    RecordingHost host;
    Recorder r{host, {}};
    const StartupObserver slow = [&host, t](StartupStep step) {
        // Moving the clock at MediaLoaded stands in for slow loading. The forms are made after
        // this step, so ConfigFormCreated must report exactly loadMs.
        if (step == StartupStep::MediaLoaded) host.Advance(t.loadMs);
    };
    // The quit lies 1000 ms after the expected end of the splash, because an earlier one would cut
    // the wait short and spoil the measurement.
    host.PushAt(t.goneAt + 1000, QuitEvent());
    ASSERT_EQ(RunTessivo(host, Observe(r, slow)), 0);
    EXPECT_EQ(r.At(StartupStep::ConfigFormCreated).now, t.loadMs);
    EXPECT_EQ(r.At(StartupStep::SplashDestroyed).now, t.goneAt);
}

// The values sit on both sides of the limit and on it, with one instant and one very slow load at
// the ends.
INSTANTIATE_TEST_SUITE_P(FastAndSlowLoading, SplashTime,
                         ::testing::Values(SplashTiming{0, 2000}, SplashTiming{1999, 2000},
                                           SplashTiming{2000, 2000}, SplashTiming{2001, 2001},
                                           SplashTiming{6500, 6500}));

TEST(Startup, EveryRunStartsFresh) {
    RecordingHost host;
    struct State {
        // The flags and indexes start with values other than the expected ones, so the test cannot
        // pass if the observer never fills them in.
        bool sound = true;
        int listIndex = 0;
        bool set1 = false, set2 = true, fullScreen = true;
        int level = 0;
        std::uint8_t state = 99;
    } s;
    const StartupObserver look = [&s](StartupStep step) {
        // By this step all the forms exist and the event loop has not yet run, so the values are
        // those the program started with.
        if (step != StartupStep::SplashDestroyed) return;
        s.sound = SoundOn;
        s.listIndex = frmNew->lboxLevel->ItemIndex();
        s.set1 = frmConfig->rbtn1->Checked();
        s.set2 = frmConfig->rbtn2->Checked();
        s.fullScreen = frmGame->FullScreen;
        s.level = Game->LevelNo;
        s.state = Game->State;
    };
    // A first run that changes the settings, then a second one that must not see them.
    host.PushAt(3000, QuitEvent());
    const StartupObserver change = [](StartupStep step) {
        if (step == StartupStep::SplashDestroyed) {
            SoundOn = true;
            frmNew->lboxLevel->SetItemIndex(3);
        }
    };
    ASSERT_EQ(RunTessivo(host, change), 0);
    // The host's clock runs on from the first run, so the quit is set relative to now. A fixed
    // 3000 would already have been reached, and the second run would end too soon.
    host.PushAt(host.NowMs() + 3000, QuitEvent());
    ASSERT_EQ(RunTessivo(host, look), 0);
    EXPECT_FALSE(s.sound);
    // An index of -1 means no selection; the 3 chosen in the first run must not carry over.
    EXPECT_EQ(s.listIndex, -1);
    EXPECT_TRUE(s.set1);
    EXPECT_FALSE(s.set2);
    EXPECT_FALSE(s.fullScreen);
    EXPECT_EQ(s.level, -1);
    EXPECT_EQ(s.state, gsIdle);
}

TEST(Startup, TheCloseButtonEndsTheProgramWithStatus0) {
    RecordingHost host;
    Recorder r{host, {}};
    // The click is wrapped in a function because frmGame exists only during the run. No quit is
    // queued in this test, so the close button alone has to end the loop.
    const auto clickClose = [&host] {
        host.Click(frmGame->WindowHandle(), startuptest::kCloseX, startuptest::kButtonY);
    };
    EXPECT_EQ(RunTessivo(host, WhenMainShown(clickClose, Observe(r))), 0);
    // Loading takes no host time here, so the splash goes at its 2000 ms minimum, and the click
    // must end the loop at that same instant.
    EXPECT_EQ(r.At(StartupStep::LoopEnded).now, 2000u) << "closed at once, not by a timeout";
    EXPECT_TRUE(host.Windows().empty());
    EXPECT_EQ(Background, nullptr);
}

TEST(Startup, AQuitInFullScreenGivesTheDisplayBack) {
    RecordingHost host;
    const auto fullThenQuit = [&host] {
        host.Click(frmGame->WindowHandle(), startuptest::kMaxiX, startuptest::kButtonY);
        // Queued from inside the run, since the time of the click is not known beforehand. The 500
        // ms let the loop go on in full screen before the quit arrives.
        host.PushAt(host.NowMs() + 500, QuitEvent());
    };
    EXPECT_EQ(RunTessivo(host, WhenMainShown(fullThenQuit)), 0);
    // Without this check the next one would also hold if the click had never switched to full
    // screen.
    EXPECT_EQ(host.FullScreenRequests(), 1) << "the game went full screen before the quit";
    EXPECT_FALSE(host.InFullScreen());
    EXPECT_TRUE(host.Windows().empty());
}

TEST(Startup, AQuitDuringLoadingEndsWithoutShowingTheMainWindow) {
    RecordingHost host;
    Recorder r{host, {}};
    const StartupObserver quit = [&host](StartupStep step) {
        // The quit comes before any of the main forms is made. The run must still reach
        // SplashDestroyed, since looking that step up below fails if it was never recorded.
        if (step == StartupStep::MediaLoaded) host.Quit();
    };
    EXPECT_EQ(RunTessivo(host, Observe(r, quit)), 0);
    EXPECT_LT(r.At(StartupStep::SplashDestroyed).now, 2000u) << "no need to sit out the splash";
    EXPECT_TRUE(host.AppearancesOf(320, 240).empty());
    EXPECT_TRUE(host.Windows().empty());
    EXPECT_EQ(Background, nullptr);
}

} // namespace
