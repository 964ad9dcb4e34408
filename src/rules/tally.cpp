// The tally (to be built).
#include "rules/tally.h"

#include "game/game_state.h"

void tallyScoreCard() {
    ++game.turnCount;
    game.rollsLeft = 3;
}
void checkGameOver() {}
