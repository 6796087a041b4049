#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "model/unitGame.h"
#include "model/unitLevels.h"

namespace {

// Spreads sum over the board in stones of at most 6, with a block that must not count.
TGame WithSum(int initialSum, int sum) {
    TGame g;
    g.InitialSum = initialSum;
    g.CellAt(8, 8).Value = ValueBlock;
    for (int i = 0; i < 63 && sum > 0; ++i) {
        const int v = sum < 6 ? sum : 6;
        g.Board[i / 8][i % 8].Value = static_cast<uint8_t>(v);
        sum -= v;
    }
    return g;
}

// 100 - round(100 * sum / initial), an exact half going to the even neighbour, in integers.
int ExactPercent(int initial, int sum) {
    const int num = 100 * sum;
    int r = num / initial;
    const int twice = 2 * (num % initial);
    if (twice > initial || (twice == initial && r % 2 == 1)) ++r;
    return 100 - r;
}

} // namespace

TEST(Percent, LevelOneExamples) {
    const int cases[][2] = {{40, 0}, {23, 42}, {5, 88}, {3, 92}, {1, 98}, {0, 100}};
    for (const auto& k : cases) {
        TGame g = WithSum(40, k[0]);
        EXPECT_EQ(g.Percent(), k[1]) << "sum " << k[0];
    }
}

TEST(Percent, ExactHalvesWhereDoubleRoundsTheOtherWay) {
    const int cases[][2] = {{40, 23}, {80, 46}};
    for (const auto& k : cases) {
        TGame g = WithSum(k[0], k[1]);
        EXPECT_EQ(g.Percent(), 42) << k[0] << " " << k[1];
        // The case only means something if double precision really lands elsewhere.
        const double q = (static_cast<double>(k[1]) / k[0]) * 100.0;
        EXPECT_EQ(100 - static_cast<int>(std::nearbyint(q)), 43);
    }
}

TEST(Percent, EveryReachableSumOfEveryLevelMatchesTheExactQuotient) {
    for (int n = 1; n <= LevelCount; ++n) {
        TGame loaded;
        loaded.LevelNo = n;
        loaded.LoadLevel();
        const int initial = loaded.InitialSum;
        EXPECT_EQ(loaded.Percent(), 0) << "level " << n;
        for (int sum = 0; sum <= initial; ++sum) {
            TGame g = WithSum(initial, sum);
            ASSERT_EQ(g.Percent(), ExactPercent(initial, sum)) << "level " << n << " sum " << sum;
        }
    }
}

TEST(Percent, GuardsItsDivisionByWritingInitialSum) {
    for (int initial : {0, -5}) {
        TGame g = WithSum(initial, 0);
        EXPECT_EQ(g.Percent(), 100);
        EXPECT_EQ(g.InitialSum, 1);
    }
    TGame fresh;
    EXPECT_EQ(fresh.Percent(), 100);
    EXPECT_EQ(fresh.InitialSum, 1);
}

// Where the two roundings on a 64-bit mantissa land apart from the exact quotient and from
// double: these hold on every architecture.
TEST(Percent, KeepsTheExtendedPrecisionRoundings) {
    struct Case {
        int initial, sum, percent;
    };
    // 59/200, 118/400, 590/2000: the exact quotient gives 70; 23/40, 46/80: double gives 43;
    // then plain ones, the ends and the largest totals.
    const Case cases[] = {{200, 59, 71},
                          {400, 118, 71},
                          {2000, 590, 71},
                          {40, 23, 42},
                          {80, 46, 42},
                          {200, 1, 100},
                          {200, 200, 0},
                          {200, 100, 50},
                          {3, 1, 67},
                          {3, 2, 33},
                          {7, 1, 86},
                          {384, 383, 0},
                          {384, 1, 100},
                          {1, 1, 0},
                          {1, 0, 100},
                          {2147483647, 1073741824, 50},
                          {2147483647, 2147483646, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ProgressPercent(c.sum, c.initial), c.percent) << c.sum << " / " << c.initial;
}

// Against the 80-bit type itself where the machine has it: every sum of every starting total
// a board can hold (64 stones of 6) and well beyond.
TEST(Percent, MatchesExtendedPrecisionWhereTheMachineHasIt) {
    if (std::numeric_limits<long double>::digits != 64)
        GTEST_SKIP() << "no 80-bit long double here";
    for (int initial = 1; initial <= 1000; ++initial)
        for (int sum = 0; sum <= initial; ++sum) {
            const long double q =
                (static_cast<long double>(sum) / static_cast<long double>(initial)) * 100.0L;
            const auto want = static_cast<uint8_t>(100 - static_cast<int>(std::nearbyint(q)));
            ASSERT_EQ(ProgressPercent(sum, initial), want) << sum << " / " << initial;
        }
}
