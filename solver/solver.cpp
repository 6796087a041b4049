#include "solver.h"

#include "solver/search_memo.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace {

using solver::DeadSet;
using solver::IsStone;
using solver::Key;

bool Covers(int piece, int dx, int dy) {
    return ShapeMask[piece][2 * dx + dy] != 0;
}

// Offsets of each piece's three covered cells.
constexpr std::pair<int, int> kCovered[5][3] = {
    {},
    {{0, 1}, {1, 0}, {1, 1}},
    {{0, 0}, {0, 1}, {1, 1}},
    {{0, 0}, {0, 1}, {1, 0}},
    {{0, 0}, {1, 0}, {1, 1}},
};

constexpr bool CoveredMatchesShapes() {
    for (int p = 1; p <= 4; ++p)
        for (const auto& [dx, dy] : kCovered[p])
            if (!ShapeMask[p][2 * dx + dy]) return false;
    return true;
}
static_assert(CoveredMatchesShapes());

// What the search keeps of a game: board values and stock. A stamp on it does what the game's
// stamp does once its animation is over, without the copy of a whole game and the ten steps.
struct Position {
    uint8_t value[BoardSize + 2][BoardSize + 2] = {}; // [column][row], 1-based, empty around
    int32_t stock[5] = {};

    explicit Position(const TGame& g) {
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                value[c][r] = g.CellAt(c, r).Value;
        for (int p = 1; p <= 4; ++p)
            stock[p] = g.GetStock(p);
    }

    // Each stone under the piece one lower, one piece fewer; the elbow is not asked about.
    void Cover(const Stamp& s) {
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                if (Covers(s.piece, dx, dy) && IsStone(value[s.column + dx][s.row + dy]))
                    --value[s.column + dx][s.row + dy];
        if (stock[s.piece] > 0) --stock[s.piece];
    }
};

Key MakeKey(const Position& g) {
    Key k{};
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            k.SetCell(solver::CellIndex(c, r), g.value[c][r]);
    for (int p = 1; p <= 4; ++p)
        k.SetStock(p, g.stock[p]);
    return k;
}

// The key after a stamp, without playing it: each stone under it one lower, one piece fewer.
Key ChildKey(Key k, const Position& g, int x, int y, int p) {
    for (int dx = 0; dx <= 1; ++dx)
        for (int dy = 0; dy <= 1; ++dy)
            if (ShapeMask[p][2 * dx + dy] && IsStone(g.value[x + dx][y + dy]))
                k.LowerCell(solver::CellIndex(x + dx, y + dy));
    k.LowerStock(p, g.stock[p]);
    return k;
}

enum class Mode {
    // Only the allowed stamps on one stone: the first in reading order, or, in the heavy-first
    // try and wherever the stock leaves no slack, the one with the fewest useful stamps.
    // Finds winning sequences fast, but the elbow rule can make the stone a wrong choice, so
    // a failure proves nothing unless every position it met had no slack.
    Canonical,
    // The elbow rule ignored. Stamps then truly commute: a winning set can be played in any
    // order, so branching on the stamps of any one stone loses nothing, and when this finds no
    // set, no sequence wins. Branches on the stone with the fewest useful stamps.
    Relaxed,
    // Every allowed stamp that lowers a stone. Settles what the first two cannot.
    Exhaustive,
};

// How one pass searches; the defaults are the plain solver's.
struct SearchConfig {
    Mode mode = Mode::Canonical;
    // Positions already shown to have no relaxed cover; those are lost in any mode.
    const DeadSet* known = nullptr;
    // Among stamps lowering as many stones, try those on the higher stones first.
    bool heavyFirst = false;
    // Positions to visit before giving up, which makes a failure prove nothing.
    uint64_t budget = UINT64_MAX;
    // When set from another thread, or once expired says so, the search stops as if its
    // budget were spent.
    const std::atomic<bool>* cancel = nullptr;
    const std::function<bool()>* expired = nullptr;
    // The stronger bounds: the relaxed pass keeps only stamps whose elbow holds a stone or a
    // block at the root (cells never refill), and a parity class whose points equal the stamps
    // left allows only stamps that lower one of its stones.
    bool strong = false;
    const uint8_t (*rootOccupied)[BoardSize + 2] = nullptr;
    // Pieces in stock beyond the stamps the clock leaves room for: they can never be played.
    int surplus = 0;
    size_t maxDead = DeadSet::kDefaultMax;
};

class Search {
  public:
    explicit Search(const SearchConfig& config)
        : mode_(config.mode), known_(config.known), heavyFirst_(config.heavyFirst),
          budget_(config.budget), cancel_(config.cancel), expired_(config.expired),
          strong_(config.strong), rootOccupied_(config.rootOccupied), surplus_(config.surplus),
          dead_(config.maxDead) {}

