/*
 * Provides envelopes, a noise filter and the last step from doubles to bytes. Pluck and Smooth are
 * pure functions, while BandPass carries state from sample to sample, so each sound needs its own
 * object, fed in time order.
 */
#include "tools/artgen/synth.h"

#include "tools/artgen/wav_write.h"

#include <algorithm>
#include <cmath>

namespace artgen {

double Pluck(double t, double start, double attack, double decay) {
    const double u = t - start;
    if (u <= 0) return 0;
    if (u < attack) return u / attack;
    return std::exp(-(u - attack) / decay);
}

double Smooth(double x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    return 0.5 - 0.5 * std::cos(kPi * x);
}

double BandPass::Step(double in, double centre, double q) {
    // The cap at a sixth of the sample rate, 1837.5 Hz, holds f to at most 1 and keeps the filter
    // stable.
    const double f = 2 * std::sin(kPi * std::min(centre, kSampleRate / 6.0) / kSampleRate);
    const double high = in - low_ - band_ / q;
    band_ += f * high;
    low_ += f * band_;
    return band_;
}

std::vector<std::uint8_t> ToSamples(std::vector<double> signal, double peak) {
    const std::size_t n = signal.size();
    // A quarter of the length at most, so the fades cannot overlap; below four samples both are 0
    // and no division takes place.
    const std::size_t fadeIn = std::min<std::size_t>(n / 4, 24);   // about 2 ms
    const std::size_t fadeOut = std::min<std::size_t>(n / 4, 110); // about 10 ms
    for (std::size_t i = 0; i < n; ++i) {
        if (i < fadeIn) signal[i] *= Smooth(double(i) / double(fadeIn));
        if (i + fadeOut >= n) signal[i] *= Smooth(double(n - 1 - i) / double(fadeOut));
    }
    // Measured after the fades, so the peak refers to what is heard. A silent signal gets gain 0
    // and becomes all 128.
    double top = 0;
    for (double v : signal)
        top = std::max(top, std::fabs(v));
    const double gain = top > 0 ? peak / top : 0;
    std::vector<std::uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const long s = std::lround(128.0 + 127.0 * signal[i] * gain);
        out[i] = std::uint8_t(std::clamp<long>(s, 1, 255));
    }
    return out;
}

} // namespace artgen
