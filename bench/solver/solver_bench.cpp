// The solver's limits: each of the twenty levels proven from its start, the hint at a level's
// start and over positions players reach, and a generated level of each difficulty.
//   bench_solver            the Google Benchmark figures
//   bench_solver --players [WALKS]
//                           the hint over positions players reach (WALKS walks of each kind
//                           from every level and from generated levels): median, 99th
//                           percentile and slowest answer, and the share of "unknown"
//   bench_solver --generation
//                           mean and slowest generation over 500 seeds of each difficulty
//   bench_solver --slowest LEVEL [WALKS]
//                           the stamps from the level's start to the position among those
//                           players reach where the hint took longest, as solve prints a line
//                           (for bench/measure/measure_hint_memory.sh)
#include "model/unitLevels.h"
#include "solver/cover.h"
#include "solver/generator.h"
#include "solver/hint.h"
#include "solver/solver.h"

#include "tests/solver/reachable_positions.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>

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

struct Sample {
    double ms;
    HintVerdict verdict;
};

// The hint as the game asks it: 250 ms of wall time; the clock off (the board's own question).
Sample TimedHint(const TGame& game) {
    using Clock = std::chrono::steady_clock;
    HintLimits limits;
    limits.clock = ClockMode::Off;
    const auto t0 = Clock::now();
    const auto end = t0 + std::chrono::milliseconds(HintTimeBound);
    limits.expired = [end] { return Clock::now() >= end; };
    const HintAnswer a = AskHint(game, limits);
    return {std::chrono::duration<double, std::milli>(Clock::now() - t0).count(), a.verdict};
}

void Report(const char* name, std::vector<Sample>& samples) {
    if (samples.empty()) return;
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.ms < b.ms; });
    const auto at = [&](double q) {
        return samples[std::min(samples.size() - 1, static_cast<size_t>(q * samples.size()))].ms;
    };
    size_t deep = 0, lost = 0;
    for (const Sample& s : samples) {
        deep += s.verdict == HintVerdict::Unknown;
        lost += s.verdict == HintVerdict::Lost;
    }
    std::printf("| %-24s | %5zu | %5.1f %% | %7.2f | %7.2f | %7.2f | %5.2f %% |\n", name,
                samples.size(), 100.0 * lost / samples.size(), at(0.5), at(0.99), samples.back().ms,
                100.0 * deep / samples.size());
}

// The hint as the game asks it (250 ms of wall time), over positions drawn from random,
// greedy and one-bad-stamp play of every level and of generated levels, the clock off (the
// board's own question, the hardest). One row a level, then every position together.
int Players(int walks) {
    std::printf("| %-24s | %5s | %7s | %7s | %7s | %7s | %7s |\n", "level", "pos.", "lost",
                "median", "p99", "max", "unknown");
    std::printf("|---|--:|--:|--:|--:|--:|--:|\n");
    std::vector<Sample> all;
    const auto measure = [&](const char* name, const TGame& start, const std::vector<Stamp>& line,
                             uint64_t seed, bool report) {
        std::vector<Sample> samples;
        for (const auto& r : solvertest::ReachablePositions(start, line, walks, seed)) {
            samples.push_back(TimedHint(r.game));
        }
        all.insert(all.end(), samples.begin(), samples.end());
        if (report) Report(name, samples);
    };
    for (int n = 1; n <= LevelCount; ++n) {
        const TGame start = StartLevel(n);
        // A level lost from its start has no line; the hint proves it at once, where the plain
        // solver's proof would fill its tables and hide the hint's own peak memory.
        const bool lost = AskHint(start).verdict == HintVerdict::Lost;
        measure(LevelNames[n - 1].data(), start, lost ? std::vector<Stamp>{} : Solve(start).stamps,
                static_cast<uint64_t>(n), true);
    }
    static const char* const names[] = {"generated, easy", "generated, normal", "generated, hard"};
    for (int d = 0; d < 3; ++d) {
        std::vector<Sample> before = all;
        all.clear();
        std::vector<Sample> level;
        for (uint64_t seed = 1; seed <= 5; ++seed) {
            const GeneratedLevel gen = GenerateLevel(seed, static_cast<Difficulty>(d));
            measure(names[d], StartRecord(gen.record), gen.solution, 100 + seed, false);
            level.insert(level.end(), all.begin(), all.end());
            all.clear();
        }
        Report(names[d], level);
        all = std::move(before);
        all.insert(all.end(), level.begin(), level.end());
    }
    Report("every position", all);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak resident memory (the positions and every hint): %.1f MB\n",
                usage.ru_maxrss / 1024.0);
    return 0;
}

// The line to the reachable position of level n whose hint took longest (the clock off).
int Slowest(int n, int walks) {
    if (n < 1 || n > LevelCount) {
        std::fprintf(stderr, "bench_solver --slowest LEVEL [WALKS]: LEVEL is 1 to %d\n",
                     LevelCount);
        return 2;
    }
    const TGame start = StartLevel(n);
    double worst = -1;
    solvertest::Reached slowest{};
    HintVerdict verdict = HintVerdict::Unknown;
    for (auto& r : solvertest::ReachablePositions(start, Solve(start).stamps, walks,
                                                  static_cast<uint64_t>(n))) {
        const Sample sample = TimedHint(r.game);
        if (sample.ms > worst) {
            worst = sample.ms;
            verdict = sample.verdict;
            slowest = std::move(r);
        }
    }
    static const char* const verdicts[] = {"winnable", "lost", "unknown"};
    std::printf("Level %d \"%s\": %zu stamps, then a hint of %.1f ms (%s)\n", n,
                LevelNames[n - 1].data(), slowest.line.size(), worst,
                verdicts[static_cast<int>(verdict)]);
    for (const Stamp& s : slowest.line)
        std::printf("  piece %d at column %d, row %d\n", s.piece, s.column, s.row);
    return 0;
}

// The slowest generation over 500 seeds of each difficulty.
int Generation() {
    using Clock = std::chrono::steady_clock;
    static const char* const names[] = {"easy", "normal", "hard"};
    for (int d = 0; d < 3; ++d) {
        double worst = 0, total = 0;
        for (uint64_t seed = 0; seed < 500; ++seed) {
            const auto t0 = Clock::now();
            benchmark::DoNotOptimize(GenerateLevel(seed, static_cast<Difficulty>(d)).record.time);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            total += ms;
            worst = std::max(worst, ms);
        }
        std::printf("generation, %s: mean %.2f ms, slowest %.1f ms over 500 seeds\n", names[d],
                    total / 500, worst);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--players") == 0)
        return Players(argc == 3 ? std::atoi(argv[2]) : 8);
    if (argc == 2 && std::strcmp(argv[1], "--generation") == 0) return Generation();
    if (argc >= 3 && std::strcmp(argv[1], "--slowest") == 0)
        return Slowest(std::atoi(argv[2]), argc == 4 ? std::atoi(argv[3]) : 4);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