    bool Run(const Position& g, const Key& key) {
        if (nodes % 1024 == 0 && Stopped()) budget_ = nodes;
        if (nodes >= budget_) {
            heuristic = true;
            cut = true;
            return false;
        }
        ++nodes;
        const int stock[5] = {0, g.stock[1], g.stock[2], g.stock[3], g.stock[4]};
        // The stamps still to come: the stock, or fewer where the clock leaves no room.
        const int stockTotal = stock[1] + stock[2] + stock[3] + stock[4] - surplus_;

        int sum = 0;
        int classSum[4] = {};
        uint8_t stone[BoardSize + 2][BoardSize + 2] = {};
        uint8_t occupied[BoardSize + 2][BoardSize + 2] = {};
        for (int c = 1; c <= BoardSize; ++c) {
            for (int r = 1; r <= BoardSize; ++r) {
                const uint8_t v = g.value[c][r];
                occupied[c][r] = v != ValueEmpty;
                if (!IsStone(v)) continue;
                stone[c][r] = 1;
                sum += v;
                // No 2 by 2 square holds two cells of one parity class.
                classSum[(c & 1) * 2 + (r & 1)] += v;
            }
        }
        if (sum == 0) return true;
        const int slack = 3 * stockTotal - sum;
        if (slack < 0) return false;
        bool tight[4] = {};
        bool anyTight = false;
        for (int k = 0; k < 4; ++k) {
            if (classSum[k] > stockTotal) return false;
            // Every stamp to come must then lower a stone of that class.
            tight[k] = strong_ && classSum[k] == stockTotal;
            anyTight = anyTight || tight[k];
        }

        // A stamp must lower at least this many stones, or the stock cannot finish the board.
        const int minGain = std::max(1, sum - 3 * (stockTotal - 1));
        // Stones under each usable stamp; -1 for a piece out of stock or, outside the relaxed
        // search, a stamp whose elbow is empty (it stays empty, so it never becomes allowed).
        int8_t gain[BoardSize][BoardSize][5];
        int8_t best[BoardSize + 1][BoardSize + 1] = {};
        uint8_t options[BoardSize + 1][BoardSize + 1] = {};
        uint8_t reachers[BoardSize + 1][BoardSize + 1] = {}; // bit p - 1: a useful piece-p stamp
        for (int x = 1; x < BoardSize; ++x) {
            for (int y = 1; y < BoardSize; ++y) {
                const int square =
                    stone[x][y] + stone[x + 1][y] + stone[x][y + 1] + stone[x + 1][y + 1];
                if (square == 0) {
                    // No stone under any piece here: as useless as an unusable stamp.
                    for (int p = 1; p <= 4; ++p)
                        gain[x][y][p] = 0;
                    continue;
                }
                for (int p = 1; p <= 4; ++p) {
                    const int ex = x + ShapeElbow[p][0];
                    const int ey = y + ShapeElbow[p][1];
                    bool usable =
                        stock[p] > 0 &&
                        (mode_ == Mode::Relaxed ? rootOccupied_ == nullptr || rootOccupied_[ex][ey]
                                                : occupied[ex][ey] != 0);
                    if (usable && anyTight) usable = LowersTight(stone, tight, x, y, p);
                    const int free = stone[x + kFree[p][0]][y + kFree[p][1]];
                    const int8_t gn = usable ? static_cast<int8_t>(square - free) : -1;
                    gain[x][y][p] = gn;
                    if (gn <= 0) continue; // lowers nothing: raises no best and is no option
                    for (const auto& [dx, dy] : kCovered[p]) {
                        best[x + dx][y + dy] = std::max(best[x + dx][y + dy], gn);
                        if (gn >= minGain) {
                            ++options[x + dx][y + dy];
                            reachers[x + dx][y + dy] |= static_cast<uint8_t>(1u << (p - 1));
                        }
                    }
                }
            }
        }

        // With no slack every stamp must lower three stones, so every stamp is allowed
        // whenever it is played and the order is free: branching on the most constrained
        // stone is then exhaustive in every mode.
        const bool anyStone = mode_ == Mode::Relaxed || slack == 0;
        if (mode_ == Mode::Canonical && !anyStone) heuristic = true;

        // A stamp lowering k stones wastes 3 - k of its capacity; shared among those stones,
        // each carries (3 - k) / k. Gains only fall as the board empties, so every stamp still
        // to come on a stone costs at least what its best stamp costs now. Counted in sixths:
        // a lone stone 2 a point, one of a pair 1/2.
        int waste6 = 0;
        int branchC = 0;
        int branchR = 0;
        for (int r = 1; r <= BoardSize; ++r) {
            for (int c = 1; c <= BoardSize; ++c) {
                if (!stone[c][r]) continue;
                const int v = g.value[c][r];
                // Every point of the stone takes one stamp of a piece that can reach it
                // usefully: on a corner only three pieces can, and fewer once stones go.
                int reachable = 0;
                for (int p = 1; p <= 4; ++p)
                    if (reachers[c][r] & (1u << (p - 1))) reachable += stock[p];
                if (v > reachable) return false;
                const int8_t m = best[c][r];
                waste6 += v * (m == 1 ? 12 : m == 2 ? 3 : 0);
                const bool fewest = anyStone || heavyFirst_;
                if (branchC == 0 || (fewest && options[c][r] < options[branchC][branchR])) {
                    branchC = c;
                    branchR = r;
                }
            }
        }
        if (waste6 > 6 * slack) return false;

        // With no slack every stamp lowers its three stones, so one stamp can go on a square at
        // most as often as its lowest stone allows: a stone needs that much room around it.
        if (minGain == 3) {
            int room[BoardSize + 1][BoardSize + 1] = {};
            for (int x = 1; x < BoardSize; ++x) {
                for (int y = 1; y < BoardSize; ++y) {
                    for (int p = 1; p <= 4; ++p) {
                        if (gain[x][y][p] != 3) continue;
                        int times = stock[p];
                        for (const auto& [dx, dy] : kCovered[p])
                            times = std::min<int>(times, g.value[x + dx][y + dy]);
                        for (const auto& [dx, dy] : kCovered[p])
                            room[x + dx][y + dy] += times;
                    }
                }
            }
            for (int c = 1; c <= BoardSize; ++c)
                for (int r = 1; r <= BoardSize; ++r)
                    if (stone[c][r] && g.value[c][r] > room[c][r]) return false;
        }

        if (dead_.contains(key) || (known_ != nullptr && known_->contains(key))) return false;

        struct Move {
            int order; // gain, then weight
            Stamp stamp;
        };
        Move moves[(BoardSize - 1) * (BoardSize - 1) * 4]; // left uninitialised: filled below
        int count = 0;
        const auto consider = [&](int x, int y, int p) {
            if (gain[x][y][p] >= minGain) {
                int weight = 0;
                if (heavyFirst_)
                    for (int dx = 0; dx <= 1; ++dx)
                        for (int dy = 0; dy <= 1; ++dy)
                            if (Covers(p, dx, dy) && stone[x + dx][y + dy])
                                weight += g.value[x + dx][y + dy];
                moves[count++] = {gain[x][y][p] * 64 + weight, Stamp{p, x, y}};
            }
        };
        if (mode_ == Mode::Exhaustive) {
            for (int x = 1; x < BoardSize; ++x)
                for (int y = 1; y < BoardSize; ++y)
                    for (int p = 1; p <= 4; ++p)
                        consider(x, y, p);
        } else {
            for (int dy = 0; dy <= 1; ++dy) {
                for (int dx = 0; dx <= 1; ++dx) {
                    const int x = branchC - dx;
                    const int y = branchR - dy;
                    if (x < 1 || y < 1 || x >= BoardSize || y >= BoardSize) continue;
                    for (int p = 1; p <= 4; ++p)
                        if (Covers(p, dx, dy)) consider(x, y, p);
                }
            }
        }
        // Highest first, ties in the order considered; insertion, as the lists are short and a
        // stable sort would take a buffer from the heap at every position.
        for (int i = 1; i < count; ++i) {
            const Move m = moves[i];
            int j = i;
            for (; j > 0 && moves[j - 1].order < m.order; --j)
                moves[j] = moves[j - 1];
            moves[j] = m;
        }

        for (int i = 0; i < count; ++i) {
            const Stamp& s = moves[i].stamp;
            // Known lost positions are skipped before the stamp's animation is played out.
            const Key next = ChildKey(key, g, s.column, s.row, s.piece);
            if (dead_.contains(next) || (known_ != nullptr && known_->contains(next))) {
                ++nodes;
                continue;
            }
            Position child = g;
            child.Cover(s);
            assert(MakeKey(child) == next);
            path.push_back(s);
            if (Run(child, next)) return true;
            path.pop_back();
        }
        if (nodes >= budget_) return false; // cut short: not known to be lost
        dead_.insert(key);
        return false;
    }

