// Generated levels played through the whole program at a person's pace: the mouse aims, the
// right button turns, the left one stamps, each after the time a person takes, on the
// simulated clock. Every one is won on the original clock; with the relaxed clock, so are the
// built-in levels a person cannot win in time on the original one.
#include "tests/ui/ui_fixture.h"

#include "solver/generator.h"
#include "solver/pace.h"
#include "solver/solver.h"

namespace uitest {
namespace {

class PacedPlay : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ShowMain();
    }

    // A person's thinking and moving: the clock runs on, the loop makes its ticks.
    void Spend(int ticks) {
        for (int i = 0; i < ticks; ++i)
            Wait(10);
    }

    // Started as OK in New Game starts a Random entry's level, the intro watched to its end.
    void StartGenerated(const LevelRecord& record) {
        Game->LevelNo = -1;
        frmNew->ChosenRecord = record;
        frmNew->StartLevel();
        while (Game->State == gsIntro)
            Wait(10);
    }

    // Plays the line by mouse events over the board, each action after the time the pace
    // model gives it, until the game takes no more stamps; returns the ticks spent.
    int PlayAtPace(const std::vector<Stamp>& line) {
        Hand hand;
        int spent = 0;
        for (const Stamp& s : line) {
            const int ticks = PaceTicks(hand, s);
            const tk::TPoint p = BoardPoint(20 * s.column, 20 * s.row);
            if (hand.column != s.column || hand.row != s.row) {
                Spend(kAimTicks);
                MoveClient(frmGame, p.X, p.Y);
            }
            // A press for each piece turned past; the first stamp's (the piece the last level
            // left in hand is not known to the model) gets the most any piece could need.
            const int presses = TurnPresses(Game->Shape, s.piece);
            Spend(kTurnTicks * (TurnPresses(hand.piece, s.piece) - presses));
            for (int i = 0; i < presses; ++i) {
                Spend(kTurnTicks);
                ClickClient(frmGame, p.X, p.Y, tk::HostButton::Right);
            }
            if (Game->State != gsPlaying) return spent; // lost on the way
            EXPECT_EQ(Game->Shape, s.piece);
            EXPECT_EQ(Game->CursorX, s.column);
            EXPECT_EQ(Game->CursorY, s.row);
            Spend(kStampTicks);
            if (Game->State != gsPlaying) return spent; // lost, or the board still busy
            const int stock = Game->GetStock(s.piece);
            ClickClient(frmGame, p.X, p.Y);
            EXPECT_EQ(Game->GetStock(s.piece), stock - 1) << "the stamp was refused";
            Spend(kDissolveTicks);
            spent += ticks;
            hand = {s.column, s.row, s.piece};
        }
        return spent;
    }
};

struct Seeds {
    Difficulty difficulty;
    const char* name;
};

class PacedPlayOf : public PacedPlay, public ::testing::WithParamInterface<Seeds> {};

TEST_P(PacedPlayOf, EveryLevelOfATableOfSeedsIsWonAtAPersonsPace) {
    const Difficulty d = GetParam().difficulty;
    for (uint64_t seed :
         {0ull, 1ull, 7ull, 14ull, 42ull, 111ull, 154ull, 1000ull, 65535ull, ~0ull}) {
        SCOPED_TRACE(std::string(GetParam().name) + " seed " + std::to_string(seed));
        const GeneratedLevel level = GenerateLevel(seed, d);
        // One level after another, as a player has them: the pointer and the piece in hand
        // are what the last stamp of the level before left.
        StartGenerated(level.record);
        ASSERT_EQ(Game->State, gsPlaying);
        const int budget = level.record.time;
        const int spent = PlayAtPace(level.solution);
        EXPECT_EQ(spent, level.paceTicks);
        EXPECT_EQ(Game->State, gsWon) << "time left " << Game->TimeLeft;
        // What was left: about the budget less the pace (the first 100 ms of play count one
        // tick, as the loop leaves the intro's period).
        EXPECT_GE(Game->TimeLeft, budget - spent);
        EXPECT_LE(Game->TimeLeft, budget - spent + 10);
    }
}

TEST_F(PacedPlay, TutorialFiveIsLostAtAPersonsPaceWithTheQuickestLineInHand) {
    // Nine stamps in 300 ticks: the built-in budget stays as it is, and a person is too slow.
    const TGame start = ::StartLevel(5);
    const PacedLine paced = QuickestOrder(start, Solve(start).stamps);
    ASSERT_EQ(paced.stamps.size(), 9u);
    StartLevel(5);
    while (Game->State == gsIntro)
        Wait(10);
    PlayAtPace(paced.stamps);
    EXPECT_EQ(Game->State, gsLost);
    EXPECT_FALSE(Game->BoardCleared());
}

TEST_F(PacedPlay, WithTheRelaxedClockTutorialFiveAndTheEasyLevelsAreWonAtAPersonsPace) {
    frmGame->SetClock(ClockMode::Relaxed);
    for (int n : {5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(LevelNames[n - 1]);
        const TGame start = ::StartLevel(n);
        const PacedLine paced = QuickestOrder(start, Solve(start).stamps);
        StartLevel(n);
        while (Game->State == gsIntro)
            Wait(10);
        PlayAtPace(paced.stamps);
        EXPECT_EQ(Game->State, gsWon) << "time left " << Game->TimeLeft;
    }
}

INSTANTIATE_TEST_SUITE_P(Difficulties, PacedPlayOf,
                         ::testing::Values(Seeds{Difficulty::Easy, "easy"},
                                           Seeds{Difficulty::Normal, "normal"},
                                           Seeds{Difficulty::Hard, "hard"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace uitest
