#pragma once

#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>

#include "model/clock.h"
#include "model/unitGame.h"
#include "solver/solver.h"

// What the hint can say about a position: board, stock and the time left on the clock.

enum class HintVerdict : uint8_t {
    Winnable, // next is the first stamp of one winning continuation
    Lost,     // proven: no sequence of stamps clears the board with this stock in this time
    Unknown,  // the time or the bound ran out before either was shown
};

struct HintAnswer {
    HintVerdict verdict = HintVerdict::Unknown;
    bool hasStamp = false; // false when the board is already cleared
    Stamp next{};
    // Lost because the stamps the board still needs cannot all be played in the time left.
    bool outOfTime = false;
    uint64_t nodes = 0;
};

// Wall time one hint may take before it answers "unknown", in milliseconds.
inline constexpr int HintTimeBound = 250;

// Lost positions each of the hint's tables keeps: with two passes' tables alive at once, a
// hint stays within some seven megabytes however long it searches.
inline constexpr size_t HintRemembered = size_t{1} << 15;

struct HintLimits {
    // Positions the hint may visit; the hint in the game is bounded by time instead.
    uint64_t maxNodes = UINT64_MAX;
    // Set from another thread: stops the search with Unknown.
    const std::atomic<bool>* cancel = nullptr;
    // Asked every thousand positions or so: true once the time for the answer is spent.
    std::function<bool()> expired;
    ClockMode clock = ClockMode::Original;
};

// The position as the player will have it once a running stamp or intro animation is over.
TGame SettledPosition(const TGame& game);

// The most stamps that can still be played to a win in the time left: each stamp holds the
// board for its 9-tick dissolve, the time must not run out before the last one starts, and a
// board cleared on the tick the time runs out is won. Of the clock's phase (where a count
// lasts several ticks) the most favourable is assumed. INT_MAX with the clock off.
int StampsInTime(const TGame& game, ClockMode clock);

// Stamps the board needs at least: a stamp lowers three stones at most, and at most one of
// each parity class (no 2 by 2 square holds two cells of one).
int StampsNeeded(const TGame& game);

// Asks the solver about the game's position. Touches only its own copy of game, so it may run
// on another thread once the copy is made.
HintAnswer AskHint(const TGame& game, const HintLimits& limits);
HintAnswer AskHint(const TGame& game, uint64_t maxNodes = UINT64_MAX,
                   const std::atomic<bool>* cancel = nullptr);

// Board values and stock: two games with the same key get the same answer, time aside.
struct PositionKey {
    uint8_t values[BoardCells];
    int32_t stock[4];
    bool operator==(const PositionKey&) const = default;
};
PositionKey KeyOf(const TGame& game);
