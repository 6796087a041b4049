// Plays stamps the way the game window does, written out here rather than borrowed from the
// solver, so a solver or generator that bent the rules would fail.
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
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                if (ShapeMask[g.Shape][2 * dx + dy])
                    g.HitCell(static_cast<uint8_t>(g.CursorX + dx),
                              static_cast<uint8_t>(g.CursorY + dy));
        g.UseStock(s.piece);
        while (g.State == gsChanging)
            g.Animate();
    }
    return g.BoardCleared();
}

} // namespace solvertest
