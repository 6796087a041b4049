#include "tests/toolkit/windowing/harness.h"

#include "toolkit/windowing/key_repeat.h"

#include <stdexcept>

namespace wtest {
namespace {

constexpr std::uint16_t vkReturn = 13, vkShift = 16, vkControl = 17, vkLeft = 37, vkNumpad5 = 101;

// The headless host keeps X's keyboard: Shift, Ctrl and Alt are never repeated by it.
class KeyRepeat : public AppTest {
  protected:
    void SetUp() override {
        host.SetKeyRepeat({true, 300, 50});
        form = ShownForm(100, 100);
        win = form->WindowHandle();
        form->OnKeyDown = [this](TObject*, std::uint16_t& key, TShiftState) {
            downs.push_back({key, host.NowMs()});
        };
    }
    // Runs the loop as the program does, sleeping between events and deadlines.
    void RunUntil(std::uint64_t t) {
        while (host.NowMs() < t)
            app->HandleMessage();
    }
    HostEvent Event(HostEventType type, std::uint16_t key = 0, bool repeat = false) const {
        HostEvent ev;
        ev.type = type;
        ev.window = win;
        ev.key = key;
        ev.repeat = repeat;
        return ev;
    }
    // With nothing held and nothing scheduled the loop has no reason to wake: the headless
    // host throws on a wait for ever.
    bool SleepsForEver() {
        try {
            app->HandleMessage();
        } catch (const std::logic_error&) {
            return true;
        }
        return false;
    }
    struct Down {
        std::uint16_t key;
        std::uint64_t at;
        bool operator==(const Down&) const = default;
    };
    std::vector<std::uint64_t> Times(std::uint16_t key) const {
        std::vector<std::uint64_t> out;
        for (const Down& d : downs)
            if (d.key == key) out.push_back(d.at);
        return out;
    }
    TForm* form = nullptr;
    WindowId win = 0;
    std::vector<Down> downs;
};

// Held for a second: the press, the first repeat after the delay, then one per interval, the
// same for the keys X repeats and for those the toolkit repeats.
TEST_F(KeyRepeat, EveryHeldKeyRepeatsAtTheDesktopsPace) {
    std::vector<std::uint64_t> want{0};
    for (std::uint64_t t = 300; t < 1000; t += 50)
        want.push_back(t);
    for (std::uint16_t key : {vkControl, vkShift, vkNumpad5, vkReturn}) {
        downs.clear();
        const std::uint64_t start = host.NowMs();
        host.HoldKey(win, key, 1000);
        RunUntil(start + 1000);
        std::vector<std::uint64_t> got;
        for (std::uint64_t t : Times(key))
            got.push_back(t - start);
        EXPECT_EQ(got, want) << "key " << key;
        EXPECT_TRUE(SleepsForEver())
            << "key " << key << ": nothing left to repeat after the release";
    }
}

TEST_F(KeyRepeat, ReleaseAndFocusLossStopAtOnce) {
    host.HoldKey(win, vkControl, 420);
    RunUntil(420);
    EXPECT_EQ(Times(vkControl), (std::vector<std::uint64_t>{0, 300, 350, 400}));
    EXPECT_TRUE(SleepsForEver());

    downs.clear();
    host.KeyDown(win, vkShift); // and the key-up goes to the window that has the focus now
    host.PushAt(host.NowMs() + 375, Event(HostEventType::FocusOut));
    RunUntil(host.NowMs() + 375);
    EXPECT_EQ(Times(vkShift).size(), 3u) << "the press and the repeats at 300 and 350";
    // The loop goes on waking to see whether the focus went to another program; no repeat.
    RunUntil(host.NowMs() + 1000);
    EXPECT_EQ(Times(vkShift).size(), 3u) << "no repeat after the focus left";
}

// The newest key owns the repeat, as on the original platform.
TEST_F(KeyRepeat, AnotherKeyPressedTakesTheRepeatOver) {
    host.HoldKey(win, vkControl, 1000);
    host.PushAt(320, Event(HostEventType::KeyDown, vkLeft));
    host.PushAt(330, Event(HostEventType::KeyUp, vkLeft));
    RunUntil(1000);
    EXPECT_EQ(Times(vkControl), (std::vector<std::uint64_t>{0, 300}));
    EXPECT_EQ(Times(vkLeft), (std::vector<std::uint64_t>{320}));
}

// A desktop set to repeat the modifiers sends its own repeats: they are passed on, ours stop.
TEST_F(KeyRepeat, TheHostsOwnRepeatIsNeverDoubled) {
    host.KeyDown(win, vkControl);
    for (std::uint64_t t = 300; t < 500; t += 40)
        host.PushAt(t, Event(HostEventType::KeyDown, vkControl, true));
    host.PushAt(500, Event(HostEventType::KeyUp, vkControl));
    RunUntil(500);
    EXPECT_EQ(Times(vkControl), (std::vector<std::uint64_t>{0, 300, 340, 380, 420, 460}));
}

TEST_F(KeyRepeat, NothingRepeatsWhenTheDesktopRepeatsNothing) {
    host.SetKeyRepeat({false, 300, 50});
    host.HoldKey(win, vkControl, 1000);
    host.HoldKey(win, vkNumpad5, 1000);
    RunUntil(1000);
    EXPECT_EQ(Times(vkControl), (std::vector<std::uint64_t>{0}));
    EXPECT_EQ(Times(vkNumpad5), (std::vector<std::uint64_t>{0}));
}

// The repeater itself: what it sends looks like the host's own repeat, and after a stall the
// repeats owed come one after the other, unless the stall was long.
TEST(KeyRepeater, RepeatsThePressFlaggedAndCatchesUpAShortStall) {
    HeadlessHost host;
    host.SetKeyRepeat({true, 300, 50});
    KeyRepeater r;
    HostEvent press;
    press.type = HostEventType::KeyDown;
    press.window = 7;
    press.key = vkShift;
    press.shift = hsCtrl;
    r.Seen(host, press, 1000);
    EXPECT_EQ(r.Due(), std::optional<std::uint64_t>(1300));
    HostEvent ev;
    EXPECT_FALSE(r.Take(1299, ev));
    int owed = 0;
    while (r.Take(1420, ev)) {
        ++owed;
        EXPECT_EQ(ev.type, HostEventType::KeyDown);
        EXPECT_EQ(ev.window, 7u);
        EXPECT_EQ(ev.key, vkShift);
        EXPECT_EQ(ev.shift, hsCtrl);
        EXPECT_TRUE(ev.repeat);
    }
    EXPECT_EQ(owed, 3) << "due at 1300, 1350 and 1400";
    EXPECT_EQ(r.Due(), std::optional<std::uint64_t>(1450));

    int afterLongStall = 0;
    while (r.Take(9000, ev))
        ++afterLongStall;
    EXPECT_EQ(afterLongStall, 1);
    EXPECT_EQ(r.Due(), std::optional<std::uint64_t>(9050));

    HostEvent up = press;
    up.type = HostEventType::KeyUp;
    up.key = vkControl;
    r.Seen(host, up, 9010);
    EXPECT_TRUE(r.Due().has_value()) << "the release of another key changes nothing";
    up.key = vkShift;
    r.Seen(host, up, 9020);
    EXPECT_FALSE(r.Due().has_value());
}

} // namespace
} // namespace wtest
