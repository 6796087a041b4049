#include <gtest/gtest.h>

#include <initializer_list>

#include "model/unitGame.h"
#include "model/unitLevels.h"
#include "solver/solver.h"
#include "tests/solver/play_by_rules.h"

namespace {

using solvertest::Board;

bool WinsWithinStock(int level, const std::vector<Stamp>& stamps) {
    TGame g;
    g.Aim({1, 1, 1});
    g.LevelNo = level;
    g.LoadLevel();
    return solvertest::WinsWithinStock(solvertest::Settled(g), stamps);
}

} // namespace

TEST(Solver, EveryLevelButHardFourCanBeWon) {
    for (int n = 1; n <= LevelCount; ++n) {
        const SolveResult r = SolveLevel(n);
        if (n == 19) {
            // 108 stone points and 36 pieces: every stamp would have to lower three stones.
            EXPECT_FALSE(r.solved) << LevelNames[n - 1];
            continue;
        }
        ASSERT_TRUE(r.solved) << LevelNames[n - 1];
        EXPECT_TRUE(WinsWithinStock(n, r.stamps)) << LevelNames[n - 1];
    }
}

TEST(Solver, ReplayRefusesAStampWithAnEmptyElbow) {
    // Piece 1 at (1, 1) has its elbow at (2, 2).
    const TGame g = Board({{2, 1, 1}, {1, 2, 1}}, {1, 0, 0, 0});
    EXPECT_FALSE(Replay(g, {{1, 1, 1}}));
    TGame played = g;
    EXPECT_FALSE(PlayStamp(played, {1, 1, 1}));
    EXPECT_EQ(played.GetStock(1), 1);
    EXPECT_EQ(played.CellAt(2, 1).Value, 1);
}

TEST(Solver, StampOnABlockElbowIsAllowed) {
    // The block holds the elbow; the two stones beside it go with one stamp of piece 1.
    const TGame g = Board({{2, 1, 1}, {1, 2, 1}, {2, 2, 7}}, {1, 0, 0, 0});
    const SolveResult r = Solve(g);
    ASSERT_TRUE(r.solved);
    EXPECT_EQ(r.stamps, (std::vector<Stamp>{{1, 1, 1}}));
    EXPECT_TRUE(Replay(g, r.stamps));
}

TEST(Solver, CornerStoneOutOfReachOfTheStock) {
    // Only piece 1 in stock, and it never covers a square's top-left cell: (1, 1) is lost.
    const TGame g = Board({{1, 1, 1}}, {5, 0, 0, 0});
    EXPECT_FALSE(Solve(g).solved);
    const TGame other = Board({{1, 1, 1}}, {5, 0, 1, 0});
    EXPECT_TRUE(Solve(other).solved);
}

TEST(Solver, EnoughStonesButNoOrderObeysTheElbows) {
    // Found by brute force: stamps exist that would cover every stone, but whichever goes
    // first empties the elbow another one needs.
    const TGame g =
        Board({{1, 1, 2}, {1, 4, 7}, {2, 1, 2}, {2, 3, 1}, {3, 2, 1}, {3, 3, 2}, {4, 1, 7}},
              {2, 2, 1, 0});
    EXPECT_FALSE(Solve(g).solved);
}

TEST(Solver, WinsWhereAttackingTheFirstStoneFirstCannot) {
    // Found by brute force: every winning order starts away from the first stone in reading
    // order, because the stamps that cover it first would empty an elbow needed later.
    const TGame g = Board(
        {{1, 2, 1}, {1, 4, 1}, {2, 1, 2}, {2, 2, 1}, {2, 3, 1}, {3, 1, 1}, {4, 3, 7}, {4, 4, 7}},
        {0, 0, 2, 2});
    const SolveResult r = Solve(g);
    ASSERT_TRUE(r.solved);
    EXPECT_TRUE(Replay(g, r.stamps));
    EXPECT_LE(r.stamps.size(), 4u);
}

TEST(Solver, BoundOnPositionsGivesAnHonestUnknown) {
    // "Hard - Level 4" needs hundreds of thousands of positions to prove lost.
    const SolveResult cut = Solve(StartLevel(19), 1000);
    EXPECT_FALSE(cut.solved);
    EXPECT_TRUE(cut.cutShort);
    EXPECT_FALSE(cut.Lost());
    EXPECT_LE(cut.nodes, 1200u); // a few skipped children may be counted past the bound
    // A level that is won within the bound is won, bound or not.
    const SolveResult won = Solve(StartLevel(2), 1000);
    EXPECT_TRUE(won.solved);
    EXPECT_FALSE(won.cutShort);
}

TEST(Solver, CancelStopsTheSearchAsTheBoundWould) {
    std::atomic<bool> cancel{true};
    const SolveResult r = Solve(StartLevel(19), UINT64_MAX, &cancel);
    EXPECT_TRUE(r.cutShort);
    EXPECT_FALSE(r.solved);
}
