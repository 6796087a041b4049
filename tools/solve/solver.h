#pragma once

#include <cstdint>
#include <vector>

#include "model/unitGame.h"

// One stamp: the piece and the top-left cell of the 2 by 2 cursor.
struct Stamp {
    int piece;
    int column;
    int row;
    bool operator==(const Stamp&) const = default;
};

struct SolveResult {
    bool solved = false;
    std::vector<Stamp> stamps; // in the order they are played
    uint64_t nodes = 0;        // search positions visited, over every pass
};

// Stamps the way the game window does: cursor and piece set through the setters, refused
// unless CanStamp holds and the piece is in stock, then HitCell on every covered cell,
// UseStock, and Animate until the stamp animation is over. Returns whether it was allowed.
bool PlayStamp(TGame& game, const Stamp& stamp);

// Plays the stamps from a copy of start; true when all were allowed and the board is then
// cleared.
bool Replay(const TGame& start, const std::vector<Stamp>& stamps);

// Finds a winning sequence from start (a game in gsPlaying) or proves that none exists.
SolveResult Solve(const TGame& start);

// Loads level n (1 to 20) into a fresh game, runs its intro and solves it.
SolveResult SolveLevel(int n);
// The game as the player first gets it: level n loaded and its intro played.
TGame StartLevel(int n);
