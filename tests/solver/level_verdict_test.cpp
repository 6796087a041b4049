// The editor's verdict on a level: the short reasons a player can act on, the line found, and
// an honest "don't know" when the bound runs out.
#include "solver/level_verdict.h"

#include "solver/generator.h"
#include "solver/pace.h"

#include <gtest/gtest.h>

namespace {

LevelRecord Board(std::initializer_list<std::tuple<int, int, int>> cells,
                  std::array<uint16_t, 4> stock, uint16_t time = 5000) {
    LevelRecord r{};
    for (const auto& [c, r0, v] : cells)
        r.grid[(r0 - 1) * 8 + (c - 1)] = static_cast<uint16_t>(v);
    for (int i = 0; i < 4; ++i)
        r.stock[i] = stock[std::size_t(i)];
    r.time = time;
    return r;
}

TEST(LevelVerdict, ShortReasonsComeFirst) {
    struct Case {
        const char* what;
        LevelRecord level;
        const char* why;
    } cases[] = {
        {"no stone", Board({{3, 3, 7}}, {1, 1, 1, 1}), "there is no stone to clear"},
        // Piece 1 leaves the top-left cell free, and A1 has no other square.
        {"a stone no stocked piece reaches", Board({{1, 1, 1}, {5, 5, 1}}, {2, 0, 0, 0}),
         "no stamp can lower A1"},
        // Piece 3 leaves the bottom-right cell free: H8 lies only there.
        {"a corner the stocked piece leaves free", Board({{8, 8, 2}, {4, 4, 1}}, {0, 0, 5, 0}),
         "no stamp can lower H8"},
        {"too few pieces", Board({{2, 2, 6}, {3, 2, 6}, {2, 3, 6}}, {1, 1, 1, 1}),
         "the pieces lower 12 points at most, the stones hold 18"},
        {"too little time", Board({{2, 2, 3}, {3, 2, 3}, {2, 3, 3}}, {9, 9, 9, 9}, 26),
         "it needs 3 stamps at least, more than the time holds"},
    };
    for (const Case& c : cases) {
        const LevelVerdict v = JudgeLevel(c.level);
        EXPECT_EQ(v.kind, LevelVerdictKind::Lost) << c.what;
        EXPECT_EQ(v.why, c.why) << c.what;
    }
    // Exactly the time three stamps hold is enough: a board cleared as the time runs out wins.
    EXPECT_EQ(JudgeLevel(Board({{2, 2, 3}, {3, 2, 3}, {2, 3, 3}}, {0, 0, 9, 0}, 27)).kind,
              LevelVerdictKind::Winnable);
}

TEST(LevelVerdict, AWinnableLevelComesWithALineThatWins) {
    struct Known {
        int level;
        int pace, suggested; // ticks
    };
    for (const Known& k : {Known{1, 836, 1550}, Known{3, 1070, 1950}, Known{7, 672, 1250}}) {
        const LevelVerdict v = JudgeLevel(Level(k.level));
        ASSERT_EQ(v.kind, LevelVerdictKind::Winnable) << k.level;
        EXPECT_TRUE(Replay(StartRecord(Level(k.level)), v.line)) << k.level;
        // The pace is the line's as a person plays it, and the suggestion leaves time to spare.
        EXPECT_EQ(v.paceTicks, PaceTicks(v.line)) << k.level;
        EXPECT_EQ(v.paceTicks, k.pace) << k.level;
        EXPECT_EQ(v.suggestedTime, k.suggested) << k.level;
    }
}

TEST(LevelVerdict, ALossTheSearchProvesHasNoShortReason) {
    // Both stones can be reached, but one piece clears only one of them.
    const LevelVerdict v = JudgeLevel(Board({{2, 2, 1}, {7, 7, 1}}, {0, 0, 1, 0}));
    EXPECT_EQ(v.kind, LevelVerdictKind::Lost);
    EXPECT_EQ(v.why, "");
}

TEST(LevelVerdict, TheBoundOrACancelGivesNoVerdict) {
    EXPECT_EQ(JudgeLevel(Level(20), 50).kind, LevelVerdictKind::Unknown);
    std::atomic<bool> cancel{true};
    EXPECT_EQ(JudgeLevel(Level(20), LevelVerdictNodeBound, &cancel).kind,
              LevelVerdictKind::Unknown);
}

} // namespace
