// The tints of the two stone sets: plain data, one row per board value 1..7.
#pragma once

#include "toolkit/draw/graphics.h"

#include <array>

namespace artgen {

struct StoneLook {
    char letter;
    tk::TColor face; // the pastel body
    tk::TColor ink;  // the letter
    bool granite;    // speckled, for the fixed block
};

// Index 0 is value 1 ("A") ... index 6 is value 7 (the "X" block).
using StoneSet = std::array<StoneLook, 7>;

inline constexpr StoneSet kStoneSet1 = {{
    {'A', tk::RGB(238, 166, 178), tk::RGB(96, 28, 44), false},  // rose
    {'B', tk::RGB(219, 204, 138), tk::RGB(78, 64, 18), false},  // khaki
    {'C', tk::RGB(158, 214, 146), tk::RGB(26, 76, 28), false},  // green
    {'D', tk::RGB(128, 206, 198), tk::RGB(14, 70, 70), false},  // teal
    {'E', tk::RGB(152, 182, 236), tk::RGB(22, 44, 104), false}, // blue
    {'F', tk::RGB(196, 166, 230), tk::RGB(62, 30, 98), false},  // violet
    {'X', tk::RGB(150, 150, 154), tk::RGB(44, 44, 48), true},   // block
}};

inline constexpr StoneSet kStoneSet2 = {{
    {'A', tk::RGB(132, 164, 200), tk::RGB(18, 34, 60), false},
    {'B', tk::RGB(132, 164, 200), tk::RGB(18, 34, 60), false},
    {'C', tk::RGB(132, 164, 200), tk::RGB(18, 34, 60), false},
    {'D', tk::RGB(132, 164, 200), tk::RGB(18, 34, 60), false},
    {'E', tk::RGB(132, 164, 200), tk::RGB(18, 34, 60), false},
    {'F', tk::RGB(132, 164, 200), tk::RGB(18, 34, 60), false},
    {'X', tk::RGB(132, 164, 200), tk::RGB(18, 34, 60), true}, // block: same tint, speckled
}};

} // namespace artgen