    // Set once the canonical search has left a stamp untried that might have mattered; its
    // failure then proves nothing.
    bool heuristic = false;
    // Set once the budget ran out: a failure then proves nothing in any mode.
    bool cut = false;

    const DeadSet& Dead() const { return dead_; }

    std::vector<Stamp> path;
    uint64_t nodes = 0;

  private:
    bool Stopped() const {
        return (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) ||
               (expired_ != nullptr && (*expired_)());
    }

    // Whether the stamp lowers a stone of every tight class: the square holds one cell of
    // each class, and the piece covers three of them.
    static bool LowersTight(const uint8_t (&stone)[BoardSize + 2][BoardSize + 2],
                            const bool (&tight)[4], int x, int y, int p) {
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                if (tight[((x + dx) & 1) * 2 + ((y + dy) & 1)] &&
                    (!Covers(p, dx, dy) || !stone[x + dx][y + dy]))
                    return false;
        return true;
    }

    // Offset of each piece's free cell.
    static constexpr int kFree[5][2] = {{0, 0}, {0, 0}, {1, 0}, {1, 1}, {0, 1}};

    Mode mode_;
    const DeadSet* known_;
    bool heavyFirst_;
    uint64_t budget_;
    const std::atomic<bool>* cancel_;
    const std::function<bool()>* expired_;
    bool strong_;
    const uint8_t (*rootOccupied_)[BoardSize + 2];
    int surplus_;
    DeadSet dead_;
};

} // namespace

