// Pictures with an alpha channel, for the desktop's icons: the toolkit's pictures are opaque,
// but an icon's corners must show the desktop behind them. tk::EncodePngRgba writes them.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // straight (not premultiplied) alpha, top row first
    std::uint8_t Alpha(int x, int y) const {
        return rgba[(std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4 + 3];
    }
};

} // namespace artgen
