// The hint against a plain search by the game's rules: a "cannot be won" on a position some
// order of stamps wins, or a stamp that leaves a position no order wins, fails. Small random
// boards (with and without room on the clock for every piece), then positions drawn from
// random, greedy and one-bad-stamp play of every level, once few enough points are left for
// the plain search.
#include <gtest/gtest.h>

#include "model/unitLevels.h"
#include "model/unitRandom.h"
#include "solver/cover_program.h"
#include "solver/generator.h"
#include "tests/solver/play_by_rules.h"
#include "tests/solver/reachable_positions.h"

namespace {

int Points(const TGame& g) {
    int sum = 0;
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            if (const uint8_t v = g.CellAt(c, r).Value; v != ValueEmpty && v != ValueBlock)
                sum += v;
    return sum;
}

// Checks the hint's answer on g against the plain search, with at most `most` stamps (the
// room the clock leaves, -1 for none), whose verdict is `winnable`. Returns the hint's.
HintVerdict Check(const TGame& g, ClockMode clock, int most, bool winnable) {
    HintLimits limits;
    limits.clock = clock;
    const HintAnswer a = AskHint(g, limits);
    if (a.verdict == HintVerdict::Lost) {
        EXPECT_FALSE(winnable) << "called lost, but some order of stamps wins";
    } else if (a.verdict == HintVerdict::Winnable) {
        EXPECT_TRUE(winnable) << "called winnable, but no order of stamps wins";
        if (a.hasStamp) {
            TGame next = g;
            // The suggested stamp is one the game takes, and what it leaves is still won.
            // (The window's checks, not TGame::Play: the oracle stays apart from the solver's.)
            const bool allowed = [&] {
                next.Aim(a.next);
                if (!next.CanStamp() || next.GetStock(a.next.piece) <= 0) return false;
                next.Stamp();
                while (next.State == gsChanging)
                    next.Animate();
                return true;
            }();
            EXPECT_TRUE(allowed) << "the suggested stamp is refused";
            EXPECT_TRUE(solvertest::WinnableByRules(next, most < 0 ? -1 : most - 1))
                << "the suggested stamp leaves a position no order wins";
        }
    }
    return a.verdict;
}

// The integer programs alone on g, with at most `most` stamps (INT32_MAX for no bound): a win
// they give is played by the rules, a loss they prove has no order of stamps that wins.
ProgramVerdict CheckProgram(const TGame& g, int most, bool winnable) {
    ProgramLimits limits;
    limits.maxStamps = most;
    const ProgramResult program = SolveByProgram(g, limits);
    if (program.verdict == ProgramVerdict::Won) {
        EXPECT_TRUE(winnable) << "the programs call it won, but no order of stamps wins";
        EXPECT_TRUE(solvertest::WinsWithinStock(g, program.stamps)) << "their stamps do not win";
        EXPECT_LE(static_cast<int>(program.stamps.size()), most);
    }
    if (program.verdict == ProgramVerdict::Lost) {
        EXPECT_FALSE(winnable) << "the programs call it lost, but some order of stamps wins";
    }
    return program.verdict;
}

// A 4 by 4 corner, so stamps overlap and elbows matter: 2 to 1 + spread stones of 1 to 3, now
// and then a block, and up to 3 of each piece.
TGame SmallBoard(TRandomStream& rng, int spread) {
    TGame g = solvertest::Board({}, {});
    const int stones = 2 + rng.Random(spread);
    for (int i = 0; i < stones; ++i)
        g.CellAt(1 + rng.Random(4), 1 + rng.Random(4)).Value =
            static_cast<uint8_t>(1 + rng.Random(3));
    if (rng.Random(3) == 0) g.CellAt(1 + rng.Random(4), 1 + rng.Random(4)).Value = ValueBlock;
    for (int p = 1; p <= 4; ++p)
        g.Stock[p] = rng.Random(4);
    return g;
}

} // namespace

