/*
 * Checks GenerateLevel from a seed and a difficulty through to a record the game can load. The
 * early tests replay the returned solution by the game's rules and hold stone count, line length,
 * pace and time to fixed bounds. Others sum grades or hardness over a run of seeds, so that the
 * order of the three difficulties is tested on totals and not on single boards. The last ones pin
 * exact budgets and record hashes, so a deliberate change to generation, pacing or the record
 * layout needs those constants worked out again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/unitLevels.h"
#include "solver/generator.h"
#include "solver/grade.h"
#include "solver/pace.h"
#include "tests/solver/play_by_rules.h"

namespace {

// Difficulty values are also used as indices 0, 1 and 2 into the name list, kFloor and the
// per-difficulty sums, so the enumerators have to keep this order.
constexpr Difficulty kAll[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};
// The fewest stamps a win may take.
constexpr int kFloor[] = {6, 12, 18};

std::string Name(Difficulty d, uint64_t seed) {
    static const char* const names[] = {"easy", "normal", "hard"};
    return std::string(names[static_cast<int>(d)]) + " seed " + std::to_string(seed);
}

// Empty cells are added too, as their 0 changes nothing. Blocks must be left out, because a block
// is stored as 7 and would count as seven points that no stamp has to lower.
int StonePoints(const LevelRecord& r) {
    int sum = 0;
    for (int c = 1; c <= BoardSize; ++c)
        for (int row = 1; row <= BoardSize; ++row)
            if (r.CellValue(c, row) != ValueBlock) sum += r.CellValue(c, row);
    return sum;
}

// Hashes the record as it lies in memory, so time, stock and reserved words count as much as the
// grid, and so do field order and the byte order of the words.
uint64_t Fingerprint(const LevelRecord& record) {
    uint64_t h = 1469598103934665603ull; // FNV-1a over the 144 bytes
    const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
    for (size_t i = 0; i < sizeof record; ++i)
        h = (h ^ bytes[i]) * 1099511628211ull;
    return h;
}

} // namespace

TEST(Generator, EveryLevelOfATableOfSeedsIsWonByItsProofUnderTheGamesRules) {
    for (const Difficulty d : kAll) {
        // The seeds take in both ends of the 64-bit range and one value beyond 32 bits.
        for (uint64_t seed :
             {0ull, 1ull, 2ull, 3ull, 7ull, 42ull, 1000ull, 65535ull, 0x123456789ull, ~0ull}) {
            SCOPED_TRACE(Name(d, seed));
            const GeneratedLevel level = GenerateLevel(seed, d);
            const LevelRecord& r = level.record;
            // An ASSERT leaves the whole test, so one empty solution also ends the run for the
            // remaining seeds.
            ASSERT_FALSE(level.solution.empty());
            EXPECT_TRUE(solvertest::WinsWithinStock(StartRecord(r), level.solution));
            // A record the game could carry: values 0 to 7 in the low byte, nothing reserved.
            for (uint16_t word : r.grid)
                EXPECT_LE(word, 7u);
            for (uint16_t word : r.reserved)
                EXPECT_EQ(word, 0u);
            // With no stone at the start there would be nothing for the solution to win.
            EXPECT_FALSE(StartRecord(r).BoardCleared());
            const int i = static_cast<int>(d);
            const int stamps = static_cast<int>(level.solution.size());
            EXPECT_EQ(level.hardness.stamps, stamps);
            EXPECT_GE(level.hardness.slack, 0);
            // Timed for a person playing the line as it is handed over, with time to spare, and
            // within what the four-digit read-out shows (the budgets themselves: below).
            EXPECT_EQ(level.paceTicks, PaceTicks(level.solution));
            // Strictly greater, since the budget is the pace times a margin above one and is only
            // ever rounded up.
            EXPECT_GT(r.time, level.paceTicks);
            EXPECT_LE(r.time, 9999);
            // No trivial board: even the shortest win takes the floor's stamps (at most three
            // stones a stamp), and the line is not one stamp over and over.
            EXPECT_GT(StonePoints(r), 3 * (kFloor[i] - 1));
            // The points check bounds every possible win, this one the line handed over. At Normal
            // 11 stamps lower at most 33 points, so 34 points or more force a twelfth.
            EXPECT_GE(stamps, kFloor[i]);
            EXPECT_FALSE(MostlyOneStamp(level.solution));
            EXPECT_LT(level.attempts, 16) << "the rules are hard to meet: boards drawn again";
            if (d == Difficulty::Hard) {
                EXPECT_EQ(level.hardness.slack, 0) << "no spare pieces";
            }
        }
    }
}

TEST(Generator, EasySeedsThatWereTwoStampsOnThreeStonesAreFullLevelsNow) {
    for (uint64_t seed : {14ull, 111ull, 154ull}) {
        SCOPED_TRACE(Name(Difficulty::Easy, seed));
        const GeneratedLevel level = GenerateLevel(seed, Difficulty::Easy);
        EXPECT_GE(level.solution.size(), 6u);
        // Five stamps lower at most 15 points, so 16 is the least that forces the sixth.
        EXPECT_GE(StonePoints(level.record), 16);
        EXPECT_FALSE(MostlyOneStamp(level.solution));
    }
}

TEST(Generator, BudgetsOfKnownSeeds) {
    // Seed 7 at Hard was 650 ticks for 21 stamps, about 0.3 s a stamp.
    struct Known {
        uint64_t seed;
        Difficulty d;
        // Pace and budget are in ticks, and a row can be checked by hand: 741 at Easy times 2.5 is
        // 1852.5, which rounds up to 1900.
        int stamps, pace, budget;
    };
    // The seeds of the table above; a change here changes what players get for them.
    const Known known[] = {
        {0, Difficulty::Easy, 9, 741, 1900},
        {1, Difficulty::Easy, 10, 695, 1750},
        {2, Difficulty::Easy, 8, 672, 1700},
        {3, Difficulty::Easy, 11, 834, 2100},
        {7, Difficulty::Easy, 12, 943, 2400},
        {42, Difficulty::Easy, 7, 583, 1500},
        {1000, Difficulty::Easy, 12, 858, 2150},
        {65535, Difficulty::Easy, 9, 741, 1900},
        {0x123456789, Difficulty::Easy, 10, 675, 1700},
        {~0ull, Difficulty::Easy, 9, 696, 1750},
        {0, Difficulty::Normal, 19, 1196, 2200},
        {1, Difficulty::Normal, 16, 1084, 2000},
        {2, Difficulty::Normal, 18, 1287, 2350},
        {3, Difficulty::Normal, 18, 1212, 2200},
        {7, Difficulty::Normal, 16, 1234, 2250},
        {42, Difficulty::Normal, 20, 1405, 2550},
        {1000, Difficulty::Normal, 18, 1192, 2150},
        {65535, Difficulty::Normal, 16, 999, 1800},
        {0x123456789, Difficulty::Normal, 16, 1134, 2050},
        {~0ull, Difficulty::Normal, 19, 1266, 2300},
        {0, Difficulty::Hard, 26, 1509, 2000},
        {1, Difficulty::Hard, 23, 1482, 1950},
        {2, Difficulty::Hard, 21, 1449, 1900},
        {3, Difficulty::Hard, 21, 1269, 1650},
        {7, Difficulty::Hard, 21, 1359, 1800},
        {42, Difficulty::Hard, 25, 1590, 2100},
        {1000, Difficulty::Hard, 26, 1509, 2000},
        {65535, Difficulty::Hard, 22, 1383, 1800},
        {0x123456789, Difficulty::Hard, 25, 1565, 2050},
        {~0ull, Difficulty::Hard, 24, 1406, 1850},
    };
    for (const Known& k : known) {
        SCOPED_TRACE(Name(k.d, k.seed));
        const GeneratedLevel level = GenerateLevel(k.seed, k.d);
        // The three checks run from cause to result: if only the budget differs, the margin or the
        // rounding has changed and the line and its pace have not.
        EXPECT_EQ(static_cast<int>(level.solution.size()), k.stamps);
        EXPECT_EQ(level.paceTicks, k.pace);
        EXPECT_EQ(level.record.time, k.budget);
    }
}

TEST(Generator, BudgetIsThePaceTimesTheMarginRoundedUpToFiftyTicks) {
    struct Case {
        int pace;
        Difficulty d;
        int budget;
    };
    // The pairs sit on either side of a rounding step: at Normal 1000 gives exactly 1800 and
    // stays, while 1001 gives 1801.8 and goes to 1850. A pace of 1 shows that the smallest budget
    // is one full step.
    for (const Case& c : {Case{100, Difficulty::Easy, 250}, Case{101, Difficulty::Easy, 300},
                          Case{1000, Difficulty::Normal, 1800},
                          Case{1001, Difficulty::Normal, 1850}, Case{1000, Difficulty::Hard, 1300},
                          Case{1001, Difficulty::Hard, 1350}, Case{1, Difficulty::Hard, 50}}) {
        EXPECT_EQ(BudgetTicks(c.pace, c.d), c.budget) << c.pace;
    }
}

TEST(Generator, MostlyOneStampIsMoreThanHalfTheLineOneStamp) {
    // b is another piece on a's square and c is a's piece on another square, so a stamp counts as
    // the same only if piece, column and row all agree.
    const Stamp a{4, 4, 5}, b{1, 4, 5}, c{4, 3, 5};
    EXPECT_TRUE(MostlyOneStamp({a, a}));
    EXPECT_TRUE(MostlyOneStamp({a, b, a}));
    // Two of four is exactly half, which is not yet too many.
    EXPECT_FALSE(MostlyOneStamp({a, b, a, c}));
    EXPECT_FALSE(MostlyOneStamp({a, b, c}));
    EXPECT_FALSE(MostlyOneStamp({}));
}

TEST(Generator, PlayersFindEasyEasierThanNormalAndNormalEasierThanHard) {
    // What a player without the answer meets: the share of the stones a random player clears,
    // how often a careful one (always lowering the most stones he can) wins, and the share of
    // first stamps that keep the level winnable.
    constexpr int kSample = 12;
    // These are sums, not means. They can be compared directly because each difficulty adds up the
    // same number of levels.
    double cleared[3] = {}, first[3] = {}, wins[3] = {}, careful[3] = {};
    for (const Difficulty d : kAll) {
        const int i = static_cast<int>(d);
        for (uint64_t seed = 300; seed < 300 + kSample; ++seed) {
            // The level's seed is handed to the grader as well, which keeps the random play
            // repeatable from run to run.
            const Grade g = GradeLevel(GenerateLevel(seed, d).record, 100, seed);
            cleared[i] += g.ClearedShare();
            first[i] += g.FirstShare();
            wins[i] += g.WinShare();
            careful[i] += g.CarefulShare();
        }
    }
    EXPECT_GT(cleared[0], cleared[1]);
    EXPECT_GT(cleared[1], cleared[2]);
    EXPECT_GT(first[0], first[1]);
    EXPECT_GT(first[1], first[2]);
    EXPECT_GT(careful[0], careful[1]);
    EXPECT_GT(careful[1], careful[2]);
    // Wins by random play are held to less than the other shares: some at Easy, and Normal may tie
    // with Hard, for instance when neither is won at all.
    EXPECT_GT(wins[0], 0);
    EXPECT_GE(wins[1], wins[2]);
}

TEST(Generator, HardnessRisesFromEasyToNormalToHard) {
    constexpr int kSample = 24;
    long score[3] = {}, stamps[3] = {}, slack[3] = {}, depth[3] = {};
    for (const Difficulty d : kAll) {
        const int i = static_cast<int>(d);
        for (uint64_t seed = 100; seed < 100 + kSample; ++seed) {
            const Hardness h = GenerateLevel(seed, d).hardness;
            score[i] += h.Score();
            stamps[i] += h.stamps;
            slack[i] += h.slack;
            depth[i] += h.depth;
        }
    }
    EXPECT_LT(score[0], score[1]);
    EXPECT_LT(score[1], score[2]);
    EXPECT_LT(stamps[0], stamps[1]);
    EXPECT_LT(stamps[1], stamps[2]);
    EXPECT_LT(depth[0], depth[1]);
    EXPECT_LT(depth[1], depth[2]);
    // Slack runs the other way from the other sums: the harder the level, the fewer pieces to
    // spare.
    EXPECT_GT(slack[0], slack[1]);
    EXPECT_GT(slack[1], slack[2]);
}

TEST(Generator, SameSeedSameLevelAndOtherSeedsOthers) {
    for (const Difficulty d : kAll) {
        SCOPED_TRACE(Name(d, 5));
        const GeneratedLevel a = GenerateLevel(5, d);
        const GeneratedLevel b = GenerateLevel(5, d);
        // Equality is tested on the bytes themselves, since equal hashes could be a collision. For
        // inequality the hash is enough, as different hashes prove different records.
        EXPECT_EQ(std::memcmp(&a.record, &b.record, sizeof a.record), 0);
        EXPECT_EQ(a.solution, b.solution);
        EXPECT_NE(Fingerprint(GenerateLevel(6, d).record), Fingerprint(a.record));
    }
    // The same seed must not give the same record at two difficulties.
    EXPECT_NE(Fingerprint(GenerateLevel(5, Difficulty::Easy).record),
              Fingerprint(GenerateLevel(5, Difficulty::Hard).record));
}

TEST(Generator, LevelsAreTheSameOnEveryMachine) {
    // Pinned: a change here means every seed now gives another level than it did, on some
    // machine or on all of them.
    EXPECT_EQ(Fingerprint(GenerateLevel(1, Difficulty::Easy).record), 15654760644750665031ull);
    // The time is part of the hashed record, so a new margin that moves this level's budget
    // changes the value even if the board stays the same.
    EXPECT_EQ(Fingerprint(GenerateLevel(1, Difficulty::Normal).record), 8274287732255132390ull);
    EXPECT_EQ(Fingerprint(GenerateLevel(1, Difficulty::Hard).record), 13316438217488402494ull);
}

TEST(Generator, LoadedRecordIsTheLevelAndLeavesTheTableAlone) {
    const GeneratedLevel level = GenerateLevel(9, Difficulty::Normal);
    TGame g;
    // Set before loading, to show that LoadLevelRecord leaves the number alone. The LoadLevel call
    // at the end depends on it still being 3.
    g.LevelNo = 3;
    g.LoadLevelRecord(level.record);
    EXPECT_EQ(g.LevelNo, 3);
    EXPECT_EQ(g.State, gsIntro);
    EXPECT_EQ(g.TimeLeft, level.record.time);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(g.GetStock(p), level.record.Stock(p));
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            EXPECT_EQ(g.CellAt(c, r).Value, level.record.CellValue(c, r));
    // The table's own path is unchanged: LoadLevel still reads level LevelNo.
    g.LoadLevel();
    // Read from the table again, so nothing of the generated record's time may linger after
    // LoadLevel.
    EXPECT_EQ(g.TimeLeft, Level(3).time);
}
