// The splash: the product's name in big capitals of chiselled brown stone, standing on dark
// grey granite inside a thin dark border. The credit line is laid over the lower part, so
// the name keeps to the upper sixty rows.
#include "tools/artgen/prng.h"
#include "tools/artgen/quantize.h"
#include "tools/artgen/window_common.h"
#include "tools/artgen/window_parts.h"

#include <algorithm>
#include <cmath>

namespace artgen::win {

namespace {

constexpr int kW = 350, kH = 100;
constexpr int kBevel = 4; // how far in from the letters' edge the chiselled faces reach

// Distance from each inked pixel to the nearest uninked one, up to kBevel + 1.
std::vector<double> InsideDistance(const Coverage& cov) {
    std::vector<double> d(std::size_t(kW * kH), 0.0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (cov.At(x, y) < 0.5f) continue;
            double best = kBevel + 1;
            for (int j = -kBevel - 1; j <= kBevel + 1; ++j)
                for (int i = -kBevel - 1; i <= kBevel + 1; ++i)
                    if (cov.At(x + i, y + j) < 0.5f) best = std::min(best, std::hypot(i, j));
            d[std::size_t(y * kW + x)] = best;
        }
    return d;
}

} // namespace

std::vector<Picture> SplashPictures() {
    auto b = NewBitmap(kW, kH, tk::clBlack);
    PaintGranite(*b, {0, 0, kW, kH}, 0x5B1A54ull, tk::RGB(86, 86, 90));

    const int height = FitTextHeight("TESSIVO", true, 318, 64);
    const Coverage cov = TextCoverage(kW, kH, "TESSIVO", height, true, kW / 2.0, 33.0);

    // The letters cast a soft shadow down and to the right onto the granite.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double s = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    s += cov.At(x - 4 + i, y - 4 + j);
            s /= 9.0;
            if (s > 0) Put(*b, x, y, Scale(At(*b, x, y), 1.0 - 0.65 * s));
        }

    // Brown stone: mottled, with a chiselled bevel lit from the top left.
    const std::vector<double> dist = InsideDistance(cov);
    auto raw = [&dist](int x, int y) {
        if (x < 0 || y < 0 || x >= kW || y >= kH) return 0.0;
        return std::min(dist[std::size_t(y * kW + x)], double(kBevel)) / kBevel;
    };
    // Softened a little, so curved strokes get smooth faces rather than steps.
    std::vector<double> relief(std::size_t(kW * kH));
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double s = 0;
            for (int j = -1; j <= 1; ++j)
                for (int i = -1; i <= 1; ++i)
                    s += raw(x + i, y + j) * ((i == 0) + 1) * ((j == 0) + 1);
            relief[std::size_t(y * kW + x)] = s / 16.0;
        }
    auto h = [&relief](int x, int y) {
        if (x < 0 || y < 0 || x >= kW || y >= kH) return 0.0;
        return relief[std::size_t(y * kW + x)];
    };
    const Noise mottle(0xB40411ull, 64);
    Prng speck(0x5EC4ull);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float a = cov.At(x, y);
            const double grain = speck.Unit();
            if (a <= 0) continue;
            const double gx = h(x + 1, y) - h(x - 1, y), gy = h(x, y + 1) - h(x, y - 1);
            const double light = std::clamp(1.0 + 1.2 * (gx + gy), 0.4, 1.75);
            double tone = 0.82 + 0.3 * mottle.Fractal(x * 0.05, y * 0.08, 3);
            if (grain < 0.06)
                tone *= 0.8;
            else if (grain > 0.97)
                tone *= 1.15;
            const tk::TColor stone = Scale(tk::RGB(136, 92, 58), tone * light);
            Put(*b, x, y, Mix(At(*b, x, y), stone, a));
        }

    // A thin dark border: black outside, a dark grey line inside it.
    Frame(*b, {0, 0, kW, kH}, tk::RGB(8, 8, 8));
    Frame(*b, {1, 1, kW - 1, kH - 1}, tk::RGB(34, 34, 36));

    Quantize(*b, 256);
    std::vector<Picture> out;
    out.push_back(MakePicture("SPLASH", std::move(b), 8));
    return out;
}

} // namespace artgen::win
