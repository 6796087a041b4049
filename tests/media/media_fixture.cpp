/*
 * Builds expected pictures pixel by pixel and sets up the global state that the drawing tests run
 * in. SetUp points Game at the fixture's own object, gives it a valid cursor and piece, and then
 * loads the bank; TearDown frees the bank before putting the earlier pointer back. ExpectedStones
 * reads Background and Sprites, so it can be called only while the bank is loaded.
 */
#include "tests/media/media_fixture.h"

#include "model/unitRandom.h"

namespace mediatest {

std::unique_ptr<tk::TBitmap> Sheet(const std::string& name) {
    auto b = std::make_unique<tk::TBitmap>();
    b->LoadFromResourceName(name);
    return b;
}

// Column and row count from 0: column 2 of 20-pixel cells starts at x = 40.
std::unique_ptr<tk::TBitmap> SheetCell(const tk::TBitmap& sheet, int column, int row, int w,
                                       int h) {
    auto b = std::make_unique<tk::TBitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->ScanLine(y)[x] = At(sheet, column * w + x, row * h + y);
    return b;
}

std::unique_ptr<tk::TBitmap> Copy(const tk::TBitmap& b) {
    auto c = std::make_unique<tk::TBitmap>();
    c->Assign(b);
    return c;
}

std::unique_ptr<tk::TBitmap> Pattern(int w, int h) {
    // Red stays within 10 to 209, green within 20 to 219 and blue within 30 to 229, so no channel
    // reaches 0 or 255. Pixel (1, 0) is 17, 20, 35.
    auto b = std::make_unique<tk::TBitmap>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b->ScanLine(y)[x] =
                Px(tk::RGB(10 + (x * 7) % 200, 20 + (y * 11) % 200, 30 + ((x + y) * 5) % 200));
    return b;
}

// Writes without clipping, so the sprite has to fit inside dst at (x, y).
void StoneOver(tk::TBitmap& dst, int x, int y, const tk::TBitmap& sprite) {
    for (int j = 0; j < sprite.Height(); ++j)
        for (int i = 0; i < sprite.Width(); ++i)
            if (At(sprite, i, j) != kBlack) dst.ScanLine(y + j)[x + i] = At(sprite, i, j);
}

void KeyedOver(tk::TBitmap& dst, int x, int y, const tk::TBitmap& picture, tk::TPixel key) {
    for (int j = 0; j < picture.Height(); ++j)
        for (int i = 0; i < picture.Width(); ++i)
            if (At(picture, i, j) != key) dst.ScanLine(y + j)[x + i] = At(picture, i, j);
}

std::unique_ptr<tk::TBitmap> ExpectedStones(const TGame& g) {
    auto want = Copy(*Background);
    for (int c = 1; c <= BoardSize; ++c)
        for (int r = 1; r <= BoardSize; ++r) {
            // Cells count from 1 and squares are 20 pixels wide: cell (3, 1) lands at x = 40, y =
            // 0.
            const Cell& cell = g.CellAt(c, r);
            if (cell.Value != ValueEmpty)
                StoneOver(*want, 20 * (c - 1), 20 * (r - 1),
                          *Sprites[StoneIndex(cell.Value, cell.Frame)]);
        }
    return want;
}

void MediaTest::SetUp() {
    savedGame = Game;
    Game = &game;
    game.SetCursorX(1);
    game.SetCursorY(1);
    game.SetShape(1);
    RandSeed(20240611);
    LoadMedia();
}

void MediaTest::TearDown() {
    FreeMedia();
    // These are globals too and would carry over into the next test.
    BannerCount = 0;
    SoundOn = false;
    Game = savedGame;
}

void MediaTest::PlayLevel(int n) {
    // LoadLevel reads LevelNo, so the number goes in first.
    game.LevelNo = n;
    game.LoadLevel();
    while (game.State == gsIntro)
        game.Animate();
}

} // namespace mediatest
