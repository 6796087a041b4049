#include "solver/cover.h"

#include <algorithm>
#include <cstddef>

#include "solver/search_memo.h"

namespace {

// Cells in reading order by column: index (column - 1) * BoardSize + row - 1.
constexpr int Index(int column, int row) {
    return (column - 1) * BoardSize + (row - 1);
}

constexpr int ClassOf(int index) {
    return (index / BoardSize % 2) * 2 + index % 2;
}

using solver::IsStone;

struct Offsets {
    int sum[5][2] = {}; // per piece: its covered cells' column offsets, then row offsets
};

constexpr Offsets SumOffsets() {
    Offsets o;
    for (int p = 1; p <= 4; ++p)
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                if (ShapeMask[p][2 * dx + dy]) {
                    o.sum[p][0] += dx;
                    o.sum[p][1] += dy;
                }
    return o;
}
constexpr Offsets kOffsetSums = SumOffsets();

struct Placement {
    Stamp stamp;
    int cell[3]; // covered cells, first in reading order first
};

class CoverSearch {
  public:
    CoverSearch(const TGame& game, const CoverLimits& limits)
        : budget_(limits.maxNodes), cancel_(limits.cancel), expired_(limits.expired),
          maxFailed_(limits.maxRemembered) {
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r) {
                const uint8_t v = game.CellAt(c, r).Value;
                demand_[Index(c, r)] = IsStone(v) ? v : 0;
            }
        for (int p = 1; p <= 4; ++p)
            stock_[p] = std::max(0, game.GetStock(p));
        // Only stamps on three stones of the start can be part of a win without slack; each
        // belongs to its first covered cell, the only one it can still serve once the cells
        // before are done.
        for (int x = 1; x < BoardSize; ++x)
            for (int y = 1; y < BoardSize; ++y)
                for (int p = 1; p <= 4; ++p) {
                    Placement pl{{p, x, y}, {}};
                    int n = 0;
                    for (int dx = 0; dx <= 1; ++dx)
                        for (int dy = 0; dy <= 1; ++dy)
                            if (ShapeMask[p][2 * dx + dy]) pl.cell[n++] = Index(x + dx, y + dy);
                    std::sort(pl.cell, pl.cell + 3);
                    if (demand_[pl.cell[0]] > 0 && demand_[pl.cell[1]] > 0 &&
                        demand_[pl.cell[2]] > 0)
                        owned_[pl.cell[0]].push_back(pl);
                }
        for (const auto& list : owned_)
            all_.insert(all_.end(), list.begin(), list.end());
        for (int i = 0, k = 0; i < BoardCells; ++i) {
            firstOwned_[i] = k;
            k += static_cast<int>(owned_[i].size());
        }
    }

    int StoneTotal() const {
        int sum = 0;
        for (int d : demand_)
            sum += d;
        return sum;
    }
    int StockTotal() const { return stock_[1] + stock_[2] + stock_[3] + stock_[4]; }

    // Covers the cells from `from` on; the cells before are done.
    bool FromCell(int from) {
        while (from < BoardCells && demand_[from] == 0)
            ++from;
        if (from == BoardCells) return true; // the totals match, so the stock is spent too
        if (Spent()) return false;
        ++nodes;
        const solver::Key key = Key();
        if (failed_.contains(key)) return false;
        if (!Roomy(from) || !Assign(from, 0)) {
            if (!cut) {
                if (failed_.size() >= maxFailed_) failed_.clear();
                failed_.insert(key);
            }
            return false;
        }
        return true;
    }

    std::vector<Stamp> chosen;
    uint64_t nodes = 0;
    bool cut = false;

  private:
    bool Spent() {
        if (nodes % 1024 == 0 &&
            ((cancel_ != nullptr && cancel_->load(std::memory_order_relaxed)) ||
             (expired_ != nullptr && (*expired_)())))
            budget_ = nodes;
        if (nodes >= budget_) cut = true;
        return cut;
    }

