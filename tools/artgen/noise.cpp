/*
 * Fills a square lattice with seeded random values and reads it back as a smooth field. At blends
 * the four lattice values around a point, and Fractal sums calls of At at rising frequency. The
 * lattice is written only in the constructor, so reads change nothing.
 */
#include "tools/artgen/noise.h"

#include "tools/artgen/prng.h"

#include <cmath>

namespace artgen {

ValueNoise::ValueNoise(std::uint64_t seed, int period, double octaveShiftY)
    : period_(period), octaveShiftY_(octaveShiftY) {
    Prng rng(seed);
    lattice_.resize(std::size_t(period) * std::size_t(period));
    for (double& v : lattice_)
        v = rng.Unit();
}

double ValueNoise::At(double x, double y) const {
    const double fx0 = std::floor(x), fy0 = std::floor(y);
    auto wrap = [&](double v) {
        // The remainder keeps the sign of v: with period 16, -1 stays -1 and needs the period
        // added to become 15.
        long i = long(v) % period_;
        return std::size_t(i < 0 ? i + period_ : i);
    };
    const std::size_t x0 = wrap(fx0), y0 = wrap(fy0), x1 = wrap(fx0 + 1), y1 = wrap(fy0 + 1);
    // The slope is zero at t = 0 and t = 1, so neighbouring cells meet without a crease.
    auto s = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = s(x - fx0), ty = s(y - fy0);
    const std::size_t p = std::size_t(period_);
    const double a = lattice_[y0 * p + x0] + (lattice_[y0 * p + x1] - lattice_[y0 * p + x0]) * tx;
    const double b = lattice_[y1 * p + x0] + (lattice_[y1 * p + x1] - lattice_[y1 * p + x0]) * tx;
    return a + (b - a) * ty;
}

double ValueNoise::Fractal(double x, double y, int octaves) const {
    double sum = 0, weight = 1, total = 0, f = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += weight * At(x * f + 17.3 * i, y * f + octaveShiftY_ * i);
        total += weight;
        weight *= 0.5;
        f *= 2;
    }
    // Needs at least one octave; with two, the weights 1 and 0.5 make the divisor 1.5.
    return sum / total;
}

} // namespace artgen
