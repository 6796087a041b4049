// Generated levels as a player meets them: how long one takes to make (the New Game dialog
// makes it when a Random entry is selected, on the user-interface thread; bench_solver's
// BM_GenerateLevel gives the mean), and the search for the quickest order a person can play
// a line in.
//   bench_pace                the Google Benchmark figures
//   bench_pace --generation   mean, 99th percentile and slowest generation over 1000 seeds
//                             of each difficulty, and the most boards drawn for one, then exits
#include "model/unitLevels.h"
#include "solver/generator.h"
#include "solver/pace.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// The quickest order of the solver's line for a built-in level (the longest lines: Tutorial
// 4, Normal 5, Hard 2 and 5).
void BM_QuickestOrder(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const TGame start = StartLevel(n);
    const std::vector<Stamp> line = Solve(start).stamps;
    int ticks = 0;
    for (auto _ : state) {
        ticks = QuickestOrder(start, line).ticks;
        benchmark::DoNotOptimize(ticks);
    }
    state.counters["ticks"] = ticks;
}
BENCHMARK(BM_QuickestOrder)->Arg(4)->Arg(15)->Arg(17)->Arg(20)->Unit(benchmark::kMicrosecond);

int Generation() {
    using Clock = std::chrono::steady_clock;
    static const char* const names[] = {"easy", "normal", "hard"};
    constexpr int kSeeds = 1000;
    for (int d = 0; d < 3; ++d) {
        std::vector<double> ms;
        int drawn = 0;
        for (uint64_t seed = 0; seed < kSeeds; ++seed) {
            const auto t0 = Clock::now();
            const GeneratedLevel level = GenerateLevel(seed, static_cast<Difficulty>(d));
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
            drawn = std::max(drawn, level.attempts);
        }
        std::sort(ms.begin(), ms.end());
        double total = 0;
        for (double m : ms)
            total += m;
        std::printf("generation, %s: mean %.2f ms, 99th percentile %.1f ms, slowest %.1f ms over "
                    "%d seeds; at most %d boards drawn\n",
                    names[d], total / kSeeds, ms[kSeeds * 99 / 100], ms.back(), kSeeds, drawn);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--generation") == 0) return Generation();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
