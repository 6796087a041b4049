// The hint's clock against the play loop's own accounting, replayed here tick by tick: the
// stamp's animation steps, the time counts while playing or changing (in Relaxed once every
// third tick, from any phase), and the end checks come after, a cleared board tested last.
#include <gtest/gtest.h>

#include <vector>

#include "solver/hint.h"
#include "tests/solver/play_by_rules.h"

namespace {

// k stones of value 1, all on even columns and rows: no stamp lowers two, so k stamps are
// needed and k suffice (piece 1, its elbow on the stone).
TGame Stones(int k) {
    TGame g = solvertest::Board({}, {k, 0, 0, 0});
    for (int i = 0; i < k; ++i)
        g.CellAt(2 + 2 * (i % 3), 2 + 2 * (i / 3)).Value = 1;
    return g;
}

Stamp StampFor(int i) {
    return {1, 1 + 2 * (i % 3), 1 + 2 * (i / 3)};
}

void Press(TGame& g, const Stamp& s) {
    g.Aim(s);
    ASSERT_TRUE(g.CanStamp());
    g.Stamp();
}

struct Loop {
    TGame game;
    int perCount;
    int phase; // ticks already counted towards the next count

    void Tick() {
        game.Animate();
        if (game.State == gsPlaying || game.State == gsChanging) {
            if (++phase >= perCount) {
                phase = 0;
                game.TickTime();
            }
        }
        if (game.State == gsPlaying) {
            if (game.OutOfMoves()) game.State = gsLost;
            if (game.BoardCleared()) game.State = gsWon;
        }
    }
};

// Plays the stamps from `from` on, each as soon as the board is at rest.
bool Won(Loop loop, int k, int from) {
    for (int i = from; loop.game.State != gsWon && loop.game.State != gsLost;) {
        if (loop.game.State == gsPlaying && i < k) Press(loop.game, StampFor(i++));
        loop.Tick();
    }
    return loop.game.State == gsWon;
}

} // namespace

TEST(HintClock, TheStampsThatFitAreThoseThePlayLoopLetsWin) {
    for (const ClockMode mode : {ClockMode::Original, ClockMode::Relaxed}) {
        const int perCount = TicksPerCount(mode);
        for (int k = 1; k <= 5; ++k) {
            // Asked at rest, and asked a few ticks into the first stamp's dissolve.
            for (int into = 0; into <= 8; into += 4) {
                for (int time = 1; time <= 60; ++time) {
                    SCOPED_TRACE(testing::Message()
                                 << "mode " << static_cast<int>(mode) << ", " << k << " stamps, "
                                 << into << " ticks in, time " << time);
                    // The position as the hint sees it: the time left, and how far the
                    // running dissolve has gone; not the clock's phase.
                    TGame asked = Stones(k);
                    int from = 0;
                    if (into > 0) {
                        Press(asked, StampFor(from++));
                        for (int t = 0; t < into; ++t)
                            asked.Animate();
                    }
                    asked.TimeLeft = time;
                    bool someWin = false;
                    for (int phase = 0; phase < perCount; ++phase)
                        someWin = someWin || Won(Loop{asked, perCount, phase}, k, from);
                    const bool fits = StampsInTime(asked, mode) >= k - from;
                    HintLimits limits;
                    limits.clock = mode;
                    const bool outOfTime = AskHint(asked, limits).outOfTime;
                    // Never lost on time when some phase wins; the bound is also tight.
                    EXPECT_EQ(fits, someWin);
                    EXPECT_EQ(outOfTime, !someWin);
                }
            }
        }
    }
}

TEST(HintClock, WithTheClockOffTimeIsNoLimit) {
    TGame g = Stones(5);
    g.TimeLeft = 1;
    EXPECT_EQ(StampsInTime(g, ClockMode::Off), INT_MAX);
    HintLimits limits;
    limits.clock = ClockMode::Off;
    EXPECT_EQ(AskHint(g, limits).verdict, HintVerdict::Winnable);
    limits.clock = ClockMode::Original;
    const HintAnswer a = AskHint(g, limits);
    EXPECT_EQ(a.verdict, HintVerdict::Lost);
    EXPECT_TRUE(a.outOfTime);
}
