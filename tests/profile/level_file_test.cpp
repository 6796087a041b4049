// A made level's file: what the game writes it reads back the same, what a person may write
// by hand reads as they meant, and anything else is damaged, never half read.
#include "profile/level_file.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The sample the tests below share: its written text, a hand-made variant and the damaged copies
// are all measured against it.
TMadeLevel Stairs() {
    TMadeLevel level;
    level.Name = "Stairs";
    // In the file 0 is written as ".", 1 to 6 as A to F and 7 as X.
    const uint16_t rows[8][8] = {
        {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 2, 3, 0, 0, 0}, {0, 7, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 4, 5, 6, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 1},
        {0, 0, 0, 0, 0, 0, 0, 0}, {6, 6, 0, 0, 0, 0, 7, 7},
    };
    // The grid is flat, row after row: the 7 in row 2, column 1 goes to 2 * 8 + 1 = 17.
    for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
            level.Record.grid[r * 8 + c] = rows[r][c];
    // Slots 1 and 3 are left as a new level has them; the expected line "stock = 5 0 12 0" relies
    // on that being zero.
    level.Record.stock[0] = 5;
    level.Record.stock[2] = 12;
    level.Record.time = 3000;
    return level;
}

// The record is compared byte by byte, so fields a test did not set count as well, and so would
// padding. The name lies outside the record and is compared on its own.
bool Same(const TMadeLevel& a, const TMadeLevel& b) {
    return a.Name == b.Name && std::memcmp(&a.Record, &b.Record, sizeof a.Record) == 0;
}

TEST(LevelFile, WritesWhatAPersonCanReadAndReadsItBack) {
    const std::string text = FormatLevelFile(Stairs());
    EXPECT_EQ(text, "# A Tessivo level.\n"
                    "name = Stairs\n"
                    "stock = 5 0 12 0\n"
                    "time = 3000\n"
                    "board\n"
                    ". . . . . . . .\n"
                    ". . A B C . . .\n"
                    ". X . . . . . .\n"
                    ". . . D E F . .\n"
                    ". . . . . . . .\n"
                    "A . . . . . . A\n"
                    ". . . . . . . .\n"
                    "F F . . . . X X\n");
    // Reading back is checked apart from the text, since a writer and a reader could otherwise
    // share a mistake and still agree with each other.
    const auto back = ParseLevelFile(text);
    ASSERT_TRUE(back);
    EXPECT_TRUE(Same(*back, Stairs()));
}

// The keys also come in another order than the game writes them, a comment stands between two rows
// of the board, and the last row has no line end. The result must still equal Stairs() byte for
// byte.
TEST(LevelFile, ReadsHandEditsAsMeant) {
    // CRLF, tabs, comments, lower case and cells without spaces.
    const auto level = ParseLevelFile("\xEF\xBB\xBF# mine\r\n"
                                      "name\t=  Stairs \r\n"
                                      "\r\n"
                                      "time = 3000\r\n"
                                      "stock = 5  0\t12 0\r\n"
                                      "board\r\n"
                                      "........\r\n"
                                      "..abc...\r\n"
                                      ".x......\r\n"
                                      "...DEF..\r\n"
                                      "# the middle\r\n"
                                      "........\r\n"
                                      "A......A\r\n"
                                      "........\r\n"
                                      "FF....XX");
    ASSERT_TRUE(level);
    EXPECT_TRUE(Same(*level, Stairs()));
}

TEST(LevelFile, AnythingOutOfPlaceIsDamaged) {
    const std::string good = FormatLevelFile(Stairs());
    // Makes a copy of the good text with one thing changed. If from is not in the text, find gives
    // npos and replace throws, so a case that no longer fits the format fails loudly instead of
    // testing the undamaged file.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    // Near misses on both sides: three and five stocks, seven and nine cells in a row, seven and
    // nine rows, times of 0 and 60001. A key that is unknown or given twice is refused too, unlike
    // an unknown key in the settings file.
    const std::string cases[] = {
        "",
        with("name = Stairs\n", ""),
        with("name = Stairs", "name = "),
        with("name = Stairs", "name = Stairs\nname = Other"),
        with("stock = 5 0 12 0", "stock = 5 0 12"),
        with("stock = 5 0 12 0", "stock = 5 0 12 0 1"),
        with("stock = 5 0 12 0", "stock = 5 0 100 0"),
        with("stock = 5 0 12 0", "stock = -5 0 12 0"),
        with("time = 3000", "time = 0"),
        with("time = 3000", "time = 60001"),
        with("time = 3000", "time = 30 00"),
        with("time = 3000", "colour = red"),
        with(". X . . . . . .", ". X . . . . ."),
        with(". X . . . . . .", ". X . . . . . . ."),
        with(". X . . . . . .", ". G . . . . . ."),
        with("F F . . . . X X\n", ""),
        good + "A . . . . . . .\n",
        with("name = Stairs", "name = St\x01irs"),
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(ParseLevelFile(text)) << text;
}

// Letters become lower case, and a run of other characters becomes one dash, with none at either
// end: "../../etc/passwd" gives "etc-passwd". The Ü is dropped in the same way. If nothing is
// left, the name is "level".
TEST(LevelFile, FileNamesStayInTheFolder) {
    const std::pair<const char*, const char*> cases[] = {
        {"Stairs 2", "stairs-2.level"},
        {"../../etc/passwd", "etc-passwd.level"},
        {"/", "level.level"},
        {"..", "level.level"},
        {"  Über Level!  ", "ber-level.level"},
        {"A\\B:C", "a-b-c.level"},
    };
    for (const auto& [name, file] : cases)
        EXPECT_EQ(LevelFileName(name), file) << name;
    // At most 48 characters of the name, plus the six of ".level".
    EXPECT_LE(LevelFileName(std::string(300, 'a')).size(), 48u + 6u);
}

} // namespace
