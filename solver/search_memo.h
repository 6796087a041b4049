#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/unitGame.h"

// What the searches (the solver's passes and the no-slack cover) share: the stone test, a
// position packed into a key with its hash, and the set of keys shown to fail.
namespace solver {

inline bool IsStone(uint8_t v) {
    return v != ValueEmpty && v != ValueBlock;
}

// A cell's index in a key: (column - 1) * BoardSize + row - 1.
constexpr int CellIndex(int column, int row) {
    return (column - 1) * BoardSize + (row - 1);
}

// Board values (3 bits a cell, by cell index) and the four stock counts (16 bits each, in the
// last word): everything a position's future depends on once the stamp animation is over.
struct Key {
    uint64_t w[4];
    bool operator==(const Key&) const = default;

    // On a key whose cell still holds 0.
    void SetCell(int index, unsigned value) {
        const int bit = 3 * index;
        const uint64_t v = value & 7u;
        w[bit / 64] |= v << (bit % 64);
        // 64 is not a multiple of 3: spill the high bits into the next word.
        if (bit % 64 > 61) w[bit / 64 + 1] |= v >> (64 - bit % 64);
    }

    // One lower, on a cell that holds at least 1: the borrow never leaves the cell's own field
    // (though it may cross into the next word, where a field straddles two).
    void LowerCell(int index) {
        const int bit = 3 * index;
        uint64_t sub = uint64_t{1} << (bit % 64);
        for (int i = bit / 64; i < 3 && sub != 0; ++i) {
            const bool borrow = w[i] < sub;
            w[i] -= sub;
            sub = borrow ? 1 : 0;
        }
    }

    // On a key whose count of the piece still holds 0. Counts beyond 16 bits are kept as the
    // largest, which no level comes near.
    void SetStock(int piece, int32_t count) {
        w[3] |= static_cast<uint64_t>(std::clamp(count, 0, 0xFFFF)) << (16 * (piece - 1));
    }

    // One piece fewer of a count that was `count` (at least 1).
    void LowerStock(int piece, int32_t count) {
        if (count <= 0xFFFF) w[3] -= uint64_t{1} << (16 * (piece - 1));
    }
};

struct KeyHash {
    size_t operator()(const Key& k) const {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (uint64_t w : k.w) {
            h ^= w;
            h *= 0xBF58476D1CE4E5B9ull;
            h ^= h >> 29;
        }
        return static_cast<size_t>(h);
    }
};

// Positions shown lost: an exact set of keys, open addressing with linear probing (an order of
// magnitude faster here than the node-based standard set).
class DeadSet {
  public:
    // Holds at most maxSize keys: a full set starts again empty.
    explicit DeadSet(size_t maxSize = kDefaultMax) : maxSize_(maxSize) {}

    bool contains(const Key& k) const {
        if (size_ == 0) return false;
        for (size_t i = KeyHash{}(k)&mask_;; i = (i + 1) & mask_) {
            if (!used_[i]) return false;
            if (slots_[i] == k) return true;
        }
    }

    void insert(const Key& k) {
        // A lost position stays lost; forgetting some only costs time, never an answer.
        if (size_ >= maxSize_) clear();
        if (2 * (size_ + 1) > slots_.size()) Rehash(std::max<size_t>(64, 2 * slots_.size()));
        for (size_t i = KeyHash{}(k)&mask_;; i = (i + 1) & mask_) {
            if (!used_[i]) {
                used_[i] = 1;
                slots_[i] = k;
                ++size_;
                return;
            }
            if (slots_[i] == k) return;
        }
    }

    size_t size() const { return size_; }

    void clear() {
        std::fill(used_.begin(), used_.end(), 0);
        size_ = 0;
    }

    static constexpr size_t kDefaultMax = size_t{1} << 22;

  private:
    void Rehash(size_t capacity);

    std::vector<Key> slots_;
    std::vector<uint8_t> used_;
    size_t mask_ = 0;
    size_t size_ = 0;
    size_t maxSize_;
};

} // namespace solver
