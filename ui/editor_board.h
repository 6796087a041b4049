// The level editor's board: the game's own 8 by 8 board with its stones, painted with the mouse
// (the left button puts the chosen stone, the right one clears) or the keys (the arrows move a
// frame, A to F and X put that stone or block, Space puts the chosen one, Delete clears).
#pragma once

#include "model/unitLevels.h"
#include "toolkit/windowing/forms.h"

#include <cstdint>

class TEditorBoard : public tk::TCustomControl {
  public:
    static constexpr int kCell = 20; // the stones' own size, so they are the game's pictures

    explicit TEditorBoard(tk::TComponent* owner);

    // Cell values 0 (empty) to 7 (a block), column and row from 1 to 8.
    uint8_t Value(int column, int row) const { return cells_[column - 1][row - 1]; }
    void SetValue(int column, int row, uint8_t value); // by code: no OnChange
    // The grid as a level record's (other fields untouched), and back.
    void WriteTo(LevelRecord& level) const;
    void ReadFrom(const LevelRecord& level);

    // What a left click and Space put down: 0 to 7.
    uint8_t Tool() const { return tool_; }
    void SetTool(uint8_t value);

    // A cell shown framed in red, the one a verdict names; 0 for none.
    void SetMark(int column, int row);
    int MarkColumn() const { return markColumn_; }
    int MarkRow() const { return markRow_; }

    int FrameColumn() const { return frameColumn_; }
    int FrameRow() const { return frameRow_; }

    tk::TNotifyEvent OnChange; // a cell was changed by the player
    tk::TNotifyEvent OnTool;   // the player chose another tool with a key

    void Paint() override;
    void MouseDown(tk::TMouseButton b, tk::TShiftState s, int x, int y) override;
    void MouseMove(tk::TShiftState s, int x, int y) override;
    void KeyDown(std::uint16_t& key, tk::TShiftState s) override;
    void DoEnter() override { Invalidate(); }
    void DoExit() override { Invalidate(); }

  private:
    // Puts value at the cell under (x, y), if any; reports a change.
    void PaintAt(int x, int y, uint8_t value);
    void Put(int column, int row, uint8_t value);

    uint8_t cells_[8][8] = {};
    uint8_t tool_ = 1;
    int frameColumn_ = 1, frameRow_ = 1;
    int markColumn_ = 0, markRow_ = 0;
};
