// Plays stamps the way the game window does: its checks, then the game's own TGame::Stamp.
// Kept apart from the solver's PlayStamp, so a solver or generator that bent the rules in
// its own replay would still fail here.
#pragma once

#include <vector>

#include "model/unitGame.h"
#include "solver/solver.h"

namespace solvertest {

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
