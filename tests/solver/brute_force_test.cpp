// The solver against a plain search by the game's own rules, on small random boards: every
// allowed stamp tried in every order, no bound, no shortcut.
#include <gtest/gtest.h>

#include "model/unitRandom.h"
#include "tests/solver/play_by_rules.h"

TEST(SolverAgainstRules, SmallRandomBoardsGetTheAnswerOfEveryOrderTried) {
    TRandomStream rng(20261221);
    int won = 0;
    for (int round = 0; round < 400; ++round) {
        TGame g;
        g.Aim({1, 1, 1});
        g.State = gsPlaying;
        g.TimeLeft = 100;
        // A 4 by 4 corner, so stamps overlap and elbows matter; now and then a block.
        const int stones = 2 + rng.Random(5);
        for (int i = 0; i < stones; ++i)
            g.CellAt(1 + rng.Random(4), 1 + rng.Random(4)).Value =
                static_cast<uint8_t>(1 + rng.Random(2));
        if (rng.Random(3) == 0) g.CellAt(1 + rng.Random(4), 1 + rng.Random(4)).Value = ValueBlock;
        for (int p = 1; p <= 4; ++p)
            g.Stock[p] = rng.Random(3);
        SCOPED_TRACE(round);
        const bool expected = solvertest::WinnableByRules(g);
        const SolveResult r = Solve(g);
        ASSERT_FALSE(r.cutShort);
        ASSERT_EQ(r.solved, expected);
        if (r.solved) {
            ++won;
            EXPECT_TRUE(solvertest::WinsWithinStock(g, r.stamps));
        }
    }
    // Both answers are met often enough to mean something.
    EXPECT_GT(won, 40);
    EXPECT_LT(won, 360);
}
