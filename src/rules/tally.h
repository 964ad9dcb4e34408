// The tally of sums, bonus, column multipliers and grand total, and the end-of-game test.
#pragma once

#include "board/target.h"

// `scored` is the box a scoring has just filled, which OOPS may take back; the tallies of a new
// game, a bonus roll and an undo fill no box and pass none.
void tallyScoreCard(const Target& scored = {});
void checkGameOver();
// The tally's drawing alone: the totals of game.scoreCard and game.bonusPoints computed, every box and
// figure of the card drawn; nothing else changes.
void drawScoreCard();
