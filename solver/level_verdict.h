// What the level editor says about a level while it is made: whether it can be won, with the
// line found, or why not when the reason is short enough to say.
#pragma once

#include "model/unitLevels.h"
#include "solver/solver.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

enum class LevelVerdictKind : uint8_t {
    Winnable, // line wins from the start, within the stock (time aside: see LevelVerdict)
    Lost,     // proven: why says why when it is short, else it is empty
    Unknown,  // the bound ran out, or cancel was set
};

struct LevelVerdict {
    LevelVerdictKind kind = LevelVerdictKind::Unknown;
    std::string why;         // Lost: one line for the player, e.g. "no stamp can lower C5"
    int column = 0, row = 0; // Lost by a stone no stamp can lower: where it lies (else 0)
    std::vector<Stamp> line; // Winnable: the stamps, in the quickest order found for a person
    int paceTicks = 0;       // Winnable: a person's time for the line (solver/pace.h)
    int suggestedTime = 0;   // Winnable: a budget with a Normal level's margin over that pace
    uint64_t nodes = 0;
};

// Positions a judgement may visit: a few seconds on its own thread at most.
inline constexpr uint64_t LevelVerdictNodeBound = 20000000;

// Judges the level as the player gets it (loaded, intro over). The short reasons are tried
// first: no stone at all, a stone that no stamp the stock allows can lower (its elbow cells
// are empty, and cells never refill), more stone points than the stock can lower, more stamps
// needed than the time holds. Touches only its own copies, so it may run on another thread.
LevelVerdict JudgeLevel(const LevelRecord& record, uint64_t maxNodes = LevelVerdictNodeBound,
                        const std::atomic<bool>* cancel = nullptr);

// "C5" for column 3, row 5: the column as a letter, as the editor's board is labelled.
std::string CellName(int column, int row);
