#include <gtest/gtest.h>

#include <initializer_list>

#include "model/unitLevels.h"
#include "solver/hint.h"
#include "tests/solver/play_by_rules.h"

namespace {

using solvertest::Board;

TGame LevelStart(int n) {
    TGame g;
    g.SetCursorX(1);
    g.SetCursorY(1);
    g.SetShape(1);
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
    EXPECT_LE(a.nodes, HintNodeBound);
}

TEST(Hint, TooSmallABoundIsUnknownNotLost) {
    // One piece 3 more than "Hard - Level 4" gives: slack, so no cover proof, and a win the
    // search takes some 10,000 positions to find.
    TGame spare = LevelStart(19);
    ++spare.Stock[3];
    EXPECT_EQ(AskHint(spare, 500).verdict, HintVerdict::Unknown);
    EXPECT_EQ(AskHint(spare).verdict, HintVerdict::Winnable);
    std::atomic<bool> cancel{true};
    EXPECT_EQ(AskHint(LevelStart(19), HintNodeBound, &cancel).verdict, HintVerdict::Unknown);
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
    g.SetCursorX(1);
    g.SetCursorY(1);
    g.SetShape(3);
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
