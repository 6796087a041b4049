/*
 * Builds the board picture in a buffer, bottom layer first, and shows it with a single copy, so no
 * half-drawn board reaches the target. The opening background copy wipes the previous picture, so
 * nothing else needs erasing. Game and the loaded bank must both exist before the call.
 */
#include "media/unitMultimedia.h"

#include "model/unitGame.h"

#include <array>

namespace {

void CopyWhole(tk::TCanvas& target, const tk::TBitmap& picture) {
    tk::TCopyModeGuard keep(target);
    target.CopyMode = tk::TCopyMode::Copy;
    const tk::TRect all = tk::Bounds(0, 0, picture.Width(), picture.Height());
    target.CopyRect(all, picture, all);
}

void DrawStones(tk::TCanvas& canvas) {
    std::array<Cell, BoardCells> board;
    Game->CopyBoard(board);
    for (int r = 1; r <= BoardSize; ++r)
        for (int c = 1; c <= BoardSize; ++c) {
            // Cells lie column by column: column 3, row 2 is index 2 * 8 + 1 = 17, drawn at (40,
            // 20).
            const Cell& cell = board[std::size_t((c - 1) * BoardSize + (r - 1))];
            if (cell.Value != ValueEmpty)
                DrawStone(StoneSize * (c - 1), StoneSize * (r - 1), canvas, cell.Value, cell.Frame);
        }
}

bool CursorLooksValid() {
    // Stock is asked only of a stamp that could land.
    return Game->CanStamp() && Game->GetStock(Game->Shape) > 0;
}

} // namespace

void ComposeBoard(tk::TBitmap& boardBuffer, tk::TCanvas& target) {
    tk::TCanvas& canvas = boardBuffer.Canvas();
    CopyWhole(canvas, *Background);
    const uint8_t state = Game->State;
    if (state != gsIdle) {
        DrawStones(canvas);
        if (state == gsWon || state == gsLost) {
            DrawBanner(BannerX, BannerY, canvas);
        } else {
            // At cursor column 7, the highest the setters allow, the 40-pixel picture starts at
            // 120 and ends exactly at the board's edge, 160.
            DrawPieceCursor(StoneSize * (Game->CursorX - 1), StoneSize * (Game->CursorY - 1),
                            canvas, uint8_t(Game->Shape - 1), CursorLooksValid() ? 1 : 0);
        }
    }
    CopyWhole(target, boardBuffer);
}
