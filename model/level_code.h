// Level codes: a short text that gives back exactly one level (board, stock and time), so a
// player can hand a level to someone else. A check catches mistyped codes: a code that does
// not decode to exactly what was encoded is refused, never misread.
//
// Text: Crockford's base 32 (0-9 and A-Z without I, L, O, U), in groups of five joined by "-".
// Reading ignores case, spaces and dashes, and takes I and L for 1 and O for 0, as people
// misread them.
//
// Bits, most significant first, the last group padded with zeros:
//   3  kind: 1 a built-in level, 2 a level given in full
//   kind 1:  5  the level number less 1 (0 to 19)
//   kind 2:  5  w, the bits of each stock count; then the four stock counts in w bits each
//            5  t, the bits of the time budget; then the time in t bits
//            1  packed: 0 the 64 cells in 3 bits each; 1 each cell as one bit (1 empty),
//               followed for a non-empty cell by its value less 1 in 3 bits
//            the cells row by row, top row first, left to right
//   16 CRC-16/CCITT (polynomial 0x1021, start 0xFFFF) of all the bits before it, taken as
//      bytes with the last one padded with zeros
// The smallest w (or t) that holds every count (the time) is written; a level whose counts
// or time do not fit in 16 bits, or whose cells hold a value above 7, has no code.
#pragma once

#include "model/unitLevels.h"

#include <optional>
#include <string>
#include <string_view>

// A code for the level; empty when the record cannot be written as one.
std::string LevelCode(const LevelRecord& level);

// The level a code stands for, or nullopt when the text is not a whole, correct code.
std::optional<LevelRecord> ParseLevelCode(std::string_view text);

// The built-in level (1 to 20) a record is, or 0.
int BuiltInLevelOf(const LevelRecord& level);
