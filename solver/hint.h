#pragma once

#include <atomic>
#include <cstdint>

#include "model/unitGame.h"
#include "solver/solver.h"

// What the hint can say about a position: board and stock, time aside.

enum class HintVerdict : uint8_t {
    Winnable, // next is the first stamp of one winning continuation
    Lost,     // proven: no sequence of stamps clears the board with this stock
    Unknown,  // the bound ran out before either was shown
};

struct HintAnswer {
    HintVerdict verdict = HintVerdict::Unknown;
    bool hasStamp = false; // false when the board is already cleared
    Stamp next{};
    uint64_t nodes = 0;
};

// Positions one hint may visit. The cover proof settles "Hard - Level 4" in one, the search
// alone in about 530,000; a hint is asked away from the play loop, so the bound keeps it
// finite, not short.
inline constexpr uint64_t HintNodeBound = 1500000;

// The position as the player will have it once a running stamp or intro animation is over.
TGame SettledPosition(const TGame& game);

// Asks the solver about the game's position. Touches only its own copy of game, so it may run
// on another thread once the copy is made; cancel stops it early with Unknown.
HintAnswer AskHint(const TGame& game, uint64_t maxNodes = HintNodeBound,
                   const std::atomic<bool>* cancel = nullptr);

// Board values and stock: two games with the same key get the same answer.
struct PositionKey {
    uint8_t values[BoardCells];
    int32_t stock[4];
    bool operator==(const PositionKey&) const = default;
};
PositionKey KeyOf(const TGame& game);
