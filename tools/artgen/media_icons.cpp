// The board's mouse cursor (a small steel ball) and the program icon (three blocks laid out
// as the first piece, outlined in green).
#include "tools/artgen/media.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/quantize.h"

#include <algorithm>
#include <cstdlib>

namespace artgen {

IconImage MakeGameCursor() {
    IconImage cur;
    cur.image = Blank(32, 32, tk::clRed);
    cur.transparent = tk::clRed;
    cur.bitsPerPixel = 8;
    // 5 x 5 ball over columns and rows 13..17: black rim, cut corners, lit from the top left.
    static constexpr const char* kBall[5] = {".KKK.", "KhlmK", "KlmdK", "KmdsK", ".KKK."};
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            tk::TColor c = tk::clRed;
            switch (kBall[y][x]) {
            case 'K':
                c = tk::clBlack;
                break;
            case 'h':
                c = tk::RGB(240, 240, 244);
                break;
            case 'l':
                c = tk::RGB(198, 198, 204);
                break;
            case 'm':
                c = tk::RGB(156, 156, 164);
                break;
            case 'd':
                c = tk::RGB(116, 116, 124);
                break;
            case 's':
                c = tk::RGB(84, 84, 92);
                break;
            default:
                break;
            }
            Set(*cur.image, 13 + x, 13 + y, c);
        }
    return cur;
}

namespace {

IconImage Icon(int size) {
    IconImage icon;
    icon.image = Blank(size, size, tk::clRed);
    icon.bitsPerPixel = 4;
    const int q = size / 2, inset = size >= 32 ? 2 : 1;
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size && !(x < q && y < q);
    };
    const Rgb grey{156, 156, 162}, white{255, 255, 255}, ink{40, 40, 46};
    // A green plate in the shape of the piece, bright along its rim, carrying three blocks.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            if (!inside(x, y)) continue;
            bool rim = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    rim = rim || !inside(x + dx, y + dy);
            Set(*icon.image, x, y, rim ? tk::RGB(80, 220, 96) : tk::RGB(28, 128, 52));
        }
    const int cells[3][2] = {{1, 0}, {0, 1}, {1, 1}};
    const int side = q - 2 * inset;
    for (const auto& cell : cells)
        for (int v = 0; v < side; ++v)
            for (int u = 0; u < side; ++u) {
                const int d = std::min({u, v, side - 1 - u, side - 1 - v});
                Rgb c = grey;
                if (d == 0) c = u + v < side - 1 ? Mix(grey, white, 0.6) : Times(grey, 0.5);
                const int m =
                    size >= 32 ? 2 : 0; // the big X keeps clear of the bevel; the small one cannot
                const bool onX =
                    (u == v || u + v == side - 1 ||
                     (size >= 32 && (std::abs(u - v) == 1 || std::abs(u + v - side + 1) == 1)));
                if (onX && d >= m) c = ink;
                Set(*icon.image, cell[0] * q + inset + u, cell[1] * q + inset + v, ToColor(c));
            }
    Quantize(*icon.image, 16);
    return icon;
}

} // namespace

std::vector<IconImage> MakeMainIcon() {
    std::vector<IconImage> out;
    out.push_back(Icon(16));
    out.push_back(Icon(32));
    return out;
}

} // namespace artgen
