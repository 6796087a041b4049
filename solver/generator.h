#pragma once

#include <cstdint>
#include <vector>

#include "model/unitLevels.h"
#include "solver/solver.h"

// Levels made from a seed, each proven winnable by the solver with the stock it is given.

enum class Difficulty : uint8_t { Easy, Normal, Hard };

// What makes a level hard, as measured on the level and its proof.
struct Hardness {
    int stamps = 0;      // length of the proven solution
    int slack = 0;       // stone points the stock could lower beyond the stones there are
    int depth = 0;       // the highest stone
    int blocks = 0;      // fixed blocks on the board
    uint64_t failed = 0; // positions the solver tried that were not on its winning line

    // One figure that grows with each of the above (and falls with the slack).
    int Score() const;
};

struct GeneratedLevel {
    LevelRecord record{};
    std::vector<Stamp> solution; // plays the record to a win within its stock
    Hardness hardness;
};

// Ticks of the time budget for each stamp of the proven solution.
int TicksPerStamp(Difficulty difficulty);

// The same seed and difficulty give the same level on every machine: integer arithmetic, the
// model's own random algorithm, and a solver bounded in positions, not time.
GeneratedLevel GenerateLevel(uint64_t seed, Difficulty difficulty);

// The game as it stands when the record has been loaded and its intro played.
TGame StartRecord(const LevelRecord& record);
