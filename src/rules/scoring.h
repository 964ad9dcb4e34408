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

// The zero question is up and the game must be saved without an answer: the box it asks about
// is empty again and the panel shows what it showed before the question.
void withdrawPendingZero();
// Tests: no question up.
void resetScoring();
