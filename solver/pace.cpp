#include "solver/pace.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <unordered_map>

namespace {

bool IsStone(uint8_t v) {
    return v != ValueEmpty && v != ValueBlock;
}

// Branch and bound over the orders of one multiset of stamps. The board after any set of them
// is the start less what each covered (a stone stops at 0), so it depends only on which
// stamps are left, and the cost of what is left only on that and the last stamp: a state seen
// again at no lower cost is not searched again.
class OrderSearch {
  public:
    OrderSearch(const TGame& start, const std::vector<Stamp>& line, uint64_t maxNodes)
        : maxNodes_(maxNodes) {
        for (int c = 1; c <= BoardSize; ++c)
            for (int r = 1; r <= BoardSize; ++r)
                value_[c][r] = start.CellAt(c, r).Value;
        for (const Stamp& s : line) {
            const auto known = std::find(kinds_.begin(), kinds_.end(), s);
            if (known == kinds_.end()) {
                kinds_.push_back(s);
                left_.push_back(1);
            } else {
                ++left_[static_cast<size_t>(known - kinds_.begin())];
            }
        }
        remaining_ = static_cast<int>(line.size());
    }

    // Looks for an order quicker than best (its ticks); true when every order was weighed.
    bool Run(const Hand& hand, std::vector<Stamp>& best, int& bestTicks) {
        best_ = &best;
        bestTicks_ = &bestTicks;
        Step(hand, -1, 0);
        return nodes_ <= maxNodes_;
    }

  private:
    bool Allowed(const Stamp& s) const {
        return value_[s.column + ShapeElbow[s.piece][0]][s.row + ShapeElbow[s.piece][1]] !=
               ValueEmpty;
    }

    // At least what the stamps left cost from hand: each its stamp and dissolve, an aim for
    // each cell other than the one under the pointer, and the presses to the furthest piece on
    // from this one (the right button only goes forwards).
    int LowerBound(const Hand& hand) const {
        uint64_t cells = 0;
        int presses = 0;
        for (size_t k = 0; k < kinds_.size(); ++k) {
            if (left_[k] == 0) continue;
            const Stamp& s = kinds_[k];
            cells |= uint64_t{1} << ((s.column - 1) * BoardSize + (s.row - 1));
            presses = std::max(presses, TurnPresses(hand.piece, s.piece));
        }
        int aims = std::popcount(cells);
        if (hand.column > 0 && (cells >> ((hand.column - 1) * BoardSize + (hand.row - 1)) & 1))
            --aims;
        return remaining_ * (kStampTicks + kDissolveTicks) + aims * kAimTicks +
               presses * kTurnTicks;
    }

    uint64_t StateKey(int last) const {
        uint64_t h = 0xCBF29CE484222325ull ^ static_cast<uint64_t>(last + 1);
        for (uint8_t n : left_)
            h = (h ^ n) * 0x100000001B3ull;
        return h;
    }

    void Step(const Hand& hand, int last, int ticks) {
        if (++nodes_ > maxNodes_) return;
        if (remaining_ == 0) {
            if (ticks < *bestTicks_) {
                *bestTicks_ = ticks;
                *best_ = path_;
            }
            return;
        }
        if (ticks + LowerBound(hand) >= *bestTicks_) return;
        const auto [seen, fresh] = seen_.try_emplace(StateKey(last), ticks);
        if (!fresh) {
            if (seen->second <= ticks) return;
            seen->second = ticks;
        }

        // Cheapest next stamp first, so the first line down is the greedy one.
        struct Next {
            int cost;
            int kind;
        };
        Next next[BoardSize * BoardSize * 4];
        int count = 0;
        for (size_t k = 0; k < kinds_.size(); ++k)
            if (left_[k] > 0 && Allowed(kinds_[k]))
                next[count++] = {PaceTicks(hand, kinds_[k]), static_cast<int>(k)};
        std::stable_sort(next, next + count,
                         [](const Next& a, const Next& b) { return a.cost < b.cost; });

        for (int i = 0; i < count && nodes_ <= maxNodes_; ++i) {
            const Stamp s = kinds_[static_cast<size_t>(next[i].kind)];
            bool lowered[4] = {};
            for (int j = 0; j < 4; ++j) {
                uint8_t& v = value_[s.column + j / 2][s.row + j % 2];
                if (ShapeMask[s.piece][j] && IsStone(v)) {
                    --v;
                    lowered[j] = true;
                }
            }
            --left_[static_cast<size_t>(next[i].kind)];
            --remaining_;
            path_.push_back(s);
            Step({s.column, s.row, s.piece}, next[i].kind, ticks + next[i].cost);
            path_.pop_back();
            ++remaining_;
            ++left_[static_cast<size_t>(next[i].kind)];
            for (int j = 0; j < 4; ++j)
                if (lowered[j]) ++value_[s.column + j / 2][s.row + j % 2];
        }
    }

