// The bank loaded from the game's own resources, a game object of the test's own as the
// global Game, a repeatable generator, and pixel oracles that say what a drawing must give
// without going through the canvas.
#pragma once

#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "toolkit/draw/graphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace mediatest {

// 0x00RRGGBB without the unused top byte.
inline tk::TPixel At(const tk::TBitmap& b, int x, int y) {
    return b.ScanLine(y)[x] & 0xFFFFFFu;
}
inline tk::TPixel Px(tk::TColor c) {
    return tk::ColorToPixel(c);
}
inline const tk::TPixel kRed = Px(tk::clRed);
inline const tk::TPixel kBlack = 0;

// A resource bitmap decoded on its own, to compare the bank's cut pictures with.
std::unique_ptr<tk::TBitmap> Sheet(const std::string& name);
// Cell (column, row) of w x h cells of sheet, read pixel by pixel.
std::unique_ptr<tk::TBitmap> SheetCell(const tk::TBitmap& sheet, int column, int row, int w, int h);
std::unique_ptr<tk::TBitmap> Copy(const tk::TBitmap& b);

// A picture where neighbouring pixels all differ and no pixel is black, white or pure red.
std::unique_ptr<tk::TBitmap> Pattern(int w, int h);

// What a stone must look like over dst: the sprite wherever it is not pure black.
void StoneOver(tk::TBitmap& dst, int x, int y, const tk::TBitmap& sprite);
// What a keyed draw must give: picture wherever it is not key.
void KeyedOver(tk::TBitmap& dst, int x, int y, const tk::TBitmap& picture, tk::TPixel key);

// Background and the stones of the game's board, built with the oracles above.
std::unique_ptr<tk::TBitmap> ExpectedStones(const TGame& game);

class MediaTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // The game at the end of the intro of level n: every cell whole, state playing.
    void PlayLevel(int n);

    TGame game;
    TGame* savedGame = nullptr;
};

} // namespace mediatest
