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
    // Plays the record to a win within its stock, in the quickest order found for a person.
    std::vector<Stamp> solution;
    int paceTicks = 0; // a person's time for that line (solver/pace.h): the budget's base
    Hardness hardness;
    int attempts = 0; // boards drawn until one kept every rule (or the generator gave up)
};

// The time budget for a line a person plays in paceTicks: a margin of 2.5 at Easy, 1.8 at
// Normal and 1.3 at Hard, rounded up to the next 50 ticks. Hard is harder by its board, and
// still leaves a person time to spare.
int BudgetTicks(int paceTicks, Difficulty difficulty);

// One stamp makes up more than half of the line: a board that is one pile played over and over.
bool MostlyOneStamp(const std::vector<Stamp>& line);

// The same seed and difficulty give the same level on every machine: integer arithmetic, the
// model's own random algorithm, and searches bounded in positions, not time. No board is
// trivial: its stones need at least 6, 12 or 18 stamps (three stones a stamp at most), and a
// proven line mostly one stamp is drawn again.
GeneratedLevel GenerateLevel(uint64_t seed, Difficulty difficulty);

// The game as it stands when the record has been loaded and its intro played.
TGame StartRecord(const LevelRecord& record);
