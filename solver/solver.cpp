#include "solver/solver.h"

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

// What Run learns of one position before it branches: the stones and their points, and what
// each stamp the stock allows would lower.
struct Survey {
    int stock[5];
    int stamps; // still to come: the stock, or fewer where the clock leaves no room
    int sum;    // stone points
    int slack;  // points the stamps could lower beyond those there are
    int classSum[4];
    // A class whose points equal the stamps to come: every stamp must lower one of its stones.
    bool tight[4];
    bool anyTight;
    // A stamp must lower at least this many stones, or the stock cannot finish the board.
    int minGain;
    // With no slack every stamp must lower three stones, so every stamp is allowed whenever it
    // is played and the order is free: branching on the most constrained stone is then
    // exhaustive in every mode.
    bool anyStone;
    uint8_t stone[BoardSize + 2][BoardSize + 2];
    uint8_t occupied[BoardSize + 2][BoardSize + 2];
    // Stones under each usable stamp; -1 for a piece out of stock or, outside the relaxed
    // search, a stamp whose elbow is empty (it stays empty, so it never becomes allowed).
    int8_t gain[BoardSize][BoardSize][5];
    int8_t best[BoardSize + 1][BoardSize + 1];      // the most any useful stamp on it lowers
    uint8_t options[BoardSize + 1][BoardSize + 1];  // stamps on it lowering minGain or more
    uint8_t reachers[BoardSize + 1][BoardSize + 1]; // bit p - 1: a useful piece-p stamp
};

// One stamp to try, and where it comes in the order.
struct Move {
    int order; // gain, then weight
    Stamp stamp;
};
constexpr int kMostMoves = (BoardSize - 1) * (BoardSize - 1) * 4;

class Search {
  public:
    explicit Search(const SearchConfig& config)
        : mode_(config.mode), known_(config.known), heavyFirst_(config.heavyFirst),
          budget_(config.budget), cancel_(config.cancel), expired_(config.expired),
          strong_(config.strong), rootOccupied_(config.rootOccupied), surplus_(config.surplus),
          dead_(config.maxDead) {}

