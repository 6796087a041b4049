// The dialogs' pictures: the brushed-metal tile behind every dialog and the New Game dialog's
// black-on-white icons of the four pieces and of the time.
#include "tools/artgen/prng.h"
#include "tools/artgen/window_common.h"
#include "tools/artgen/window_parts.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

namespace artgen::win {

namespace {

constexpr int kTile = 64;
// The tile's only grey levels, darkest first, and how many of its 4096 pixels take each:
// most fall on 133..153, which the background recolours to the face colour plus 3 to 12.
constexpr std::array<int, 16> kLevels{108, 113, 118, 121, 125, 129, 133, 137,
                                      141, 145, 149, 153, 157, 161, 164, 168};
constexpr std::array<int, 16> kShare{20,  40,  80,  150, 250, 380, 520, 620,
                                     620, 520, 380, 250, 150, 80,  24,  12};

// Fine strokes along the diagonal: every pixel on one stroke (x - y fixed) shares its
// brightness, varied slowly along the stroke. Everything repeats every 64 pixels in both
// directions, so the tiles meet without seams.
std::unique_ptr<tk::TBitmap> BrushedTile() {
    Prng rng(0xB2B5A3Dull);
    std::array<double, kTile> stroke{};
    for (double& s : stroke)
        s = rng.Unit();
    const Noise along(0x5721CEull, 8), speck(0x5BEC4ull, 16);
    std::vector<double> value(kTile * kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            const int u = ((x - y) % kTile + kTile) % kTile, w = (x + y) % kTile;
            // A stroke takes some of its neighbours' tone, so strokes come in soft bands.
            const double s = 0.5 * stroke[std::size_t(u)] +
                             0.25 * stroke[std::size_t((u + 1) % kTile)] +
                             0.25 * stroke[std::size_t((u + kTile - 1) % kTile)];
            value[std::size_t(y * kTile + x)] =
                0.55 * s + 0.3 * along.At(u / 8.0, w / 8.0) + 0.15 * speck.At(u / 4.0, w / 4.0);
        }
    // Grey levels by rank, so the share of each level is exact.
    std::vector<int> order(value.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&value](int a, int b) {
        return value[std::size_t(a)] < value[std::size_t(b)];
    });
    auto tile = NewBitmap(kTile, kTile, Grey(kLevels[0]));
    std::size_t i = 0;
    for (std::size_t level = 0; level < kLevels.size(); ++level)
        for (int n = 0; n < kShare[level]; ++n, ++i) {
            const int p = order[i];
            Put(*tile, p % kTile, p / kTile, Grey(kLevels[level]));
        }
    return tile;
}

std::vector<tk::TColor> TilePalette() {
    std::vector<tk::TColor> palette;
    for (int level : kLevels)
        palette.push_back(Grey(level));
    return palette;
}

// 20 by 20, '#' black on white.
std::unique_ptr<tk::TBitmap> FromArt(const std::array<const char*, 20>& rows) {
    auto b = NewBitmap(20, 20, tk::clWhite);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (rows[std::size_t(y)][x] == '#') Put(*b, x, y, tk::clBlack);
    return b;
}

// The outline of a 2 by 2 square of 8-pixel cells with one cell left out (0 top-left,
// 1 top-right, 2 bottom-right, 3 bottom-left).
std::unique_ptr<tk::TBitmap> PieceIcon(int missing) {
    auto inside = [missing](int x, int y) {
        if (x < 2 || y < 2 || x > 17 || y > 17) return false;
        const int cx = x < 10 ? 0 : 1, cy = y < 10 ? 0 : 1;
        const int cell = cy == 0 ? cx : 3 - cx;
        return cell != missing;
    };
    auto b = NewBitmap(20, 20, tk::clWhite);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            if (!inside(x, y)) continue;
            bool edge = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    edge = edge || !inside(x + dx, y + dy);
            if (edge) Put(*b, x, y, tk::clBlack);
        }
    return b;
}

constexpr std::array<const char*, 20> kHourglass{
    "....................", "..################..", "..#..............#..", "..################..",
    "...#............#...", "....#..........#....", ".....#........#.....", "......#......#......",
    ".......#.##.#.......", "........#..#........", "........#..#........", ".......#....#.......",
    "......#..##..#......", ".....#...##...#.....", "....#...####...#....", "...#..########..#...",
    "..################..", "..#..............#..", "..################..", "....................",
};

} // namespace

std::vector<Picture> DialogPictures() {
    std::vector<Picture> out;
    out.push_back(MakePicture("TILE", BrushedTile(), 4, TilePalette()));
    const std::vector<tk::TColor> mono{tk::clBlack, tk::clWhite};
    for (int piece = 1; piece <= 4; ++piece)
        out.push_back(
            MakePicture("DLGPIECE" + std::to_string(piece), PieceIcon(piece - 1), 1, mono));
    out.push_back(MakePicture("DLGTIME", FromArt(kHourglass), 1, mono));
    return out;
}

} // namespace artgen::win
