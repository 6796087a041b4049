// A 5 x 7 pixel font for the letters of the small stones, too small for outline fonts.
#pragma once

#include <array>
#include <cstdint>

namespace artgen {

// Rows top to bottom; bit 4 is the leftmost pixel. Unknown letters give an empty glyph.
std::array<std::uint8_t, 7> MiniGlyph(char letter);

} // namespace artgen
