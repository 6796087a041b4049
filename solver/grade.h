#pragma once

#include <cstdint>

#include "model/unitLevels.h"

// How hard a level is for a player who does not have the answer: measured by playing it, not
// by its size.
struct Grade {
    // Random players: each stamp drawn evenly from the allowed ones that lower a stone.
    int playouts = 0;
    int playoutWins = 0;
    int64_t clearedPoints = 0; // stone points the playouts lowered, all together
    int64_t totalPoints = 0;   // the level's stone points times the playouts
    // As many careful players, each stamp drawn from those that lower the most stones.
    int carefulWins = 0;
    // The allowed first stamps that lower a stone, and those after which the level can still be
    // won (proven by the solver); the rest are lost or, rarely, beyond the solver's bound.
    int firstStamps = 0;
    int firstWinnable = 0;
    int firstUnknown = 0;

    double WinShare() const { return playouts ? double(playoutWins) / playouts : 0; }
    double CarefulShare() const { return playouts ? double(carefulWins) / playouts : 0; }
    double ClearedShare() const { return totalPoints ? double(clearedPoints) / totalPoints : 0; }
    double FirstShare() const { return firstStamps ? double(firstWinnable) / firstStamps : 0; }
};

// Plays the level playouts times each way from seed (the same figures on every machine) and asks
// the solver, within maxNodes positions each, about every first stamp.
Grade GradeLevel(const LevelRecord& record, int playouts, uint64_t seed, uint64_t maxNodes = 20000);
