// The end banners: slanted orange-gold capitals with a dark brown outline on the pure-red
// key. The lettering is fitted so it covers about 70% of the banner: big and bold enough to
// read at a glance over a busy board.
#include "tools/artgen/media.h"
#include "tools/artgen/paint.h"
#include "tools/artgen/quantize.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace artgen {
namespace {

constexpr int kW = 150, kH = 40;
constexpr int kCoverLow = 4200, kCoverHigh = 4300, kCoverAim = 4250;
constexpr double kSlant = 0.22; // x shift per pixel of height

struct Layout {
    int boxW = 0, boxH = 0, outline = 2;
};

// Ink of the text squeezed into boxW x boxH, centred and slanted; coverage 0..1 per pixel.
std::vector<double> Fit(const Coverage& big, const Layout& l) {
    std::vector<double> a(kW * kH, 0.0);
    const double x0 = (kW - l.boxW) / 2.0, y0 = (kH - l.boxH) / 2.0;
    constexpr int kSub = 4;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            double sum = 0;
            for (int sy = 0; sy < kSub; ++sy)
                for (int sx = 0; sx < kSub; ++sx) {
                    const double py = y + (sy + 0.5) / kSub, px = x + (sx + 0.5) / kSub;
                    const double v = (py - y0) / l.boxH;
                    const double u = (px - x0 - kSlant * (kH / 2.0 - py)) / l.boxW;
                    if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
                    sum += big.At(int(u * big.width), int(v * big.height));
                }
            a[std::size_t(y * kW + x)] = sum / (kSub * kSub);
        }
    return a;
}

// 0 = background, 1 = outline, 2 = letter body.
std::vector<int> Classify(const std::vector<double>& ink, int outline) {
    std::vector<int> cls(kW * kH, 0);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            if (ink[std::size_t(y * kW + x)] >= 0.5) {
                cls[std::size_t(y * kW + x)] = 2;
                continue;
            }
            for (int dy = -outline; dy <= outline; ++dy)
                for (int dx = -outline; dx <= outline; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (dx * dx + dy * dy > outline * outline + 1) continue; // round pen
                    if (nx < 0 || ny < 0 || nx >= kW || ny >= kH) continue;
                    if (ink[std::size_t(ny * kW + nx)] >= 0.5) cls[std::size_t(y * kW + x)] = 1;
                }
        }
    return cls;
}

int Covered(const std::vector<int>& cls) {
    int n = 0;
    for (int c : cls)
        n += c != 0;
    return n;
}

} // namespace

Picture MakeBanner(const std::string& name, const std::string& first, const std::string& second) {
    const Coverage big =
        TextInk(first + " " + second, 72, tk::TFontStyles(tk::TFontStyle::Bold), 1, 0);
    // Search the box sizes for the one closest to the aimed coverage, largest box first.
    Layout best;
    int bestCover = -1;
    for (int h = 36; h >= 24 && bestCover < 0; --h)
        for (int w = 142; w >= 100; --w) {
            const Layout l{w, h, 2};
            const int n = Covered(Classify(Fit(big, l), l.outline));
            if (n >= kCoverLow && n <= kCoverHigh &&
                (bestCover < 0 || std::abs(n - kCoverAim) < std::abs(bestCover - kCoverAim))) {
                best = l;
                bestCover = n;
            }
        }
    if (bestCover < 0) best = {130, 34, 2}; // the test on coverage will say so

    const std::vector<double> ink = Fit(big, best);
    const std::vector<int> cls = Classify(ink, best.outline);
    auto pic = Blank(kW, kH, tk::clRed);
    const Rgb brown{70, 34, 12}, top{255, 232, 120}, mid{250, 176, 40}, low{208, 104, 18};
    const double y0 = (kH - best.boxH) / 2.0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int c = cls[std::size_t(y * kW + x)];
            if (c == 0) continue;
            const double v = std::clamp((y + 0.5 - y0) / best.boxH, 0.0, 1.0);
            Rgb gold = v < 0.45 ? Mix(top, mid, v / 0.45) : Mix(mid, low, (v - 0.45) / 0.55);
            // a polished band just above the middle
            if (v > 0.30 && v < 0.40) gold = Mix(gold, Rgb{255, 248, 200}, 0.35);
            const double a = std::clamp(ink[std::size_t(y * kW + x)] * 1.6 - 0.3, 0.0, 1.0);
            Set(*pic, x, y, ToColor(c == 2 ? Mix(brown, gold, std::max(a, 0.6)) : brown));
        }
    Quantize(*pic, 256);
    return {name, std::move(pic), 8, {}};
}

} // namespace artgen
