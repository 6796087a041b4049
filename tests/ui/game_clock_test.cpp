// The clock the player chooses, on the simulated play timer: how TimeLeft counts down on each
// clock, what the running level is recorded under, and that animations keep their pace.
#include "tests/ui/ui_fixture.h"

namespace uitest {
namespace {

class Clock : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ShowMain();
    }
    // Level n started on the given clock and its intro run: the first playing tick is done.
    void PlayOn(ClockMode mode, int n = 1) {
        frmGame->SetClock(mode);
        PlayLevel(n);
    }
};

struct Countdown {
    ClockMode mode;
    int afterThirty; // counts of TimeLeft in the first 30 playing ticks
};

class ClockCountdown : public Clock, public ::testing::WithParamInterface<Countdown> {};

TEST_P(ClockCountdown, TimeLeftAndTheGaugeFallOnceEveryTicksPerCount) {
    const Countdown& c = GetParam();
    PlayOn(c.mode);
    // PlayLevel ran the tick that began play; 29 more make 30.
    Ticks(29);
    const int full = Level(1).time;
    EXPECT_EQ(full - Game->TimeLeft, c.afterThirty);
    EXPECT_EQ(frmGame->gaugeTime->Progress(), Game->TimeLeft);
    EXPECT_EQ(frmGame->digiTime->Value(), Game->TimeLeft);
    EXPECT_EQ(frmGame->timer1->Interval(), 10u) << "the tick stays 10 ms";
}

INSTANTIATE_TEST_SUITE_P(EveryClock, ClockCountdown,
                         ::testing::Values(Countdown{ClockMode::Original, 30},
                                           Countdown{ClockMode::Relaxed, 10},
                                           Countdown{ClockMode::Off, 0}),
                         [](const auto& info) {
                             return std::string(ClockModeName(info.param.mode));
                         });

TEST_F(Clock, RelaxedCountsOnEveryThirdTickFromEachLevelsStart) {
    PlayOn(ClockMode::Relaxed);
    const int full = Level(1).time;
    std::vector<int> drops;
    for (int tick = 2; tick <= 9; ++tick) {
        const int before = Game->TimeLeft;
        Tick();
        if (Game->TimeLeft != before) drops.push_back(tick);
    }
    EXPECT_EQ(drops, (std::vector<int>{3, 6, 9})) << "the third playing tick is the first count";
    EXPECT_EQ(Game->TimeLeft, full - 3);
    // One tick into the next count, a new level starts its phase afresh.
    Tick();
    PlayLevel(2);
    EXPECT_EQ(Game->TimeLeft, Level(2).time);
    Ticks(1);
    EXPECT_EQ(Game->TimeLeft, Level(2).time);
    Ticks(1);
    EXPECT_EQ(Game->TimeLeft, Level(2).time - 1);
}

TEST_F(Clock, ALevelRunsOutOnTheOriginalAndRelaxedClocksButNeverWithTheClockOff) {
    for (ClockMode mode : {ClockMode::Original, ClockMode::Relaxed, ClockMode::Off}) {
        SCOPED_TRACE(std::string(ClockModeName(mode)));
        PlayOn(mode);
        Game->TimeLeft = 2;
        int ticks = 0;
        while (Game->State == gsPlaying && ticks < 20000) {
            Tick();
            ++ticks;
        }
        if (mode == ClockMode::Off) {
            EXPECT_EQ(Game->State, gsPlaying) << "200 s on the clock that does not run";
            EXPECT_EQ(Game->TimeLeft, 2);
        } else {
            EXPECT_EQ(Game->State, gsLost);
            // Relaxed: PlayLevel's first playing tick began the count in progress.
            EXPECT_EQ(ticks, mode == ClockMode::Original ? 2 : 5);
        }
    }
}

TEST_F(Clock, TheClockOffStillEndsALevelWhenItsStockIsSpent) {
    PlayOn(ClockMode::Off);
    for (int piece = 1; piece <= 4; ++piece)
        Game->Stock[piece] = 0;
    Tick();
    EXPECT_EQ(Game->State, gsLost);
}

// Animations keep the 10 ms tick whatever the clock: a stamp's dissolve takes 9 ticks.
TEST_F(Clock, AStampsAnimationTakesTheSameTicksOnEveryClock) {
    for (ClockMode mode : {ClockMode::Original, ClockMode::Relaxed, ClockMode::Off}) {
        SCOPED_TRACE(std::string(ClockModeName(mode)));
        PlayOn(mode);
        Game->SetCursorX(3);
        Game->SetCursorY(3);
        KeyTo(frmGame, 13);
        ASSERT_EQ(Game->State, gsChanging);
        Ticks(8);
        EXPECT_EQ(Game->State, gsChanging);
        Tick();
        EXPECT_EQ(Game->State, gsPlaying);
    }
}

TEST_F(Clock, ALevelIsRecordedUnderTheMostLenientClockItRanOnAndAnyHint) {
    PlayOn(ClockMode::Original);
    EXPECT_EQ(frmGame->LevelClock, ClockMode::Original);
    EXPECT_FALSE(frmGame->LevelHelped);
    frmGame->SetClock(ClockMode::Off);
    frmGame->SetClock(ClockMode::Original);
    EXPECT_EQ(frmGame->Clock, ClockMode::Original);
    EXPECT_EQ(frmGame->LevelClock, ClockMode::Off) << "a spell without a clock counts";
    Ticks(5);
    EXPECT_LT(Game->TimeLeft, Level(1).time) << "the Original clock runs again";
    KeyTo(frmGame, 'H');
    EXPECT_TRUE(frmGame->LevelHelped);

    PlayOn(ClockMode::Relaxed);
    EXPECT_EQ(frmGame->LevelClock, ClockMode::Relaxed) << "each level starts afresh";
    EXPECT_FALSE(frmGame->LevelHelped);
}

} // namespace
} // namespace uitest
