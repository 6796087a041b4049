// Plays stamps the way the game window does: its checks, then the game's own TGame::Stamp.
// Kept apart from the solver's PlayStamp, so a solver or generator that bent the rules in
// its own replay would still fail here.
#pragma once

#include <initializer_list>
#include <vector>

#include "model/unitGame.h"
#include "solver/solver.h"

namespace solvertest {

struct Stone {
    int c, r, v;
};

// A game in play on a hand-made board: these stones (column, row, value) and this stock of
// pieces 1 to 4.
inline TGame Board(std::initializer_list<Stone> stones, std::initializer_list<int> stock) {
    TGame g;
    g.SetCursorX(1);
    g.SetCursorY(1);
    g.SetShape(1);
    g.State = gsPlaying;
    g.TimeLeft = 100;
    for (const Stone& s : stones)
        g.CellAt(s.c, s.r).Value = static_cast<uint8_t>(s.v);
    int p = 1;
    for (int n : stock)
        g.Stock[p++] = n;
    return g;
}

// Runs the intro of a freshly loaded game to its end.
inline TGame Settled(TGame g) {
    while (g.State == gsIntro)
        g.Animate();
    return g;
}

inline bool WinsWithinStock(TGame g, const std::vector<Stamp>& stamps) {
    for (const Stamp& s : stamps) {
        if (s.piece < 1 || s.piece > 4 || s.column < 1 || s.column > 7 || s.row < 1 || s.row > 7)
            return false;
        g.SetCursorX(s.column);
        g.SetCursorY(s.row);
        g.SetShape(static_cast<uint8_t>(s.piece));
        if (g.State != gsPlaying || !g.CanStamp() || g.GetStock(s.piece) <= 0) return false;
        g.Stamp();
        while (g.State == gsChanging)
            g.Animate();
    }
    return g.BoardCleared();
}

} // namespace solvertest
