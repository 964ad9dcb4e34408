// The hint: the coach asked about the board as it stands, its answer shown by marks and the pointer.
#include "game/hint.h"

#include "board/layout.h"
#include "board/messages.h"
#include "coach/advice.h"
#include "core/game_state.h"
#include "files/coach_table.h"
#include "rules/rolling.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"

namespace {

// For the program: whether the panel has said that the coach's table cannot be used.
struct HintRecord {
    bool toldNoTable = false;
};
HintRecord hinting;

bool dieSelected(int die) { return readChar(kDiceTopRow, dieScreenColumn(die)) == kSelectedDieCorner; }

void markDice(const bool (&marked)[5]) {
    for (int die = 1; die <= 5; ++die)
        if (dieSelected(die) != marked[die - 1]) toggleDie(dieScreenColumn(die));
}

// The pointer into an element, at the cell a key that clicks it would click.
void pointTo(int row, int column) { pointerPlace(8 * (column - 1), 8 * (row - 1)); }

}  // namespace

void pointToRoll() { pointTo(kTopButtonsRow + 1, kRollColumn + 4); }
void pointToBox(int row, int column) { pointTo(boxScreenRow(row), boxScreenColumn(column)); }

void giveHint() {
    if (game.gameOver) return;
    if (game.rollsLeft == 3) {
        pointToRoll();
        return;
    }
    const ColumnTable* table = coachTable();
    if (!table) {
        if (!hinting.toldNoTable)
            showMessage(coachTableStatus() == CoachTableStatus::missing ? kMessageCoachMissing : kMessageCoachDamaged);
        hinting.toldNoTable = true;
        return;
    }
    int16_t dice[5];
    bool selected[5];
    for (int die = 1; die <= 5; ++die) {
        dice[die - 1] = game.dice[die];
        selected[die - 1] = dieSelected(die);
    }
    CoachAdvice advice = TurnPlan(*table, game.scoreCard, game.bonusPoints).advise(dice, selected, game.rollsLeft);
    if (advice.considered.empty()) return;
    if (advice.best.kind == CoachAction::Kind::roll) {
        markDice(advice.best.rethrow);
        pointToRoll();
        return;
    }
    if (game.rollsLeft > 0) markDice({false, false, false, false, false});
    pointToBox(advice.best.row, advice.best.column);
}

void resetHint() { hinting = HintRecord{}; }
