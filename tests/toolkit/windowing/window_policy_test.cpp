// The window manager's news answered above the seam: the stacking rule and its order, the
// cover's focus, a restore, a window manager that restarts or goes. The headless host plays the
// window manager; what the program does about it is the toolkit's, as on the real desktop.
#include "tests/toolkit/windowing/harness.h"

#include "toolkit/windowing/window_policy.h"

#include <algorithm>

namespace {

using namespace wtest;

// --- the rule itself -------------------------------------------------------------------------

TEST(StackingRule, HoldsWhenEachWindowLiesAboveItsOwn) {
    struct Case {
        const char* what;
        std::vector<WindowId> order;
        bool holds;
    };
    // 9 is the cover; 1 belongs to it, 2 and 3 to 1.
    const std::vector<StackedWindow> windows = {{1, 9}, {2, 1}, {3, 1}};
    const Case cases[] = {
        {"cover, main, dialogs", {9, 1, 2, 3}, true},
        {"dialogs in either order", {9, 1, 3, 2}, true},
        {"a dialog below its main window", {9, 2, 1, 3}, false},
        {"the main window below the cover", {1, 9, 2, 3}, false},
        {"a window not managed yet", {9, 1, 3}, true},
        {"no cover (not in full screen)", {2, 1, 3}, false},
        {"nothing published", {}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StackingHolds(c.order, windows), c.holds) << c.what;
}

TEST(StackingRule, RestacksTheCoverThenTheWindowsOfNoOwnerThenTheOwnedOnes) {
    const std::vector<StackedWindow> windows = {{2, 1}, {1, 9}, {4, 0}, {3, 1}};
    EXPECT_EQ(RestackOrder(9, windows), (std::vector<WindowId>{9, 1, 4, 2, 3}));
    EXPECT_EQ(RestackOrder(0, std::vector<StackedWindow>{{2, 1}, {1, 0}}),
              (std::vector<WindowId>{1, 2}));
}

TEST(StackingRule, RestacksAFewTimesASecondAtMost) {
    RestackBudget budget;
    int taken = 0;
    for (int i = 0; i < 10; ++i)
        taken += budget.Take(5000 + std::uint64_t(i) * 10);
    EXPECT_EQ(taken, RestackBudget::kPerSecond);
    EXPECT_TRUE(budget.Take(6100)) << "a second later it may again";
}

// --- on the headless window manager ------------------------------------------------------------

class Policy : public AppTest {
  protected:
    TForm* main = nullptr;
    TForm* dialog = nullptr;
    int deactivations = 0;

    void SetUp() override {
        main = ShownForm(50, 50);
        dialog = ShownForm(20, 20); // owned by the main form
        app->OnDeactivate = [this](TObject*) { ++deactivations; };
        app->ProcessMessages();
    }
    WindowId M() const { return main->WindowHandle(); }
    WindowId D() const { return dialog->WindowHandle(); }
    void Pump(std::uint64_t ms = 0) {
        app->ProcessMessages();
        host.Advance(ms);
        app->ProcessMessages();
    }
    static int At(const std::vector<WindowId>& order, WindowId w) {
        const auto it = std::find(order.begin(), order.end(), w);
        return it == order.end() ? -1 : int(it - order.begin());
    }
    void EnterFullScreen() {
        ASSERT_TRUE(Screen->ChangeDisplayMode(320, 240, 16));
        Pump();
    }
};

// The player clicks the black around the game in full screen: the window that had the focus
// gets it back, above the cover, and the program stays active.
TEST_F(Policy, AClickOnTheCoverFocusesTheGame) {
    for (const bool withDialog : {false, true}) {
        SCOPED_TRACE(withDialog ? "a dialog open" : "the main window alone");
        if (withDialog) {
            main->SetEnabled(false);
            host.Click(D(), 5, 5);
        } else {
            dialog->Hide();
            host.Click(M(), 5, 5);
        }
        EnterFullScreen();
        const WindowId want = withDialog ? D() : M();
        host.ClickCover();
        Pump(1000);
        EXPECT_EQ(host.Focused(), want);
        EXPECT_EQ(withDialog ? dialog->Active() : main->Active(), true);
        const auto order = host.Stacking();
        EXPECT_LT(At(order, host.CoverWindow()), At(order, M())) << "the game above the cover";
        if (withDialog) {
            EXPECT_LT(At(order, M()), At(order, D()));
        }
        EXPECT_EQ(deactivations, 0);
        Screen->RestoreDisplayMode();
        main->SetEnabled(true);
        dialog->Show();
        Pump();
    }
}

// A window manager that iconifies the game in full screen focuses the cover left on screen: the
// game must not come back, and leaving the program is deactivation.
TEST_F(Policy, TheCoversFocusAsTheGameIsIconifiedBringsNothingBack) {
    EnterFullScreen();
    for (const bool coverFirst : {false, true}) {
        SCOPED_TRACE(coverFirst ? "the cover focused, then the iconify" : "the other way round");
        deactivations = 0;
        if (coverFirst) {
            host.MinimizeFocusingCover();
        } else {
            host.Minimize();
            host.ClickCover();
        }
        Pump(300);
        Pump();
        EXPECT_TRUE(host.Iconic(M())) << "still iconified";
        EXPECT_NE(host.Focused(), M());
        EXPECT_EQ(deactivations, 1);
        host.Restore();
        Pump();
    }
}

// In full screen every window of no owner belongs to the cover, again when the cover is made
// anew; back on the desktop it belongs to nothing.
TEST_F(Policy, TheCoverOwnsTheWindowsOfNoOwnerInFullScreen) {
    EnterFullScreen();
    EXPECT_EQ(host.Get(M()).owner, host.CoverWindow());
    EXPECT_EQ(host.Get(D()).owner, M());
    const WindowId first = host.CoverWindow();
    host.ChangeScreen(800, 600);
    Pump();
    ASSERT_NE(host.CoverWindow(), first);
    EXPECT_EQ(host.Get(M()).owner, host.CoverWindow()) << "the new cover";
    Screen->RestoreDisplayMode();
    EXPECT_EQ(host.Get(M()).owner, 0u);
    EXPECT_EQ(host.Get(D()).owner, M());
}

// The window manager restores only the window listed in the task bar: every window the
// program shows comes back with it, and a hidden one stays hidden.
TEST_F(Policy, ARestoreBringsBackEveryWindow) {
    TForm* hidden = ShownForm(10, 10);
    hidden->Hide();
    Pump();
    host.Minimize();
    Pump();
    ASSERT_TRUE(host.Iconic(M()));
    ASSERT_TRUE(host.Iconic(D()));
    host.Restore();
    Pump();
    EXPECT_FALSE(host.Iconic(M()));
    EXPECT_FALSE(host.Iconic(D())) << "the dialog came back with the main window";
    EXPECT_FALSE(host.Get(hidden->WindowHandle()).visible);
}

// A window manager that starts again takes the windows into its frames in an order of its own
// and knows no owner yet: the program tells it again and restacks, owners first.
TEST_F(Policy, ABrokenStackingIsHealed) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full screen" : "on the desktop");
        if (full) EnterFullScreen();
        host.RestartWindowManager();
        Pump(1000);
        const auto order = host.Stacking();
        EXPECT_LT(At(order, M()), At(order, D())) << "the dialog above its main window";
        if (full) {
            EXPECT_LT(At(order, host.CoverWindow()), At(order, M()));
        }
        EXPECT_EQ(host.Get(M()).owner, full ? host.CoverWindow() : 0u);
        EXPECT_TRUE(host.Get(D()).ownerKnown) << "told again";
        host.Advance(1000); // a new second's restacks
    }
}

