// The scoring rule of every row of the score card, and the question before a zero is entered.
#include "rules/scoring.h"

#include "board/messages.h"
#include "core/game_state.h"
#include "rules/rolling.h"
#include "rules/tally.h"

namespace {

const int16_t* const s = game.sortedDice;  // s[1] smallest .. s[5] largest

int16_t& box() { return game.scoreCard[game.targetRow][game.targetColumn]; }

int16_t sortedSum() { return static_cast<int16_t>(s[1] + s[2] + s[3] + s[4] + s[5]); }

int16_t countEqualTo(int16_t value) {
    int16_t count = 0;
    for (int die = 1; die <= 5; ++die) {
        if (s[die] == value) ++count;
    }
    return count;
}

int16_t risingSteps() {
    int16_t steps = 0;
    for (int k = 1; k <= 4; ++k) {
        if (s[k + 1] - 1 == s[k]) ++steps;
    }
    return steps;
}

// A zero needs the player's YES; a NO empties the box again and leaves the turn open.
void confirmOrTally() {
    if (box() != 0) {
        tallyScoreCard();
        return;
    }
    showMessage(7);
    if (game.answerYes) {
        tallyScoreCard();
    } else {
        box() = -1;
        showMessage(1);
    }
}

void enter(bool holds, int16_t score) {
    box() = holds ? score : 0;
    confirmOrTally();
}

}  // namespace

void scoreUpper() {
    sortDice();
    box() = static_cast<int16_t>(countEqualTo(game.targetRow) * game.targetRow);
    confirmOrTally();
}

void scoreTwoPair() {
    sortDice();
    int16_t pairs = 0;
    for (int a = 1; a <= 5; ++a) pairs = static_cast<int16_t>(pairs + countEqualTo(s[a]));
    enter(pairs == 9, sortedSum());
}

void scoreThreeOfAKind() {
    sortDice();
    enter(countEqualTo(s[3]) >= 3, sortedSum());
}

void scoreFourOfAKind() {
    sortDice();
    enter(countEqualTo(s[2]) >= 4, sortedSum());
}

void scoreFullHouse() {
    sortDice();
    enter(countEqualTo(s[2]) + countEqualTo(s[4]) == 5, 25);
}

void scoreSmallStraight() {
    sortDice();
    enter(risingSteps() >= 3, 30);
}

void scoreLargeStraight() {
    sortDice();
    enter(risingSteps() == 4, 40);
}

// The only rule on the dice as thrown, unsorted.
void scoreQuintro() {
    int16_t equal = 0;
    for (int die = 2; die <= 5; ++die) {
        if (game.dice[die] == game.dice[1]) ++equal;
    }
    box() = equal == 4 ? 50 : 0;
    if (box() == 50) {
        game.quintroScored = kTrue;
        game.quintroRolled = kFalse;
        ++game.quintroCount;
    }
    confirmOrTally();
}

// Never zero once the dice have been thrown, so it asks nothing.
void scoreChance() {
    sortDice();
    box() = sortedSum();
    tallyScoreCard();
}
