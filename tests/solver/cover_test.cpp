// The no-slack cover: a proof of loss only where no win exists, and a cover wherever one does.
#include <gtest/gtest.h>

#include "model/unitLevels.h"
#include "model/unitRandom.h"
#include "solver/cover.h"
#include "tests/solver/play_by_rules.h"

namespace {

// Each stamp on three stones, each stone lowered exactly its value, each piece used as often
// as it is in stock.
bool IsCover(const TGame& g, const std::vector<Stamp>& stamps) {
    int lowered[BoardSize + 2][BoardSize + 2] = {};
    int used[5] = {};
    for (const Stamp& s : stamps) {
        if (s.piece < 1 || s.piece > 4 || s.column < 1 || s.column >= BoardSize || s.row < 1 ||
            s.row >= BoardSize)
            return false;
        ++used[s.piece];
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                if (ShapeMask[s.piece][2 * dx + dy]) ++lowered[s.column + dx][s.row + dy];
    }
    for (int p = 1; p <= 4; ++p)
        if (used[p] != g.GetStock(p)) return false;
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r) {
            const uint8_t v = g.CellAt(c, r).Value;
            const int want = v == ValueEmpty || v == ValueBlock ? 0 : v;
            if (lowered[c][r] != want) return false;
        }
    return true;
}

TGame EmptyGame() {
    return solvertest::Board({}, {0, 0, 0, 0});
}

// Stamps played backwards on a span by span corner: each raises its three cells (while they
// stay stones), so the board has a cover by construction, though the elbow rule may still
// forbid every order.
TGame RaisedBoard(TRandomStream& rng, int stamps, int span) {
    TGame g = EmptyGame();
    for (int i = 0; i < stamps; ++i) {
        const int p = 1 + rng.Random(4);
        const int x = 1 + rng.Random(span - 1);
        const int y = 1 + rng.Random(span - 1);
        bool fits = true;
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                if (ShapeMask[p][2 * dx + dy] && g.CellAt(x + dx, y + dy).Value >= 6) fits = false;
        if (!fits) continue;
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                if (ShapeMask[p][2 * dx + dy]) ++g.CellAt(x + dx, y + dy).Value;
        ++g.Stock[p];
    }
    return g;
}

} // namespace

TEST(Cover, HardLevelFourHasNoCoverFromItsStart) {
    const CoverResult r = FindCover(StartLevel(19));
    EXPECT_TRUE(r.noSlack);
    EXPECT_TRUE(r.Lost());
}

TEST(Cover, EveryOtherLevelWithoutSlackHasOneAndTheRestAreNotAsked) {
    for (int n = 1; n <= LevelCount; ++n) {
        if (n == 19) continue;
        SCOPED_TRACE(LevelNames[n - 1]);
        const TGame g = StartLevel(n);
        const CoverResult r = FindCover(g);
        EXPECT_FALSE(r.Lost());
        if (r.noSlack) {
            EXPECT_TRUE(r.covered && IsCover(g, r.stamps));
        }
    }
}

TEST(Cover, BoardsRaisedFromStampsAreCovered) {
    TRandomStream rng(20261222);
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        // Small corners, and now and then the whole board crowded with stamps.
        const bool crowded = round % 10 == 0;
        const TGame g =
            crowded ? RaisedBoard(rng, 40, BoardSize) : RaisedBoard(rng, 1 + rng.Random(6), 4);
        const CoverResult r = FindCover(g);
        ASSERT_TRUE(r.noSlack);
        ASSERT_TRUE(r.covered);
        EXPECT_TRUE(IsCover(g, r.stamps));
    }
}

TEST(Cover, NoCoverOnlyWhereEveryOrderByTheRulesLoses) {
    // Raised boards with one stone point moved, or with a piece swapped for another: often
    // without a cover, sometimes still won.
    TRandomStream rng(20261223);
    int lost = 0;
    int won = 0;
    for (int round = 0; round < 600; ++round) {
        SCOPED_TRACE(round);
        TGame g = RaisedBoard(rng, 1 + rng.Random(5), 4);
        if (rng.Random(2) == 0) {
            const int from = 1 + rng.Random(4), fromRow = 1 + rng.Random(4);
            const int to = 1 + rng.Random(4), toRow = 1 + rng.Random(4);
            Cell& a = g.CellAt(from, fromRow);
            Cell& b = g.CellAt(to, toRow);
            if (a.Value == ValueEmpty || b.Value >= 6) continue;
            --a.Value;
            ++b.Value;
        } else {
            const int p = 1 + rng.Random(4);
            const int q = 1 + rng.Random(4);
            if (g.Stock[p] == 0) continue;
            --g.Stock[p];
            ++g.Stock[q];
        }
        const CoverResult r = FindCover(g);
        ASSERT_TRUE(r.noSlack);
        ASSERT_FALSE(r.cutShort);
        const bool winnable = solvertest::WinnableByRules(g);
        if (r.covered) {
            EXPECT_TRUE(IsCover(g, r.stamps));
        }
        if (winnable) {
            ++won;
            EXPECT_TRUE(r.covered);
        }
        if (r.Lost()) {
            ++lost;
            EXPECT_TRUE(Solve(g).Lost());
        }
    }
    // Both answers are met often enough to mean something.
    EXPECT_GT(lost, 100);
    EXPECT_GT(won, 40);
}

TEST(Cover, ABoundOrACancelIsNotAProof) {
    // A crowded board whose cover the search only finds after some positions.
    TRandomStream rng(7);
    const TGame g = RaisedBoard(rng, 30, 6);
    const CoverResult full = FindCover(g);
    ASSERT_TRUE(full.covered);
    ASSERT_GT(full.nodes, 1u);
    const CoverResult bounded = FindCover(g, 1);
    EXPECT_TRUE(bounded.cutShort);
    EXPECT_FALSE(bounded.Lost());
    std::atomic<bool> cancel{true};
    const CoverResult cancelled = FindCover(StartLevel(14), UINT64_MAX, &cancel);
    EXPECT_TRUE(cancelled.cutShort);
    EXPECT_FALSE(cancelled.covered);
}