// A window manager that keeps breaking it gets a few restacks a second, then more a second on.
TEST_F(Policy, HealingIsLimitedToAFewTimesASecond) {
    for (int i = 0; i < RestackBudget::kPerSecond; ++i) {
        host.RestartWindowManager();
        Pump();
        ASSERT_LT(At(host.ZOrder(), M()), At(host.ZOrder(), D())) << "restart " << i + 1;
    }
    host.RestartWindowManager();
    Pump();
    EXPECT_GT(At(host.ZOrder(), M()), At(host.ZOrder(), D())) << "no fifth restack this second";
    host.Advance(1001);
    host.Push(HostEvent{HostEventType::StackingChanged});
    Pump();
    EXPECT_LT(At(host.ZOrder(), M()), At(host.ZOrder(), D()));
}

// The window manager goes: once none has come back for a while the program stacks its windows
// itself and puts the focus back; one that comes back in time keeps that to itself.
TEST_F(Policy, WithNoWindowManagerTheProgramStacksItsWindows) {
    host.Click(D(), 5, 5);
    Pump();
    host.KillWindowManager();
    Pump(kManagerGoneSettleMs - 50);
    EXPECT_GT(At(host.ZOrder(), M()), At(host.ZOrder(), D())) << "not yet: it may be restarting";
    EXPECT_EQ(host.Focused(), 0u);
    Pump(100);
    EXPECT_LT(At(host.ZOrder(), M()), At(host.ZOrder(), D()));
    EXPECT_EQ(host.Focused(), D());

    // One again: it stacks and focuses from now on.
    host.StartWindowManager();
    Pump(kManagerBackSettleMs + 10);
    host.Click(M(), 5, 5);
    Pump();
    EXPECT_EQ(host.Focused(), M());

    // A restart within the settle time: the program hands nothing around.
    host.KillWindowManager();
    Pump(kManagerGoneSettleMs / 2);
    host.StartWindowManager();
    Pump(kManagerGoneSettleMs);
    EXPECT_EQ(host.Focused(), 0u) << "the focus is the new window manager's to give";
    EXPECT_LT(At(host.ZOrder(), M()), At(host.ZOrder(), D()));
}

