#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "model/unitLevels.h"
#include "model/unitRandom.h"
#include "solver/generator.h"
#include "solver/pace.h"
#include "tests/solver/play_by_rules.h"

namespace {

bool SameStamps(std::vector<Stamp> a, std::vector<Stamp> b) {
    const auto less = [](const Stamp& x, const Stamp& y) {
        return std::tie(x.piece, x.column, x.row) < std::tie(y.piece, y.column, y.row);
    };
    std::sort(a.begin(), a.end(), less);
    std::sort(b.begin(), b.end(), less);
    return a == b;
}

// A small board built from k stamps laid in a 4 by 4 corner (each raising its three cells), so
// the stamps in reverse win it; stock: exactly those pieces.
struct Built {
    TGame start;
    std::vector<Stamp> line;
};
Built BuildSmall(uint64_t seed, int k) {
    TRandomStream rng(seed);
    uint8_t v[BoardSize + 1][BoardSize + 1] = {};
    int stock[5] = {};
    std::vector<Stamp> laid;
    while (static_cast<int>(laid.size()) < k) {
        const Stamp s{1 + rng.Random(4), 1 + rng.Random(3), 1 + rng.Random(3)};
        bool fits = true;
        for (int j = 0; j < 4; ++j)
            if (ShapeMask[s.piece][j] && v[s.column + j / 2][s.row + j % 2] >= 6) fits = false;
        if (!fits) continue;
        for (int j = 0; j < 4; ++j)
            if (ShapeMask[s.piece][j]) ++v[s.column + j / 2][s.row + j % 2];
        ++stock[s.piece];
        laid.push_back(s);
    }
    Built b{solvertest::Board({}, {stock[1], stock[2], stock[3], stock[4]}), {}};
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            b.start.CellAt(c, r).Value = v[c][r];
    b.line.assign(laid.rbegin(), laid.rend());
    return b;
}

} // namespace

TEST(Pace, TurningGoesForwardThroughThePieces) {
    struct Case {
        int from, to, presses;
    };
    for (const Case& c : {Case{1, 1, 0}, Case{1, 2, 1}, Case{1, 4, 3}, Case{4, 1, 1}, Case{3, 2, 3},
                          Case{2, 4, 2}, Case{0, 1, 3}, Case{0, 4, 3}})
        EXPECT_EQ(TurnPresses(c.from, c.to), c.presses) << c.from << " to " << c.to;
}

TEST(Pace, ALineCostsAimsTurnsStampsAndDissolvesInTicks) {
    // The first stamp: an aim, and the most presses any piece could need (the piece in hand is
    // the one the last level left). The same stamp again: stamp and dissolve only. A new piece
    // on the same cell: one press. A new cell: an aim.
    const std::vector<Stamp> line = {{1, 3, 3}, {1, 3, 3}, {2, 3, 3}, {2, 5, 5}};
    EXPECT_EQ(PaceTicks(line), (45 + 60 + 24) + 24 + (20 + 24) + (45 + 24));
    // From a known hand on the first cell with piece 4: one press, no aim.
    EXPECT_EQ(PaceTicks(line, Hand{3, 3, 4}), (20 + 24) + 24 + (20 + 24) + (45 + 24));
    EXPECT_EQ(PaceTicks({}), 0);
}

TEST(Pace, QuickestOrderIsTheBestAllowedOrderOfTheSameStamps) {
    // Every order of six stamps weighed by hand, against the search.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Built b = BuildSmall(seed, 6);
        ASSERT_TRUE(Replay(b.start, b.line));
        std::vector<Stamp> order = b.line;
        std::sort(order.begin(), order.end(), [](const Stamp& x, const Stamp& y) {
            return std::tie(x.piece, x.column, x.row) < std::tie(y.piece, y.column, y.row);
        });
        int best = PaceTicks(b.line);
        int allowed = 0;
        do {
            if (!Replay(b.start, order)) continue;
            ++allowed;
            best = std::min(best, PaceTicks(order));
        } while (
            std::next_permutation(order.begin(), order.end(), [](const Stamp& x, const Stamp& y) {
                return std::tie(x.piece, x.column, x.row) < std::tie(y.piece, y.column, y.row);
            }));
        const PacedLine paced = QuickestOrder(b.start, b.line);
        EXPECT_TRUE(paced.exhaustive);
        EXPECT_EQ(paced.ticks, best) << allowed << " allowed orders";
        EXPECT_EQ(paced.ticks, PaceTicks(paced.stamps));
        EXPECT_TRUE(SameStamps(paced.stamps, b.line));
        EXPECT_TRUE(solvertest::WinsWithinStock(b.start, paced.stamps));
    }
}

TEST(Pace, AQuickerOrderTheElbowRuleRefusesIsNotTaken) {
    // A: piece 1 at (1, 1) lowers (1, 2), (2, 1), (2, 2), its elbow on (2, 2).
    // B: piece 3 at (2, 1) lowers (2, 1), (2, 2), (3, 1), its elbow on (2, 1).
    // A first would empty B's elbow, so B must come first, though the hand is on A.
    const TGame g = solvertest::Board({{2, 1, 1}, {2, 2, 2}, {3, 1, 1}, {1, 2, 1}}, {1, 0, 1, 0});
    const Stamp a{1, 1, 1}, b{3, 2, 1};
    ASSERT_FALSE(Replay(g, {a, b}));
    ASSERT_TRUE(Replay(g, {b, a}));
    const PacedLine paced = QuickestOrder(g, {b, a}, Hand{1, 1, 1});
    EXPECT_TRUE(paced.exhaustive);
    EXPECT_EQ(paced.stamps, (std::vector<Stamp>{b, a}));
    // An aim and two presses each way: 1 to 3, then 3 to 1.
    EXPECT_EQ(paced.ticks, (45 + 40 + 24) + (45 + 40 + 24));
}

TEST(Pace, ALineThatDoesNotWinComesBackAsItIs) {
    const TGame g = solvertest::Board({{2, 2, 2}}, {2, 0, 0, 0});
    const std::vector<Stamp> line = {{1, 1, 1}};
    const PacedLine paced = QuickestOrder(g, line);
    EXPECT_EQ(paced.stamps, line);
    EXPECT_EQ(paced.ticks, PaceTicks(line));
    EXPECT_FALSE(paced.exhaustive);
}

TEST(Pace, TheTwentyLevelsLinesReorderedStillWinAndAreNoSlower) {
    for (int n = 1; n <= LevelCount; ++n) {
        if (n == 19) continue; // cannot be won
        SCOPED_TRACE(LevelNames[n - 1]);
        const TGame start = StartLevel(n);
        const SolveResult found = Solve(start);
        ASSERT_TRUE(found.solved);
        const PacedLine paced = QuickestOrder(start, found.stamps);
        EXPECT_TRUE(SameStamps(paced.stamps, found.stamps));
        EXPECT_TRUE(solvertest::WinsWithinStock(start, paced.stamps));
        EXPECT_LE(paced.ticks, PaceTicks(found.stamps));
        EXPECT_EQ(paced.ticks, PaceTicks(paced.stamps));
    }
}
