#pragma once

#include <cstdint>
#include <vector>

#include "model/unitGame.h"
#include "solver/solver.h"

// How long a person takes to play a line of stamps with the mouse, in ticks of the play timer
// (10 ms, the ticks a level's time budget counts). A person's figures: about 0.45 s to aim the
// pointer at a new cell, 0.2 s for each press of the right button that turns the piece
// (1, 2, 3, 4, then 1 again), 0.15 s to stamp with the left button. Then the stamp's dissolve
// holds the board for 9 ticks, during which the game takes no stamp; the person is counted as
// waiting for it to end before aiming again, as one does who looks at what the stamp did.
// The keys 1 to 4 choose a piece at once, but the mouse player turns through the others and
// is the slower one, so the model is his: a budget that suits him suits the keys as well.
// On the real game (bench/measure/measure_pace.sh: the binary on Xvfb, played by xdotool at
// these times) a line costs within 2 % of these ticks, a few fewer: the first 100 ms of play
// count one tick, as the intro's period runs out, and a late tick is not made up.
inline constexpr int kAimTicks = 45;
inline constexpr int kTurnTicks = 20;
inline constexpr int kStampTicks = 15;
inline constexpr int kDissolveTicks = 9;

// Where the pointer and the piece are before a stamp. A cell of 0 is not known: the first aim
// is always paid (the player has to find where to start), and a piece of 0 costs the most
// presses any piece could need.
struct Hand {
    int column = 0;
    int row = 0;
    int piece = 0;
};

// Right-button presses to turn from one piece to another.
int TurnPresses(int from, int to);

// Ticks a person takes for one stamp from hand, until the board takes the next stamp.
int PaceTicks(const Hand& hand, const Stamp& stamp);

// Ticks for the whole line from hand, to the end of the last stamp's dissolve, when the game
// judges the level.
int PaceTicks(const std::vector<Stamp>& line, Hand hand = {});

struct PacedLine {
    std::vector<Stamp> stamps; // the same stamps, in the quickest order found
    int ticks = 0;             // PaceTicks of that order
    bool exhaustive = false;   // every order was weighed: none is quicker
};

// The quickest order of a winning line that a person can play: the same stamps (so the same
// board at the end), each allowed where it is played. Visits at most maxNodes orders' steps;
// deterministic. A line that does not win from start comes back as it is, with its ticks.
PacedLine QuickestOrder(const TGame& start, const std::vector<Stamp>& line, Hand hand = {},
                        uint64_t maxNodes = 200000);
