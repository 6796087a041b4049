/*
 * Holds an 8 by 8 grid of cell values, turns mouse and key input into edits of it and paints the
 * result. The mouse goes through PaintAt and the keys go straight to Put; both end in SetValue,
 * which asks for a repaint only when a cell really changes, and Put adds the OnChange call.
 * Filling the grid through SetValue or ReadFrom therefore raises no event. Columns and rows count
 * from 1, and a mark at column 0 means no mark.
 */
#include "ui/editor_board.h"

#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "toolkit/host/virtual_keys.h"

#include <algorithm>

namespace {
constexpr std::uint16_t kA = tk::vkLetter('A'), kF = tk::vkLetter('F'), kX = tk::vkLetter('X');
constexpr tk::TColor kFrame = tk::RGB(255, 255, 255);
constexpr tk::TColor kMark = tk::RGB(255, 40, 40);
} // namespace

TEditorBoard::TEditorBoard(tk::TComponent* owner) : tk::TCustomControl(owner) {
    TabStop = true;
    ControlStyle |= tk::csOpaque;
}

void TEditorBoard::SetValue(int column, int row, uint8_t value) {
    // Clamped before the comparison, so a too large value on a block counts as no change. Column
    // and row are not checked: the caller keeps them within 1 to 8.
    value = std::min<uint8_t>(value, ValueBlock);
    if (cells_[column - 1][row - 1] == value) return;
    cells_[column - 1][row - 1] = value;
    Invalidate();
}

void TEditorBoard::WriteTo(LevelRecord& level) const {
    // The record is filled row by row: column 3 of row 2 lands at (2 - 1) * 8 + (3 - 1) = 10.
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            level.grid[(r - 1) * 8 + (c - 1)] = Value(c, r);
}

void TEditorBoard::ReadFrom(const LevelRecord& level) {
    for (int c = 1; c <= 8; ++c)
        for (int r = 1; r <= 8; ++r)
            SetValue(c, r, level.CellValue(c, r));
}

void TEditorBoard::SetMark(int column, int row) {
    if (column == markColumn_ && row == markRow_) return;
    markColumn_ = column;
    markRow_ = row;
    Invalidate();
}

void TEditorBoard::SetTool(uint8_t value) {
    tool_ = std::min<uint8_t>(value, ValueBlock);
}

void TEditorBoard::Put(int column, int row, uint8_t value) {
    // A drag comes here for each move inside one cell; this test keeps OnChange to one call per
    // real change.
    if (Value(column, row) == value) return;
    SetValue(column, row, value);
    if (OnChange) OnChange(this);
}

void TEditorBoard::PaintAt(int x, int y, uint8_t value) {
    // Tested before the division, since -5 / 20 is 0 in C++ and would pass for column 1. Inside
    // the board, x = 45 gives 45 / 20 + 1 = column 3.
    if (x < 0 || y < 0 || x >= 8 * kCell || y >= 8 * kCell) return;
    const int column = x / kCell + 1, row = y / kCell + 1;
    // The keys' frame follows the mouse, so typing goes on from the cell last painted.
    if (column != frameColumn_ || row != frameRow_) {
        frameColumn_ = column;
        frameRow_ = row;
        Invalidate();
    }
    Put(column, row, value);
}

void TEditorBoard::MouseDown(tk::TMouseButton b, tk::TShiftState s, int x, int y) {
    if (CanFocus() && !Focused()) SetFocus();
    if (b == tk::TMouseButton::Left) PaintAt(x, y, tool_);
    if (b == tk::TMouseButton::Right) PaintAt(x, y, ValueEmpty);
    tk::TCustomControl::MouseDown(b, s, x, y);
}

void TEditorBoard::MouseMove(tk::TShiftState s, int x, int y) {
    // A drag paints every cell it crosses, as the press did.
    if (s & tk::ssLeft)
        PaintAt(x, y, tool_);
    else if (s & tk::ssRight)
        PaintAt(x, y, ValueEmpty);
    tk::TCustomControl::MouseMove(s, x, y);
}

void TEditorBoard::KeyDown(std::uint16_t& key, tk::TShiftState s) {
    tk::TCustomControl::KeyDown(key, s);
    // A key of 0 was used up by the inherited handler. Ctrl and Alt combinations are left for
    // others.
    if (key == 0 || (s & (tk::ssCtrl | tk::ssAlt))) return;
    int dc = 0, dr = 0;
    switch (key) {
    case tk::vkLeft:
        dc = -1;
        break;
    case tk::vkRight:
        dc = 1;
        break;
    case tk::vkUp:
        dr = -1;
        break;
    case tk::vkDown:
        dr = 1;
        break;
    case tk::vkSpace:
        Put(frameColumn_, frameRow_, tool_);
        break;
    case tk::vkDelete:
    case tk::vkBack:
        Put(frameColumn_, frameRow_, ValueEmpty);
        break;
    default:
        if ((key >= kA && key <= kF) || key == kX) {
            // A gives 1, C gives 3 and F gives 6. OnTool comes before Put, so its listener runs
            // before that of OnChange.
            tool_ = key == kX ? ValueBlock : uint8_t(key - kA + 1);
            if (OnTool) OnTool(this);
            Put(frameColumn_, frameRow_, tool_);
            break;
        }
        return;
    }
    if (dc != 0 || dr != 0) {
        // The frame stops at the edge: Right in column 8 stays in column 8.
        frameColumn_ = std::clamp(frameColumn_ + dc, 1, 8);
        frameRow_ = std::clamp(frameRow_ + dr, 1, 8);
        Invalidate();
    }
    key = 0;
}

void TEditorBoard::Paint() {
    tk::TCanvas& c = Canvas();
    {
        tk::TCopyModeGuard keep(c);
        c.CopyMode = tk::TCopyMode::Copy;
        c.CopyRect({0, 0, 8 * kCell, 8 * kCell}, *Background, {0, 0, 8 * kCell, 8 * kCell});
    }
    for (int col = 1; col <= 8; ++col)
        for (int row = 1; row <= 8; ++row)
            if (Value(col, row) != ValueEmpty)
                DrawStone(kCell * (col - 1), kCell * (row - 1), c, Value(col, row), 0);
    c.Brush.Style = tk::TBrushStyle::Solid;
    if (markColumn_ != 0) {
        const tk::TRect cell =
            tk::Bounds(kCell * (markColumn_ - 1), kCell * (markRow_ - 1), kCell, kCell);
        c.Brush.Color = kMark;
        c.FrameRect(cell);
        // A second frame one pixel further in keeps some red visible when the keys' frame is drawn
        // over the outer one.
        c.FrameRect({cell.Left + 1, cell.Top + 1, cell.Right - 1, cell.Bottom - 1});
    }
    // The keys' frame shows while the board has the focus.
    if (Focused()) {
        c.Brush.Color = kFrame;
        c.FrameRect(tk::Bounds(kCell * (frameColumn_ - 1), kCell * (frameRow_ - 1), kCell, kCell));
    }
}
