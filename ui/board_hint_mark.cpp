// How a hint that cannot point to a stamp shows on the board: a line of lettering in the end
// banner's manner (bold italic capitals, a dark outline), across the middle of the board so the
// stones stay readable above and below it.
#include "media/unitMultimedia.h"
#include "ui/dialog_parts.h"
#include "ui/formGameHint.h"

namespace {

// The banner's orange on its dark brown; a quieter sand for "unknown"; a pale blue for the
// hint at work, smaller and upright, so it never reads as a verdict.
constexpr tk::TColor kLostFill = tk::RGB(255, 166, 32);
constexpr tk::TColor kUnknownFill = tk::RGB(236, 222, 176);
constexpr tk::TColor kThinkingFill = tk::RGB(190, 222, 255);
constexpr tk::TColor kOutline = tk::RGB(58, 28, 6);
constexpr tk::TColor kThinkingOutline = tk::RGB(16, 32, 64);

void Lettering(tk::TCanvas& c, int centreY, const std::string& text, tk::TColor fill, int size = 16,
               bool italic = true, tk::TColor outline = kOutline) {
    tk::TFont font = dialog::Arial(size, true);
    if (italic) font.Style |= std::uint8_t(tk::TFontStyle::Italic);
    c.Font = font;
    c.Brush.Style = tk::TBrushStyle::Clear;
    const int x = (BoardPixels - c.TextWidth(text)) / 2;
    const int y = centreY - c.TextHeight(text) / 2;
    c.Font.Color = outline;
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if ((dx != 0 || dy != 0) && dx * dx + dy * dy <= 5) c.TextOut(x + dx, y + dy, text);
    c.Font.Color = fill;
    c.TextOut(x, y, text);
    c.Brush.Style = tk::TBrushStyle::Solid;
}

} // namespace

void DrawHintMark(tk::TCanvas& target, HintMark mark) {
    constexpr int middle = BoardPixels / 2;
    switch (mark) {
    case HintMark::Lost:
        Lettering(target, middle - 10, "CANNOT", kLostFill);
        Lettering(target, middle + 10, "BE WON", kLostFill);
        break;
    case HintMark::OutOfTime:
        Lettering(target, middle - 20, "CANNOT", kLostFill);
        Lettering(target, middle, "BE WON", kLostFill);
        Lettering(target, middle + 20, "NOT IN THE TIME LEFT", kLostFill, 11);
        break;
    case HintMark::Unknown:
        Lettering(target, middle - 10, "TOO DEEP", kUnknownFill);
        Lettering(target, middle + 10, "TO TELL", kUnknownFill);
        break;
    case HintMark::Thinking:
        Lettering(target, middle, "THINKING...", kThinkingFill, 12, false, kThinkingOutline);
        break;
    }
}
