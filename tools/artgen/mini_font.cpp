/*
 * Turns a letter into seven 5-bit row masks with a plain switch; no state is kept, and only
 * capital A to F and X have shapes.
 */
#include "tools/artgen/mini_font.h"

namespace artgen {

std::array<std::uint8_t, 7> MiniGlyph(char letter) {
    switch (letter) {
    case 'A':
        return {0b01110, 0b10001, 0b10001, 0b11111, 0b10001, 0b10001, 0b10001};
    case 'B':
        return {0b11110, 0b10001, 0b10001, 0b11110, 0b10001, 0b10001, 0b11110};
    case 'C':
        return {0b01110, 0b10001, 0b10000, 0b10000, 0b10000, 0b10001, 0b01110};
    case 'D':
        return {0b11100, 0b10010, 0b10001, 0b10001, 0b10001, 0b10010, 0b11100};
    case 'E':
        return {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b11111};
    case 'F':
        return {0b11111, 0b10000, 0b10000, 0b11110, 0b10000, 0b10000, 0b10000};
    case 'X':
        return {0b10001, 0b10001, 0b01010, 0b00100, 0b01010, 0b10001, 0b10001};
    default:
        // Value-initialisation zeroes the seven rows, so a lower-case 'a' also comes out blank.
        return {};
    }
}

} // namespace artgen
