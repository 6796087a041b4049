// The heads-up display's small pictures: the four piece indicators (three stones of the
// piece, dark for the normal look, light for the current one) and the time and percent
// icons. All lie on pure red, the key colour of the controls that draw them.
#include "tools/artgen/window_common.h"
#include "tools/artgen/window_parts.h"

#include <array>
#include <string>

namespace artgen::win {

namespace {

struct StoneLook {
    tk::TColor outline, highlight, face, grain, shadow;
};
constexpr StoneLook kDark{tk::RGB(28, 16, 8), tk::RGB(146, 100, 60), tk::RGB(104, 68, 38),
                          tk::RGB(92, 59, 32), tk::RGB(58, 36, 19)};
constexpr StoneLook kLight{tk::RGB(96, 62, 28), tk::RGB(255, 248, 222), tk::RGB(238, 206, 148),
                           tk::RGB(226, 191, 130), tk::RGB(184, 140, 82)};

// Covered cells per piece, in the order top-left, bottom-left, top-right, bottom-right: the
// game's own mask order (piece 1 leaves the top-left free, 2 the top-right, 3 the
// bottom-right, 4 the bottom-left).
constexpr std::array<std::array<bool, 4>, 4> kCovered{{
    {false, true, true, true},
    {true, true, false, true},
    {true, true, true, false},
    {true, false, true, true},
}};

// An 11 by 11 stone with cut corners, an outline and a bevel.
void Stone(tk::TBitmap& b, int x0, int y0, const StoneLook& s) {
    constexpr int n = 11;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const bool cornerX = x == 0 || x == n - 1, cornerY = y == 0 || y == n - 1;
            if (cornerX && cornerY) continue; // stays red
            tk::TColor c = ((x * 3 + y * 5) % 7 == 0) ? s.grain : s.face;
            if (cornerX || cornerY)
                c = s.outline;
            else if (y == 1 || x == 1)
                c = (x == n - 2 || y == n - 2) ? s.face : s.highlight;
            else if (y == n - 2 || x == n - 2)
                c = s.shadow;
            Put(b, x0 + x, y0 + y, c);
        }
}

std::unique_ptr<tk::TBitmap> Indicator(int piece, const StoneLook& look) {
    auto b = NewBitmap(23, 23, tk::clRed);
    const auto& cells = kCovered[std::size_t(piece - 1)];
    for (int i = 0; i < 4; ++i) {
        if (!cells[std::size_t(i)]) continue;
        const int dx = i / 2, dy = i % 2;
        Stone(*b, 12 * dx, 12 * dy, look);
    }
    return b;
}

// Pixel art: one character per pixel, '.' the red key.
struct Ink {
    char key;
    tk::TColor colour;
};

std::unique_ptr<tk::TBitmap> FromArt(const std::array<const char*, 18>& rows,
                                     const std::vector<Ink>& inks) {
    auto b = NewBitmap(14, 18, tk::clRed);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 14; ++x)
            for (const Ink& ink : inks)
                if (rows[std::size_t(y)][x] == ink.key) Put(*b, x, y, ink.colour);
    return b;
}

// An hourglass between two pale wooden caps, its sand running down through the neck.
constexpr std::array<const char*, 18> kHourglass{
    "..............", ".HHHHHHHHHHHH.", ".hhhhhhhhhhhh.", "..GggggggggG..", "..GSSSSSSSSG..",
    "..GSSSSSSSSG..", "...GSSSSSSG...", "....GSSSSG....", ".....GSSG.....", "......ss......",
    ".....GssG.....", "....GgssgG....", "...GggssggG...", "..GggSSSSggG..", "..GSSSSSSSSG..",
    ".hhhhhhhhhhhh.", ".HHHHHHHHHHHH.", "..............",
};

// A percent sign: two rings and a steep stroke.
constexpr std::array<const char*, 18> kPercent{
    "..............", "..............", "..OOO.....OO..", ".OO.OO....OO..", ".O...O...OO...",
    ".O...O...OO...", ".OO.OO..OO....", "..OOO...OO....", ".......OO.....", "......OO......",
    ".....OO.......", "....OO..OOO...", "....OO.OO.OO..", "...OO..O...O..", "...OO..O...O..",
    "..OO...OO.OO..", "..OO....OOO...", "..............",
};

} // namespace

std::vector<Picture> HudPictures() {
    std::vector<Picture> out;
    for (int piece = 1; piece <= 4; ++piece) {
        const std::string n = "PIECE" + std::to_string(piece);
        out.push_back(MakePicture(n + "A", Indicator(piece, kDark), 4));
        out.push_back(MakePicture(n + "B", Indicator(piece, kLight), 4));
    }
    out.push_back(MakePicture("ICONTIME",
                              FromArt(kHourglass, {{'H', tk::RGB(250, 232, 190)},
                                                   {'h', tk::RGB(206, 170, 112)},
                                                   {'G', tk::RGB(214, 236, 250)},
                                                   {'g', tk::RGB(112, 142, 160)},
                                                   {'S', tk::RGB(255, 206, 92)},
                                                   {'s', tk::RGB(255, 228, 150)}}),
                              24));
    out.push_back(
        MakePicture("ICONPERCENT", FromArt(kPercent, {{'O', tk::RGB(240, 230, 206)}}), 24));
    return out;
}

} // namespace artgen::win
