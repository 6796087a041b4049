// Winning stamp sequences for the easier levels, found once per level by the solver, so the
// player can also clear boards: random play alone never does.
#pragma once

#include "solver/solver.h"

#include <map>
#include <vector>

namespace soak {

class Solutions {
  public:
    // The stamps that clear level n from its start, or nullptr: not solved here (the hard
    // levels take the solver seconds) or no solution.
    const std::vector<Stamp>* For(int level);
    // Whether the game stands exactly where level n starts, after its intro.
    bool AtStart(const TGame& game, int level);

  private:
    struct Entry {
        TGame start;
        SolveResult result;
    };
    const Entry* Find(int level);
    std::map<int, Entry> cache_;
};

} // namespace soak
