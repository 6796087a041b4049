#pragma once

#include <cstdint>

// The program's one pseudo-random generator (xoshiro256**). Only the end banner draws from it;
// the game object seeds it from the clock when it is created.

// Seeds from the time of day, so each run dissolves the banner differently.
void Randomize();

// Fixed seed, for tests that need a repeatable sequence.
void RandSeed(uint64_t seed);

// Uniform in 0 to n - 1, without modulo bias. n must be 1 or more.
int Random(int n);

// A generator of its own with the same algorithm, for what must repeat from a seed on every
// machine (the level generator); drawing from it leaves the program's one alone.
class TRandomStream {
  public:
    explicit TRandomStream(uint64_t seed);
    // Uniform in 0 to n - 1, without modulo bias. n must be 1 or more.
    int Random(int n);
    uint64_t Next();

  private:
    uint64_t state_[4];
};
