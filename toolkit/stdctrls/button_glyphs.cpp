#include "toolkit/stdctrls/button_glyphs.h"

#include "toolkit/stdctrls/draw_3d.h"

namespace tk {

namespace {

// The tick, 7 by 7, drawn at (3, 3) inside the 9 by 9 white well.
constexpr const char* kTick[7] = {
    "......#", ".....##", "#...###", "##.###.", "#####..", ".###...", "..#....",
};

// The circle: O the outer ring, I the inner ring, W the well, . outside (left untouched).
// Each ring is shadowed on its top-left half and lit on its bottom-right half.
constexpr const char* kCircle[kRadioButtonSize] = {
    "....OOOO....", "..OOIIIIOO..", ".OIIWWWWIIO.", ".OIWWWWWWIO.", "OIWWWWWWWWIO", "OIWWWWWWWWIO",
    "OIWWWWWWWWIO", "OIWWWWWWWWIO", ".OIWWWWWWIO.", ".OIIWWWWIIO.", "..OOIIIIOO..", "....OOOO....",
};

// The dot, 4 by 4 at (4, 4).
constexpr const char* kDot[4] = {".##.", "####", "####", ".##."};

} // namespace

void DrawCheckBoxGlyph(TCanvas& c, int x, int y, bool checked, bool enabled) {
    TRect box = Bounds(x, y, kCheckBoxSize, kCheckBoxSize);
    TRect well = DrawSunkenBorder(c, box);
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = ColorToRGB(enabled ? clWindow : clBtnFace);
    c.FillRect(well);
    if (!checked) return;
    const TColor ink = ColorToRGB(enabled ? clWindowText : clBtnShadow);
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            if (kTick[row][col] == '#') c.SetPixel(well.Left + 1 + col, well.Top + 1 + row, ink);
}

void DrawRadioButtonGlyph(TCanvas& c, int x, int y, bool checked, bool enabled) {
    const TColor shadow = ColorToRGB(clBtnShadow), light = ColorToRGB(clBtnHighlight);
    const TColor dark = ColorToRGB(cl3DDkShadow), light3d = ColorToRGB(cl3DLight);
    const TColor well = ColorToRGB(enabled ? clWindow : clBtnFace);
    for (int row = 0; row < kRadioButtonSize; ++row) {
        for (int col = 0; col < kRadioButtonSize; ++col) {
            const bool topLeft = row + col < kRadioButtonSize - 1;
            TColor p;
            switch (kCircle[row][col]) {
            case 'O':
                p = topLeft ? shadow : light;
                break;
            case 'I':
                p = topLeft ? dark : light3d;
                break;
            case 'W':
                p = well;
                break;
            default:
                continue;
            }
            c.SetPixel(x + col, y + row, p);
        }
    }
    if (!checked) return;
    const TColor ink = ColorToRGB(enabled ? clWindowText : clBtnShadow);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            if (kDot[row][col] == '#') c.SetPixel(x + 4 + col, y + 4 + row, ink);
}

} // namespace tk
