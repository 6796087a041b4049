#include "tools/artgen/dissolve.h"

#include "tools/artgen/prng.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {
namespace {

bool CutCorner(int x, int y) {
    const int cx = std::min(x, kStone - 1 - x), cy = std::min(y, kStone - 1 - y);
    return cx + cy <= 1; // three pixels at each corner
}

// Smooth random field on a coarse lattice: makes the holes clump into crumbs and bites.
class Lumps {
  public:
    explicit Lumps(Prng& rng) {
        for (auto& row : grid_)
            for (double& v : row)
                v = rng.Unit();
    }
    double At(double x, double y) const {
        const double gx = x / kCell, gy = y / kCell;
        const int ix = int(gx), iy = int(gy);
        auto s = [](double t) { return t * t * (3 - 2 * t); };
        const double fx = s(gx - ix), fy = s(gy - iy);
        const double a = grid_[iy][ix] + (grid_[iy][ix + 1] - grid_[iy][ix]) * fx;
        const double b = grid_[iy + 1][ix] + (grid_[iy + 1][ix + 1] - grid_[iy + 1][ix]) * fx;
        return a + (b - a) * fy;
    }

  private:
    static constexpr double kCell = 4.0;
    double grid_[7][7]{};
};

DissolvePattern Build() {
    Prng rng(0x5354304E45); // fixed: the pattern is part of the art
    Lumps lumps(rng);
    struct Px {
        double score;
        int x, y;
    };
    std::vector<Px> order;
    for (int y = 0; y < kStone; ++y)
        for (int x = 0; x < kStone; ++x) {
            if (CutCorner(x, y)) continue;
            // Erosion starts at the rim and bites inwards where the lumps are low; the white
            // noise scatters single specks so the break-up never looks like a clean ring.
            const double edge = std::min({x, y, kStone - 1 - x, kStone - 1 - y}) / 9.0;
            const double score =
                0.55 * edge + 0.55 * lumps.At(x + 0.5, y + 0.5) + 0.30 * rng.Unit();
            order.push_back({score, x, y});
        }
    std::stable_sort(order.begin(), order.end(),
                     [](const Px& a, const Px& b) { return a.score < b.score; });
    DissolvePattern p;
    for (int f = 0; f < kFrames; ++f) {
        for (int y = 0; y < kStone; ++y)
            for (int x = 0; x < kStone; ++x)
                p.gone[f][y][x] = CutCorner(x, y);
        for (int i = 0; i < kMissing[f] - 12; ++i)
            p.gone[f][order[i].y][order[i].x] = true;
    }
    return p;
}

} // namespace

const DissolvePattern& Dissolve() {
    static const DissolvePattern pattern = Build();
    return pattern;
}

} // namespace artgen
