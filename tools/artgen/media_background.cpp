// The empty board: dark slate-blue stone with faint diagonal streaks.
#include "tools/artgen/media.h"
#include "tools/artgen/noise.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/prng.h"
#include "tools/artgen/quantize.h"

#include <algorithm>
#include <cmath>

namespace artgen {

Picture MakeBackground() {
    constexpr int kSize = 160;
    auto b = Blank(kSize, kSize, tk::RGB(44, 56, 82));
    const ValueNoise cloud(0xB0A4D, 32), streak(0x57EA4, 64);
    Prng rng(0x5EED);
    const Rgb base{42, 54, 80}, deep{26, 34, 54}, pale{70, 86, 118};
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double cl = cloud.Fractal(x / 22.0, y / 22.0, 4);
            // Streaks run along the diagonal: stretched along x + y, fine across x - y,
            // with a slow wobble so they are not ruled lines.
            const double u = (x + y) / 40.0, v = (x - y) / 3.2 + 6 * cloud.At(x / 40.0, y / 40.0);
            const double st = streak.Fractal(v, u * 0.35, 2);
            Rgb c = Mix(deep, base, std::clamp(0.25 + 1.1 * cl, 0.0, 1.0));
            c = Mix(c, pale, std::clamp((st - 0.55) * 0.9, 0.0, 0.22));
            c = Times(c, 1.0 + 0.05 * (rng.Unit() - 0.5));
            Set(*b, x, y, ToColor(c));
        }
    Quantize(*b, 256);
    return {"BACKGROUND", std::move(b), 8, {}};
}

} // namespace artgen
