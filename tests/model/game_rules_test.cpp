/*
 * Checks the rules of TGame without drawing anything: aiming, stamping, the counters, the end
 * conditions and level loading. A stamp works in two stages, which shapes many of the tests:
 * HitCell only marks a stone and starts the countdown, and Animate lowers the value later, so a
 * test runs Animate until gsChanging ends before it looks at values. Playing gives an empty board
 * in play, and ExpectSameGame compares two games to show that a refused or idle call left no
 * trace.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "model/unitGame.h"
#include "model/unitLevels.h"

namespace {

// A game in play on an empty board with the cursor at the top-left and piece 1.
TGame Playing() {
    TGame g;
    // Aiming moves the cursor and piece away from 0, so the game returned still has a cursor
    // change waiting to be reported.
    g.Aim({1, 1, 1});
    g.State = gsPlaying;
    return g;
}

TGame Loaded(int level) {
    TGame g = Playing();
    g.LevelNo = level;
    // Loading replaces gsPlaying with gsIntro; a caller that wants to play has to run Animate
    // until the intro is over.
    g.LoadLevel();
    return g;
}

// Field by field: a byte compare would also see padding.
void ExpectSameGame(const TGame& a, const TGame& b) {
    EXPECT_EQ(a.LevelNo, b.LevelNo);
    EXPECT_EQ(a.CursorX, b.CursorX);
    EXPECT_EQ(a.CursorY, b.CursorY);
    EXPECT_EQ(a.Shape, b.Shape);
    EXPECT_EQ(a.State, b.State);
    EXPECT_EQ(a.AnimTick, b.AnimTick);
    EXPECT_EQ(a.InitialSum, b.InitialSum);
    EXPECT_EQ(a.TimeLeft, b.TimeLeft);
    EXPECT_EQ(a.PrevX, b.PrevX);
    EXPECT_EQ(a.PrevY, b.PrevY);
    EXPECT_EQ(a.PrevShape, b.PrevShape);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(a.Stock[p], b.Stock[p]);
    // Bytes can be compared here because a cell is three one-byte fields with no padding: 64 cells
    // take 192 bytes.
    EXPECT_EQ(std::memcmp(a.Board, b.Board, sizeof a.Board), 0);
}

} // namespace

TEST(GameConstruction, StartsIdleWithNoLevelAndEverythingZero) {
    TGame g;
    EXPECT_EQ(g.LevelNo, -1);
    EXPECT_EQ(g.State, gsIdle);
    EXPECT_EQ(g.CursorX, 0);
    EXPECT_EQ(g.CursorY, 0);
    EXPECT_EQ(g.Shape, 0);
    EXPECT_EQ(g.AnimTick, 0);
    EXPECT_EQ(g.InitialSum, 0);
    EXPECT_EQ(g.TimeLeft, 0);
    EXPECT_EQ(g.PrevX + g.PrevY + g.PrevShape, 0);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(g.GetStock(p), 0);
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r) {
            const Cell& cell = g.CellAt(c, r);
            // The fields are unsigned bytes, so the sum is 0 only if each of them is.
            EXPECT_EQ(cell.Value + cell.Changing + cell.Frame, 0);
        }
}

TEST(GameConstants, StatesAndPieceTables) {
    // The numbers themselves are pinned, so renumbering a state fails here even where code that
    // uses the names still compiles.
    EXPECT_EQ(gsIdle, 0);
    EXPECT_EQ(gsIntro, 1);
    EXPECT_EQ(gsPlaying, 2);
    EXPECT_EQ(gsChanging, 3);
    EXPECT_EQ(gsWon, 4);
    EXPECT_EQ(gsLost, 5);
    // Each piece covers three cells and its elbow is one of them, opposite the free cell.
    for (int p = 1; p <= 4; ++p) {
        int covered = 0;
        int freeIndex = -1;
        for (int i = 0; i < 4; ++i) {
            covered += ShapeMask[p][i];
            if (ShapeMask[p][i] == 0) freeIndex = i;
        }
        EXPECT_EQ(covered, 3) << "piece " << p;
        // The mask index runs down a column first, as 2 * dx + dy. Piece 2 is free at index 2, so
        // dx is 1 and dy is 0, the top-right, and its elbow must be at dx 0, dy 1, the
        // bottom-left.
        const int fdx = freeIndex / 2;
        const int fdy = freeIndex % 2;
        EXPECT_EQ(ShapeElbow[p][0], 1 - fdx) << "piece " << p;
        EXPECT_EQ(ShapeElbow[p][1], 1 - fdy) << "piece " << p;
    }
    // Piece 1 leaves the top-left free, 2 the top-right, 3 the bottom-right, 4 the bottom-left.
    EXPECT_EQ(ShapeMask[1][0], 0);
    EXPECT_EQ(ShapeMask[2][2], 0);
    EXPECT_EQ(ShapeMask[3][3], 0);
    EXPECT_EQ(ShapeMask[4][1], 0);
}

TEST(GameCursor, SettersClampAndRecordThePreviousValue) {
    struct Case {
        int from;
        int arg;
        int want;
    };
    // The cursor is the top-left cell of a two by two square, so it stops at 7, where the square
    // still reaches column or row 8.
    const Case cases[] = {{3, 0, 1},    {3, -1, 1}, {3, -100000, 1}, {3, 8, 7},
                          {3, 1000, 7}, {3, 1, 1},  {3, 7, 7},       {3, 5, 5}};
    for (const Case& k : cases) {
        TGame g;
        g.SetCursorX(k.from);
        g.SetCursorY(k.from);
        g.SetCursorX(k.arg);
        g.SetCursorY(k.arg);
        EXPECT_EQ(g.CursorX, k.want) << "SetCursorX(" << k.arg << ")";
        EXPECT_EQ(g.CursorY, k.want) << "SetCursorY(" << k.arg << ")";
        // The setter records the value it replaces, also when the new one gets clamped.
        EXPECT_EQ(g.PrevX, k.from);
        EXPECT_EQ(g.PrevY, k.from);
    }
}

TEST(GameCursor, SettingTheSameColumnLeavesPrevEqualToCursor) {
    TGame g;
    g.SetCursorX(4);
    // Prev takes the current value even when nothing moves, so it becomes 4 here and no longer the
    // 0 from before the first call.
    g.SetCursorX(4);
    EXPECT_EQ(g.CursorX, 4);
    EXPECT_EQ(g.PrevX, 4);
    g.SetCursorX(7);
    g.SetCursorX(9); // clamps to 7, the column it already had
    EXPECT_EQ(g.PrevX, 7);
    EXPECT_EQ(g.CursorX, 7);
}

TEST(GameCursor, SetShapeWrapsAboveFour) {
    TGame g;
    for (uint8_t p = 1; p <= 4; ++p) {
        g.SetShape(p);
        EXPECT_EQ(g.Shape, p);
    }
    // One past the last piece goes round to the first, while PrevShape keeps the real previous
    // piece, 4.
    g.SetShape(5);
    EXPECT_EQ(g.Shape, 1);
    EXPECT_EQ(g.PrevShape, 4);
}

TEST(GameCursor, CursorChangedReportsEachChangeOnce) {
    TGame g = Playing();
    EXPECT_TRUE(g.CursorChanged()); // the setters started from 0
    EXPECT_FALSE(g.CursorChanged());

    g.SetCursorX(3);
    EXPECT_TRUE(g.CursorChanged());
    EXPECT_FALSE(g.CursorChanged());
    // Reporting a change also brings Prev up to the cursor, which is why a second call finds
    // nothing.
    EXPECT_EQ(g.PrevX, 3);

    g.SetShape(2);
    EXPECT_TRUE(g.CursorChanged());
    EXPECT_EQ(g.PrevShape, 2);
    EXPECT_FALSE(g.CursorChanged());

    // Moving away and back between two checks still counts: the setter recorded the detour.
    g.SetCursorY(5);
    // The first setter left Prev at 1 and the cursor at 5; this one leaves Prev at 5 and the
    // cursor at 1. They differ, so a change is reported although the row is back where it started.
    g.SetCursorY(1);
    EXPECT_TRUE(g.CursorChanged());
    EXPECT_FALSE(g.CursorChanged());
}

TEST(GameStamp, HitCellOnEmptyOrBlockChangesNothing) {
    for (uint8_t v : {ValueEmpty, ValueBlock}) {
        TGame g = Playing();
        g.CellAt(4, 6).Value = v;
        // Neither 0 nor the 10 of a fresh countdown, so a reset or a restart would both show.
        g.AnimTick = 3;
        const TGame before = g;
        g.HitCell(4, 6);
        SCOPED_TRACE(int(v));
        ExpectSameGame(g, before);
    }
}

TEST(GameStamp, HitCellMarksOnlyTheStoneHit) {
    TGame g = Playing();
    // Value 4, not changing, frame 2: the odd frame shows that a hit starts the animation again
    // from 0.
    g.CellAt(2, 3) = {4, 0, 2};
    // This is the hit cell with column and row swapped, and it holds a stone, so mixing up the two
    // indexes would mark it.
    g.CellAt(3, 2).Value = 5;
    g.HitCell(2, 3);
    EXPECT_EQ(g.State, gsChanging);
    EXPECT_EQ(g.AnimTick, 10);
    EXPECT_EQ(g.CellAt(2, 3).Value, 4); // lowered by Animate, not here
    EXPECT_EQ(g.CellAt(2, 3).Changing, 1);
    EXPECT_EQ(g.CellAt(2, 3).Frame, 0);
    EXPECT_EQ(g.CellAt(3, 2).Changing, 0);
}

TEST(GameStamp, CanStampLooksAtTheElbowOfTheCurrentPiece) {
    // Cursor at (3, 4); each piece's elbow is a different cell of the square.
    struct Case {
        uint8_t piece;
        int c;
        int r;
    };
    // The elbow lies opposite the free cell: piece 1 leaves (3, 4) free, so its elbow is (4, 5).
    const Case elbows[] = {{1, 4, 5}, {2, 3, 5}, {3, 3, 4}, {4, 4, 4}};
    for (const Case& k : elbows) {
        for (uint8_t v : {uint8_t{0}, uint8_t{1}, uint8_t{6}, ValueBlock}) {
            TGame g = Playing();
            g.Aim({k.piece, 3, 4});
            // Fill the other three cells so only the elbow decides.
            for (int dx = 0; dx <= 1; ++dx)
                for (int dy = 0; dy <= 1; ++dy)
                    g.CellAt(3 + dx, 4 + dy).Value = 2;
            // Set after the fill, which would otherwise overwrite it. Only an empty elbow forbids
            // the stamp; a block there allows it, though a hit does not change a block.
            g.CellAt(k.c, k.r).Value = v;
            EXPECT_EQ(g.CanStamp(), v != 0) << "piece " << int(k.piece) << " value " << int(v);
        }
    }
}

TEST(GameStamp, StampLowersTheCoveredStonesAndUsesOnePiece) {
    // Cursor at (3, 4): each piece leaves a different cell of the square free.
    struct Case {
        uint8_t piece;
        int freeC;
        int freeR;
    };
    const Case pieces[] = {{1, 3, 4}, {2, 4, 4}, {3, 4, 5}, {4, 3, 5}};
    for (const Case& k : pieces) {
        SCOPED_TRACE(int(k.piece));
        TGame g = Playing();
        g.Aim({k.piece, 3, 4});
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy)
                g.CellAt(3 + dx, 4 + dy).Value = 3;
        g.CellAt(5, 4).Value = 3; // beside the square: never touched
        // Two in stock, so that taking one piece can be told from emptying the stock or from
        // taking one for each stone hit.
        g.Stock[k.piece] = 2;
        g.Stamp();
        EXPECT_EQ(g.State, gsChanging);
        // The piece is spent at once, before any animation step has run.
        EXPECT_EQ(g.GetStock(k.piece), 1);
        // Values have not changed yet; the loop ends when the ninth step puts the state back to
        // gsPlaying.
        while (g.State == gsChanging)
            g.Animate();
        for (int dx = 0; dx <= 1; ++dx)
            for (int dy = 0; dy <= 1; ++dy) {
                const bool free = 3 + dx == k.freeC && 4 + dy == k.freeR;
                EXPECT_EQ(g.CellAt(3 + dx, 4 + dy).Value, free ? 3 : 2) << dx << "," << dy;
            }
        EXPECT_EQ(g.CellAt(5, 4).Value, 3);
    }
}

TEST(GameStamp, StampPassesOverEmptyCellsAndBlocksAndSpendsTheLastPieceOnce) {
    TGame g = Playing();
    g.Aim({3, 1, 1}); // covers (1, 1), (1, 2), (2, 1)
    g.CellAt(1, 1).Value = ValueBlock;
    // A stone of 1 becomes empty, which leaves nothing for the second Stamp below to hit.
    g.CellAt(2, 1).Value = 1;
    g.Stock[3] = 1;
    g.Stamp();
    while (g.State == gsChanging)
        g.Animate();
    EXPECT_EQ(g.CellAt(1, 1).Value, ValueBlock);
    EXPECT_EQ(g.CellAt(1, 2).Value, ValueEmpty);
    EXPECT_EQ(g.CellAt(2, 1).Value, ValueEmpty);
    EXPECT_EQ(g.GetStock(3), 0);
    // Nothing under the piece is a stone: no animation starts, and the empty stock stays 0.
    g.Stamp();
    EXPECT_EQ(g.State, gsPlaying);
    EXPECT_EQ(g.GetStock(3), 0);
}

TEST(GameStamp, PlayIsTheCursorsStampWhereAllowedAndRefusesTheRest) {
    // Stones of 2 from column 3 to 8 and row 1 to 5, so that where the setters clamp or wrap
    // the stamp would be allowed: only the check that they did refuses it. At (3, 4) piece 1's
    // elbow is (4, 5), piece 3's (3, 4).
    struct Case {
        const char* what;
        Stamp stamp;
        int stock;     // of the stamp's piece, where it has one
        bool elbowSet; // the elbow holds a stone
        bool played;
        int cursorX, cursorY, shape; // where the cursor and piece are left
    };
    // Column 8 clamps to 7, where piece 1's elbow is (8, 5), a stone; row 0 clamps to 1, with the
    // elbow at (4, 2), also a stone. Both would pass CanStamp, so the refusal must come from the
    // cursor not being where the stamp asked. Piece 0 is different: the setter keeps it as 0, so
    // it is refused without having been altered. Even a refused stamp leaves the cursor and piece
    // moved.
    const Case cases[] = {
        {"allowed", {1, 3, 4}, 1, true, true, 3, 4, 1},
        {"empty elbow", {1, 3, 4}, 1, false, false, 3, 4, 1},
        {"no stock", {3, 3, 4}, 0, true, false, 3, 4, 3},
        {"column off the cursor's range", {1, 8, 4}, 1, true, false, 7, 4, 1},
        {"row below 1", {1, 3, 0}, 1, true, false, 3, 1, 1},
        {"piece 5 wraps to 1", {5, 3, 4}, 1, true, false, 3, 4, 1},
        {"piece 0", {0, 3, 4}, 1, true, false, 3, 4, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        TGame g = Playing();
        for (int c = 3; c <= BoardSize; ++c)
            for (int r = 1; r <= 5; ++r)
                g.CellAt(c, r).Value = 2;
        // The elbow of piece 1 at (3, 4), the only stamp that uses this case.
        if (!k.elbowSet) g.CellAt(4, 5).Value = ValueEmpty;
        // Pieces 0 and 5 lie outside the 1 to 4 that have a stock, so they must not be used as an
        // index.
        if (k.stamp.piece >= 1 && k.stamp.piece <= 4) g.Stock[k.stamp.piece] = k.stock;
        // In the "no stock" case this fills piece 1 only; piece 3 stays at 0, so the refusal is
        // due to the stamp's own piece.
        g.Stock[1] = std::max(g.Stock[1], 1); // piece 1 in stock for the wrapped and 0 cases
        // Copied once the board and stock are ready but before Play, so both games start alike.
        TGame byHand = g;
        const bool played = g.Play(k.stamp);
        EXPECT_EQ(played, k.played);
        EXPECT_EQ(g.CursorX, k.cursorX);
        EXPECT_EQ(g.CursorY, k.cursorY);
        EXPECT_EQ(g.Shape, k.shape);
        EXPECT_EQ(g.Aimed(), (Stamp{k.shape, k.cursorX, k.cursorY}));
        // The same as the setters and TGame::Stamp by hand, or as the setters alone.
        byHand.SetCursorX(k.stamp.column);
        byHand.SetCursorY(k.stamp.row);
        byHand.SetShape(static_cast<uint8_t>(k.stamp.piece));
        if (k.played) byHand.Stamp();
        ExpectSameGame(g, byHand);
    }
}

TEST(GameCounters, TimeAndStockNeverGoBelowZero) {
    TGame g;
    g.TimeLeft = 2;
    g.TickTime();
    EXPECT_EQ(g.TimeLeft, 1);
    g.TickTime();
    // The third tick finds the clock already at 0 and has to leave it there.
    g.TickTime();
    EXPECT_EQ(g.TimeLeft, 0);

    g.Stock[3] = 1;
    g.UseStock(3);
    EXPECT_EQ(g.GetStock(3), 0);
    g.UseStock(3);
    EXPECT_EQ(g.GetStock(3), 0);
    EXPECT_EQ(g.GetStock(2), 0);
}

TEST(GameEnd, OutOfMoves) {
    struct Case {
        int time;
        std::array<int, 4> stock;
        bool want;
    };
    // Either reason is enough: no time left, including a time below 0, or all four stocks empty.
    // The row with time -3 is lost despite a piece in stock, and one piece of any kind with time
    // left keeps the game going.
    const Case cases[] = {
        {0, {5, 5, 5, 5}, true},  {-3, {1, 0, 0, 0}, true}, {1, {0, 0, 0, 0}, true},
        {1, {0, 0, 0, 1}, false}, {1, {0, 2, 0, 0}, false}, {500, {1, 1, 1, 1}, false},
    };
    for (const Case& k : cases) {
        TGame g;
        g.TimeLeft = k.time;
        for (int p = 1; p <= 4; ++p)
            g.Stock[p] = k.stock[p - 1];
        EXPECT_EQ(g.OutOfMoves(), k.want) << "time " << k.time;
    }
}

TEST(GameEnd, BoardClearedIgnoresBlocks) {
    TGame g;
    // A board with nothing on it counts as cleared, so the test does not depend on a level having
    // been loaded.
    EXPECT_TRUE(g.BoardCleared());
    g.CellAt(1, 1).Value = ValueBlock;
    g.CellAt(8, 8).Value = ValueBlock;
    EXPECT_TRUE(g.BoardCleared());
    g.CellAt(8, 7).Value = 1;
    EXPECT_FALSE(g.BoardCleared());
    g.CellAt(8, 7).Value = 6;
    EXPECT_FALSE(g.BoardCleared());
}

TEST(GameBoard, CopyBoardHandsOutColumnsOneAfterAnother) {
    TGame g;
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            g.CellAt(c, r) = {static_cast<uint8_t>(c), static_cast<uint8_t>(r),
                              static_cast<uint8_t>(c * 10 + r)};
    Cell snapshot[BoardCells];
    g.CopyBoard(snapshot);
    static_assert(sizeof snapshot == 192);
    const auto* bytes = reinterpret_cast<const uint8_t*>(snapshot);
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 8; ++r) {
            // A column takes 8 cells of 3 bytes, 24 in all. Cell (2, 3) starts at 24 + 6 = 30, and
            // bytes 30 to 32 hold 2, 3 and 23.
            const int at = (c - 1) * 24 + (r - 1) * 3;
            EXPECT_EQ(bytes[at], c);
            EXPECT_EQ(bytes[at + 1], r);
            EXPECT_EQ(bytes[at + 2], c * 10 + r);
        }
    }
}

TEST(GameLevels, LoadLevelFillsTheBoardAndKeepsCursorAndPiece) {
    TGame g = Playing();
    g.SetCursorX(6);
    g.SetCursorY(2);
    g.SetShape(3);
    g.CursorChanged();
    g.SetCursorX(5); // leave a change pending across the load
    // An amount no reset would give, to show that loading sets the stock anew instead of adding to
    // it.
    g.Stock[1] = 99;
    g.LevelNo = 3;
    g.LoadLevel();

    EXPECT_EQ(g.CursorX, 5);
    EXPECT_EQ(g.CursorY, 2);
    EXPECT_EQ(g.Shape, 3);
    // The move from 6 to 5 is still unreported after the load, so the next CursorChanged will see
    // it.
    EXPECT_EQ(g.PrevX, 6);
    EXPECT_EQ(g.PrevY, 2);
    EXPECT_EQ(g.PrevShape, 3);

    EXPECT_EQ(g.State, gsIntro);
    EXPECT_EQ(g.AnimTick, 5);
    EXPECT_EQ(g.TimeLeft, 5000);
    EXPECT_EQ(g.InitialSum, 44);
    for (int p = 1; p <= 4; ++p)
        EXPECT_EQ(g.GetStock(p), 10);
    const LevelRecord& rec = Level(3);
    for (int c = 1; c <= 8; ++c) {
        for (int r = 1; r <= 8; ++r) {
            const Cell& cell = g.CellAt(c, r);
            // The record is stored row by row while the board is indexed by column first: cell (7,
            // 4) comes from index 3 * 8 + 6 = 30.
            EXPECT_EQ(cell.Value, rec.grid[(r - 1) * 8 + (c - 1)]) << c << "," << r;
            EXPECT_EQ(cell.Changing, 1);
            EXPECT_EQ(cell.Frame, 4);
        }
    }
    // Column 7 row 4 holds the 6, column 2 row 5 the other: the grid is not transposed.
    EXPECT_EQ(g.CellAt(7, 4).Value, 6);
    EXPECT_EQ(g.CellAt(2, 5).Value, 6);
}

TEST(GameLevels, LoadLevelReplacesARunningStamp) {
    TGame g = Loaded(1);
    while (g.State == gsIntro)
        g.Animate();
    g.SetCursorX(3);
    g.SetCursorY(3);
    g.HitCell(3, 3);
    g.Animate();
    // Changed in the middle of the game, without waiting for any running animation to end.
    g.LevelNo = 2;
    g.LoadLevel();
    EXPECT_EQ(g.State, gsIntro);
    // The intro's own start value, not what a stamp's countdown from 10 would have left.
    EXPECT_EQ(g.AnimTick, 5);
    EXPECT_EQ(g.InitialSum, 20);
    EXPECT_EQ(g.CellAt(3, 3).Value, 7);
    EXPECT_EQ(g.CellAt(3, 3).Frame, 4);
}

TEST(GameGlobal, StartsUnset) {
    // Creating a TGame must not register it here: the tests above make many, and the pointer is
    // still expected to be null.
    EXPECT_EQ(Game, nullptr);
}
