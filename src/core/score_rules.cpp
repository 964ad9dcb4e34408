// The scoring rules: counts of equal dice, rising steps and sums of five dice.
#include "core/score_rules.h"

#include <algorithm>

namespace {

struct Pattern {
    int most = 0;     // dice in the largest group of equal dice
    int squares = 0;  // sum of each group's size squared: 9 two pairs, 13 a full house
    int steps = 0;    // neighbours one apart, the dice sorted
    int sum = 0;
};

Pattern patternOf(const int16_t (&dice)[5]) {
    Pattern pattern;
    int16_t sorted[5];
    std::copy(dice, dice + 5, sorted);
    std::sort(sorted, sorted + 5);
    for (int i = 0; i < 5; ++i) {
        int equal = static_cast<int>(std::count(dice, dice + 5, dice[i]));
        pattern.most = std::max(pattern.most, equal);
        pattern.squares += equal;  // each die of a group of n adds n: n * n in all
        pattern.sum += dice[i];
        if (i > 0 && sorted[i] == sorted[i - 1] + 1) ++pattern.steps;
    }
    return pattern;
}

}  // namespace

int16_t rowScore(int row, const int16_t (&dice)[5]) {
    Pattern p = patternOf(dice);
    int score = 0;
    switch (row) {
        case kRowTwoPair: score = p.squares == 9 ? p.sum : 0; break;
        case kRowThreeOfAKind: score = p.most >= 3 ? p.sum : 0; break;
        case kRowFourOfAKind: score = p.most >= 4 ? p.sum : 0; break;
        case kRowFullHouse: score = p.squares == 13 ? 25 : 0; break;
        case kRowSmallStraight: score = p.steps >= 3 ? 30 : 0; break;
        case kRowLargeStraight: score = p.steps == 4 ? 40 : 0; break;
        case kRowQuintro: score = p.most == 5 ? 50 : 0; break;
        case kRowChance: score = p.sum; break;
        default: score = static_cast<int>(std::count(dice, dice + 5, row)) * row; break;
    }
    return static_cast<int16_t>(score);
}
