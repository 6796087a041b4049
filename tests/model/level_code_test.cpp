// Level codes: every level comes back exactly, and a mistyped code is refused, never misread.
#include "model/level_code.h"
#include "model/unitRandom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The comparison is over raw bytes, so the reserved words count as well as the grid, stocks and
// time.
bool Same(const LevelRecord& a, const LevelRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Levels of every shape a player could make: empty to full boards, blocks, stocks and times
// from nothing to the largest the record holds.
std::vector<LevelRecord> MadeLevels() {
    std::vector<LevelRecord> levels;
    // The seed is fixed so that each run tests the same levels and a failing code can be found
    // again.
    TRandomStream random(2027);
    // Each fill is a chance out of 64 per cell: 0 leaves the board empty, 64 fills it, and 22
    // fills about a third. Filled cells get 1 to 7, so blocks (7) turn up among the stones.
    const int fills[] = {0, 1, 8, 21, 22, 23, 40, 64};
    // The seven entries match the Random(7) that picks one, so a change in their number must be
    // made in both calls below. 0 and 65535 are the ends of uint16_t.
    const uint16_t counts[] = {0, 1, 5, 20, 99, 255, 65535};
    for (int fill : fills) {
        for (int i = 0; i < 6; ++i) {
            // The braces zero the reserved words too. A record with one of them set gets an empty
            // code, and the tests below would then fail.
            LevelRecord level{};
            for (int cell = 0; cell < 64; ++cell)
                if (random.Random(64) < fill)
                    level.grid[cell] = static_cast<uint16_t>(1 + random.Random(7));
            for (uint16_t& count : level.stock)
                count = counts[random.Random(7)];
            level.time = counts[random.Random(7)];
            levels.push_back(level);
        }
    }
    return levels;
}

TEST(LevelCode, BuiltInLevelsHaveShortCodesThatGiveThemBack) {
    for (int n = 1; n <= LevelCount; ++n) {
        const std::string code = LevelCode(Level(n));
        EXPECT_EQ(code.size(), 5u) << code;
        const auto back = ParseLevelCode(code);
        ASSERT_TRUE(back) << code;
        EXPECT_TRUE(Same(*back, Level(n))) << code;
        // The number is found from the parsed record alone, and it is one-based like the argument
        // of Level.
        EXPECT_EQ(BuiltInLevelOf(*back), n);
    }
}

TEST(LevelCode, TheFormatStaysAsWritten) {
    // Codes handed out must read the same in every later version.
    EXPECT_EQ(LevelCode(Level(1)), "432S4");
    // Values in the first and the last cell pin the order in which the board is written, and the
    // other cells stay empty.
    LevelRecord level{};
    level.grid[0] = 1;
    level.grid[63] = 7;
    level.stock[0] = 3;
    level.time = 1000;
    EXPECT_EQ(LevelCode(level), "8B05F-M8FZZ-ZZZZZ-ZZZZX-NGCC");
}

TEST(LevelCode, MadeLevelsComeBackExactly) {
    for (const LevelRecord& level : MadeLevels()) {
        const std::string code = LevelCode(level);
        ASSERT_FALSE(code.empty());
        const auto back = ParseLevelCode(code);
        // This must be an ASSERT, because the next line dereferences the result, which holds no
        // record when the code was refused.
        ASSERT_TRUE(back) << code;
        EXPECT_TRUE(Same(*back, level)) << code;
        // Groups of five, so a person can read it out.
        for (std::size_t i = 5; i < code.size(); i += 6)
            EXPECT_EQ(code[i], '-') << code;
    }
}

TEST(LevelCode, IsReadAsAPersonTypesIt) {
    // MadeLevels gives six levels for each fill, so index 20 is the third one with fill 21, a
    // partly filled board with a long code.
    const LevelRecord level = MadeLevels()[20];
    const std::string code = LevelCode(level);
    std::string typed;
    for (char c : code) {
        if (c == '-') {
            typed += "  ";
            continue;
        }
        // Lower case, and the letters people put for one and nought.
        char t = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Both checks look at the original symbol c, so they override the lower-case form chosen
        // above.
        if (c == '1') t = 'l';
        if (c == '0') t = 'O';
        typed += t;
    }
    const auto back = ParseLevelCode(" " + typed + "\t");
    ASSERT_TRUE(back) << typed;
    EXPECT_TRUE(Same(*back, level));
}

TEST(LevelCode, EveryMistypedSymbolOrSwapIsRefused) {
    std::vector<LevelRecord> levels = MadeLevels();
    for (int n = 1; n <= LevelCount; ++n)
        levels.push_back(Level(n));
    // These are the 32 symbols of a code, without I, L, O and U. Each replacement is therefore a
    // legal symbol, and only the code's own redundancy can expose it.
    const std::string alphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    for (const LevelRecord& level : levels) {
        const std::string code = LevelCode(level);
        for (std::size_t i = 0; i < code.size(); ++i) {
            if (code[i] == '-') continue;
            for (char c : alphabet) {
                if (c == code[i]) continue;
                std::string wrong = code;
                wrong[i] = c;
                EXPECT_FALSE(ParseLevelCode(wrong)) << code << " -> " << wrong;
            }
            std::size_t j = i + 1;
            // Neighbours are symbols, not characters, so the swap reaches across a dash: in
            // "8B05F-M8FZZ" the F at 4 is swapped with the M at 6.
            if (j < code.size() && code[j] == '-') ++j;
            // Swapping two equal symbols gives the same valid code again, which must not be
            // expected to fail.
            if (j < code.size() && code[j] != code[i]) {
                std::string swapped = code;
                std::swap(swapped[i], swapped[j]);
                EXPECT_FALSE(ParseLevelCode(swapped)) << code << " -> " << swapped;
            }
        }
        // A symbol left out or one too many.
        std::string shorter = code;
        shorter.pop_back();
        EXPECT_FALSE(ParseLevelCode(shorter)) << code;
        EXPECT_FALSE(ParseLevelCode(code + "0")) << code;
    }
}

TEST(LevelCode, WhatIsNoCodeIsRefused) {
    // The list mixes wrong lengths, symbols outside the alphabet and, at the end, two texts of the
    // right length made of legal symbols only.
    for (const char* text : {"", "-", "U", "432S", "432S4!", "432S4U", "432S40", "ZZZZZ", "00000"})
        EXPECT_FALSE(ParseLevelCode(text)) << text;
    EXPECT_FALSE(ParseLevelCode(std::string(200, '7')));
}

TEST(LevelCode, ARecordWithAnythingTheBoardCannotHoldHasNoCode) {
    LevelRecord level{};
    level.grid[5] = 8;
    EXPECT_EQ(LevelCode(level), "");
    // The low byte is a legal 1 here, so the refusal comes from the high byte alone.
    level.grid[5] = 0x0101;
    EXPECT_EQ(LevelCode(level), "");
    // The cell is made legal again, which leaves the reserved word as the only reason for the
    // refusal.
    level.grid[5] = 1;
    level.reserved[2] = 1;
    EXPECT_EQ(LevelCode(level), "");
}

} // namespace
