// solve: finds a winning sequence of stamps for built-in levels, or shows there is none.
//   solve N                                 level N (1 to 20)
//   solve all                               every level in turn
//   solve generate SEED easy|normal|hard    the generated level of that seed, and its proof
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/unitLevels.h"
#include "solver/generator.h"
#include "solver/solver.h"

namespace {

void PrintStamps(const std::vector<Stamp>& stamps) {
    for (const Stamp& s : stamps)
        std::printf("  piece %d at column %d, row %d\n", s.piece, s.column, s.row);
}

void Report(int n) {
    const SolveResult result = SolveLevel(n);
    const std::string name(LevelNames[n - 1]);
    if (!result.solved) {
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
                "%llu failed positions, hardness %d\n",
                r.Stock(1), r.Stock(2), r.Stock(3), r.Stock(4), r.time, h.stamps, h.slack, h.depth,
                h.blocks, static_cast<unsigned long long>(h.failed), h.Score());
    PrintStamps(level.solution);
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
                 "       solve generate SEED easy|normal|hard\n",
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
    if (argc != 2) return Usage();
    const std::string_view arg = argv[1];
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
