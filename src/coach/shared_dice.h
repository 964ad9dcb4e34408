// Dice that depend only on a seed, a game, a turn, a throw and a die, so that two ways of playing on,
// compared on the same seed, meet the same dice wherever they have reached the same turn.
#pragma once

#include <cstdint>

struct SharedDice {
    uint64_t seed = 1;
    // turn counts every turn begun (a bonus roll's again included); throwNumber 1..3, die 0..4.
    int16_t face(long game, int turn, int throwNumber, int die) const;
};
