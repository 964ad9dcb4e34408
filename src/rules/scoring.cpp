// The scoring of the clicked box by the rules, and the question before a zero is entered.
#include "rules/scoring.h"

#include <algorithm>
#include <cstring>

#include "board/layout.h"
#include "board/messages.h"
#include "files/game_record.h"
#include "core/game_state.h"
#include "core/score_rules.h"
#include "rules/tally.h"
#include "screen/text_screen.h"

namespace {

int16_t& cardBox(const Target& box) { return game.scoreCard[box.row][box.column]; }

// For the session of the zero question: the box waiting for its YES, and the panel's three rows as
// they were before the question.
struct PendingZero {
    int16_t row = 0;  // 0: no question up
    int16_t column = 0;
    uint8_t panel[kPanelLines][kScreenColumns * 2] = {};
};
PendingZero pending;

uint8_t* panelRow(int k) { return screen.video + (kPanelFirstRow - 1 + k) * kScreenColumns * 2; }

// The scoring is kept in the player's record, then the tally ends the turn.
void enter(const Target& box) {
    recordScore(box.row, box.column);
    tallyScoreCard(box);
}

bool askAboutZero(const Target& box) {
    pending.row = box.row;
    pending.column = box.column;
    for (int k = 0; k < kPanelLines; ++k) std::memcpy(pending.panel[k], panelRow(k), sizeof pending.panel[k]);
    bool yes = askYesNo(kMessageZeroQuestion);
    pending.row = 0;
    return yes;
}

// A zero needs the player's YES; a NO empties the box again and leaves the turn open.
void confirmOrTally(const Target& box) {
    if (cardBox(box) != 0) {
        enter(box);
        return;
    }
    if (askAboutZero(box)) {
        enter(box);
    } else {
        cardBox(box) = -1;
        showMessage(kMessageZeroDeclined);
    }
}

}  // namespace

void withdrawPendingZero() {
    if (pending.row == 0) return;
    game.scoreCard[pending.row][pending.column] = -1;
    for (int k = 0; k < kPanelLines; ++k) std::memcpy(panelRow(k), pending.panel[k], sizeof pending.panel[k]);
    pending.row = 0;
}

bool withoutPendingZero(bool (*save)()) {
    if (pending.row == 0) return save();
    PendingZero asked = pending;
    int16_t points = game.scoreCard[asked.row][asked.column];
    uint8_t panel[kPanelLines][kScreenColumns * 2];
    for (int k = 0; k < kPanelLines; ++k) std::memcpy(panel[k], panelRow(k), sizeof panel[k]);
    withdrawPendingZero();
    bool saved = save();
    pending = asked;
    game.scoreCard[asked.row][asked.column] = points;
    for (int k = 0; k < kPanelLines; ++k) std::memcpy(panelRow(k), panel[k], sizeof panel[k]);
    return saved;
}

void resetScoring() { pending = PendingZero{}; }

void scoreBox(const Target& box) {
    int16_t dice[5];
    std::copy(game.dice + 1, game.dice + 6, dice);
    cardBox(box) = rowScore(box.row, dice);
    if (box.row == kRowQuintro && cardBox(box) == 50) {
        game.quintroScored = kTrue;
        game.quintroRolled = kFalse;
        ++game.quintroCount;
    }
    // Chance is never zero once the dice have been thrown, so it asks nothing.
    if (box.row == kRowChance) {
        enter(box);
    } else {
        confirmOrTally(box);
    }
}