// Every entry taking a window ignores one that is not live, and nothing it records changes.
TEST_F(Policy, AnUnknownWindowIdDoesNothing) {
    TForm* gone = ShownForm(10, 10);
    const WindowId dead = gone->WindowHandle();
    delete gone;
    Pump();
    const auto windows = host.Windows();
    const auto z = host.ZOrder();
    const auto raises = host.Raises().size();
    const auto onTop = host.StayOnTopLog().size();
    const WindowId focused = host.Focused();
    TBitmap picture(4, 4);
    const TRect r{0, 0, 4, 4};
    for (const WindowId w : {WindowId(0), dead, WindowId(999)}) {
        SCOPED_TRACE(w);
        host.ShowWindow(w, true);
        host.MoveWindow(w, 5, 5);
        host.ResizeWindow(w, 8, 8);
        EXPECT_EQ(host.WindowPosition(w), (TPoint{0, 0}));
        host.SetStayOnTop(w, true);
        host.RaiseWindow(w);
        host.RestackWindow(w);
        host.SetWindowOwner(w, M());
        host.FocusWindow(w);
        host.RestoreWindow(w);
        host.SetWindowTitle(w, "x");
        host.Present(w, picture, std::span<const TRect>(&r, 1));
        host.SetHitTest(w, [](int, int) { return HostHit::Caption; });
        host.DestroyWindow(w);
        host.SetWindowOwner(D(), w); // an unknown owner is none
    }
    EXPECT_EQ(host.Windows(), windows);
    EXPECT_EQ(host.ZOrder(), z);
    EXPECT_EQ(host.Raises().size(), raises);
    EXPECT_EQ(host.StayOnTopLog().size(), onTop);
    EXPECT_EQ(host.Focused(), focused);
    EXPECT_FALSE(host.Find(dead));
    Pump();
    EXPECT_EQ(host.PendingEvents(), 0u) << "no event of an unknown window";
}

} // namespace
