#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/stamp.h"
#include "model/unitGame.h"

// The search over stamps: whether a position can still be won, and with which stamps.

struct SolveResult {
    bool solved = false;
    // The bound on positions ran out first: not solved then proves nothing.
    bool cutShort = false;
    std::vector<Stamp> stamps; // in the order they are played
    uint64_t nodes = 0;        // search positions visited, over every pass

    bool Lost() const { return !solved && !cutShort; }
};

// TGame::Play, then Animate until the stamp's animation is over. Returns whether the stamp
// was allowed.
bool PlayStamp(TGame& game, const Stamp& stamp);

// Plays the stamps from a copy of start; true when all were allowed and the board is then
// cleared.
bool Replay(const TGame& start, const std::vector<Stamp>& stamps);

// Finds a winning sequence from start (a game in gsPlaying) or proves that none exists,
// visiting at most maxNodes positions. The search touches nothing but its own copies, so it
// may run on another thread; setting cancel there stops it as if the bound were reached.
SolveResult Solve(const TGame& start, uint64_t maxNodes = UINT64_MAX,
                  const std::atomic<bool>* cancel = nullptr);

struct SolveOptions {
    uint64_t maxNodes = UINT64_MAX;
    const std::atomic<bool>* cancel = nullptr;
    // Asked every thousand positions or so: true once the time for an answer is spent, which
    // stops the search as the bound on positions would.
    std::function<bool()> expired;
    // The most stamps a win may take (the room the clock leaves), whatever the stock holds.
    int maxStamps = INT32_MAX;
    // The stronger bounds and a pass order that proves a loss before it wanders; off, the
    // search is the one the generator's levels were proven with, position for position.
    bool strong = false;
    // Lost positions each pass keeps at most (32 bytes each, twice that in its table): a full
    // table starts again empty, which costs time, never an answer.
    size_t maxRemembered = size_t{1} << 22;
    // Which passes run: all of them; only the quick search for a win (its failure proves
    // nothing unless it was exhaustive); or only the proof that follows it.
    enum class Passes : uint8_t { All, QuickOnly, ProofOnly } passes = Passes::All;
};
SolveResult Solve(const TGame& start, const SolveOptions& options);

// Loads level n (1 to 20) into a fresh game, runs its intro and solves it.
SolveResult SolveLevel(int n);
// The game as the player first gets it: level n loaded and its intro played.
TGame StartLevel(int n);
