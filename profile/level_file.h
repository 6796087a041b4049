// A level a player made, and its file: plain text a person can read and edit, one level per
// file in the levels folder.
//
//   # A Tessivo level.
//   name = Stairs
//   stock = 5 0 5 0
//   time = 3000
//   board
//   . . . . . . . .
//   . . A B C . . .
//   (eight rows of eight cells: "." empty, "A" to "F" a stone, "X" a block)
#pragma once

#include "model/unitLevels.h"

#include <optional>
#include <string>
#include <string_view>

struct TMadeLevel {
    std::string Name; // as the New Game list shows it
    LevelRecord Record{};
};

inline constexpr int MadeStockLimit = 99;   // pieces of one kind a made level may give
inline constexpr int MadeTimeLimit = 60000; // ticks: ten minutes
inline constexpr const char* LevelFileSuffix = ".level";

std::string FormatLevelFile(const TMadeLevel& level);
// A byte-order mark, blank lines and "#" comments are passed over, CRLF and tabs read as line
// ends and spaces;
// anything else out of place, a name that cannot be listed, a count or time out of range, or a
// board that is not eight rows of eight cells makes the file damaged: nullopt.
std::optional<TMadeLevel> ParseLevelFile(std::string_view text);

// A file name for a level's name, of letters, digits and dashes only, so no name can reach
// outside the folder: "Stairs 2" gives "stairs-2.level". Never empty.
std::string LevelFileName(std::string_view name);
