// The solver against a plain search by the game's own rules, on small random boards: every
// allowed stamp tried in every order, no bound, no shortcut.
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "model/unitRandom.h"
#include "solver/hint.h"
#include "tests/solver/play_by_rules.h"

namespace {

struct KeyLess {
    bool operator()(const PositionKey& a, const PositionKey& b) const {
        return std::memcmp(&a, &b, sizeof a) < 0;
    }
};

bool WinnableByRules(const TGame& g, std::map<PositionKey, bool, KeyLess>& seen) {
    if (g.BoardCleared()) return true;
    const PositionKey key = KeyOf(g);
    if (const auto it = seen.find(key); it != seen.end()) return it->second;
    bool won = false;
    for (int x = 1; x < BoardSize && !won; ++x) {
        for (int y = 1; y < BoardSize && !won; ++y) {
            for (int p = 1; p <= 4 && !won; ++p) {
                TGame next = g;
                next.SetCursorX(x);
                next.SetCursorY(y);
                next.SetShape(static_cast<uint8_t>(p));
                if (!next.CanStamp() || next.GetStock(p) <= 0) continue;
                next.Stamp();
                // A stamp that lowers nothing only spends a piece.
                if (next.State != gsChanging) continue;
                while (next.State == gsChanging)
                    next.Animate();
                won = WinnableByRules(next, seen);
            }
        }
    }
    seen.emplace(key, won);
    return won;
}

} // namespace

TEST(SolverAgainstRules, SmallRandomBoardsGetTheAnswerOfEveryOrderTried) {
    TRandomStream rng(20261221);
    int won = 0;
    for (int round = 0; round < 400; ++round) {
        TGame g;
        g.SetCursorX(1);
        g.SetCursorY(1);
        g.SetShape(1);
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
        std::map<PositionKey, bool, KeyLess> seen;
        const bool expected = WinnableByRules(g, seen);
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
