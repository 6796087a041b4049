#include "media/unitMultimedia.h"

#include <cassert>

void DrawStone(int X, int Y, tk::TCanvas& target, uint8_t Value, uint8_t Frame) {
    assert(Value < StoneValues && Frame < StoneFrames);
    const int i = StoneIndex(Value, Frame);
    const tk::TRect square = tk::Bounds(X, Y, StoneSize, StoneSize);
    const tk::TRect whole = tk::Bounds(0, 0, StoneSize, StoneSize);
    tk::TCopyModeGuard restore(target); // back to copy, the mode every surface rests in
    // White mask keeps the target, black clears it for the sprite; the sprite is pure black
    // exactly where the mask is white, so the OR adds nothing there.
    target.CopyMode = tk::TCopyMode::And;
    target.CopyRect(square, *Masks[i], whole);
    target.CopyMode = tk::TCopyMode::Or;
    target.CopyRect(square, *Sprites[i], whole);
}

void DrawMiniStone(int X, int Y, tk::TCanvas& target, uint8_t Value) {
    assert(Value < StoneValues);
    target.Draw(X, Y, *MiniSprites[Value]);
}

void DrawPieceCursor(int X, int Y, tk::TCanvas& target, uint8_t pieceIndex, uint8_t look) {
    assert(pieceIndex < 4 && look < 2);
    target.Draw(X, Y, *PieceCursors[PieceCursorIndex(pieceIndex, look)]);
}
