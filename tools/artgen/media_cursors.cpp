// The piece cursors: a three-ring outline around the L of each piece, red where invalid and
// green where valid, on the pure-red key.
#include "tools/artgen/media.h"
#include "tools/artgen/paint.h"

#include <array>

namespace artgen {
namespace {

constexpr int kCell = 40, kQuarter = 20;

// Which quarters each piece covers, index 2 dx + dy (top-left, bottom-left, top-right,
// bottom-right); the same table the game's rules use.
constexpr std::array<std::array<int, 4>, 4> kShapeMask = {
    {{0, 1, 1, 1}, {1, 1, 0, 1}, {1, 1, 1, 0}, {1, 0, 1, 1}}};

constexpr tk::TColor kSilver = tk::RGB(192, 192, 192);
constexpr tk::TColor kDarkGrey = tk::RGB(32, 32, 32);
constexpr tk::TColor kLightRed = tk::RGB(255, 128, 128);
constexpr tk::TColor kLightGreen = tk::RGB(128, 255, 128);

} // namespace

Picture MakeCursors() {
    auto sheet = Blank(2 * kCell, 4 * kCell, tk::clRed);
    for (int piece = 0; piece < 4; ++piece)
        for (int look = 0; look < 2; ++look) {
            auto inside = [&](int x, int y) {
                if (x < 0 || y < 0 || x >= kCell || y >= kCell) return false;
                return kShapeMask[std::size_t(piece)]
                                 [std::size_t(2 * (x / kQuarter) + y / kQuarter)] == 1;
            };
            // ring = how many pixels in from the outline (8-neighbour distance)
            auto ring = [&](int x, int y) {
                for (int r = 0; r < 3; ++r)
                    for (int dy = -r - 1; dy <= r + 1; ++dy)
                        for (int dx = -r - 1; dx <= r + 1; ++dx)
                            if (!inside(x + dx, y + dy)) return r;
                return 3;
            };
            const tk::TColor colours[3] = {tk::clWhite, look ? kLightGreen : kLightRed, kDarkGrey};
            const int ox = look * kCell, oy = piece * kCell;
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x)
                    if (inside(x, y) && ring(x, y) < 3)
                        Set(*sheet, ox + x, oy + y, colours[ring(x, y)]);
            // Round the outer corners: cut the corner pixel, soften its two neighbours.
            for (int y = 0; y < kCell; ++y)
                for (int x = 0; x < kCell; ++x)
                    for (int sy : {-1, 1})
                        for (int sx : {-1, 1})
                            if (inside(x, y) && !inside(x + sx, y) && !inside(x, y + sy)) {
                                Set(*sheet, ox + x, oy + y, tk::clRed);
                                Set(*sheet, ox + x - sx, oy + y, kSilver);
                                Set(*sheet, ox + x, oy + y - sy, kSilver);
                                Set(*sheet, ox + x - sx, oy + y - sy, tk::clWhite);
                            }
        }
    return {"CURSORS", std::move(sheet), 4, {}};
}

} // namespace artgen
