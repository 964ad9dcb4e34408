// The tally of sums, bonus, column multipliers and grand total, and the end-of-game test.
#pragma once

void tallyScoreCard();
void checkGameOver();
