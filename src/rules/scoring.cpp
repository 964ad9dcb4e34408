// The scoring rules (to be built).
#include "rules/scoring.h"

void scoreUpper() {}
void scoreTwoPair() {}
void scoreThreeOfAKind() {}
void scoreFourOfAKind() {}
void scoreFullHouse() {}
void scoreSmallStraight() {}
void scoreLargeStraight() {}
void scoreQuintro() {}
void scoreChance() {}
