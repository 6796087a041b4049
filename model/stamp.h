#pragma once

// One move of the game: a piece stamped with the 2 by 2 cursor's top-left cell at (column,
// row). The window's move is the cursor and the current piece (TGame::Aimed); the solver, the
// hint, the generator and the tests hand stamps around as values and play them on a game with
// TGame::Play. Plain data: three ints, so a line of stamps is cheap to copy and compare.
struct Stamp {
    int piece;  // 1 to 4
    int column; // 1 to 7
    int row;    // 1 to 7
    bool operator==(const Stamp&) const = default;
};
