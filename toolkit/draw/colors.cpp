#include "toolkit/draw/graphics.h"

#include <array>

namespace tk {

namespace {
// The classic system colours, indexed by TSysColor. Resolved here and nowhere else.
constexpr std::array<TColor, std::size_t(TSysColor::Count)> kSystemColors = {
    RGB(192, 192, 192), // BtnFace
    RGB(128, 128, 128), // BtnShadow
    RGB(255, 255, 255), // BtnHighlight
    RGB(223, 223, 223), // Btn3DLight
    RGB(0, 0, 0),       // Btn3DDkShadow
    RGB(0, 0, 128),     // Highlight
    RGB(255, 255, 255), // HighlightText
    RGB(255, 255, 255), // Window
    RGB(0, 0, 0),       // WindowText
    RGB(0, 0, 128),     // ActiveCaption
    RGB(255, 255, 255), // CaptionText
    RGB(128, 128, 128), // InactiveCaption
    RGB(192, 192, 192), // InactiveCaptionText
};
} // namespace

TColor ColorToRGB(TColor c) {
    if ((c & 0xFF000000u) != 0xFF000000u) return c;
    const std::uint32_t index = c & 0x00FFFFFFu;
    // An unknown reference resolves to black rather than to garbage.
    return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
}

} // namespace tk
