#pragma once

#include <cstdint>
#include <span>

#include "model/stamp.h"

// One board cell, three bytes, in this order.
struct Cell {
    uint8_t Value;    // 0 empty, 1 to 6 a stone "A" to "F", 7 a fixed block
    uint8_t Changing; // 1 while the cell takes part in the running animation
    uint8_t Frame;    // dissolve frame, 0 whole to 4 most dissolved
};
static_assert(sizeof(Cell) == 3);

inline constexpr uint8_t gsIdle = 0;
inline constexpr uint8_t gsIntro = 1;
inline constexpr uint8_t gsPlaying = 2;
inline constexpr uint8_t gsChanging = 3;
inline constexpr uint8_t gsWon = 4;
inline constexpr uint8_t gsLost = 5;

inline constexpr uint8_t ValueEmpty = 0;
inline constexpr uint8_t ValueBlock = 7;

inline constexpr int BoardSize = 8;
inline constexpr int BoardCells = BoardSize * BoardSize;

// Both tables are indexed by piece number 1 to 4; entry 0 is unused.
// ShapeMask[piece][2 * dx + dy] is 1 when the piece covers the cell at offset (dx, dy) of the
// 2 by 2 square: top-left, bottom-left, top-right, bottom-right.
inline constexpr uint8_t ShapeMask[5][4] = {
    {0, 0, 0, 0}, {0, 1, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}, {1, 0, 1, 1},
};
// ShapeElbow[piece] is the offset (dx, dy) of the covered cell opposite the free one.
inline constexpr uint8_t ShapeElbow[5][2] = {
    {0, 0}, {1, 1}, {0, 1}, {0, 0}, {1, 0},
};

struct LevelRecord;

// The whole state of one game and its rules. Fields are public: the main window, the board
// compositor and the New Game dialog read them, and write State and LevelNo.
// Nothing here fails: counters clamp, and callers keep to the stated argument ranges.
class TGame {
  public:
    int32_t LevelNo = -1; // 1 to 20, or -1 while none is chosen
    uint8_t CursorX = 0;  // top-left cell of the 2 by 2 cursor, 1 to 7
    uint8_t CursorY = 0;
    uint8_t Shape = 0; // current piece, 1 to 4
    // Board[column - 1][row - 1]: stored column by column, as CopyBoard hands it out.
    Cell Board[BoardSize][BoardSize] = {};
    uint8_t State = gsIdle;
    uint8_t AnimTick = 0; // countdown of the running animation
    int32_t InitialSum = 0;
    int32_t TimeLeft = 0; // ticks of the play timer
    uint8_t PrevX = 0;    // cursor and piece as last recorded by the setters or CursorChanged
    uint8_t PrevY = 0;
    uint8_t PrevShape = 0;
    int32_t Stock[5] = {}; // pieces 1 to 4 left; [0] is unused so a piece number indexes it

    // Seeds the program's random generator from the clock.
    TGame();

    // Column and row from 1 to 8.
    Cell& CellAt(int column, int row) { return Board[column - 1][row - 1]; }
    const Cell& CellAt(int column, int row) const { return Board[column - 1][row - 1]; }

    // Clamp to 1..7, then remember the old position in PrevX / PrevY.
    void SetCursorX(int32_t column);
    void SetCursorY(int32_t row);
    // A piece above 4 wraps to 1, so callers can pass Shape + 1.
    void SetShape(uint8_t piece);

    // The stamp the cursor and the current piece make. (Inside TGame the name Stamp is the
    // operation below, so the value is spelled ::Stamp here.)
    ::Stamp Aimed() const { return {Shape, CursorX, CursorY}; }
    // Cursor and piece to the stamp's, through the setters: clamped and wrapped as they do, the
    // old ones kept in PrevX, PrevY and PrevShape.
    void Aim(const ::Stamp& stamp);
    // A stamp played away from the window: Aim, then Stamp if the cursor and piece are the ones
    // asked for (in range), CanStamp holds and the piece is in stock. Returns whether it was
    // stamped; the stamp's animation is left for Animate, and the state is not asked about.
    bool Play(const ::Stamp& stamp);

    // Marks one cell for the stamp animation; on an empty cell or a block nothing changes.
    // Column and row 1 to 8.
    void HitCell(uint8_t column, uint8_t row);
    // The stamp itself: HitCell on each cell the current piece covers at the cursor, then
    // UseStock of that piece. Whether the stamp is allowed (CanStamp, stock) is the caller's.
    void Stamp();
    // One step of the stamp or intro animation; does nothing in other states.
    void Animate();

    // The 64 cells in storage order: column 1 rows 1..8, then column 2, and so on.
    void CopyBoard(std::span<Cell, BoardCells> destination) const;

    // Share of the level's stones removed, 0 to 100. Turns an InitialSum of 0 or less into 1.
    uint8_t Percent();

    void TickTime();
    // Piece 1 to 4; a count of 0 stays 0.
    void UseStock(int piece);
    // Loads level LevelNo (1 to 20) and starts its intro. Cursor and piece carry over.
    void LoadLevel();
    // The same for a level from elsewhere (a generated one); LevelNo is left as it is.
    void LoadLevelRecord(const LevelRecord& level);

    // The elbow of the current piece under the cursor holds a stone or a block.
    bool CanStamp() const;
    // True once for each change of cursor or piece since it was last reported.
    bool CursorChanged();
    // No stone left; blocks do not count.
    bool BoardCleared() const;
    // Time is up, or no piece of any kind is left.
    bool OutOfMoves() const;
    // Piece 1 to 4.
    int32_t GetStock(int piece) const;

  private:
    int32_t StoneSum() const;
};

// The one game object, created at start-up and never destroyed before the process ends.
// 100 - round((sum / initialSum) * 100) as the game has always shown it: both steps rounded to
// a 64-bit mantissa, an exact half going to the even neighbour, computed in integers so that
// every architecture gets the same figure. sum >= 0, initialSum >= 1.
uint8_t ProgressPercent(int32_t sum, int32_t initialSum);

extern TGame* Game;
