// The scoring rules as a pure function: what five dice score in each row of the score card.
#pragma once

#include <cstdint>

// Rows of the score card: 1..6 the upper boxes (Aces .. Sixes), then the lower boxes.
enum ScoreRow : int {
    kRowTwoPair = 7, kRowThreeOfAKind = 8, kRowFourOfAKind = 9, kRowFullHouse = 10,
    kRowSmallStraight = 11, kRowLargeStraight = 12, kRowQuintro = 13, kRowChance = 14,
};

// The points of `dice` (any order) in `row` 1..14; 0 when the row's pattern is not there.
// Kept: a small straight is any three steps of one between the sorted dice, so 1 2 3 5 6 and
// 1 2 2 3 4 both count, and a large straight is four such steps.
int16_t rowScore(int row, const int16_t (&dice)[5]);
