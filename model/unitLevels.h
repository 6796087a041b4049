#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// The twenty built-in levels. Each record is 72 little-endian 16-bit words, exactly the
// 144-byte image the game has always carried; records sit back to back with no header.
struct LevelRecord {
    uint16_t grid[64]; // word (r - 1) * 8 + (c - 1): low byte is the cell value, high byte 0
    uint16_t stock[4]; // pieces 1 to 4
    uint16_t time;     // ticks of the play timer
    uint16_t reserved[3];

    // Column c and row r from 1 to 8.
    constexpr uint16_t GridWord(int c, int r) const { return grid[(r - 1) * 8 + (c - 1)]; }
    constexpr uint8_t CellValue(int c, int r) const {
        return static_cast<uint8_t>(GridWord(c, r) & 0xFF);
    }
    // Piece 1 to 4.
    constexpr uint16_t Stock(int piece) const { return stock[piece - 1]; }
};

static_assert(sizeof(LevelRecord) == 144, "a level record is 144 bytes");
// The words are held as native uint16_t, so the byte image is the little-endian one only on a
// little-endian host; typed reads are right everywhere.
static_assert(std::endian::native == std::endian::little, "level byte image assumes little endian");

inline constexpr int LevelCount = 20;

extern const LevelRecord LevelTable[LevelCount];

// Level n from 1 to 20.
const LevelRecord& Level(int n);

// The New Game list entries, entry n - 1 naming level n.
extern const std::string_view LevelNames[LevelCount];

// The whole table as the bytes of its 20 records.
std::span<const std::byte, sizeof(LevelRecord) * LevelCount> LevelTableBytes();
