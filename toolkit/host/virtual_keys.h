// The virtual-key codes the toolkit speaks: the hosts translate their keys to these, and the
// controls and windows answer them. A letter's code is its capital, a digit's its character.
#pragma once

#include <cstdint>

namespace tk {

constexpr std::uint16_t vkBack = 8, vkTab = 9, vkReturn = 13;
constexpr std::uint16_t vkShift = 16, vkControl = 17, vkAlt = 18;
constexpr std::uint16_t vkPause = 19, vkCapsLock = 20, vkEscape = 27, vkSpace = 32;
constexpr std::uint16_t vkPageUp = 33, vkPageDown = 34, vkEnd = 35, vkHome = 36;
constexpr std::uint16_t vkLeft = 37, vkUp = 38, vkRight = 39, vkDown = 40;
constexpr std::uint16_t vkPrintScreen = 44, vkInsert = 45, vkDelete = 46;
constexpr std::uint16_t vkLeftSuper = 91, vkRightSuper = 92, vkApplication = 93;

// The keypad's digits, 96..105, come by position, whatever NumLock says.
constexpr std::uint16_t vkNumpad0 = 96, vkNumpad1 = 97, vkNumpad2 = 98, vkNumpad3 = 99,
                        vkNumpad4 = 100, vkNumpad5 = 101, vkNumpad6 = 102, vkNumpad7 = 103,
                        vkNumpad8 = 104, vkNumpad9 = 105;
constexpr std::uint16_t vkMultiply = 106, vkAdd = 107, vkSubtract = 109, vkDecimal = 110,
                        vkDivide = 111;

constexpr std::uint16_t vkF1 = 112, vkF2 = 113, vkF3 = 114, vkF4 = 115, vkF5 = 116, vkF6 = 117,
                        vkF7 = 118, vkF8 = 119, vkF9 = 120, vkF10 = 121, vkF11 = 122, vkF12 = 123;

constexpr std::uint16_t vkNumLock = 144, vkScrollLock = 145;

// The punctuation keys of a US layout, named by what they show unshifted.
constexpr std::uint16_t vkSemicolon = 186, vkEquals = 187, vkComma = 188, vkMinus = 189,
                        vkPeriod = 190, vkSlash = 191, vkBackquote = 192;
constexpr std::uint16_t vkLeftBracket = 219, vkBackslash = 220, vkRightBracket = 221, vkQuote = 222;

// 'A'..'Z' and '0'..'9'.
constexpr std::uint16_t vkLetter(char upper) {
    return std::uint16_t(upper);
}
constexpr std::uint16_t vkDigit(int d) {
    return std::uint16_t('0' + d);
}

} // namespace tk
