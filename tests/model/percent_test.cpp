#include <gtest/gtest.h>

#include <cmath>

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
