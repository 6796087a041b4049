/*
 * Estimates a level's difficulty by playing it out and by asking the solver about its openings.
 * Both parts begin from copies of one start position and choose among the stamps UsefulStamps
 * lists. The random games share a single random stream, so the order of the draws is part of the
 * result for a seed.
 */
#include "solver/grade.h"

#include <vector>

#include "model/unitRandom.h"
#include "solver/generator.h"
#include "solver/solver.h"

namespace {

bool IsStone(uint8_t v) {
    return v != ValueEmpty && v != ValueBlock;
}

// Allowed stamps of game that lower at least one stone; with most, only those that lower the
// most stones any stamp lowers now.
std::vector<Stamp> UsefulStamps(const TGame& game, bool most) {
    std::vector<Stamp> stamps;
    int best = 1;
    for (int p = 1; p <= 4; ++p) {
        if (game.GetStock(p) <= 0) continue;
        for (int x = 1; x < BoardSize; ++x)
            for (int y = 1; y < BoardSize; ++y) {
                // A fixed block under the elbow also permits the stamp; only an empty cell forbids
                // it.
                if (game.CellAt(x + ShapeElbow[p][0], y + ShapeElbow[p][1]).Value == ValueEmpty)
                    continue;
                int lowers = 0;
                for (int j = 0; j < 4; ++j)
                    lowers += ShapeMask[p][j] && IsStone(game.CellAt(x + j / 2, y + j % 2).Value);
                if (lowers == 0 || (most && lowers < best)) continue;
                // A better count discards the weaker stamps kept so far: counts 1, 3, 2, 3 leave
                // the two stamps that lower 3.
                if (most && lowers > best) {
                    stamps.clear();
                    best = lowers;
                }
                stamps.push_back({p, x, y});
            }
    }
    return stamps;
}

int Points(const TGame& game) {
    int sum = 0;
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            if (IsStone(game.CellAt(c, r).Value)) sum += game.CellAt(c, r).Value;
    return sum;
}

} // namespace

Grade GradeLevel(const LevelRecord& record, int playouts, uint64_t seed, uint64_t maxNodes) {
    Grade grade;
    const TGame start = StartRecord(record);
    const int points = Points(start);
    TRandomStream rng(seed);
    for (int i = 0; i < 2 * playouts; ++i) {
        // Even games are random and odd ones careful, so 5 playouts make 10 games, 5 of each.
        const bool careful = i % 2 == 1;
        TGame game = start;
        for (;;) {
            const std::vector<Stamp> stamps = UsefulStamps(game, careful);
            // Reached with the board cleared or with stones left that no stamp can lower, so
            // BoardCleared decides the win below.
            if (stamps.empty()) break;
            PlayStamp(game,
                      stamps[static_cast<size_t>(rng.Random(static_cast<int>(stamps.size())))]);
        }
        if (careful) {
            grade.carefulWins += game.BoardCleared() ? 1 : 0;
            continue;
        }
        ++grade.playouts;
        grade.playoutWins += game.BoardCleared() ? 1 : 0;
        // Lost games count too: 40 points at the start and 7 left add 33.
        grade.clearedPoints += points - Points(game);
        grade.totalPoints += points;
    }
    for (const Stamp& s : UsefulStamps(start, false)) {
        TGame game = start;
        PlayStamp(game, s);
        const SolveResult after = Solve(game, maxNodes);
        ++grade.firstStamps;
        grade.firstWinnable += after.solved ? 1 : 0;
        grade.firstUnknown += after.cutShort ? 1 : 0;
    }
    return grade;
}
