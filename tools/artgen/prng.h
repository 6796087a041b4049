// The art's own random numbers: seeded, so every run draws the same pictures.
#pragma once

#include <cstdint>

namespace artgen {

// SplitMix64: tiny, fast, and good enough for textures and noise.
class Prng {
  public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
    // Uniform in [0, n), n > 0.
    int Below(int n) { return int(Next() % std::uint64_t(n)); }

  private:
    std::uint64_t state_;
};

} // namespace artgen