bool PlayStamp(TGame& game, const Stamp& stamp) {
    if (!game.Play(stamp)) return false;
    while (game.State == gsChanging)
        game.Animate();
    return true;
}

bool Replay(const TGame& start, const std::vector<Stamp>& stamps) {
    TGame game = start;
    for (const Stamp& s : stamps)
        if (!PlayStamp(game, s)) return false;
    return game.BoardCleared();
}

SolveResult Solve(const TGame& start, uint64_t maxNodes, const std::atomic<bool>* cancel) {
    SolveOptions options;
    options.maxNodes = maxNodes;
    options.cancel = cancel;
    return Solve(start, options);
}

SolveResult Solve(const TGame& start, const SolveOptions& options) {
    SolveResult result;
    const Position root(start);
    const Key rootKey = MakeKey(root);
    const uint64_t maxNodes = options.maxNodes;
    const auto left = [&] { return maxNodes - std::min(maxNodes, result.nodes); };
    const std::function<bool()>* expired = options.expired ? &options.expired : nullptr;
    uint8_t rootOccupied[BoardSize + 2][BoardSize + 2] = {};
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            rootOccupied[c][r] = root.value[c][r] != ValueEmpty;
    const int stockTotal = root.stock[1] + root.stock[2] + root.stock[3] + root.stock[4];
    SearchConfig base;
    base.cancel = options.cancel;
    base.expired = expired;
    base.strong = options.strong;
    base.surplus = std::max(0, stockTotal - std::max(0, options.maxStamps));
    base.maxDead = options.maxRemembered;

    // Heavy stones first wins most levels within a few thousand positions but can wander on
    // others, so it gets a short budget before the plain order has its go. The stronger
    // passes prove a loss by the relaxation before the plain order may wander on a lost board.
    using Passes = SolveOptions::Passes;
    for (const bool heavyFirst : {true, false}) {
        if (options.passes == Passes::ProofOnly) break;
        if ((options.strong || options.passes == Passes::QuickOnly) && !heavyFirst) break;
        SearchConfig config = base;
        config.heavyFirst = heavyFirst;
        config.budget = heavyFirst ? std::min<uint64_t>(20000, left()) : left();
        Search canonical(config);
        const bool solved = canonical.Run(root, rootKey);
        result.nodes += canonical.nodes;
        if (solved) {
            result.solved = true;
            result.stamps = std::move(canonical.path);
            return result;
        }
        if (!canonical.heuristic) return result;
    }
    if (options.passes == Passes::QuickOnly) {
        result.cutShort = true;
        return result;
    }
    SearchConfig relaxedConfig = base;
    relaxedConfig.mode = Mode::Relaxed;
    relaxedConfig.budget = left();
    if (options.strong) relaxedConfig.rootOccupied = rootOccupied;
    Search relaxed(relaxedConfig);
    const bool coverable = relaxed.Run(root, rootKey);
    result.nodes += relaxed.nodes;
    if (relaxed.cut) {
        result.cutShort = true;
        return result;
    }
    if (!coverable) return result;
    // Some set of stamps covers the board, but perhaps in no allowed order: try every order,
    // skipping the positions the relaxed search has shown lost.
    SearchConfig exhaustiveConfig = base;
    exhaustiveConfig.mode = Mode::Exhaustive;
    exhaustiveConfig.known = &relaxed.Dead();
    exhaustiveConfig.budget = left();
    Search exhaustive(exhaustiveConfig);
    result.solved = exhaustive.Run(root, rootKey);
    result.nodes += exhaustive.nodes;
    if (result.solved) result.stamps = std::move(exhaustive.path);
    result.cutShort = !result.solved && exhaustive.cut;
    return result;
}

TGame StartLevel(int n) {
    TGame game;
    game.Aim({1, 1, 1});
    game.LevelNo = n;
    game.LoadLevel();
    while (game.State == gsIntro)
        game.Animate();
    return game;
}

SolveResult SolveLevel(int n) {
    return Solve(StartLevel(n));
}
