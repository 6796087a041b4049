// The counters' digit strip: eleven 10 by 14 cells, a blank one and the digits 0 to 9, as
// seven-segment figures in lit and unlit blues on black.
#include "tools/artgen/window_common.h"
#include "tools/artgen/window_parts.h"

#include <array>

namespace artgen::win {

namespace {

constexpr int kCell = 10, kHeight = 14, kCells = 11;
constexpr tk::TColor kUnlitEdge = tk::RGB(7, 42, 57), kUnlitCore = tk::RGB(14, 85, 114);
constexpr tk::TColor kLitEdge = tk::RGB(28, 169, 228), kLitCore = tk::RGB(142, 213, 242);

// Segment boxes in cell pixels, a to g: top, upper right, lower right, bottom, lower left,
// upper left, middle. Neighbouring segments share their 2 by 2 joints.
// Each bar is two pixels thick; its core is the line nearer the figure's middle.
struct Box {
    int left, top, right, bottom; // inclusive
    int coreX, coreY;             // the core column (vertical bars) or row (horizontal), else -1
};
constexpr std::array<Box, 7> kSegments{{
    {1, 1, 8, 2, -1, 2},    // a
    {7, 1, 8, 7, 7, -1},    // b
    {7, 6, 8, 12, 7, -1},   // c
    {1, 11, 8, 12, -1, 11}, // d
    {1, 6, 2, 12, 2, -1},   // e
    {1, 1, 2, 7, 2, -1},    // f
    {1, 6, 8, 7, -1, 6},    // g
}};

// Lit segments per digit, bit 0 for a up to bit 6 for g.
constexpr std::array<unsigned, 10> kLitSegments{
    0b0111111, // 0: a b c d e f
    0b0000110, // 1: b c
    0b1011011, // 2: a b d e g
    0b1001111, // 3: a b c d g
    0b1100110, // 4: b c f g
    0b1101101, // 5: a c d f g
    0b1111101, // 6: a c d e f g
    0b0000111, // 7: a b c
    0b1111111, // 8: all
    0b1101111, // 9: a b c d f g
};

void DrawCell(tk::TBitmap& strip, int cell, unsigned lit) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kCell; ++x) {
            bool member = false, on = false, core = true;
            for (int s = 0; s < 7; ++s) {
                const Box& b = kSegments[std::size_t(s)];
                if (x < b.left || x > b.right || y < b.top || y > b.bottom) continue;
                member = true;
                on = on || (lit >> s & 1u);
                core = core && (b.coreX < 0 ? y == b.coreY : x == b.coreX);
            }
            if (!member) continue;
            // A bright core line inside a deeper edge: the figure glows and stays legible.
            Put(strip, cell * kCell + x, y,
                on ? (core ? kLitCore : kLitEdge) : (core ? kUnlitCore : kUnlitEdge));
        }
}

} // namespace

std::vector<Picture> DigitPictures() {
    auto strip = NewBitmap(kCell * kCells, kHeight, tk::clBlack);
    DrawCell(*strip, 0, 0);
    for (int d = 0; d < 10; ++d)
        DrawCell(*strip, d + 1, kLitSegments[std::size_t(d)]);
    std::vector<Picture> out;
    out.push_back(MakePicture("DIGITS", std::move(strip), 4,
                              {tk::clBlack, kUnlitEdge, kUnlitCore, kLitEdge, kLitCore}));
    return out;
}

} // namespace artgen::win
