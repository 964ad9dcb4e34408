// The scoring rule of every row of the score card, with the zero-score confirmation.
#pragma once

void scoreUpper();
void scoreTwoPair();
void scoreThreeOfAKind();
void scoreFourOfAKind();
void scoreFullHouse();
void scoreSmallStraight();
void scoreLargeStraight();
void scoreQuintro();
void scoreChance();