    // Whether the position can be won; the winning stamps are left in path. A failure proves
    // the position lost unless heuristic or cut is set.
    bool Run(const Position& g, const Key& key) {
        if (Spent()) return false;
        ++nodes;
        Survey s; // left uninitialised: Tally and Gains fill what the rest reads
        Tally(g, s);
        if (s.sum == 0) return true;
        if (!PointsFit(s)) return false;
        if (mode_ == Mode::Canonical && !s.anyStone) heuristic = true;
        Gains(s);
        if (!StonesFit(g, s) || !RoomFits(g, s) || KnownLost(key)) return false;
        Move moves[kMostMoves]; // left uninitialised: filled by Branches
        const int count = Branches(g, s, moves);
        for (int i = 0; i < count; ++i)
            if (Try(g, key, moves[i].stamp)) return true;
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
    // The recursion's step: one stamp played on a copy, and the rest searched from there.
    bool Try(const Position& g, const Key& key, const Stamp& s) {
        // Known lost positions are skipped before the stamp's animation is played out.
        const Key next = ChildKey(key, g, s.column, s.row, s.piece);
        if (KnownLost(next)) {
            ++nodes;
            return false;
        }
        Position child = g;
        child.Cover(s);
        assert(MakeKey(child) == next);
        path.push_back(s);
        if (Run(child, next)) return true;
        path.pop_back();
        return false;
    }

    // The budget, or a stop asked for from outside, ends the search.
    bool Spent() {
        if (nodes % 1024 == 0 && Stopped()) budget_ = nodes;
        if (nodes < budget_) return false;
        heuristic = true;
        cut = true;
        return true;
    }

    bool Stopped() const {
        return (cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) ||
               (expired_ != nullptr && (*expired_)());
    }

    bool KnownLost(const Key& key) const {
        return dead_.contains(key) || (known_ != nullptr && known_->contains(key));
    }

    // The stones, their points and their parity classes, and what follows from the stock.
    void Tally(const Position& g, Survey& s) const {
        for (int p = 1; p <= 4; ++p)
            s.stock[p] = g.stock[p];
        s.stamps = s.stock[1] + s.stock[2] + s.stock[3] + s.stock[4] - surplus_;
        s.sum = 0;
        for (int& k : s.classSum)
            k = 0;
        for (int c = 0; c < BoardSize + 2; ++c)
            for (int r = 0; r < BoardSize + 2; ++r) {
                const uint8_t v = g.value[c][r];
                s.occupied[c][r] = v != ValueEmpty;
                s.stone[c][r] = IsStone(v);
                if (!s.stone[c][r]) continue;
                s.sum += v;
                // No 2 by 2 square holds two cells of one parity class.
                s.classSum[(c & 1) * 2 + (r & 1)] += v;
            }
        s.slack = 3 * s.stamps - s.sum;
        s.anyTight = false;
        for (int k = 0; k < 4; ++k) {
            s.tight[k] = strong_ && s.classSum[k] == s.stamps;
            s.anyTight = s.anyTight || s.tight[k];
        }
        s.minGain = std::max(1, s.sum - 3 * (s.stamps - 1));
        s.anyStone = mode_ == Mode::Relaxed || s.slack == 0;
    }

    // The bound of the points: the stamps to come lower at most three stones each, and at
    // most one of each parity class.
    static bool PointsFit(const Survey& s) {
        if (s.slack < 0) return false;
        for (int k : s.classSum)
            if (k > s.stamps) return false;
        return true;
    }

    // What each stamp would lower, and for each stone the best of them and how many lower
    // enough.
    void Gains(Survey& s) const {
        for (int c = 0; c <= BoardSize; ++c)
            for (int r = 0; r <= BoardSize; ++r) {
                s.best[c][r] = 0;
                s.options[c][r] = 0;
                s.reachers[c][r] = 0;
            }
        for (int x = 1; x < BoardSize; ++x)
            for (int y = 1; y < BoardSize; ++y)
                SquareGains(s, x, y);
    }

    void SquareGains(Survey& s, int x, int y) const {
        const int square =
            s.stone[x][y] + s.stone[x + 1][y] + s.stone[x][y + 1] + s.stone[x + 1][y + 1];
        if (square == 0) {
            // No stone under any piece here: as useless as an unusable stamp.
            for (int p = 1; p <= 4; ++p)
                s.gain[x][y][p] = 0;
            return;
        }
        for (int p = 1; p <= 4; ++p) {
            const int8_t gn =
                Usable(s, x, y, p)
                    ? static_cast<int8_t>(square - s.stone[x + kFree[p][0]][y + kFree[p][1]])
                    : -1;
            s.gain[x][y][p] = gn;
            if (gn <= 0) continue; // lowers nothing: raises no best and is no option
            for (const auto& [dx, dy] : kCovered[p]) {
                s.best[x + dx][y + dy] = std::max(s.best[x + dx][y + dy], gn);
                if (gn >= s.minGain) {
                    ++s.options[x + dx][y + dy];
                    s.reachers[x + dx][y + dy] |= static_cast<uint8_t>(1u << (p - 1));
                }
            }
        }
    }

    // A piece in stock whose elbow holds something (in the relaxed search: held something at
    // the root, or ignored), and that lowers a stone of every tight class.
    bool Usable(const Survey& s, int x, int y, int p) const {
        const int ex = x + ShapeElbow[p][0];
        const int ey = y + ShapeElbow[p][1];
        const bool elbow = mode_ == Mode::Relaxed
                               ? rootOccupied_ == nullptr || rootOccupied_[ex][ey] != 0
                               : s.occupied[ex][ey] != 0;
        return s.stock[p] > 0 && elbow && (!s.anyTight || LowersTight(s, x, y, p));
    }

    // Whether the stamp lowers a stone of every tight class: the square holds one cell of
    // each class, and the piece covers three of them.
    static bool LowersTight(const Survey& s, int x, int y, int p) {
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                if (s.tight[((x + dx) & 1) * 2 + ((y + dy) & 1)] &&
                    (!Covers(p, dx, dy) || !s.stone[x + dx][y + dy]))
                    return false;
        return true;
    }

    // The bounds of each stone: every point of it takes one stamp of a piece that can reach
    // it usefully (on a corner only three pieces can, and fewer once stones go); and the
    // capacity the stamps waste. A stamp lowering k stones wastes 3 - k of its capacity;
    // shared among those stones, each carries (3 - k) / k. Gains only fall as the board
    // empties, so every stamp still to come on a stone costs at least what its best stamp
    // costs now. Counted in sixths: a lone stone 2 a point, one of a pair 1/2.
    static bool StonesFit(const Position& g, const Survey& s) {
        int waste6 = 0;
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r) {
                if (!s.stone[c][r]) continue;
                const int v = g.value[c][r];
                int reachable = 0;
                for (int p = 1; p <= 4; ++p)
                    if (s.reachers[c][r] & (1u << (p - 1))) reachable += s.stock[p];
                if (v > reachable) return false;
                const int8_t m = s.best[c][r];
                waste6 += v * (m == 1 ? 12 : m == 2 ? 3 : 0);
            }
        return waste6 <= 6 * s.slack;
    }

