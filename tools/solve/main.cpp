// solve: finds a winning sequence of stamps for built-in levels, or shows there is none.
//   solve N     level N (1 to 20)
//   solve all   every level in turn
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/unitLevels.h"
#include "solver/solver.h"

namespace {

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
    for (const Stamp& s : result.stamps)
        std::printf("  piece %d at column %d, row %d\n", s.piece, s.column, s.row);
}

int Usage() {
    std::fprintf(stderr, "usage: solve LEVEL|all   (LEVEL from 1 to %d)\n", LevelCount);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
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
