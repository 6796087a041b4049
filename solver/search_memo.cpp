/*
 * Rebuilds the lost-position table at a larger capacity, reinserting each key.
 */
#include "solver/search_memo.h"

namespace solver {

void DeadSet::Rehash(size_t capacity) {
    std::vector<Key> slots(capacity);
    std::vector<uint8_t> used(capacity, 0);
    slots.swap(slots_);
    used.swap(used_);
    // Masks like a modulo only when capacity is a power of two.
    mask_ = capacity - 1;
    size_ = 0;
    for (size_t i = 0; i < slots.size(); ++i)
        if (used[i]) insert(slots[i]);
}

} // namespace solver
