// The play timer at rest: once a level's end is shown and nothing can change, the loop stops
// waking for it. The same player script, run with the rest and without it (the timer waking
// every 10 ms as before), must give the same pictures at the same moments and the same game at
// every event.
#include "tests/ui/ui_fixture.h"

#include "controls/ZeButton.h"
#include "controls/ZeImage.h"
#include "model/unitRandom.h"
#include "toolkit/stdctrls/stdctrls.h"

#include <functional>

namespace uitest {
namespace {

// The game's state as a player could come to know it, compared at every event.
struct Snapshot {
    std::uint64_t at = 0;
    int state = 0, timeLeft = 0, percent = 0, stock1 = 0, stock2 = 0, stock3 = 0, stock4 = 0;
    int cursorX = 0, cursorY = 0, shape = 0, bannerCount = 0, interval = 0;
    std::uint64_t board = 0;
    bool operator==(const Snapshot&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Snapshot& s) {
    return o << "at " << s.at << " ms: state " << s.state << ", time " << s.timeLeft << ", "
             << s.percent << " %, stock " << s.stock1 << "/" << s.stock2 << "/" << s.stock3 << "/"
             << s.stock4 << ", cursor " << s.cursorX << "," << s.cursorY << " piece " << s.shape
             << ", banner " << s.bannerCount << ", interval " << s.interval;
}

struct Frame {
    std::uint64_t at = 0;
    tk::WindowId window = 0;
    std::uint64_t pixels = 0;
    bool operator==(const Frame&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Frame& f) {
    return o << "window " << f.window << " at " << f.at << " ms, pixels " << f.pixels;
}

std::uint64_t Fnv(const void* data, std::size_t n, std::uint64_t h = 1469598103934665603ull) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    for (std::size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// The headless host with a timed script: each action runs when the clock reaches its moment
// and pushes its events then, so it can read the game as it is (the current piece, say).
class ScriptHost : public tk::HeadlessHost {
  public:
    ScriptHost() : HeadlessHost(1024, 768) {}

    void At(std::uint64_t ms, std::function<void()> action) {
        tk::HostEvent marker;
        marker.key = kMarker;
        marker.x = int(actions_.size());
        actions_.push_back(std::move(action));
        PushAt(ms, marker);
    }

    bool WaitEvent(tk::HostEvent& ev, int timeoutMs) override {
        if (timeoutMs != 0) sleeps.push_back({NowMs(), timeoutMs});
        for (;;) {
            if (!HeadlessHost::WaitEvent(ev, timeoutMs)) return false;
            if (ev.type == tk::HostEventType::None && ev.key == kMarker) {
                actions_[std::size_t(ev.x)]();
                timeoutMs = 0;
                continue;
            }
            events.push_back(Snap());
            return true;
        }
    }

    void Present(tk::WindowId w, const tk::TBitmap& buffer,
                 std::span<const tk::TRect> changed) override {
        HeadlessHost::Present(w, buffer, changed);
        const tk::TBitmap& p = Picture(w);
        std::uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < p.Height(); ++y)
            h = Fnv(p.ScanLine(y), std::size_t(p.Width()) * sizeof(tk::TPixel), h);
        frames.push_back({NowMs(), w, h});
    }

    Snapshot Snap() {
        Snapshot s;
        s.at = NowMs();
        if (!Game || !frmGame) return s;
        s.state = Game->State;
        s.timeLeft = Game->TimeLeft;
        s.percent = Game->Percent();
        s.stock1 = Game->GetStock(1);
        s.stock2 = Game->GetStock(2);
        s.stock3 = Game->GetStock(3);
        s.stock4 = Game->GetStock(4);
        s.cursorX = Game->CursorX;
        s.cursorY = Game->CursorY;
        s.shape = Game->Shape;
        s.bannerCount = BannerCount;
        s.interval = int(frmGame->timer1->Interval());
        s.board = Fnv(&Game->Board, sizeof Game->Board);
        return s;
    }

    std::vector<Snapshot> events;
    std::vector<Frame> frames;
    std::vector<std::pair<std::uint64_t, int>> sleeps; // (clock, timeout) of every wait

  private:
    static constexpr std::uint16_t kMarker = 0xBEEF;
    std::vector<std::function<void()>> actions_;
};

struct Session {
    std::vector<Snapshot> events;
    std::vector<Frame> frames;
    std::vector<std::pair<std::uint64_t, int>> sleeps;
    Snapshot end;
    std::uint64_t lostAt = 0, wonAt = 0;
};

// One whole session: level 1 lost on time, rest with repaints, dialogs and a minimise, the
// level won by the solver's stamps, rest again, then quit.
Session Play(bool rest) {
    ScriptHost host;
    tessivo::RegisterBuiltinResources();
    auto app = std::make_unique<tk::TApplication>(host);
    app->Initialize();
    Game = new TGame;
    RandSeed(20);
    LoadMedia();
    app->Title = "Tessivo";
    frmGame = app->CreateForm<TfrmGame>();
    frmNew = app->CreateForm<TfrmNew>();
    frmAbout = app->CreateForm<TfrmAbout>();
    frmConfig = app->CreateForm<TfrmConfig>();
    if (!rest) frmGame->timer1->AtRest = nullptr;
    frmGame->Show();
    app->ProcessMessages();

    Session run;
    const auto win = [](const tk::TForm* f) { return f->WindowHandle(); };
    // A click at a form's client pixel.
    const auto click = [&](const tk::TForm* f, int x, int y,
                           tk::HostButton b = tk::HostButton::Left) {
        const tk::TPoint o = f->ClientOrigin();
        host.Click(win(f), x + o.X, y + o.Y, b);
    };
    const auto clickControl = [&](const tk::TControl* c) {
        const tk::TRect r = c->ScreenRectInForm();
        click(c->GetParentForm(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    };
    const auto board = [&](int column, int row) {
        const tk::TRect r = frmGame->pboxGame->ScreenRectInForm();
        return tk::TPoint{r.Left + 20 * column + 2, r.Top + 20 * row + 2};
    };
    const auto newLevel = [&](std::uint64_t at) {
        host.At(at, [&] { clickControl(frmGame->btnNew); });
        host.At(at + 211, [&] {
            const tk::TRect row = frmNew->lboxLevel->ItemRect(0);
            const tk::TRect box = frmNew->lboxLevel->ScreenRectInForm();
            click(frmNew, box.Left + row.Left + 10, box.Top + (row.Top + row.Bottom) / 2);
        });
        host.At(at + 433, [&] { clickControl(frmNew->btnOK); });
    };
    const auto note = [&] {
        if (Game->State == gsLost && !run.lostAt) run.lostAt = host.NowMs();
        if (Game->State == gsWon && !run.wonAt) run.wonAt = host.NowMs();
    };

    // Level 1, a few moves and stamps, then its time runs out.
    newLevel(500);
    host.At(1700, [&] {
        const tk::TPoint p = board(3, 3);
        click(frmGame, p.X, p.Y, tk::HostButton::Right);
        click(frmGame, p.X, p.Y);
    });
    host.At(2103, [&] { host.Key(win(frmGame), 39); });
    host.At(2517, [&] { host.Key(win(frmGame), 13); });
    for (std::uint64_t t = 10000; t < 60000; t += 1000)
        host.At(t, note);
    // At rest: input that does nothing, repaints, two dialogs, a minimise.
    host.At(56003, [&] {
        const tk::TPoint p = board(5, 5);
        host.MoveTo(win(frmGame), p.X, p.Y);
        host.Key(win(frmGame), 37);
    });
    host.At(57007, [&] { host.Expose(win(frmGame)); });
    host.At(58000, [&] { clickControl(frmGame->btnAbout); });
    host.At(58555, [&] { clickControl(frmAbout->ZeButton1); });
    host.At(59001, [&] { clickControl(frmGame->btnConfig); });
    host.At(59402, [&] { clickControl(frmConfig->rbtn2); });
    host.At(59803, [&] { clickControl(frmConfig->btnOK); });
    host.At(61000, [&] { host.Minimize(); });
    host.At(70004, [&] { host.Restore(); });

    // Level 1 again, won stamp by stamp, with a repaint while the banner dissolves.
    newLevel(80005);
    const int stamps[][3] = {{2, 3, 3}, {2, 4, 3}, {2, 3, 4}, {2, 5, 3}, {2, 6, 3},
                             {2, 3, 5}, {2, 3, 5}, {1, 3, 5}, {1, 3, 5}, {2, 5, 5},
                             {2, 5, 5}, {3, 5, 5}, {1, 5, 5}, {2, 6, 5}};
    std::uint64_t t = 81500;
    for (const auto& s : stamps) {
        host.At(t, [&, s] {
            const tk::TPoint p = board(s[1], s[2]);
            host.MoveTo(win(frmGame), p.X, p.Y);
            for (int n = (s[0] - Game->Shape + 4) % 4; n > 0; --n)
                click(frmGame, p.X, p.Y, tk::HostButton::Right);
            click(frmGame, p.X, p.Y);
        });
        t += 237;
    }
    host.At(t + 300, note);
    host.At(t + 500, [&] { host.Expose(win(frmGame)); });
    host.At(t + 5000, note);
    host.At(t + 9001, [&] { host.Expose(win(frmGame)); });
    host.At(t + 20000, [&] { host.Quit(); });

    app->Run();
    run.events = std::move(host.events);
    run.frames = std::move(host.frames);
    run.sleeps = std::move(host.sleeps);
    run.end = host.Snap();

    FreeMedia();
    app.reset();
    frmGame = nullptr;
    frmNew = nullptr;
    frmAbout = nullptr;
    frmConfig = nullptr;
    delete Game;
    Game = nullptr;
    return run;
}

// Waits that began in [from, to) and had a timer tick to wake for. The one look at the focus
// that a minimise asks for (a quarter of a second later) is not a tick.
int TimedSleeps(const Session& r, std::uint64_t from, std::uint64_t to) {
    int n = 0;
    for (const auto& [at, timeout] : r.sleeps)
        n += at >= from && at < to && timeout > 0 && timeout <= 100;
    return n;
}

TEST(PlayTimerAtRest, GivesTheSamePicturesAndGameAsTickingOnAndStopsWaking) {
    const Session ticking = Play(false);
    const Session resting = Play(true);

    ASSERT_NE(ticking.lostAt, 0u) << "the first level was not lost";
    ASSERT_NE(ticking.wonAt, 0u) << "the solver's stamps did not win the second";
    EXPECT_EQ(resting.lostAt, ticking.lostAt);
    EXPECT_EQ(resting.wonAt, ticking.wonAt);

    ASSERT_EQ(resting.events.size(), ticking.events.size());
    for (std::size_t i = 0; i < ticking.events.size(); ++i)
        ASSERT_EQ(resting.events[i], ticking.events[i]) << "event " << i;
    ASSERT_EQ(resting.frames.size(), ticking.frames.size());
    for (std::size_t i = 0; i < ticking.frames.size(); ++i)
        ASSERT_EQ(resting.frames[i], ticking.frames[i]) << "present " << i;
    EXPECT_EQ(resting.end, ticking.end);

    // From two seconds after each end (the banner has dissolved) until the next level starts,
    // or the end: the ticking loop woke a hundred times a second, the resting one not at all.
    EXPECT_GT(TimedSleeps(ticking, ticking.lostAt + 2000, 80000), 2000);
    EXPECT_EQ(TimedSleeps(resting, resting.lostAt + 2000, 80000), 0);
    EXPECT_GT(TimedSleeps(ticking, ticking.wonAt + 2000, ticking.end.at), 1000);
    EXPECT_EQ(TimedSleeps(resting, resting.wonAt + 2000, resting.end.at), 0);
}

} // namespace
} // namespace uitest