    // Every stamp still to come belongs to a cell from `from` on, and goes on its square at
    // most as often as its stock and its lowest stone allow: each stone and each piece needs
    // that much room.
    bool Roomy(int from) const {
        int cellRoom[BoardCells] = {};
        int pieceRoom[5] = {};
        for (size_t i = static_cast<size_t>(firstOwned_[from]); i < all_.size(); ++i) {
            const Placement& pl = all_[i];
            int times = stock_[pl.stamp.piece];
            for (int c : pl.cell)
                times = std::min(times, demand_[c]);
            for (int c : pl.cell)
                cellRoom[c] += times;
            pieceRoom[pl.stamp.piece] += times;
        }
        for (int c = from; c < BoardCells; ++c)
            if (demand_[c] > cellRoom[c]) return false;
        for (int p = 1; p <= 4; ++p)
            if (stock_[p] > pieceRoom[p]) return false;
        // No 2 by 2 square holds two cells of one parity class: a stamp lowers each at most once.
        int classDemand[4] = {};
        for (int c = from; c < BoardCells; ++c)
            classDemand[ClassOf(c)] += demand_[c];
        const int stamps = stock_[1] + stock_[2] + stock_[3] + stock_[4];
        for (int d : classDemand)
            if (d > stamps) return false;
        return MomentsMatch(from);
    }

    // A piece-p stamp with its square at column x lowers three stones whose columns add up to
    // 3x plus the piece's own column offsets, and likewise for rows; so, modulo 3, the stones'
    // columns (and rows) weighted by their values must add up to what the stock's pieces give.
    bool MomentsMatch(int from) const {
        int column = 0;
        int row = 0;
        for (int c = from; c < BoardCells; ++c) {
            column += (c / BoardSize) * demand_[c];
            row += (c % BoardSize) * demand_[c];
        }
        for (int p = 1; p <= 4; ++p) {
            column -= stock_[p] * kOffsetSums.sum[p][0];
            row -= stock_[p] * kOffsetSums.sum[p][1];
        }
        return column % 3 == 0 && row % 3 == 0;
    }

    // Shares the rest of cell's demand among its own placements from the k-th on.
    bool Assign(int cell, size_t k) {
        if (demand_[cell] == 0) return FromCell(cell + 1);
        if (k == owned_[cell].size()) return false;
        const Placement& pl = owned_[cell][k];
        const int p = pl.stamp.piece;
        int most = stock_[p];
        for (int c : pl.cell)
            most = std::min(most, demand_[c]);
        // The last placement must take all that is left.
        const bool last = k + 1 == owned_[cell].size();
        const int least = last ? demand_[cell] : 0;
        for (int m = most; m >= least; --m) {
            Use(pl, m);
            if (Assign(cell, k + 1)) return true;
            Use(pl, -m);
            if (cut) return false;
        }
        return false;
    }

    void Use(const Placement& pl, int times) {
        for (int c : pl.cell)
            demand_[c] -= times;
        stock_[pl.stamp.piece] -= times;
        if (times > 0)
            chosen.insert(chosen.end(), static_cast<size_t>(times), pl.stamp);
        else
            chosen.resize(chosen.size() - static_cast<size_t>(-times));
    }

    // The demand left on each cell (by the cell index the solver's keys use) and the stock.
    solver::Key Key() const {
        solver::Key k{};
        for (int i = 0; i < BoardCells; ++i)
            k.SetCell(i, static_cast<unsigned>(demand_[i]));
        for (int p = 1; p <= 4; ++p)
            k.SetStock(p, stock_[p]);
        return k;
    }

    int demand_[BoardCells] = {};
    int stock_[5] = {};
    std::vector<Placement> owned_[BoardCells];
    std::vector<Placement> all_; // by owning cell
    int firstOwned_[BoardCells + 1] = {};
    solver::DeadSet failed_{SIZE_MAX}; // FromCell keeps it to maxFailed_ keys
    uint64_t budget_;
    const std::atomic<bool>* cancel_;
    const std::function<bool()>* expired_;
    size_t maxFailed_;
};

} // namespace

CoverResult FindCover(const TGame& game, uint64_t maxNodes, const std::atomic<bool>* cancel) {
    CoverLimits limits;
    limits.maxNodes = maxNodes;
    limits.cancel = cancel;
    return FindCover(game, limits);
}

CoverResult FindCover(const TGame& game, const CoverLimits& limits) {
    CoverResult result;
    CoverSearch search(game, limits);
    result.noSlack = search.StoneTotal() == 3 * search.StockTotal();
    if (!result.noSlack) return result;
    result.covered = search.FromCell(0);
    result.nodes = search.nodes;
    result.cutShort = !result.covered && search.cut;
    if (result.covered) result.stamps = std::move(search.chosen);
    return result;
}
