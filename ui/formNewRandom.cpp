/*
 * Supplies levels by list entry, counted from 0: the table's levels first, then one slot for each
 * difficulty, which keeps its last generated level until the next roll.
 */
#include "ui/formNewRandom.h"

#include "solver/generator.h"

#include <chrono>
#include <cstdint>

namespace {

// Each roll gets its own seed even if the clock has not moved on since the last one.
uint64_t FreshSeed() {
    static uint64_t rolls = 0;
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const uint64_t ns =
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    return ns ^ (++rolls * 0x9E3779B97F4A7C15ull);
}

} // namespace

std::vector<std::string> TRandomLevels::EntryNames() {
    std::vector<std::string> names(std::begin(LevelNames), std::end(LevelNames));
    names.insert(names.end(), {"Random - Easy", "Random - Normal", "Random - Hard"});
    return names;
}

void TRandomLevels::Roll(int entry) {
    if (!IsRandomEntry(entry)) return;
    // The slot is also the Difficulty value, so the random names in EntryNames and the enumeration
    // must keep the same order.
    const int slot = entry - LevelCount;
    drawn_[slot] = GenerateLevel(FreshSeed(), static_cast<Difficulty>(slot)).record;
    made_[slot] = true;
}

const LevelRecord* TRandomLevels::Record(int entry) {
    if (entry >= 0 && entry < LevelCount) return &Level(entry + 1);
    if (!IsRandomEntry(entry)) return nullptr;
    // Generates only on first use; later calls return the same level until Roll replaces it in
    // place.
    if (!made_[entry - LevelCount]) Roll(entry);
    return &drawn_[entry - LevelCount];
}