TEST(HintAgainstRules, SmallRandomBoards) {
    TRandomStream rng(20270102);
    int verdicts[3] = {};
    for (int round = 0; round < 400; ++round) {
        TGame g = SmallBoard(rng, 6);
        // Every other board with a clock that leaves room for only some of the pieces.
        const bool timed = round % 2 == 1;
        g.TimeLeft = timed ? 1 + rng.Random(40) : 100;
        const int most = timed ? StampsInTime(g, ClockMode::Original) : -1;
        SCOPED_TRACE(testing::Message() << "round " << round << ", time " << g.TimeLeft);
        const bool winnable = solvertest::WinnableByRules(g, most);
        ++verdicts[static_cast<int>(
            Check(g, timed ? ClockMode::Original : ClockMode::Off, most, winnable))];
    }
    // Each answer is met often enough to mean something, and the hint knows these boards.
    EXPECT_GT(verdicts[0], 40);
    EXPECT_GT(verdicts[1], 40);
    EXPECT_EQ(verdicts[2], 0);
}

TEST(HintAgainstRules, PositionsPlayersReachNearTheEnd) {
    // The hint, and the integer programs alone (their sets of stamps put in order by the rules
    // on real boards, blocks and all).
    int checked = 0;
    int settled = 0;
    const auto checkAll = [&](const TGame& start, const std::vector<Stamp>& line, uint64_t seed) {
        for (const auto& r : solvertest::ReachablePositions(start, line, 3, seed)) {
            if (Points(r.game) > 14) continue;
            SCOPED_TRACE(testing::Message() << "walk " << static_cast<int>(r.walk) << " after "
                                            << r.stamps << " stamps");
            const bool winnable = solvertest::WinnableByRules(r.game);
            Check(r.game, ClockMode::Off, -1, winnable);
            settled += CheckProgram(r.game, INT32_MAX, winnable) != ProgramVerdict::Unknown;
            ++checked;
        }
    };
    for (int n = 1; n <= LevelCount; ++n) {
        SCOPED_TRACE(LevelNames[n - 1]);
        const TGame start = StartLevel(n);
        checkAll(start, Solve(start).stamps, static_cast<uint64_t>(n));
    }
    for (int d = 0; d < 3; ++d) {
        const GeneratedLevel gen = GenerateLevel(7, static_cast<Difficulty>(d));
        SCOPED_TRACE(testing::Message() << "generated, difficulty " << d);
        checkAll(StartRecord(gen.record), gen.solution, 70 + static_cast<uint64_t>(d));
    }
    EXPECT_GT(checked, 200);
    EXPECT_GT(settled, checked * 9 / 10); // nearly all: every one, when this was written
}

TEST(HintAgainstRules, EachProofOnItsOwn) {
    // The hint's parts answer alone on the same kind of boards: the integer programs, and the
    // stronger search without its quick pass, each with and without room on the clock for
    // every piece. A part may leave a board unsettled, never settle it wrongly.
    TRandomStream rng(20270103);
    int settled[2] = {};
    for (int round = 0; round < 300; ++round) {
        TGame g = SmallBoard(rng, 7);
        const int most = round % 2 == 1 ? 1 + rng.Random(5) : INT32_MAX;
        SCOPED_TRACE(testing::Message() << "round " << round << ", at most " << most);
        const bool winnable = solvertest::WinnableByRules(g, most == INT32_MAX ? -1 : most);

        settled[0] += CheckProgram(g, most, winnable) != ProgramVerdict::Unknown;

        SolveOptions options;
        options.strong = true;
        options.maxStamps = most;
        options.passes = SolveOptions::Passes::ProofOnly;
        const SolveResult proof = Solve(g, options);
        EXPECT_FALSE(proof.cutShort);
        EXPECT_EQ(proof.solved, winnable);
        if (proof.solved) {
            EXPECT_TRUE(solvertest::WinsWithinStock(g, proof.stamps));
            EXPECT_LE(static_cast<int>(proof.stamps.size()), most);
        }
        settled[1] += !proof.cutShort;
    }
    // The programs settle most of these boards on their own.
    EXPECT_GT(settled[0], 200);
}
