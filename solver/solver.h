#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "model/unitGame.h"

// The search over stamps: whether a position can still be won, and with which stamps.

// One stamp: the piece and the top-left cell of the 2 by 2 cursor.
struct Stamp {
    int piece;
    int column;
    int row;
    bool operator==(const Stamp&) const = default;
};

struct SolveResult {
    bool solved = false;
    // The bound on positions ran out first: not solved then proves nothing.
    bool cutShort = false;
    std::vector<Stamp> stamps; // in the order they are played
    uint64_t nodes = 0;        // search positions visited, over every pass

    bool Lost() const { return !solved && !cutShort; }
};

// Stamps the way the game window does: cursor and piece set through the setters, refused
// unless CanStamp holds and the piece is in stock, then TGame::Stamp and Animate until the
// stamp animation is over. Returns whether it was allowed.
bool PlayStamp(TGame& game, const Stamp& stamp);

// Plays the stamps from a copy of start; true when all were allowed and the board is then
// cleared.
bool Replay(const TGame& start, const std::vector<Stamp>& stamps);

// Finds a winning sequence from start (a game in gsPlaying) or proves that none exists,
// visiting at most maxNodes positions. The search touches nothing but its own copies, so it
// may run on another thread; setting cancel there stops it as if the bound were reached.
SolveResult Solve(const TGame& start, uint64_t maxNodes = UINT64_MAX,
                  const std::atomic<bool>* cancel = nullptr);

// Loads level n (1 to 20) into a fresh game, runs its intro and solves it.
SolveResult SolveLevel(int n);
// The game as the player first gets it: level n loaded and its intro played.
TGame StartLevel(int n);
