#include "model/unitRandom.h"

#include <bit>
#include <cassert>
#include <chrono>

namespace {

uint64_t state[4] = {1, 2, 3, 4};

// splitmix64 spreads one seed word over the four state words. xoshiro must not start all-zero;
// splitmix's output is a bijection of its counter, so at most one of the four words is zero.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Next() {
    const uint64_t result = std::rotl(state[1] * 5, 7) * 9;
    const uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = std::rotl(state[3], 45);
    return result;
}

} // namespace

void RandSeed(uint64_t seed) {
    for (uint64_t& word : state)
        word = SplitMix(seed);
}

void Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    RandSeed(
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

int Random(int n) {
    assert(n >= 1);
    if (n <= 1) return 0;
    // Lemire's multiply-and-reject: the 32 high bits of a 64-bit draw scaled by n, redrawing
    // the few low products that would favour some results.
    const uint32_t range = static_cast<uint32_t>(n);
    uint64_t product = (Next() >> 32) * range;
    uint32_t low = static_cast<uint32_t>(product);
    if (low < range) {
        const uint32_t threshold = static_cast<uint32_t>(-range) % range;
        while (low < threshold) {
            product = (Next() >> 32) * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}
