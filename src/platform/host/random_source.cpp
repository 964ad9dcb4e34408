// The game's random source: a 64-bit Mersenne Twister seeded once from the clock.
#include "platform/host/random_source.h"

#include <cstdint>
#include <cstring>

namespace host {

void seedRandom(RandomSource& source, double seed) {
    uint64_t bits = 0;
    std::memcpy(&bits, &seed, sizeof bits);
    std::seed_seq sequence{static_cast<uint32_t>(bits), static_cast<uint32_t>(bits >> 32)};
    source.engine.seed(sequence);
}

double nextUniform(RandomSource& source) {
    return static_cast<double>(source.engine() >> 11) * 0x1.0p-53;
}

}  // namespace host
