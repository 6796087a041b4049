#include "ui/board_pause_cover.h"

#include "media/unitMultimedia.h"
#include "model/unitGame.h"
#include "ui/dialog_parts.h"

#include <string>

namespace {

// The end banner's orange on its dark brown, and a quieter sand for the line below.
constexpr tk::TColor kFill = tk::RGB(255, 166, 32);
constexpr tk::TColor kQuiet = tk::RGB(236, 222, 176);
constexpr tk::TColor kOutline = tk::RGB(58, 28, 6);

// Text centred on the board with a dark rim two pixels wide, readable over the blocks.
void Outlined(tk::TCanvas& c, int centreY, const std::string& text, const tk::TFont& font,
              tk::TColor fill, int rim) {
    c.Font = font;
    c.Brush.Style = tk::TBrushStyle::Clear;
    const int x = (BoardPixels - c.TextWidth(text)) / 2;
    const int y = centreY - c.TextHeight(text) / 2;
    c.Font.Color = kOutline;
    for (int dy = -rim; dy <= rim; ++dy)
        for (int dx = -rim; dx <= rim; ++dx)
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= rim * rim + 1)
                c.TextOut(x + dx, y + dy, text);
    c.Font.Color = fill;
    c.TextOut(x, y, text);
    c.Brush.Style = tk::TBrushStyle::Solid;
}

} // namespace

void DrawPauseCover(tk::TBitmap& buffer, tk::TCanvas& target) {
    tk::TCanvas& c = buffer.Canvas();
    tk::TCopyModeGuard keep(c);
    c.CopyMode = tk::TCopyMode::Copy;
    const tk::TRect all = tk::Bounds(0, 0, buffer.Width(), buffer.Height());
    c.CopyRect(all, *Background, all); // the blocks' edges let it show, not the old board
    for (int row = 0; row < BoardSize; ++row)
        for (int column = 0; column < BoardSize; ++column)
            DrawStone(StoneSize * column, StoneSize * row, c, ValueBlock, 0);
    tk::TFont big = dialog::Arial(22, true);
    big.Style |= std::uint8_t(tk::TFontStyle::Italic);
    Outlined(c, BoardPixels / 2 - 8, "PAUSED", big, kFill, 2);
    Outlined(c, BoardPixels / 2 + 16, "P to play on", dialog::Arial(11, true), kQuiet, 1);
    tk::TCopyModeGuard keepTarget(target);
    target.CopyMode = tk::TCopyMode::Copy;
    target.CopyRect(all, buffer, all);
}
