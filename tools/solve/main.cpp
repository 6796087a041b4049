// solve: finds a winning sequence of stamps for built-in levels, or shows there is none.
//   solve N                                 level N (1 to 20)
//   solve all                               every level in turn
//   solve generate SEED easy|normal|hard    the generated level of that seed, and its proof
//   solve pace                              each level's budget against a person's pace
//   solve pace N PIECE                      level N's quickest line for a person holding
//                                           that piece, the pointer elsewhere, and its ticks
//   solve grade [SEEDS]                     generated levels of seeds 0 to SEEDS - 1 (50):
//                                           their time, and how hard a player finds them
//   solve code N|CODE                       level N's code, or the level of a code judged
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/clock.h"
#include "model/level_code.h"
#include "model/unitLevels.h"
#include "solver/generator.h"
#include "solver/grade.h"
#include "solver/pace.h"
#include "solver/solver.h"
#include "tools/solve/codes.h"

namespace {

// Prints in list order, which is the order of play; an empty list prints nothing.
void PrintStamps(const std::vector<Stamp>& stamps) {
    for (const Stamp& s : stamps)
        std::printf("  piece %d at column %d, row %d\n", s.piece, s.column, s.row);
}

// Needs n from 1 to LevelCount, because the name table counts from zero: level 1 reads
// LevelNames[0]. Both callers in main keep to that range.
void Report(int n) {
    const SolveResult result = SolveLevel(n);
    const std::string name(LevelNames[n - 1]);
    if (!result.solved) {
        // A level without a solution is an ordinary answer, so it goes to stdout and the exit code
        // stays 0.
        std::printf("Level %d \"%s\": no solution (%llu positions)\n", n, name.c_str(),
                    static_cast<unsigned long long>(result.nodes));
        return;
    }
    std::printf("Level %d \"%s\": %zu stamps (%llu positions)\n", n, name.c_str(),
                result.stamps.size(), static_cast<unsigned long long>(result.nodes));
    PrintStamps(result.stamps);
}

void ReportGenerated(uint64_t seed, Difficulty difficulty) {
    const GeneratedLevel level = GenerateLevel(seed, difficulty);
    const LevelRecord& r = level.record;
    for (int row = 1; row <= BoardSize; ++row) {
        std::printf("  ");
        for (int column = 1; column <= BoardSize; ++column)
            std::printf("%c", " ABCDEFX"[r.CellValue(column, row)]);
        std::printf("\n");
    }
    const Hardness& h = level.hardness;
    std::printf("stock %d %d %d %d, time %d; %d stamps, slack %d, depth %d, blocks %d, "
                "%llu failed positions, hardness %d; a person's pace %d ticks\n",
                r.Stock(1), r.Stock(2), r.Stock(3), r.Stock(4), r.time, h.stamps, h.slack, h.depth,
                h.blocks, static_cast<unsigned long long>(h.failed), h.Score(), level.paceTicks);
    PrintStamps(level.solution);
    std::printf("code %s\n", LevelCode(r).c_str());
}

// The budget over the ticks a person takes for the quickest winning line found: below 1 the
// level is lost at a person's pace even with the line in hand.
void ReportPace() {
    constexpr int relaxed = TicksPerCount(ClockMode::Relaxed);
    // "as found": the solver's own order; "pace": the quickest order of its stamps, marked *
    // where the search for it stopped at its bound.
    std::printf("%-24s %6s %6s %8s %7s %6s %8s\n", "level", "stamps", "budget", "as found", "pace",
                "ratio", "relaxed");
    for (int n = 1; n <= LevelCount; ++n) {
        const std::string name(LevelNames[n - 1]);
        const TGame start = StartLevel(n);
        const SolveResult result = Solve(start);
        if (!result.solved) {
            std::printf("%-24s %6s %6d %8s %7s %6s %8s\n", name.c_str(), "-", start.TimeLeft, "-",
                        "-", "lost", "lost");
            continue;
        }
        const PacedLine paced = QuickestOrder(start, result.stamps);
        std::printf("%-24s %6zu %6d %8d %6d%c %6.2f %8.2f\n", name.c_str(), paced.stamps.size(),
                    start.TimeLeft, PaceTicks(result.stamps), paced.ticks,
                    paced.exhaustive ? ' ' : '*', double(start.TimeLeft) / paced.ticks,
                    double(relaxed * start.TimeLeft) / paced.ticks);
    }
}

void ReportPacedLine(int n, int piece) {
    const TGame start = StartLevel(n);
    const SolveResult result = Solve(start);
    if (!result.solved) {
        std::printf("Level %d: no solution\n", n);
        return;
    }
    const PacedLine paced = QuickestOrder(start, result.stamps, Hand{0, 0, piece});
    std::printf("Level %d \"%s\": %zu stamps, budget %d, pace %d ticks\n", n,
                std::string(LevelNames[n - 1]).c_str(), paced.stamps.size(), start.TimeLeft,
                paced.ticks);
    PrintStamps(paced.stamps);
}

// Means over the seeds, but for the least budget ratio and the most boards drawn.
void ReportGrades(int seeds) {
    static const char* const names[] = {"easy", "normal", "hard"};
    std::printf("%-7s %6s %7s %6s %7s %9s %8s %8s %8s %8s %8s\n", "", "stamps", "budget", "pace",
                "ratio", "least", "wins", "careful", "cleared", "first", "drawn");
    for (int d = 0; d < 3; ++d) {
        double stamps = 0, budget = 0, pace = 0, ratio = 0, least = 1e9, wins = 0, careful = 0,
               cleared = 0, first = 0;
        int drawn = 0;
        for (int seed = 0; seed < seeds; ++seed) {
            const GeneratedLevel level =
                GenerateLevel(static_cast<uint64_t>(seed), static_cast<Difficulty>(d));
            const Grade g = GradeLevel(level.record, 200, static_cast<uint64_t>(seed));
            const double r = double(level.record.time) / level.paceTicks;
            stamps += static_cast<double>(level.solution.size());
            budget += level.record.time;
            pace += level.paceTicks;
            ratio += r;
            least = std::min(least, r);
            wins += g.WinShare();
            careful += g.CarefulShare();
            cleared += g.ClearedShare();
            first += g.FirstShare();
            drawn = std::max(drawn, level.attempts);
        }
        std::printf("%-7s %6.1f %7.0f %6.0f %7.2f %9.2f %7.1f%% %7.1f%% %7.1f%% %7.1f%% %8d\n",
                    names[d], stamps / seeds, budget / seeds, pace / seeds, ratio / seeds, least,
                    100 * wins / seeds, 100 * careful / seeds, 100 * cleared / seeds,
                    100 * first / seeds, drawn);
    }
}

// A seed is written in decimal digits only and must fit in 64 bits: strtoull alone would take
// "-1" and "99999999999999999999" as the largest seed, and a leading space or sign.
bool ParseSeed(const char* text, std::uint64_t& seed) {
    if (*text < '0' || *text > '9') return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno == ERANGE || *end != '\0') return false;
    seed = value;
    return true;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: solve LEVEL|all   (LEVEL from 1 to %d)\n"
                 "       solve generate SEED easy|normal|hard\n"
                 "       solve pace [LEVEL PIECE]\n"
                 "       solve grade [SEEDS]\n"
                 "       solve code LEVEL|CODE\n",
                 LevelCount);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "generate") {
        std::uint64_t seed = 0;
        if (!ParseSeed(argv[2], seed)) return Usage();
        const std::string_view name = argv[3];
        if (name == "easy")
            ReportGenerated(seed, Difficulty::Easy);
        else if (name == "normal")
            ReportGenerated(seed, Difficulty::Normal);
        else if (name == "hard")
            ReportGenerated(seed, Difficulty::Hard);
        else
            return Usage();
        return 0;
    }
    if (argc == 4 && std::string_view(argv[1]) == "pace") {
        char* end = nullptr;
        const long n = std::strtol(argv[2], &end, 10);
        if (end == argv[2] || *end != '\0' || n < 1 || n > LevelCount) return Usage();
        const long piece = std::strtol(argv[3], &end, 10);
        if (end == argv[3] || *end != '\0' || piece < 1 || piece > 4) return Usage();
        ReportPacedLine(static_cast<int>(n), static_cast<int>(piece));
        return 0;
    }
    if ((argc == 2 || argc == 3) && std::string_view(argv[1]) == "grade") {
        char* end = nullptr;
        const long seeds = argc == 3 ? std::strtol(argv[2], &end, 10) : 50;
        if ((argc == 3 && (end == argv[2] || *end != '\0')) || seeds < 1) return Usage();
        ReportGrades(static_cast<int>(seeds));
        return 0;
    }
    if (argc == 3 && std::string_view(argv[1]) == "code") {
        const int status = CodeCommand(argv[2]);
        return status == 2 ? (Usage(), 2) : status;
    }
    if (argc != 2) return Usage();
    const std::string_view arg = argv[1];
    if (arg == "pace") {
        ReportPace();
        return 0;
    }
    if (arg == "all") {
        for (int n = 1; n <= LevelCount; ++n)
            Report(n);
        return 0;
    }
    char* end = nullptr;
    const long n = std::strtol(argv[1], &end, 10);
    if (end == argv[1] || *end != '\0' || n < 1 || n > LevelCount) return Usage();
    Report(static_cast<int>(n));
    return 0;
}