    // With no slack every stamp lowers its three stones, so one stamp can go on a square at
    // most as often as its lowest stone allows: a stone needs that much room around it.
    static bool RoomFits(const Position& g, const Survey& s) {
        if (s.minGain != 3) return true;
        int room[BoardSize + 1][BoardSize + 1] = {};
        for (int x = 1; x < BoardSize; ++x)
            for (int y = 1; y < BoardSize; ++y)
                for (int p = 1; p <= 4; ++p) {
                    if (s.gain[x][y][p] != 3) continue;
                    int times = s.stock[p];
                    for (const auto& [dx, dy] : kCovered[p])
                        times = std::min<int>(times, g.value[x + dx][y + dy]);
                    for (const auto& [dx, dy] : kCovered[p])
                        room[x + dx][y + dy] += times;
                }
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                if (s.stone[c][r] && g.value[c][r] > room[c][r]) return false;
        return true;
    }

    // The branch choice: the stamps to try, best first. The exhaustive search tries every one
    // that lowers enough; the others only those on one stone (BranchStone's).
    int Branches(const Position& g, const Survey& s, Move (&moves)[kMostMoves]) const {
        int count = 0;
        const auto consider = [&](int x, int y, int p) {
            if (s.gain[x][y][p] >= s.minGain)
                moves[count++] = {s.gain[x][y][p] * 64 + Weight(g, s, x, y, p), Stamp{p, x, y}};
        };
        if (mode_ == Mode::Exhaustive) {
            for (int x = 1; x < BoardSize; ++x)
                for (int y = 1; y < BoardSize; ++y)
                    for (int p = 1; p <= 4; ++p)
                        consider(x, y, p);
        } else {
            const auto [column, row] = BranchStone(s);
            for (int dy = 0; dy <= 1; ++dy)
                for (int dx = 0; dx <= 1; ++dx) {
                    const int x = column - dx;
                    const int y = row - dy;
                    if (x < 1 || y < 1 || x >= BoardSize || y >= BoardSize) continue;
                    for (int p = 1; p <= 4; ++p)
                        if (Covers(p, dx, dy)) consider(x, y, p);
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
        return count;
    }

    // The stone to branch on: the first in reading order, or, in the heavy-first try and
    // wherever any stone will do, the one with the fewest stamps that lower enough.
    std::pair<int, int> BranchStone(const Survey& s) const {
        const bool fewest = s.anyStone || heavyFirst_;
        int column = 0;
        int row = 0;
        for (int r = 1; r <= BoardSize; ++r)
            for (int c = 1; c <= BoardSize; ++c) {
                if (!s.stone[c][r]) continue;
                if (column == 0 || (fewest && s.options[c][r] < s.options[column][row])) {
                    column = c;
                    row = r;
                }
            }
        return {column, row};
    }

    // In the heavy-first try, the points of the stones the stamp lowers: higher stones first.
    int Weight(const Position& g, const Survey& s, int x, int y, int p) const {
        if (!heavyFirst_) return 0;
        int weight = 0;
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                if (Covers(p, dx, dy) && s.stone[x + dx][y + dy]) weight += g.value[x + dx][y + dy];
        return weight;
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
