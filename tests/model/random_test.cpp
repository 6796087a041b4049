#include <gtest/gtest.h>

#include <vector>

#include "model/unitGame.h"
#include "model/unitRandom.h"

namespace {

std::vector<int> Draw(uint64_t seed, int n, int count) {
    RandSeed(seed);
    std::vector<int> out;
    for (int i = 0; i < count; ++i)
        out.push_back(Random(n));
    return out;
}

} // namespace

TEST(RandomGenerator, SameSeedSameSequence) {
    EXPECT_EQ(Draw(42, 150, 200), Draw(42, 150, 200));
    EXPECT_NE(Draw(42, 150, 200), Draw(43, 150, 200));
}

TEST(RandomGenerator, StaysInRangeAndCoversIt) {
    RandSeed(7);
    for (int n : {1, 2, 3, 40, 150, 1000}) {
        std::vector<int> seen(n, 0);
        for (int i = 0; i < 50 * n; ++i) {
            const int v = Random(n);
            ASSERT_GE(v, 0);
            ASSERT_LT(v, n);
            ++seen[v];
        }
        for (int v = 0; v < n; ++v)
            EXPECT_GT(seen[v], 0) << "n " << n << " never drew " << v;
    }
}

TEST(RandomGenerator, RoughlyUniform) {
    // 150 buckets as the banner's columns use; chi-square with 149 degrees of freedom stays
    // under 220 for all but about one seed in 10^5.
    RandSeed(12345);
    const int n = 150;
    const int draws = 150000;
    std::vector<int> count(n, 0);
    for (int i = 0; i < draws; ++i)
        ++count[Random(n)];
    const double expected = static_cast<double>(draws) / n;
    double chi2 = 0;
    for (int c : count)
        chi2 += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi2, 220.0);
    EXPECT_GT(chi2, 90.0); // a sequence that is too even is not random either
}

TEST(RandomGenerator, GameObjectSeedsFromTheClock) {
    RandSeed(99);
    const std::vector<int> fixed = Draw(99, 1000, 20);
    RandSeed(99);
    TGame g; // reseeds: the draws that follow are not the fixed seed's
    std::vector<int> after;
    for (int i = 0; i < 20; ++i)
        after.push_back(Random(1000));
    EXPECT_NE(after, fixed);
}
