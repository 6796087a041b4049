/*
 * Solves a level when it is first asked about and keeps its start and result, so that stamps can
 * be handed out and a live board compared with that start.
 */
#include "tests/soak/soak_solutions.h"

#include <cstring>

namespace soak {

namespace {
constexpr int kHardestSolved = 10; // Tutorial and Easy
}

const Solutions::Entry* Solutions::Find(int level) {
    // Refused before the solver runs, so harder levels cost no time.
    if (level < 1 || level > kHardestSolved) return nullptr;
    auto it = cache_.find(level);
    if (it == cache_.end()) {
        const TGame start = StartLevel(level);
        it = cache_.emplace(level, Entry{start, Solve(start)}).first;
    }
    return &it->second;
}

const std::vector<Stamp>* Solutions::For(int level) {
    const Entry* e = Find(level);
    // Points into a map node, which stays put when other levels are added.
    return e && e->result.solved ? &e->result.stamps : nullptr;
}

bool Solutions::AtStart(const TGame& game, int level) {
    const Entry* e = Find(level);
    if (!e || game.State != gsPlaying) return false;
    for (int p = 1; p <= 4; ++p)
        if (game.Stock[p] != e->start.Stock[p]) return false;
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            if (game.CellAt(c, r).Value != e->start.CellAt(c, r).Value) return false;
    return true;
}

} // namespace soak
