// The solver's limits: each of the twenty levels proven from its start, the hint asked on the
// positions a player meets along a winning line, and a generated level of each difficulty.
//   bench_solver            the Google Benchmark figures
//   bench_solver --worst    the worst case over every position of the twenty levels' winning
//                           lines (positions and time of the slowest hint), then exits
#include "model/unitLevels.h"
#include "solver/cover.h"
#include "solver/generator.h"
#include "solver/hint.h"
#include "solver/solver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

void BM_SolveLevel(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const TGame start = StartLevel(n);
    uint64_t nodes = 0;
    for (auto _ : state) {
        const SolveResult r = Solve(start);
        nodes = r.nodes;
        benchmark::DoNotOptimize(r.solved);
    }
    state.counters["positions"] = static_cast<double>(nodes);
    state.SetLabel(std::string(LevelNames[n - 1]));
}
BENCHMARK(BM_SolveLevel)->DenseRange(1, LevelCount)->Unit(benchmark::kMillisecond);

// The no-slack cover proof alone, at the start of "Hard - Level 4".
void BM_CoverAtLevelStart(benchmark::State& state) {
    const TGame start = StartLevel(static_cast<int>(state.range(0)));
    uint64_t nodes = 0;
    for (auto _ : state) {
        const CoverResult r = FindCover(start);
        nodes = r.nodes;
        benchmark::DoNotOptimize(r.covered);
    }
    state.counters["positions"] = static_cast<double>(nodes);
}
BENCHMARK(BM_CoverAtLevelStart)->Arg(19)->Unit(benchmark::kMicrosecond);

void BM_HintAtLevelStart(benchmark::State& state) {
    const TGame start = StartLevel(static_cast<int>(state.range(0)));
    uint64_t nodes = 0;
    for (auto _ : state) {
        const HintAnswer a = AskHint(start);
        nodes = a.nodes;
        benchmark::DoNotOptimize(a.verdict);
    }
    state.counters["positions"] = static_cast<double>(nodes);
}
BENCHMARK(BM_HintAtLevelStart)->Arg(19)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_GenerateLevel(benchmark::State& state) {
    const auto d = static_cast<Difficulty>(state.range(0));
    uint64_t seed = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(GenerateLevel(seed++, d).record.time);
}
BENCHMARK(BM_GenerateLevel)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Every position along each level's winning line (and the start of "Hard - Level 4"): the
// slowest hint, by time and by positions, and the slowest generation over 500 seeds.
int Worst() {
    using Clock = std::chrono::steady_clock;
    double worstMs = 0, otherMs = 0; // otherMs: the slowest but for the start of level 19
    uint64_t worstNodes = 0;
    int worstLevel = 0;
    size_t worstStep = 0;
    for (int n = 1; n <= LevelCount; ++n) {
        TGame g = StartLevel(n);
        const SolveResult line = Solve(g);
        for (size_t step = 0; step <= line.stamps.size(); ++step) {
            const auto t0 = Clock::now();
            const HintAnswer a = AskHint(g);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            if (!(n == 19 && step == 0) && ms > otherMs) otherMs = ms;
            if (ms > worstMs) {
                worstMs = ms;
                worstNodes = a.nodes;
                worstLevel = n;
                worstStep = step;
            }
            if (step < line.stamps.size()) PlayStamp(g, line.stamps[step]);
        }
    }
    std::printf("slowest hint: %.1f ms, %llu positions (level %d after %zu stamps)\n", worstMs,
                static_cast<unsigned long long>(worstNodes), worstLevel, worstStep);
    std::printf("slowest hint on any other of these positions: %.1f ms\n", otherMs);
    static const char* const names[] = {"easy", "normal", "hard"};
    for (int d = 0; d < 3; ++d) {
        double worst = 0, total = 0;
        for (uint64_t seed = 0; seed < 500; ++seed) {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(GenerateLevel(seed, static_cast<Difficulty>(d)).record.time);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            total += ms;
            if (ms > worst) worst = ms;
        }
        std::printf("generation, %s: mean %.2f ms, slowest %.1f ms over 500 seeds\n", names[d],
                    total / 500, worst);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--worst") == 0) return Worst();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
