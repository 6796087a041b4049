// Smooth value noise for the textures.
#pragma once

#include <cstdint>
#include <vector>

namespace artgen {

class ValueNoise {
  public:
    // A lattice of period x period random values; the noise repeats every `period` units.
    // Each octave of Fractal is shifted by (17.3, octaveShiftY) times its number, so the
    // layers do not line up.
    ValueNoise(std::uint64_t seed, int period, double octaveShiftY = 5.1);
    double At(double x, double y) const; // in [0, 1]
    // Octaves at doubling frequency and halving weight, normalised to [0, 1].
    double Fractal(double x, double y, int octaves) const;

  private:
    int period_;
    double octaveShiftY_;
    std::vector<double> lattice_;
};

} // namespace artgen
