// The New Game list's generated levels: one entry for each difficulty after the twenty, each
// drawn afresh whenever its entry is selected.
#pragma once

#include "model/unitLevels.h"

#include <string>
#include <vector>

inline constexpr int RandomEntries = 3;

class TRandomLevels {
  public:
    // The list entries: the twenty levels, then "Random - Easy", "Random - Normal",
    // "Random - Hard".
    static std::vector<std::string> EntryNames();
    static bool IsRandomEntry(int entry) {
        return entry >= LevelCount && entry < LevelCount + RandomEntries;
    }

    // A new level for a random entry, from a seed of the clock.
    void Roll(int entry);
    // The level an entry shows and starts: the table's, or the one last drawn for it; none
    // for -1 or anything out of the list.
    const LevelRecord* Record(int entry);

  private:
    LevelRecord drawn_[RandomEntries]{};
    bool made_[RandomEntries] = {};
};
