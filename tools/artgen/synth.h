// Small building blocks for the cues: oscillators, envelopes, a filter, and the final
// conversion to 8-bit samples.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

constexpr double kPi = 3.14159265358979323846;

// Attack-then-exponential-decay: 0 before `start`, rises linearly for `attack` seconds, then
// falls by e every `decay` seconds.
double Pluck(double t, double start, double attack, double decay);

// Raised-cosine ramp from 0 (x <= 0) to 1 (x >= 1).
double Smooth(double x);

// Two-pole state-variable band-pass, for sweeping noise.
class BandPass {
  public:
    // centre in Hz, q > 0; returns the band-passed sample.
    double Step(double in, double centre, double q);

  private:
    double low_ = 0, band_ = 0;
};

// Scales the signal so its peak reaches `peak` (0..1 of full scale), fades the first and last
// few milliseconds so the cue starts and ends on the 128 mid level, and converts to unsigned
// 8-bit.
std::vector<std::uint8_t> ToSamples(std::vector<double> signal, double peak);

} // namespace artgen
