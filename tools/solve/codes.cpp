// solve code N: the code of level N; solve code CODE: the level a code stands for and what the
// solver says of it.
#include "tools/solve/codes.h"

#include "model/level_code.h"
#include "model/unitLevels.h"
#include "solver/level_verdict.h"

#include <cstdio>
#include <string>

int CodeCommand(std::string_view arg) {
    int n = 0;
    // At most two digits count as a level number, so stoi below cannot throw; "123" is tried as a
    // level code instead.
    bool number = !arg.empty() && arg.size() <= 2;
    for (char c : arg)
        number = number && c >= '0' && c <= '9';
    if (number) {
        n = std::stoi(std::string(arg));
        // Both "0" and "00" stop here with no message of their own; main prints the usage for
        // status 2.
        if (n < 1 || n > LevelCount) return 2;
        std::printf("%s\n", LevelCode(Level(n)).c_str());
        return 0;
    }
    const auto level = ParseLevelCode(arg);
    if (!level) {
        // The precision bounds the print, as a string_view need not end in a null.
        std::fprintf(stderr, "solve: \"%.*s\" is not a level code\n", int(arg.size()), arg.data());
        return 2;
    }
    if (const int builtIn = BuiltInLevelOf(*level)) std::printf("level %d\n", builtIn);
    for (int r = 1; r <= 8; ++r) {
        // The cell value indexes the string: 0 prints a dot, 1 to 6 print A to F, 7 prints X.
        for (int c = 1; c <= 8; ++c)
            std::printf("%c%c", ".ABCDEFX"[level->CellValue(c, r)], c < 8 ? ' ' : '\n');
    }
    std::printf("stock %d %d %d %d, time %d\n", level->Stock(1), level->Stock(2), level->Stock(3),
                level->Stock(4), level->time);
    const LevelVerdict v = JudgeLevel(*level);
    switch (v.kind) {
    case LevelVerdictKind::Winnable:
        std::printf("winnable: %zu stamps, a person needs %d ticks, suggested time %d\n",
                    v.line.size(), v.paceTicks, v.suggestedTime);
        break;
    case LevelVerdictKind::Lost:
        std::printf("cannot be won%s%s\n", v.why.empty() ? "" : ": ", v.why.c_str());
        break;
    case LevelVerdictKind::Unknown:
        std::printf("too deep to tell\n");
        break;
    }
    // A lost or undecided level still exits with 0, since the code itself was read.
    return 0;
}
