// The main window's body: dark wood with a bevelled frame round the board's well, four
// panels for the piece stocks, slots for the time bar and the two counters, and a right-hand
// column with the logo, the command buttons' frame and bars round the credit labels.
// Every slot lies exactly under the control that the window places there.
#include "tools/artgen/quantize.h"
#include "tools/artgen/window_common.h"
#include "tools/artgen/window_parts.h"

namespace artgen::win {

namespace {

constexpr int kW = 308, kH = 216;
constexpr tk::TColor kWoodDark = tk::RGB(33, 19, 10), kWoodLight = tk::RGB(104, 66, 37);
constexpr tk::TColor kSlot = tk::RGB(10, 7, 5);

// A dark slot with a one-pixel sunken lip, just outside the control box r.
void Slot(tk::TBitmap& b, const tk::TRect& r) {
    const tk::TRect lip{r.Left - 2, r.Top - 2, r.Right + 2, r.Bottom + 2};
    ShadeBevel(b, lip, 1, false, 0.9);
    Fill(b, {r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}, kSlot);
}

// A light inlaid bar, three pixels high, with rounded ends.
void LightBar(tk::TBitmap& b, int x0, int x1, int y) {
    const tk::TColor rows[3] = {tk::RGB(250, 236, 205), tk::RGB(222, 196, 152),
                                tk::RGB(150, 118, 78)};
    for (int i = 0; i < 3; ++i)
        for (int x = x0; x <= x1; ++x) {
            const bool end = x == x0 || x == x1;
            if (end && i != 1) continue;
            Put(b, x, y + i, end ? Mix(rows[i], At(b, x, y + i), 0.4) : rows[i]);
        }
    for (int x = x0 + 1; x <= x1 + 1; ++x)
        Put(b, x, y + 3, Scale(At(b, x, y + 3), 0.6));
}

// A raised panel: the wood lifted a little with a two-pixel bevel.
void Panel(tk::TBitmap& b, const tk::TRect& r) {
    ShadeRect(b, r, 1.12);
    ShadeBevel(b, r, 2, true);
    // A dark seam round the panel sets it off from the wood it stands on.
    Frame(b, {r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}, tk::RGB(20, 12, 6));
}

void Logo(tk::TBitmap& b) {
    // Light capitals with a soft dark shadow, filling the column between its two bars.
    const int height = FitTextHeight("TESSIVO", true, 84, 24);
    const Coverage cov = TextCoverage(90, 26, "TESSIVO", height, true, 45.0, 12.5);
    for (int y = 0; y < cov.height; ++y)
        for (int x = 0; x < cov.width; ++x) {
            const float a = std::max(cov.At(x - 1, y - 1), cov.At(x - 2, y - 2) * 0.6f);
            if (a > 0) Put(b, 217 + x, 8 + y, Mix(At(b, 217 + x, 8 + y), kSlot, a * 0.8));
        }
    for (int y = 0; y < cov.height; ++y)
        for (int x = 0; x < cov.width; ++x) {
            const float a = cov.At(x, y);
            if (a <= 0) continue;
            // Lit from above: the tops of the letters paler than their feet.
            const tk::TColor c = Mix(tk::RGB(255, 246, 222), tk::RGB(226, 196, 146), y / 26.0);
            Put(b, 217 + x, 8 + y, Mix(At(b, 217 + x, 8 + y), c, a));
        }
}

} // namespace

std::vector<Picture> GameBackPictures() {
    auto b = NewBitmap(kW, kH, kWoodDark);
    PaintWood(*b, {0, 0, kW, kH}, 0x7E551F0ull, kWoodDark, kWoodLight);

    // The board: a raised rim, then a sunken lip down into the black well.
    Panel(*b, {1, 1, 171, 171});
    ShadeBevel(*b, {4, 4, 168, 168}, 2, false);
    Fill(*b, {6, 6, 166, 166}, tk::clBlack);

    // The time bar's slot and the two counter boxes under the board.
    Slot(*b, tk::Bounds(8, 178, 157, 5));
    Panel(*b, {15, 190, 86, 215});
    Panel(*b, {101, 190, 172, 215});
    Slot(*b, tk::Bounds(39, 196, 40, 14));
    Slot(*b, tk::Bounds(125, 196, 40, 14));

    // Four stock panels: a counter slot on top, a dark seat for the indicator below.
    for (int k = 0; k < 4; ++k) {
        const int top = 2 + 54 * k;
        Panel(*b, {175, top, 213, top + 52});
        Slot(*b, tk::Bounds(179, 7 + 54 * k, 30, 14));
        const tk::TRect seat = tk::Bounds(181, 24 + 54 * k, 27, 27);
        ShadeRect(*b, seat, 0.55);
        ShadeBevel(*b, seat, 1, false, 0.8);
    }

    // Right-hand column: logo between bars, the version under it, the buttons' frame.
    LightBar(*b, 219, 305, 3);
    LightBar(*b, 219, 305, 34);
    Logo(*b);
    Panel(*b, {229, 72, 295, 148});
    for (int i = 0; i < 3; ++i)
        Slot(*b, tk::Bounds(236, 79 + 23 * i, 52, 16));
    // Bars above and below the two credit labels.
    LightBar(*b, 219, 305, 165);
    LightBar(*b, 219, 305, 196);

    Quantize(*b, 256);
    std::vector<Picture> out;
    out.push_back(MakePicture("GAMEBACK", std::move(b), 8));
    return out;
}

} // namespace artgen::win
