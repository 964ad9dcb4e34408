// The game's random source: a 64-bit Mersenne Twister seeded once from the clock.
#pragma once

#include <random>

namespace host {

struct RandomSource {
    std::mt19937_64 engine;
};

// Every bit of the seed counts, so two seeds a microsecond apart give different runs.
void seedRandom(RandomSource& source, double seed);
// Uniform in [0, 1), 53 random bits.
double nextUniform(RandomSource& source);

}  // namespace host
