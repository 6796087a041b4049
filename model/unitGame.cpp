#include "model/unitGame.h"

#include <cassert>
#include <cmath>
#include <cstring>
#include <limits>

#include "model/unitLevels.h"
#include "model/unitRandom.h"

// The percentage is defined on the 80-bit extended type: double rounds 23/40 * 100 and
// 46/80 * 100 to the other side of the half.
static_assert(std::numeric_limits<long double>::digits == 64,
              "Percent needs 80-bit extended precision");

TGame* Game = nullptr;

namespace {

uint8_t ClampCursor(int32_t v) {
    if (v < 1) return 1;
    if (v > BoardSize - 1) return BoardSize - 1;
    return static_cast<uint8_t>(v);
}

bool IsStone(uint8_t value) {
    return value != ValueEmpty && value != ValueBlock;
}

} // namespace

TGame::TGame() {
    Randomize();
}

void TGame::SetCursorX(int32_t column) {
    const uint8_t clamped = ClampCursor(column);
    PrevX = CursorX;
    CursorX = clamped;
}

void TGame::SetCursorY(int32_t row) {
    const uint8_t clamped = ClampCursor(row);
    PrevY = CursorY;
    CursorY = clamped;
}

void TGame::SetShape(uint8_t piece) {
    if (piece > 4) piece = 1;
    PrevShape = Shape;
    Shape = piece;
}

void TGame::HitCell(uint8_t column, uint8_t row) {
    assert(column >= 1 && column <= BoardSize && row >= 1 && row <= BoardSize);
    Cell& cell = CellAt(column, row);
    if (!IsStone(cell.Value)) return;
    // Restarting the countdown on every hit keeps the cells of one stamp in step.
    AnimTick = 10;
    cell.Changing = 1;
    cell.Frame = 0;
    State = gsChanging;
}

void TGame::Stamp() {
    for (int dx = 0; dx <= 1; ++dx)
        for (int dy = 0; dy <= 1; ++dy)
            if (ShapeMask[Shape][2 * dx + dy])
                HitCell(static_cast<uint8_t>(CursorX + dx), static_cast<uint8_t>(CursorY + dy));
    UseStock(Shape);
}

void TGame::Animate() {
    if (State != gsChanging && State != gsIntro) return;
    const uint8_t t = --AnimTick;
    for (auto& column : Board) {
        for (Cell& cell : column) {
            if (cell.Changing == 0) continue;
            if (t >= 6) ++cell.Frame;
            if (t < 5) --cell.Frame;
            // The intro starts at 5 and decrements first, so it never lowers a value.
            if (t == 5) --cell.Value;
            if (t <= 1) cell.Changing = 0;
        }
    }
    if (t <= 1) State = gsPlaying;
}

void TGame::CopyBoard(std::span<Cell, BoardCells> destination) const {
    static_assert(sizeof(Board) == BoardCells * sizeof(Cell));
    std::memcpy(destination.data(), Board, sizeof(Board));
}

int32_t TGame::StoneSum() const {
    int32_t sum = 0;
    for (const auto& column : Board)
        for (const Cell& cell : column)
            if (cell.Value != ValueBlock) sum += cell.Value;
    return sum;
}

uint8_t TGame::Percent() {
    const int32_t sum = StoneSum();
    if (InitialSum <= 0) InitialSum = 1;
    // Division first, then the scaling, both in extended precision; nearbyint under the
    // default rounding mode sends an exact half to the even neighbour.
    const long double q =
        (static_cast<long double>(sum) / static_cast<long double>(InitialSum)) * 100.0L;
    const long double r = std::nearbyint(q);
    return static_cast<uint8_t>(100 - static_cast<int32_t>(r));
}

void TGame::TickTime() {
    if (TimeLeft > 0)
        --TimeLeft;
    else
        TimeLeft = 0;
}

void TGame::UseStock(int piece) {
    assert(piece >= 1 && piece <= 4);
    if (Stock[piece] > 0) --Stock[piece];
}

void TGame::LoadLevel() {
    LoadLevelRecord(Level(LevelNo));
}

void TGame::LoadLevelRecord(const LevelRecord& level) {
    for (int c = 1; c <= BoardSize; ++c) {
        for (int r = 1; r <= BoardSize; ++r) {
            Cell& cell = CellAt(c, r);
            cell.Value = level.CellValue(c, r);
            cell.Changing = 0;
            cell.Frame = 0;
        }
    }
    TimeLeft = level.time;
    for (int piece = 1; piece <= 4; ++piece)
        Stock[piece] = level.Stock(piece);
    InitialSum = StoneSum();
    // Every cell fades in, empty ones too, so the intro ends with all flags cleared.
    State = gsIntro;
    AnimTick = 5;
    for (auto& column : Board) {
        for (Cell& cell : column) {
            cell.Frame = 4;
            cell.Changing = 1;
        }
    }
}

bool TGame::CanStamp() const {
    const int column = CursorX + ShapeElbow[Shape][0];
    const int row = CursorY + ShapeElbow[Shape][1];
    return CellAt(column, row).Value != ValueEmpty;
}

bool TGame::CursorChanged() {
    if (CursorX == PrevX && CursorY == PrevY && Shape == PrevShape) return false;
    PrevX = CursorX;
    PrevY = CursorY;
    PrevShape = Shape;
    return true;
}

bool TGame::BoardCleared() const {
    for (const auto& column : Board)
        for (const Cell& cell : column)
            if (IsStone(cell.Value)) return false;
    return true;
}

bool TGame::OutOfMoves() const {
    if (TimeLeft <= 0) return true;
    for (int piece = 1; piece <= 4; ++piece)
        if (Stock[piece] >= 1) return false;
    return true;
}

int32_t TGame::GetStock(int piece) const {
    assert(piece >= 1 && piece <= 4);
    return Stock[piece];
}