    uint8_t value_[BoardSize + 1][BoardSize + 1] = {}; // [column][row], 1-based
    std::vector<Stamp> kinds_;                         // each stamp once, in line order
    std::vector<uint8_t> left_;                        // how many of each are still to play
    int remaining_ = 0;
    std::vector<Stamp> path_;
    std::vector<Stamp>* best_ = nullptr;
    int* bestTicks_ = nullptr;
    std::unordered_map<uint64_t, int> seen_; // state to the least ticks it was reached with
    uint64_t nodes_ = 0;
    uint64_t maxNodes_;
};

// Whether each stamp of order finds its elbow filled where it is played.
bool AllowedInOrder(const TGame& start, const std::vector<Stamp>& order) {
    uint8_t value[BoardSize + 1][BoardSize + 1] = {};
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r)
            value[c][r] = start.CellAt(c, r).Value;
    for (const Stamp& s : order) {
        if (value[s.column + ShapeElbow[s.piece][0]][s.row + ShapeElbow[s.piece][1]] == ValueEmpty)
            return false;
        for (int j = 0; j < 4; ++j) {
            uint8_t& v = value[s.column + j / 2][s.row + j % 2];
            if (ShapeMask[s.piece][j] && IsStone(v)) --v;
        }
    }
    return true;
}

// Moves one stamp to another place in the line while that makes it quicker and keeps it
// allowed: joins what the search's bound left apart (a long line where its first greedy line
// ran into a stamp that lost its elbow). At most maxTries lines are weighed.
void MoveStampsCloser(const TGame& start, PacedLine& paced, const Hand& hand, uint64_t maxTries) {
    std::vector<Stamp>& order = paced.stamps;
    const size_t n = order.size();
    uint64_t tries = 0;
    for (bool better = true; better && tries < maxTries;) {
        better = false;
        for (size_t from = 0; from < n && !better && tries < maxTries; ++from) {
            for (size_t to = 0; to < n && !better && tries < maxTries; ++to) {
                if (to == from) continue;
                std::vector<Stamp> moved = order;
                const Stamp s = moved[from];
                moved.erase(moved.begin() + static_cast<std::ptrdiff_t>(from));
                moved.insert(moved.begin() + static_cast<std::ptrdiff_t>(to), s);
                ++tries;
                const int ticks = PaceTicks(moved, hand);
                if (ticks < paced.ticks && AllowedInOrder(start, moved)) {
                    order = std::move(moved);
                    paced.ticks = ticks;
                    better = true;
                }
            }
        }
    }
}

} // namespace

int TurnPresses(int from, int to) {
    if (from < 1 || from > 4) return 3;
    return (to - from + 4) % 4;
}

int PaceTicks(const Hand& hand, const Stamp& stamp) {
    const bool there = hand.column == stamp.column && hand.row == stamp.row;
    return (there ? 0 : kAimTicks) + TurnPresses(hand.piece, stamp.piece) * kTurnTicks +
           kStampTicks + kDissolveTicks;
}

int PaceTicks(const std::vector<Stamp>& line, Hand hand) {
    int ticks = 0;
    for (const Stamp& s : line) {
        ticks += PaceTicks(hand, s);
        hand = {s.column, s.row, s.piece};
    }
    return ticks;
}

PacedLine QuickestOrder(const TGame& start, const std::vector<Stamp>& line, Hand hand,
                        uint64_t maxNodes) {
    PacedLine paced{line, PaceTicks(line, hand), false};
    if (!Replay(start, line)) return paced;
    OrderSearch search(start, line, maxNodes);
    paced.exhaustive = search.Run(hand, paced.stamps, paced.ticks);
    if (!paced.exhaustive) MoveStampsCloser(start, paced, hand, maxNodes);
    return paced;
}
