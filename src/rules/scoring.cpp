// The scoring of the clicked box by the rules, and the question before a zero is entered.
#include "rules/scoring.h"

#include <algorithm>

#include "board/messages.h"
#include "core/game_state.h"
#include "core/score_rules.h"
#include "rules/tally.h"

namespace {

int16_t& box() { return game.scoreCard[game.targetRow][game.targetColumn]; }

// A zero needs the player's YES; a NO empties the box again and leaves the turn open.
void confirmOrTally() {
    if (box() != 0) {
        tallyScoreCard();
        return;
    }
    if (askYesNo(kMessageZeroQuestion)) {
        tallyScoreCard();
    } else {
        box() = -1;
        showMessage(kMessageZeroDeclined);
    }
}

}  // namespace

void scoreBox() {
    int16_t dice[5];
    std::copy(game.dice + 1, game.dice + 6, dice);
    box() = rowScore(game.targetRow, dice);
    if (game.targetRow == kRowQuintro && box() == 50) {
        game.quintroScored = kTrue;
        game.quintroRolled = kFalse;
        ++game.quintroCount;
    }
    // Chance is never zero once the dice have been thrown, so it asks nothing.
    if (game.targetRow == kRowChance) {
        tallyScoreCard();
    } else {
        confirmOrTally();
    }
}
