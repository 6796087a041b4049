/*
 * Builds the bitmaps the control tests draw with, each computed pixel by pixel so no picture has
 * to be loaded. Two kinds are meant to be read back: the coded strip stores each pixel's position
 * in its colour, and Decode reverses that. The others imitate real artwork, and several start from
 * Solid and paint over it. Colours go through ColorToPixel before they are stored, because
 * ScanLine exposes the bitmap's own pixel format. Each function hands the caller sole ownership of
 * a new bitmap.
 */
#include "tests/controls/fixtures.h"

namespace fixtures {

// Red and green hold one byte each, so width and height may be at most 256 for the coordinates to
// come back intact.
std::unique_ptr<tk::TBitmap> CodedStrip(int width, int height) {
    auto b = std::make_unique<tk::TBitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b->ScanLine(y)[x] = tk::ColorToPixel(tk::RGB(x, y, 0x5A));
    return b;
}

tk::TPoint Decode(tk::TColor c) {
    // Only the blue byte is compared. Other colours in a test that decodes pixels must therefore
    // avoid blue 0x5A; the red marker has blue 0 and decodes to -1, -1.
    if (tk::GetBValue(c) != 0x5A) return {-1, -1};
    return {tk::GetRValue(c), tk::GetGValue(c)};
}

namespace {

// Segment bits: a top, b upper right, c lower right, d bottom, e lower left, f upper left, g.
enum : unsigned { A = 1, B = 2, C = 4, D = 8, E = 16, F = 32, G = 64 };
// Indexed by the digit itself. Entry 7 is A | B | C, the top bar and both right-hand ones.
constexpr unsigned kDigitSegments[10] = {
    A | B | C | D | E | F, B | C,         A | B | D | E | G,
    A | B | C | D | G,     B | C | F | G, A | C | D | F | G,
    A | C | D | E | F | G, A | B | C,     A | B | C | D | E | F | G,
    A | B | C | D | F | G};

// Unlit bars are painted too, in a dim pair of tones, so a blank cell still shows a faint 8.
void Segment(tk::TBitmap& b, int cell, unsigned seg, bool lit) {
    // Two tones per state: the outer pixel of a bar darker than the inner one.
    const tk::TColor outer = lit ? tk::RGB(28, 169, 228) : tk::RGB(7, 42, 57);
    const tk::TColor inner = lit ? tk::RGB(142, 213, 242) : tk::RGB(14, 85, 114);
    const int ox = cell * 10;
    // Coordinates are relative to the cell, and ox moves them along the strip: column 3 of cell 2
    // is column 23. Bars are two pixels thick, and the bright half is the top row of a horizontal
    // bar or the right column of a vertical one.
    auto bar = [&](int x0, int y0, int w, int h, bool vertical) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                const bool in = vertical ? (x == x0 + 1) : (y == y0);
                b.ScanLine(y)[ox + x] = tk::ColorToPixel(in ? inner : outer);
            }
    };
    switch (seg) {
    case A:
        bar(3, 1, 4, 2, false);
        break;
    case G:
        bar(3, 6, 4, 2, false);
        break;
    case D:
        bar(3, 11, 4, 2, false);
        break;
    case F:
        bar(1, 3, 2, 3, true);
        break;
    case B:
        bar(7, 3, 2, 3, true);
        break;
    case E:
        bar(1, 8, 2, 3, true);
        break;
    case C:
        bar(7, 8, 2, 3, true);
        break;
    default:
        break;
    }
}

} // namespace

std::unique_ptr<tk::TBitmap> SevenSegmentStrip() {
    auto b = Solid(110, 14, tk::clBlack);
    for (int cell = 0; cell < 11; ++cell) {
        // Cell 0 has no lit segments, and digit d sits in cell d + 1, so cell 8 uses entry 7.
        const unsigned lit = cell == 0 ? 0u : kDigitSegments[cell - 1];
        for (unsigned seg : {A, B, C, D, E, F, G})
            Segment(*b, cell, seg, (lit & seg) != 0);
    }
    return b;
}

std::unique_ptr<tk::TBitmap> Solid(int width, int height, tk::TColor c) {
    auto b = std::make_unique<tk::TBitmap>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b->ScanLine(y)[x] = tk::ColorToPixel(c);
    return b;
}

std::unique_ptr<tk::TBitmap> Plate(int width, int height, tk::TColor fill) {
    // The fill covers everything first, then the outermost pixels are overwritten with 0, which is
    // black.
    auto b = Solid(width, height, fill);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x == 0 || y == 0 || x == width - 1 || y == height - 1) b->ScanLine(y)[x] = 0;
    return b;
}

std::unique_ptr<tk::TBitmap> Keyed(int width, int height, tk::TColor fill, tk::TColor key) {
    // The band covers pixels with x + y below half the width, so for width 20 it spans ten pixels
    // in row 0 and ends after row 9. The bottom-left corner is keyed separately because a taller
    // bitmap reaches below the band.
    auto b = Solid(width, height, fill);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (x + y < width / 2 || (x == 0 && y == height - 1))
                b->ScanLine(y)[x] = tk::ColorToPixel(key);
    return b;
}

std::unique_ptr<tk::TBitmap> GreyTexture(int width, int height, const std::vector<int>& levels) {
    auto b = std::make_unique<tk::TBitmap>(width, height);
    // The levels must not be empty, since their number is the divisor below. The pattern has no
    // random part, so the same arguments always give the same picture.
    const int n = int(levels.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Diagonal strokes with a slow ripple across them.
            const int i = ((x + y) * 3 + (x * 7 + y * 3) / 11 + (x / 5) % 3) % n;
            // For x = 5, y = 2 and three levels the sum is 21 + 41 / 11 + 1 = 25, and 25 % 3 = 1
            // picks the second level.
            const int v = levels[std::size_t(i)];
            b->ScanLine(y)[x] = tk::ColorToPixel(tk::RGB(v, v, v));
        }
    return b;
}

} // namespace fixtures
