// Positions a player can reach, drawn from a seed: random play, greedy play (the stamp that
// lowers the most points), and a level's winning line left by one bad stamp. Shared by the
// hint's property test and its benchmark, so both measure where players are.
#pragma once

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "model/unitGame.h"
#include "solver/hint.h"
#include "solver/solver.h"
#include "tests/solver/play_by_rules.h"

namespace solvertest {

// Every stamp the game takes here that lowers at least one stone, and the points it lowers.
struct Option {
    Stamp stamp;
    int points;
};

inline std::vector<Option> Options(const TGame& g) {
    std::vector<Option> out;
    for (int x = 1; x < BoardSize; ++x)
        for (int y = 1; y < BoardSize; ++y)
            for (int p = 1; p <= 4; ++p) {
                if (g.GetStock(p) <= 0) continue;
                TGame t = g;
                t.Aim({p, x, y});
                if (!t.CanStamp()) continue;
                int points = 0;
                for (int dx = 0; dx <= 1; ++dx)
                    for (int dy = 0; dy <= 1; ++dy) {
                        const uint8_t v = t.CellAt(x + dx, y + dy).Value;
                        if (ShapeMask[p][2 * dx + dy] && v != ValueEmpty && v != ValueBlock)
                            ++points;
                    }
                if (points > 0) out.push_back({{p, x, y}, points});
            }
    return out;
}

enum class Walk : uint8_t { Random, Greedy, OneBadStamp };

struct Reached {
    TGame game;
    Walk walk;
    int stamps;              // played from the start
    std::vector<Stamp> line; // those stamps, in order
};

// Draws positions from start: `walks` walks of each kind, every position along each kept
// once. solution: a winning line from start (may be empty: no bad-stamp walks then).
inline std::vector<Reached> ReachablePositions(const TGame& start,
                                               const std::vector<Stamp>& solution, int walks,
                                               uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::vector<Reached> out;
    std::set<PositionKey, KeyLess> seen;
    const auto keep = [&](const TGame& g, Walk w, const std::vector<Stamp>& line) {
        if (seen.insert(KeyOf(g)).second)
            out.push_back({g, w, static_cast<int>(line.size()), line});
    };
    const auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    // Plays on from g by the walk's rule until no stamp lowers anything, keeping every position.
    const auto walkOn = [&](TGame g, Walk w, std::vector<Stamp> line) {
        keep(g, w, line);
        while (!g.BoardCleared()) {
            std::vector<Option> options = Options(g);
            if (options.empty()) break;
            size_t chosen = pick(options.size());
            if (w != Walk::Random) {
                int best = 0;
                for (const Option& o : options)
                    best = std::max(best, o.points);
                std::vector<size_t> top;
                for (size_t i = 0; i < options.size(); ++i)
                    if (options[i].points == best) top.push_back(i);
                chosen = top[pick(top.size())];
            }
            PlayStamp(g, options[chosen].stamp);
            line.push_back(options[chosen].stamp);
            keep(g, w, line);
        }
    };
    for (int i = 0; i < walks; ++i) {
        walkOn(start, Walk::Random, {});
        walkOn(start, Walk::Greedy, {});
        if (solution.empty()) continue;
        // Along the winning line, then one stamp off it, then on greedily.
        TGame g = start;
        const size_t along = pick(solution.size());
        std::vector<Stamp> line(solution.begin(), solution.begin() + static_cast<long>(along));
        for (const Stamp& s : line)
            PlayStamp(g, s);
        std::vector<Option> options = Options(g);
        std::erase_if(options, [&](const Option& o) { return o.stamp == solution[along]; });
        if (options.empty()) continue;
        const Stamp bad = options[pick(options.size())].stamp;
        PlayStamp(g, bad);
        line.push_back(bad);
        walkOn(g, Walk::OneBadStamp, line);
    }
    return out;
}

} // namespace solvertest
