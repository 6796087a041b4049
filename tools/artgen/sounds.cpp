// The five cues, synthesised. Lengths are fixed by the game; everything else is taste.
#include "tools/artgen/artgen.h"
#include "tools/artgen/prng.h"
#include "tools/artgen/synth.h"
#include "tools/artgen/wav_write.h"

#include <cmath>
#include <tuple>

namespace artgen {
namespace {

double Time(std::size_t i) {
    return double(i) / kSampleRate;
}

// A soft wooden tick: a damped knock with a breath of noise on the strike.
std::vector<double> Move(std::size_t n) {
    Prng rng(0x4D4F5645);
    BandPass bp;
    std::vector<double> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Time(i) - 0.002; // strike just after the fade-in
        const double body = std::sin(2 * kPi * 1180 * t) * Pluck(t, 0, 0.0015, 0.012) +
                            0.6 * std::sin(2 * kPi * 590 * t) * Pluck(t, 0, 0.002, 0.02);
        const double click = bp.Step(rng.Unit() * 2 - 1, 2600, 2.0) * Pluck(t, 0, 0.0008, 0.004);
        s[i] = body + 0.8 * click;
    }
    return s;
}

// A bright two-stroke bell: inharmonic partials that ring out.
std::vector<double> Change(std::size_t n) {
    struct Partial {
        double ratio, level, decay;
    };
    static constexpr Partial bell[] = {
        {1.0, 1.0, 0.11}, {2.0, 0.5, 0.07}, {2.76, 0.35, 0.05}, {5.4, 0.18, 0.025}};
    std::vector<double> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Time(i);
        double v = 0;
        for (const auto& [base, start, gain] :
             {std::tuple{1318.5, 0.0, 0.8}, std::tuple{1975.5, 0.06, 1.0}})
            for (const Partial& p : bell)
                v += gain * p.level * std::sin(2 * kPi * base * p.ratio * (t - start)) *
                     Pluck(t, start, 0.002, p.decay);
        s[i] = v;
    }
    return s;
}

// A short, low, slightly rough buzz: a band-limited saw at 110 Hz with a beating partner.
std::vector<double> BadMove(std::size_t n) {
    const double length = double(n) / kSampleRate;
    std::vector<double> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Time(i);
        double v = 0;
        for (int k = 1; k <= 9; ++k)
            v += (std::sin(2 * kPi * 110 * k * t) + 0.7 * std::sin(2 * kPi * 116.5 * k * t)) / k;
        const double env = Smooth(t / 0.01) * Smooth((length - t) / 0.05);
        s[i] = v * env;
    }
    return s;
}

// A quick swish: noise through a band-pass that sweeps upwards, swelling and fading.
std::vector<double> Rotate(std::size_t n) {
    Prng rng(0x524F54);
    BandPass bp;
    const double length = double(n) / kSampleRate;
    std::vector<double> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Time(i), x = t / length;
        const double centre = 700 * std::pow(4.5, x);
        const double env = std::sin(kPi * std::pow(x, 0.7));
        s[i] = bp.Step(rng.Unit() * 2 - 1, centre, 3.0) * env * env;
    }
    return s;
}

// A short cheerful jingle: a rising arpeggio that lands on a ringing chord.
std::vector<double> Start(std::size_t n) {
    struct Note {
        double freq, start, decay, level;
    };
    static constexpr Note notes[] = {
        {523.25, 0.00, 0.18, 0.8},  // C5
        {659.25, 0.13, 0.18, 0.8},  // E5
        {783.99, 0.26, 0.18, 0.8},  // G5
        {659.25, 0.39, 0.14, 0.6},  // E5
        {783.99, 0.50, 0.20, 0.8},  // G5
        {1046.5, 0.66, 0.45, 1.0},  // C6, held
        {783.99, 0.66, 0.40, 0.45}, // G5 under it
        {523.25, 0.66, 0.50, 0.45}, // C5 under it
        {261.63, 0.66, 0.45, 0.35}, // C4, warmth
    };
    std::vector<double> s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = Time(i);
        double v = 0;
        for (const Note& note : notes) {
            const double e = Pluck(t, note.start, 0.008, note.decay);
            if (e == 0) continue;
            const double ph = 2 * kPi * note.freq * (t - note.start);
            // sine with a touch of octave and twelfth: a soft mallet tone
            v +=
                note.level * e * (std::sin(ph) + 0.25 * std::sin(2 * ph) + 0.08 * std::sin(3 * ph));
        }
        s[i] = v;
    }
    return s;
}

} // namespace

std::vector<Sound> Sounds() {
    std::vector<Sound> out;
    out.push_back({"MOVE", ToSamples(Move(1538), 0.55)});
    out.push_back({"CHANGE", ToSamples(Change(3320), 0.7)});
    out.push_back({"BADMOVE", ToSamples(BadMove(1633), 0.6)});
    out.push_back({"ROTATE", ToSamples(Rotate(1544), 0.6)});
    out.push_back({"START", ToSamples(Start(18085), 0.75)});
    return out;
}

} // namespace artgen
