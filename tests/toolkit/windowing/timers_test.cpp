#include "tests/toolkit/windowing/harness.h"

#include "toolkit/windowing/timer_clock.h"

namespace wtest {
namespace {

class Timers : public AppTest {
  protected:
    TTimer* MakeTimer(std::uint32_t interval) {
        auto* t = new TTimer(app.get());
        t->SetInterval(interval);
        t->OnTimer = [this](TObject*) { ticks.push_back(host.NowMs()); };
        return t;
    }
    // Moves the clock in steps, running the loop after each.
    void RunFor(std::uint64_t ms, std::uint64_t step) {
        for (std::uint64_t t = 0; t < ms; t += step) {
            host.Advance(step);
            app->ProcessMessages();
        }
    }
    std::vector<std::uint64_t> ticks;
};

TEST(NextDue, KeepsThePeriodOrReanchorsAfterAStall) {
    struct Case {
        std::uint64_t due, now, want;
    } cases[] = {
        {100, 100, 110},                  // on time
        {100, 107, 110},                  // a little late: the period holds, no drift
        {100, 109, 110}, {100, 110, 120}, // a whole period late: one tick now, re-anchored
        {100, 555, 565},
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::NextDue(c.due, 10, c.now), c.want) << c.due << " at " << c.now;
}

TEST_F(Timers, TicksComeOnlyFromTheLoopAtTheirPeriod) {
    MakeTimer(10);
    host.Advance(35);
    EXPECT_TRUE(ticks.empty()) << "no tick without the loop";
    app->ProcessMessages();
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{35})) << "one tick for a stall, not three";
    ticks.clear();
    RunFor(30, 1);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{45, 55, 65})) << "re-anchored to the stalled tick";
}

TEST_F(Timers, ALateLoopDoesNotDrift) {
    MakeTimer(10);
    // The loop comes round every 3 ms: ticks land on the first pass at or after each 10 ms.
    RunFor(61, 3);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{12, 21, 30, 42, 51, 60}));
}

TEST_F(Timers, ChangingIntervalOrEnablingRestartsThePeriod) {
    TTimer* t = MakeTimer(100);
    RunFor(50, 10);
    t->SetInterval(30); // from now (50): due at 80
    RunFor(40, 10);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{80}));
    t->SetEnabled(false);
    RunFor(100, 10);
    EXPECT_EQ(ticks.size(), 1u) << "a disabled timer is silent";
    t->SetEnabled(true); // at 190: due at 220
    RunFor(30, 10);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{80, 220}));
}

TEST_F(Timers, SettingTheSameValuesKeepsTheRunningPeriod) {
    TTimer* t = MakeTimer(2000); // created at 0: first tick at 2000
    RunFor(1500, 100);
    t->SetEnabled(true);
    t->SetInterval(2000);
    t->Tag = 0;
    RunFor(600, 100);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{2000}));
}

TEST_F(Timers, TagIsThePlainIntegerAHandlerSets) {
    auto* t = new TTimer(app.get());
    t->SetInterval(2000);
    t->OnTimer = [t](TObject* sender) {
        static_cast<TTimer*>(sender)->Tag = 1;
        (void)t;
    };
    EXPECT_EQ(t->Tag, 0);
    RunFor(1999, 1);
    EXPECT_EQ(t->Tag, 0);
    RunFor(1, 1);
    EXPECT_EQ(t->Tag, 1);
}

TEST_F(Timers, ZeroIntervalNeverFires) {
    MakeTimer(0);
    RunFor(100, 10);
    EXPECT_TRUE(ticks.empty());
}

TEST_F(Timers, AHandlerMayDeleteItsOwnTimerOrAnother) {
    TTimer* a = MakeTimer(10);
    TTimer* b = MakeTimer(10);
    a->OnTimer = [&](TObject*) {
        delete b;
        delete a;
    };
    b->OnTimer = [&](TObject*) { ADD_FAILURE() << "b was deleted before its tick"; };
    RunFor(20, 10);
}

TEST_F(Timers, RunSleepsUntilTheNextDeadline) {
    TForm* main = app->CreateForm<TForm>();
    main->SetClientSize(10, 10);
    TTimer* t = MakeTimer(250);
    int n = 0;
    t->OnTimer = [&](TObject*) {
        ticks.push_back(host.NowMs());
        if (++n == 4) main->Close();
    };
    app->Run();
    // The headless clock moves only by the waits Run asks for: exactly to each deadline.
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{250, 500, 750, 1000}));
    EXPECT_EQ(host.NowMs(), 1000u);
}

TEST(DueAfterRest, TheFirstGridPointAtOrAfterNow) {
    struct Case {
        std::uint64_t due, now, want;
    } cases[] = {
        {100, 90, 100},    // not due yet: unchanged
        {100, 100, 100},   // due exactly now: it still fires, after the event that woke the loop
        {100, 101, 110},   // just missed: the next point of the grid, not now + interval
        {100, 110, 110},   // a whole period behind
        {100, 5555, 5560}, // hours of rest come down to one multiplication
    };
    for (const Case& c : cases)
        EXPECT_EQ(tk::DueAfterRest(c.due, 10, c.now), c.want) << c.due << " at " << c.now;
}

// A timer at rest does not wake the loop: with nothing else to wait for, the program sleeps
// until the next event, and the ticks go on from the same 10 ms grid.
class RestingTimer : public Timers {
  protected:
    void SetUp() override {
        Timers::SetUp();
        main = app->CreateForm<TForm>();
        main->SetClientSize(10, 10);
        main->OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
            resting = key == 'R';
            if (key == 'Q') main->Close();
        };
        TTimer* t = MakeTimer(10);
        t->OnTimer = [this](TObject*) {
            ticks.push_back(host.NowMs());
            if (ticks.size() == 3) resting = true;
        };
        t->AtRest = [this] { return resting; };
        main->Show();
        app->ProcessMessages();
    }
    void KeyAt(std::uint64_t ms, std::uint16_t key) {
        HostEvent ev;
        ev.type = HostEventType::KeyDown;
        ev.window = main->WindowHandle();
        ev.key = key;
        host.PushAt(ms, ev);
    }
    TForm* main = nullptr;
    bool resting = false;
};

TEST_F(RestingTimer, SleepsUntilTheNextEventAndComesBackOnItsGrid) {
    KeyAt(1005, 'A'); // wakes it, off the grid: the next tick is at 1010
    KeyAt(1047, 'R');
    KeyAt(5000, 'A'); // exactly on the grid: that tick comes after the event
    KeyAt(5025, 'Q');
    int passes = 0;
    while (!app->Terminated() && main->Visible()) {
        app->HandleMessage();
        ++passes;
        ASSERT_LT(passes, 100) << "the loop woke for a timer at rest";
    }
    EXPECT_EQ(ticks,
              (std::vector<std::uint64_t>{10, 20, 30, 1010, 1020, 1030, 1040, 5000, 5010, 5020}));
}

TEST_F(RestingTimer, ThePassesOfTheLoopStillFireItWhenDue) {
    // A loop that comes round anyway (other events, other timers) still runs the tick that
    // falls due; it has nothing to do, which is the owner's promise, not the loop's concern.
    resting = true;
    RunFor(35, 5);
    EXPECT_EQ(ticks, (std::vector<std::uint64_t>{10, 20, 30}));
}

} // namespace
} // namespace wtest
