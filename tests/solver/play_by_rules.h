// Plays stamps the way the game window does: its checks, then the game's own TGame::Stamp.
// Kept apart from TGame::Play, which the solver's PlayStamp and Replay use, so a solver or
// generator that bent the rules in its own replay would still fail here.
#pragma once

#include <cstring>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "model/unitGame.h"
#include "solver/hint.h"
#include "solver/solver.h"

namespace solvertest {

struct Stone {
    int c, r, v;
};

// A game in play on a hand-made board: these stones (column, row, value) and this stock of
// pieces 1 to 4.
inline TGame Board(std::initializer_list<Stone> stones, std::initializer_list<int> stock) {
    TGame g;
    g.Aim({1, 1, 1});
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
        g.Aim(s);
        if (g.State != gsPlaying || !g.CanStamp() || g.GetStock(s.piece) <= 0) return false;
        g.Stamp();
        while (g.State == gsChanging)
            g.Animate();
    }
    return g.BoardCleared();
}

struct KeyLess {
    bool operator()(const PositionKey& a, const PositionKey& b) const {
        return std::memcmp(&a, &b, sizeof a) < 0;
    }
};

struct KeyDepthLess {
    bool operator()(const std::pair<PositionKey, int>& a,
                    const std::pair<PositionKey, int>& b) const {
        if (a.second != b.second) return a.second < b.second;
        return KeyLess{}(a.first, b.first);
    }
};

// Whether fn holds for a position one allowed stamp away (a stamp that lowers nothing only
// spends a piece, and is left out).
template <class Fn> bool AnyStampLeads(const TGame& g, Fn fn) {
    for (int x = 1; x < BoardSize; ++x) {
        for (int y = 1; y < BoardSize; ++y) {
            for (int p = 1; p <= 4; ++p) {
                TGame next = g;
                next.Aim({p, x, y});
                if (!next.CanStamp() || next.GetStock(p) <= 0) continue;
                next.Stamp();
                if (next.State != gsChanging) continue;
                while (next.State == gsChanging)
                    next.Animate();
                if (fn(next)) return true;
            }
        }
    }
    return false;
}

inline bool WinnableByRules(const TGame& g, std::map<PositionKey, bool, KeyLess>& seen) {
    if (g.BoardCleared()) return true;
    const PositionKey key = KeyOf(g);
    if (const auto it = seen.find(key); it != seen.end()) return it->second;
    const bool won =
        AnyStampLeads(g, [&](const TGame& next) { return WinnableByRules(next, seen); });
    seen.emplace(key, won);
    return won;
}

// Whether any order of allowed stamps clears the board: every one tried, no bound, no shortcut.
// With most, in at most that many stamps.
inline bool WinnableByRules(const TGame& g,
                            std::map<std::pair<PositionKey, int>, bool, KeyDepthLess>& seen,
                            int most) {
    if (g.BoardCleared()) return true;
    if (most == 0) return false;
    const auto key = std::make_pair(KeyOf(g), most);
    if (const auto it = seen.find(key); it != seen.end()) return it->second;
    const bool won =
        AnyStampLeads(g, [&](const TGame& next) { return WinnableByRules(next, seen, most - 1); });
    seen.emplace(key, won);
    return won;
}

inline bool WinnableByRules(const TGame& g, int most = -1) {
    if (most < 0) {
        std::map<PositionKey, bool, KeyLess> seen;
        return WinnableByRules(g, seen);
    }
    std::map<std::pair<PositionKey, int>, bool, KeyDepthLess> seen;
    return WinnableByRules(g, seen, most);
}

} // namespace solvertest
