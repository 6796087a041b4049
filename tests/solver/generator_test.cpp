/*
 * Generates levels from fixed seeds at each difficulty and checks them from several sides: the
 * solution is played through the game itself, the record is held to its limits, and hardness is
 * compared between difficulties. Repeatability is tested by comparing records byte for byte or by
 * fingerprint. Each test takes the record, solution and hardness from GenerateLevel and shares
 * only constants with the others. Arrays here are indexed by the Difficulty value, so Easy, Normal
 * and Hard must stay 0, 1 and 2.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/unitLevels.h"
#include "solver/generator.h"
#include "tests/solver/play_by_rules.h"

namespace {

constexpr Difficulty kAll[] = {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard};
// The least time budget for each stamp of the proven solution.
constexpr int kLeastTicks[] = {50, 35, 20};

std::string Name(Difficulty d, uint64_t seed) {
    static const char* const names[] = {"easy", "normal", "hard"};
    return std::string(names[static_cast<int>(d)]) + " seed " + std::to_string(seed);
}

// Hashes the record's raw memory, so the byte order within each word counts, and a new field
// layout changes the result just as a different level would.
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
        for (uint64_t seed :
             {0ull, 1ull, 2ull, 3ull, 7ull, 42ull, 1000ull, 65535ull, 0x123456789ull, ~0ull}) {
            SCOPED_TRACE(Name(d, seed));
            const GeneratedLevel level = GenerateLevel(seed, d);
            const LevelRecord& r = level.record;
            // Ends the test here, because an empty solution makes stamps 0 and the time checks
            // below would then accept a time of 0.
            ASSERT_FALSE(level.solution.empty());
            EXPECT_TRUE(solvertest::WinsWithinStock(StartRecord(r), level.solution));
            // A record the game could carry: values 0 to 7 in the low byte, nothing reserved.
            for (uint16_t word : r.grid)
                EXPECT_LE(word, 7u);
            for (uint16_t word : r.reserved)
                EXPECT_EQ(word, 0u);
            EXPECT_FALSE(StartRecord(r).BoardCleared());
            const int stamps = static_cast<int>(level.solution.size());
            EXPECT_EQ(level.hardness.stamps, stamps);
            EXPECT_GE(r.time, kLeastTicks[static_cast<int>(d)] * stamps);
            // Rounds up to a multiple of 50: 1230 ticks give 1279 / 50 = 25, hence 1250, while an
            // exact 1200 stays 1200.
            EXPECT_EQ(r.time, (TicksPerStamp(d) * stamps + 49) / 50 * 50);
            EXPECT_GE(level.hardness.slack, 0);
        }
    }
}

TEST(Generator, HardnessRisesFromEasyToNormalToHard) {
    // Sums over seeds 100 to 123 are compared, so a single easy level may still outscore a normal
    // one.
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
    // Slack runs the other way: its sums must fall as the difficulty rises.
    EXPECT_GT(slack[0], slack[1]);
    EXPECT_GT(slack[1], slack[2]);
}

TEST(Generator, SameSeedSameLevelAndOtherSeedsOthers) {
    for (const Difficulty d : kAll) {
        SCOPED_TRACE(Name(d, 5));
        const GeneratedLevel a = GenerateLevel(5, d);
        const GeneratedLevel b = GenerateLevel(5, d);
        // Compares the whole record, reserved words included; the solution lies outside it and
        // needs its own check.
        EXPECT_EQ(std::memcmp(&a.record, &b.record, sizeof a.record), 0);
        EXPECT_EQ(a.solution, b.solution);
        EXPECT_NE(Fingerprint(GenerateLevel(6, d).record), Fingerprint(a.record));
    }
    EXPECT_NE(Fingerprint(GenerateLevel(5, Difficulty::Easy).record),
              Fingerprint(GenerateLevel(5, Difficulty::Hard).record));
}

TEST(Generator, LevelsAreTheSameOnEveryMachine) {
    // Pinned: a change here means every seed now gives another level than it did, on some
    // machine or on all of them.
    EXPECT_EQ(Fingerprint(GenerateLevel(1, Difficulty::Easy).record), 8747838394900961207ull);
    EXPECT_EQ(Fingerprint(GenerateLevel(1, Difficulty::Normal).record), 4144664608190751844ull);
    EXPECT_EQ(Fingerprint(GenerateLevel(1, Difficulty::Hard).record), 6976509409289634487ull);
}

TEST(Generator, LoadedRecordIsTheLevelAndLeavesTheTableAlone) {
    const GeneratedLevel level = GenerateLevel(9, Difficulty::Normal);
    TGame g;
    // Set before loading so the checks can show that LoadLevelRecord keeps it; LoadLevel below
    // then picks level 3 by it.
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
    EXPECT_EQ(g.TimeLeft, Level(3).time);
}
