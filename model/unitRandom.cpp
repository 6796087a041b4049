#include "model/unitRandom.h"

#include <bit>
#include <cassert>
#include <chrono>

namespace {

// splitmix64 spreads one seed word over the four state words. xoshiro must not start all-zero;
// splitmix's output is a bijection of its counter, so at most one of the four words is zero.
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The program's one, made on first use so no static initialiser can find it unmade; the game
// object seeds it from the clock when it is created.
TRandomStream& Program() {
    static TRandomStream program(0);
    return program;
}

} // namespace

TRandomStream::TRandomStream(uint64_t seed) {
    for (uint64_t& word : state_)
        word = SplitMix(seed);
}

uint64_t TRandomStream::Next() {
    const uint64_t result = std::rotl(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 45);
    return result;
}

int TRandomStream::Random(int n) {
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

void RandSeed(uint64_t seed) {
    Program() = TRandomStream(seed);
}

void Randomize() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    RandSeed(
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

int Random(int n) {
    return Program().Random(n);
}
