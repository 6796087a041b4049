#include <gtest/gtest.h>

#include <initializer_list>

#include "model/unitLevels.h"
#include "solver/hint.h"
#include "tests/solver/play_by_rules.h"

namespace {

using solvertest::Board;

TGame LevelStart(int n) {
    TGame g;
    g.Aim({1, 1, 1});
    g.LevelNo = n;
    g.LoadLevel();
    return solvertest::Settled(g);
}

} // namespace

TEST(Hint, WonInOneNamesTheOneStamp) {
    // Only piece 3 at (4, 5) covers all three stones; piece 1 there would miss (4, 5).
    const TGame g = Board({{4, 5, 1}, {5, 5, 1}, {4, 6, 1}}, {1, 0, 1, 0});
    const HintAnswer a = AskHint(g);
    ASSERT_EQ(a.verdict, HintVerdict::Winnable);
    ASSERT_TRUE(a.hasStamp);
    EXPECT_EQ(a.next, (Stamp{3, 4, 5}));
    EXPECT_TRUE(solvertest::WinsWithinStock(g, {a.next}));
}

TEST(Hint, DeadPositionsAreLost) {
    // Stone points beyond what the stock can lower; then a stone only a missing piece reaches.
    EXPECT_EQ(AskHint(Board({{2, 2, 3}, {3, 3, 3}}, {1, 0, 0, 0})).verdict, HintVerdict::Lost);
    EXPECT_EQ(AskHint(Board({{1, 1, 1}}, {5, 0, 0, 0})).verdict, HintVerdict::Lost);
    // No stock at all with a stone left.
    EXPECT_EQ(AskHint(Board({{5, 5, 1}}, {0, 0, 0, 0})).verdict, HintVerdict::Lost);
}

TEST(Hint, HardLevelFourIsLostFromItsStart) {
    const HintAnswer a = AskHint(LevelStart(19));
    EXPECT_EQ(a.verdict, HintVerdict::Lost);
    EXPECT_LE(a.nodes, 1000u);
}

TEST(Hint, OutOfTimeOrCancelledIsUnknownNotLost) {
    // Lost ("Hard - Level 4") and winnable (one piece 3 more) positions alike: a hint whose
    // time is spent before it starts, or that is cancelled, says nothing either way.
    TGame spare = LevelStart(19);
    ++spare.Stock[3];
    for (const TGame& g : {LevelStart(19), spare}) {
        HintLimits late;
        late.expired = [] { return true; };
        EXPECT_EQ(AskHint(g, late).verdict, HintVerdict::Unknown);
        std::atomic<bool> cancel{true};
        EXPECT_EQ(AskHint(g, UINT64_MAX, &cancel).verdict, HintVerdict::Unknown);
    }
    EXPECT_EQ(AskHint(spare).verdict, HintVerdict::Winnable);
}

TEST(Hint, TheTimeIsReadFromTheClockItIsGiven) {
    // A clock that moves only when read: the answer depends on how often the search looks,
    // never on the machine's speed. With time for one look, the spare stock of "Hard - Level 4"
    // (a win the quick search does not find at once) is unknown; with plenty, winnable.
    TGame spare = LevelStart(19);
    ++spare.Stock[3];
    for (const int looks : {1, 1000000}) {
        int read = 0;
        HintLimits limits;
        limits.expired = [&read, looks] { return ++read > looks; };
        const HintAnswer a = AskHint(spare, limits);
        EXPECT_EQ(a.verdict, looks == 1 ? HintVerdict::Unknown : HintVerdict::Winnable) << looks;
        EXPECT_GE(read, 1);
    }
}

TEST(Hint, EveryWinnableLevelStartGetsAStampThatKeepsItWinnable) {
    for (int n = 1; n <= LevelCount; ++n) {
        if (n == 19) continue;
        SCOPED_TRACE(LevelNames[n - 1]);
        TGame g = LevelStart(n);
        const HintAnswer a = AskHint(g);
        ASSERT_EQ(a.verdict, HintVerdict::Winnable);
        ASSERT_TRUE(a.hasStamp);
        ASSERT_TRUE(PlayStamp(g, a.next));
        EXPECT_EQ(AskHint(g).verdict, HintVerdict::Winnable);
    }
}

TEST(Hint, AskedDuringAStampItAnswersForTheBoardTheStampLeaves) {
    // Two stones, two pieces: stamping the first pair leaves one stone for piece 3.
    TGame g = Board({{1, 1, 1}, {2, 1, 1}, {1, 2, 1}, {6, 6, 1}}, {0, 0, 1, 0});
    g.Aim({3, 1, 1});
    g.Stamp();
    ASSERT_EQ(g.State, gsChanging);
    // Mid-animation the stones still stand, but the stock is spent and (6, 6) stays: lost.
    EXPECT_EQ(AskHint(g).verdict, HintVerdict::Lost);
    EXPECT_EQ(KeyOf(SettledPosition(g)).values[0], 0);
    EXPECT_EQ(g.State, gsChanging); // the game itself is left as it was
}

TEST(Hint, ClearedBoardIsWinnableWithNothingLeftToStamp) {
    const HintAnswer a = AskHint(Board({{3, 3, 7}}, {1, 1, 1, 1}));
    EXPECT_EQ(a.verdict, HintVerdict::Winnable);
    EXPECT_FALSE(a.hasStamp);
}

TEST(Hint, AGreedyGameOfTutorialFourIsProvenLostAtOnce) {
    // Seventeen greedy stamps (piece@column,row) leave a board the search alone wanders on for
    // millions of positions; with elbows that stay empty and the tight parity classes it is a
    // proof of a handful.
    TGame g = LevelStart(4);
    const Stamp line[] = {{3, 4, 2}, {2, 5, 2}, {2, 3, 2}, {4, 3, 2}, {1, 4, 3}, {2, 4, 6},
                          {3, 6, 1}, {1, 4, 6}, {1, 5, 2}, {1, 5, 7}, {4, 4, 4}, {2, 4, 4},
                          {2, 4, 5}, {2, 4, 4}, {3, 3, 6}, {1, 2, 6}, {4, 1, 1}};
    for (const Stamp& s : line)
        ASSERT_TRUE(PlayStamp(g, s));
    HintLimits limits;
    limits.clock = ClockMode::Off;
    limits.maxNodes = 10000;
    const HintAnswer a = AskHint(g, limits);
    EXPECT_EQ(a.verdict, HintVerdict::Lost);
    EXPECT_FALSE(a.outOfTime);
    EXPECT_LE(a.nodes, 100u);
}
