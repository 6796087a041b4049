// How a hint that cannot point to a stamp shows on the board: a line of lettering in the end
// banner's manner (bold italic capitals, a dark outline), across the middle of the board so the
// stones stay readable above and below it.
#include "media/unitMultimedia.h"
#include "ui/dialog_parts.h"
#include "ui/formGameHint.h"

namespace {

// The banner's orange on its dark brown; a quieter sand for "unknown".
constexpr tk::TColor kLostFill = tk::RGB(255, 166, 32);
constexpr tk::TColor kUnknownFill = tk::RGB(236, 222, 176);
constexpr tk::TColor kOutline = tk::RGB(58, 28, 6);

void Lettering(tk::TCanvas& c, int centreY, const std::string& text, tk::TColor fill) {
    tk::TFont font = dialog::Arial(16, true);
    font.Style |= std::uint8_t(tk::TFontStyle::Italic);
    c.Font = font;
    c.Brush.Style = tk::TBrushStyle::Clear;
    const int x = (BoardPixels - c.TextWidth(text)) / 2;
    const int y = centreY - c.TextHeight(text) / 2;
    c.Font.Color = kOutline;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= 5) c.TextOut(x + dx, y + dy, text);
    c.Font.Color = fill;
    c.TextOut(x, y, text);
    c.Brush.Style = tk::TBrushStyle::Solid;
}

} // namespace

void DrawHintMark(tk::TCanvas& target, HintVerdict verdict) {
    if (verdict == HintVerdict::Lost) {
        Lettering(target, BoardPixels / 2 - 10, "CANNOT", kLostFill);
        Lettering(target, BoardPixels / 2 + 10, "BE WON", kLostFill);
    } else if (verdict == HintVerdict::Unknown) {
        Lettering(target, BoardPixels / 2 - 10, "TOO DEEP", kUnknownFill);
        Lettering(target, BoardPixels / 2 + 10, "TO TELL", kUnknownFill);
    }
}
