#include "model/unitGame.h"

#include <cassert>
#include <cstring>

#include "model/unitLevels.h"
#include "model/unitRandom.h"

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

// The percentage was first computed on the x87's 80-bit type, and its two roundings decide some
// exact halves (59/200: 71, where the exact quotient gives 70; 23/40: 42, where double gives
// 43). This does the same two roundings on a 64-bit mantissa in integers. A value is
// mantissa * 2^-scale with the mantissa's top bit set.
constexpr uint64_t TopBit = uint64_t{1} << 63;

// Rounds mantissa + (the dropped bits) to nearest, a half to even; guard is the first dropped
// bit, sticky whether any later one is set. Carrying out of 64 bits halves the mantissa.
void RoundToEven(uint64_t& mantissa, int& scale, bool guard, bool sticky) {
    if (!guard || (!sticky && (mantissa & 1) == 0)) return;
    if (++mantissa == 0) {
        mantissa = TopBit;
        --scale;
    }
}

} // namespace

uint8_t ProgressPercent(int32_t sum, int32_t initialSum) {
    assert(sum >= 0 && initialSum >= 1);
    if (sum == 0) return 100;
    const auto n = static_cast<uint64_t>(initialSum);
    // sum / initialSum by long division, bit by bit until the mantissa is full.
    uint64_t m = static_cast<uint64_t>(sum) / n;
    uint64_t rem = static_cast<uint64_t>(sum) % n;
    int scale = 0;
    while (m < TopBit) {
        rem <<= 1;
        m <<= 1;
        if (rem >= n) {
            rem -= n;
            m |= 1;
        }
        ++scale;
    }
    rem <<= 1;
    const bool guard = rem >= n;
    if (guard) rem -= n;
    RoundToEven(m, scale, guard, rem != 0);

    // Times 100, that is times 25 and two more fraction bits fewer. m * 25 has 68 or 69 bits:
    // high * 2^32 + low.
    const uint64_t high = (m >> 32) * 25 + (((m & 0xFFFFFFFFu) * 25) >> 32);
    const uint64_t low = ((m & 0xFFFFFFFFu) * 25) & 0xFFFFFFFFu;
    int drop = 32 - 64;
    for (uint64_t h = high; h != 0; h >>= 1)
        ++drop;
    uint64_t p = (high << (32 - drop)) | (low >> drop);
    const uint64_t dropped = low & ((uint64_t{1} << drop) - 1);
    const uint64_t half = uint64_t{1} << (drop - 1);
    int pScale = scale - 2 - drop;
    RoundToEven(p, pScale, (dropped & half) != 0, (dropped & (half - 1)) != 0);

    // The nearest integer, a half to even. The quotient times 100 stays far below 2^63, so
    // pScale > 0; at 64 or more the value is below 1 (and at 64 exactly a half or more).
    uint64_t r = 0;
    if (pScale < 64) {
        r = p >> pScale;
        const uint64_t frac = p & ((uint64_t{1} << pScale) - 1);
        const uint64_t halfUnit = uint64_t{1} << (pScale - 1);
        if (frac > halfUnit || (frac == halfUnit && (r & 1) != 0)) ++r;
    } else if (pScale == 64 && p > TopBit) {
        r = 1;
    }
    return static_cast<uint8_t>(100 - static_cast<int64_t>(r));
}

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

void TGame::Aim(const ::Stamp& stamp) {
    SetCursorX(stamp.column);
    SetCursorY(stamp.row);
    SetShape(static_cast<uint8_t>(stamp.piece));
}

bool TGame::Play(const ::Stamp& stamp) {
    Aim(stamp);
    // The setters clamp and wrap: a stamp off their range is not the stamp that was asked for.
    if (Aimed() != stamp || stamp.piece < 1 || stamp.piece > 4) return false;
    if (!CanStamp() || GetStock(stamp.piece) <= 0) return false;
    Stamp();
    return true;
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
    if (InitialSum <= 0) InitialSum = 1;
    return ProgressPercent(StoneSum(), InitialSum);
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
