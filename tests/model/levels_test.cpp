/*
 * Compares the built-in level table with a separately kept list of expected values, first through
 * the record's accessors and then through its byte image. Level numbers, pieces, columns and rows
 * count from 1, while the arrays behind them count from 0, hence the many "- 1" terms. The tests
 * share no changing state and can run in any order.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "model/unitLevels.h"

namespace {

#include "tests/model/expected_levels.inc"

} // namespace

TEST(LevelTable, EntriesStocksTimesAndSums) {
    for (int n = 1; n <= LevelCount; ++n) {
        const ExpectedLevel& want = kExpectedLevels[n - 1];
        const LevelRecord& rec = Level(n);
        EXPECT_EQ(LevelNames[n - 1], want.name) << "level " << n;
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(rec.Stock(p), want.stock[p - 1]) << "level " << n << " piece " << p;
        EXPECT_EQ(rec.time, want.time) << "level " << n;
        int sum = 0;
        // A low byte of 7 is a block, not a stone, so it stays out of the sum.
        for (uint16_t w : rec.grid)
            if ((w & 0xFF) != 7) sum += w & 0xFF;
        EXPECT_EQ(sum, want.sum) << "level " << n;
    }
}

TEST(LevelTable, GridsCellByCell) {
    for (int n = 1; n <= LevelCount; ++n) {
        const LevelRecord& rec = Level(n);
        for (int r = 1; r <= 8; ++r) {
            std::istringstream row(kExpectedLevels[n - 1].rows[r - 1]);
            for (int c = 1; c <= 8; ++c) {
                // If a row has too few numbers, the failed read leaves -1 here, and the comparison
                // reports it.
                int v = -1;
                row >> v;
                EXPECT_EQ(rec.CellValue(c, r), v) << "level " << n << " cell " << c << "," << r;
                // Cells are stored row by row with the column moving fastest: column 3 of row 2 is
                // index 1 * 8 + 2 = 10.
                EXPECT_EQ(rec.GridWord(c, r), rec.grid[(r - 1) * 8 + (c - 1)]);
            }
        }
    }
}

TEST(LevelTable, HighBytesAndReservedWordsAreZero) {
    for (int n = 1; n <= LevelCount; ++n) {
        const LevelRecord& rec = Level(n);
        for (uint16_t w : rec.grid)
            EXPECT_EQ(w >> 8, 0) << "level " << n;
        for (uint16_t w : rec.reserved)
            EXPECT_EQ(w, 0) << "level " << n;
        for (uint16_t w : rec.grid)
            EXPECT_LE(w, 7) << "level " << n;
    }
}

TEST(LevelTable, ByteImageIsLittleEndianRecordsBackToBack) {
    const auto bytes = LevelTableBytes();
    // 20 levels of 144 bytes make 2880. The ASSERT stops the test before the loop reads past the
    // end of a shorter image.
    ASSERT_EQ(bytes.size(), 2880u);
    for (int n = 1; n <= LevelCount; ++n) {
        const auto* rec = reinterpret_cast<const uint8_t*>(bytes.data()) + (n - 1) * 144;
        // The word is put together byte by byte, so the check gives the same result whatever the
        // byte order of the machine.
        const auto word = [&](int offset) { return rec[offset] | (rec[offset + 1] << 8); };
        const LevelRecord& want = Level(n);
        for (int p = 1; p <= 4; ++p)
            EXPECT_EQ(word(128 + 2 * (p - 1)), want.Stock(p)) << "level " << n;
        // The grid takes 64 * 2 = 128 bytes and the four stocks 8 more, which puts the time at
        // 136.
        EXPECT_EQ(word(136), want.time) << "level " << n;
        for (int c = 1; c <= 8; ++c)
            for (int r = 1; r <= 8; ++r)
                EXPECT_EQ(word(((r - 1) * 8 + (c - 1)) * 2), want.CellValue(c, r));
    }
    // Level 1's time is 5000 = 0x1388, low byte first.
    const auto* first = reinterpret_cast<const uint8_t*>(bytes.data());
    EXPECT_EQ(first[136], 0x88);
    EXPECT_EQ(first[137], 0x13);
}

TEST(LevelTable, LevelNumbersAreOneBased) {
    EXPECT_EQ(&Level(1), &LevelTable[0]);
    EXPECT_EQ(&Level(20), &LevelTable[19]);
    EXPECT_EQ(Level(5).time, 300); // the only level under 500 ticks
}
