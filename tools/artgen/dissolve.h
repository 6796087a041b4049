// Which pixels of a 20 x 20 stone are gone in each dissolve frame. One pattern serves every
// stone, both stone sets and the mask sheet, so sprites and masks agree by construction.
#pragma once

#include <array>

namespace artgen {

constexpr int kStone = 20;
constexpr int kFrames = 5;
// Pixels missing per frame: frame 0 only loses its rounded corners.
constexpr std::array<int, kFrames> kMissing = {12, 78, 146, 225, 288};

struct DissolvePattern {
    // gone[frame][y][x]; every frame's holes include the previous frame's.
    std::array<std::array<std::array<bool, kStone>, kStone>, kFrames> gone{};
    bool Gone(int frame, int x, int y) const { return gone[frame][y][x]; }
};

const DissolvePattern& Dissolve();

} // namespace artgen
