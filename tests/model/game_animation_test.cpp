/*
 * Steps TGame::Animate one call at a time and checks the countdown, frame, value, flag and state
 * after it. A stamp runs for nine calls, with the value dropping on the fifth, and a level's intro
 * for four. In other states Animate must leave the game as it is.
 */
#include <gtest/gtest.h>

#include "model/unitGame.h"

namespace {

// One row is what must hold after one call of Animate; a table lists its rows in call order.
struct Step {
    int anim;      // AnimTick after the call
    int frame;     // Frame of the animated cells
    int value;     // Value of the hit stone
    int changing;  // its Changing flag
    uint8_t state; // State at the end of the call
};

// Sets the state directly instead of loading a level, so there is no intro to run through and the
// given cell is the only one filled.
TGame PlayingOn(int c, int r, uint8_t value) {
    TGame g;
    g.Aim({1, 1, 1});
    g.State = gsPlaying;
    g.CellAt(c, r).Value = value;
    return g;
}

} // namespace

TEST(GameAnimation, StampSchedule) {
    TGame g = PlayingOn(5, 2, 3);
    g.CellAt(6, 2).Value = 2; // a stone that was not hit stays as it is
    g.HitCell(5, 2);
    // HitCell leaves the countdown at 10, so the first call shows 9. The frame climbs to 4, holds
    // there for the fifth call while the value goes from 3 to 2, then falls back to 0 as the flag
    // clears and play resumes.
    const Step steps[] = {
        {9, 1, 3, 1, gsChanging}, {8, 2, 3, 1, gsChanging}, {7, 3, 3, 1, gsChanging},
        {6, 4, 3, 1, gsChanging}, {5, 4, 2, 1, gsChanging}, {4, 3, 2, 1, gsChanging},
        {3, 2, 2, 1, gsChanging}, {2, 1, 2, 1, gsChanging}, {1, 0, 2, 0, gsPlaying},
    };
    int call = 0;
    for (const Step& s : steps) {
        ++call;
        g.Animate();
        const Cell& cell = g.CellAt(5, 2);
        EXPECT_EQ(g.AnimTick, s.anim) << "call " << call;
        EXPECT_EQ(cell.Frame, s.frame) << "call " << call;
        EXPECT_EQ(cell.Value, s.value) << "call " << call;
        EXPECT_EQ(cell.Changing, s.changing) << "call " << call;
        EXPECT_EQ(g.State, s.state) << "call " << call;
        EXPECT_EQ(g.CellAt(6, 2).Value, 2);
        EXPECT_EQ(g.CellAt(6, 2).Frame, 0);
    }
    // Over: further calls do nothing.
    g.Animate();
    // The countdown rests at 1, not 0, once a stamp is over.
    EXPECT_EQ(g.AnimTick, 1);
    EXPECT_EQ(g.CellAt(5, 2).Value, 2);
}

TEST(GameAnimation, StoneOfValueOneVanishesAtTheFifthStepAndStaysChangingToTheNinth) {
    TGame g = PlayingOn(8, 8, 1);
    g.HitCell(8, 8);
    for (int call = 1; call <= 9; ++call) {
        g.Animate();
        const Cell& cell = g.CellAt(8, 8);
        // During calls 5 to 8 the cell is already empty but still flagged, so an empty value alone
        // does not mean that its animation has ended.
        EXPECT_EQ(cell.Value, call < 5 ? 1 : 0) << "call " << call;
        EXPECT_EQ(cell.Changing, call < 9 ? 1 : 0) << "call " << call;
    }
    EXPECT_EQ(g.State, gsPlaying);
    EXPECT_TRUE(g.BoardCleared());
}

TEST(GameAnimation, CellsOfOneStampChangeInStep) {
    // The second hit comes later within the same stamp; it restarts the countdown for both.
    TGame g = PlayingOn(1, 1, 2);
    g.CellAt(2, 1).Value = 4;
    g.HitCell(1, 1);
    g.HitCell(2, 1);
    // Both hits came before the first call, so nine calls finish the two stones together.
    for (int call = 1; call <= 9; ++call) {
        g.Animate();
        EXPECT_EQ(g.CellAt(1, 1).Frame, g.CellAt(2, 1).Frame);
    }
    EXPECT_EQ(g.CellAt(1, 1).Value, 1);
    EXPECT_EQ(g.CellAt(2, 1).Value, 3);
}

TEST(GameAnimation, IntroSchedule) {
    TGame g;
    g.Aim({1, 1, 1});
    g.LevelNo = 2; // has a block, stones and empty cells
    g.LoadLevel();
    // LoadLevel starts the countdown at 5 and the frames at 4; each call takes one off both.
    const Step steps[] = {{4, 3, 0, 1, gsIntro},
                          {3, 2, 0, 1, gsIntro},
                          {2, 1, 0, 1, gsIntro},
                          {1, 0, 0, 0, gsPlaying}};
    // Taken before the first call, so that each cell is compared with its own loaded value and not
    // with the table's value column.
    TGame before = g;
    int call = 0;
    for (const Step& s : steps) {
        ++call;
        g.Animate();
        EXPECT_EQ(g.AnimTick, s.anim) << "call " << call;
        EXPECT_EQ(g.State, s.state) << "call " << call;
        for (int c = 1; c <= 8; ++c) {
            for (int r = 1; r <= 8; ++r) {
                const Cell& cell = g.CellAt(c, r);
                ASSERT_EQ(cell.Frame, s.frame) << "call " << call << " cell " << c << "," << r;
                ASSERT_EQ(cell.Changing, s.changing) << "call " << call;
                // No value changes during the intro.
                ASSERT_EQ(cell.Value, before.CellAt(c, r).Value) << "call " << call;
            }
        }
    }
}

TEST(GameAnimation, AnimateDoesNothingOutsideIntroAndChanging) {
    for (uint8_t state : {gsIdle, gsPlaying, gsWon, gsLost}) {
        TGame g = PlayingOn(3, 3, 4);
        g.State = state;
        // In a running stamp the call that takes the countdown from 6 to 5 is the one that lowers
        // the value, so an Animate that ignored the state would show in the tick, frame and value
        // at once.
        g.AnimTick = 6;
        g.CellAt(3, 3).Changing = 1;
        g.CellAt(3, 3).Frame = 2;
        g.Animate();
        EXPECT_EQ(g.AnimTick, 6) << "state " << int(state);
        EXPECT_EQ(g.CellAt(3, 3).Frame, 2);
        EXPECT_EQ(g.CellAt(3, 3).Value, 4);
        EXPECT_EQ(g.State, state);
    }
}
