// Shared dice: a hash of where the die is thrown (splitmix64's finaliser), taken to a face.
#include "coach/shared_dice.h"

namespace {

uint64_t mix(uint64_t x) {
    x += 0x9e3779b97f4a7c15ull;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
    return x ^ (x >> 31);
}

}  // namespace

int16_t SharedDice::face(long game, int turn, int throwNumber, int die) const {
    uint64_t key = mix(mix(mix(seed) ^ static_cast<uint64_t>(game)) ^ static_cast<uint64_t>(turn * 16 + throwNumber * 5 + die));
    return static_cast<int16_t>(1 + (key >> 11) % 6);
}
