#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/unitGame.h"
#include "solver/solver.h"

// With no slack (three times the stock's stamps is the board's stone total) every stamp of a
// win lowers three stones, each a stone from the start, and every piece in stock is used. The
// elbow aside, a win is then a multiset of such stamps covering each stone exactly as often as
// its value: finding none proves the position lost, in far fewer positions than the search.

struct CoverResult {
    bool noSlack = false; // only then does the rest mean anything
    bool covered = false;
    bool cutShort = false;     // the bound ran out before either was shown
    std::vector<Stamp> stamps; // one cover when found, in no playable order
    uint64_t nodes = 0;

    bool Lost() const { return noSlack && !covered && !cutShort; }
};

// Looks for such a cover of the position (board and stock), visiting at most maxNodes
// positions; cancel, set from another thread, stops it as if the bound were reached.
CoverResult FindCover(const TGame& game, uint64_t maxNodes = UINT64_MAX,
                      const std::atomic<bool>* cancel = nullptr);

struct CoverLimits {
    uint64_t maxNodes = UINT64_MAX;
    const std::atomic<bool>* cancel = nullptr;
    // Asked every thousand positions or so: true once the time is spent.
    const std::function<bool()>* expired = nullptr;
    // Failed positions kept at most: a full table starts again empty.
    size_t maxRemembered = SIZE_MAX;
};
CoverResult FindCover(const TGame& game, const CoverLimits& limits);
