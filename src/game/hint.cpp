// The hint: the coach asked about the board as it stands, its answer shown by marks and the pointer.
#include "game/hint.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "board/click.h"
#include "board/layout.h"
#include "board/messages.h"
#include "board/screen_reader.h"
#include "board/setting_keys.h"
#include "coach/deep_look.h"
#include "core/game_state.h"
#include "files/coach_table.h"
#include "platform/platform.h"
#include "rules/rolling.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"

namespace {

// Playouts between two looks for a key while the coach looks deeper: a few milliseconds.
constexpr int kSlicePlayouts = 24;

// For the program: whether the panel has said that the coach's table cannot be used; for the session
// of a decision: the board as the last hint left it (the card, the dice, the throws left and the
// marks), so that T again on it, with nothing changed, looks deeper.
struct HintRecord {
    bool toldNoTable = false;
    bool hinted = false;
    int16_t card[15][4] = {};
    int16_t dice[6] = {};
    int16_t rollsLeft = 0;
    int16_t bonusPoints = 0;
    bool marked[5] = {};
};
HintRecord hinting;

bool dieSelected(int die) { return readChar(kDiceTopRow, dieScreenColumn(die)) == kSelectedDieCorner; }

bool boardAsHinted() {
    bool same = hinting.hinted && std::equal(&game.scoreCard[0][0], &game.scoreCard[0][0] + 15 * 4, &hinting.card[0][0]) &&
                std::equal(game.dice, game.dice + 6, hinting.dice) && game.rollsLeft == hinting.rollsLeft &&
                game.bonusPoints == hinting.bonusPoints;
    for (int die = 1; die <= 5 && same; ++die) same = dieSelected(die) == hinting.marked[die - 1];
    return same;
}

void rememberHinted() {
    hinting.hinted = true;
    std::copy(&game.scoreCard[0][0], &game.scoreCard[0][0] + 15 * 4, &hinting.card[0][0]);
    std::copy(game.dice, game.dice + 6, hinting.dice);
    hinting.rollsLeft = game.rollsLeft;
    hinting.bonusPoints = game.bonusPoints;
    for (int die = 1; die <= 5; ++die) hinting.marked[die - 1] = dieSelected(die);
}

// The coach's best few choices played out, with a line saying so meanwhile. A key or a press stops it:
// then the first hint stands, and the event that stopped it is given back, to do what it does.
std::optional<CoachAdvice> lookDeeper(const ColumnTable& table, const int16_t (&dice)[5], const bool (&selected)[5],
                                      std::optional<InputEvent>& stoppedBy) {
    DeepLook look(table, game.scoreCard, game.bonusPoints, dice, selected, game.rollsLeft);
    if (look.done()) {
        showBoardNotice("T  The coach looked deeper: no other choice comes close");
        return look.advice();
    }
    showBoardNotice("T  The coach is looking deeper... any key stops it");
    while (!look.work(kSlicePlayouts)) {
        InputEvent event = waitForEvent(KeyPlace::board, 1);
        if (event.kind != InputEvent::nothing) {
            showBoardNotice("T  Stopped looking deeper");
            stoppedBy = event;
            return std::nullopt;
        }
    }
    showBoardNotice(look.changed() ? "T  The coach looked deeper: this is better than its first hint"
                                   : "T  The coach looked deeper: its first hint stands");
    return look.advice();
}

void markDice(const bool (&marked)[5]) {
    for (int die = 1; die <= 5; ++die)
        if (dieSelected(die) != marked[die - 1]) toggleDie(dieScreenColumn(die));
}

// The pointer into an element, at the cell a key that clicks it would click.
void pointTo(int row, int column) { pointerPlace(8 * (column - 1), 8 * (row - 1)); }

// The advice shown as the player's clicks would show it: the dice to throw again marked and the pointer
// on ROLL, or no die marked and the pointer on the box.
// The advice by the dice's marks and the pointer, and in words for a screen reader.
void showAdvice(const CoachAction& best) {
    if (best.kind == CoachAction::Kind::roll) {
        markDice(best.rethrow);
        pointToRoll();
        HintNews news{HintNews::throwAgain, {}, 0, 0};
        std::copy(std::begin(best.rethrow), std::end(best.rethrow), news.rethrow);
        tellHint(news);
        return;
    }
    if (game.rollsLeft > 0) markDice({false, false, false, false, false});
    pointToBox(best.row, best.column);
    tellHint({HintNews::score, {}, best.row, best.column});
}

}  // namespace

void pointToRoll() { pointTo(kTopButtonsRow + 1, kRollColumn + 4); }
void pointToBox(int row, int column) { pointTo(boxScreenRow(row), boxScreenColumn(column)); }

std::optional<InputEvent> giveHint() {
    if (game.gameOver) return std::nullopt;
    if (game.rollsLeft == 3) {
        pointToRoll();
        tellHint({HintNews::throwAll, {}, 0, 0});
        return std::nullopt;
    }
    const ColumnTable* table = coachTable();
    if (!table && platform::fileArriving(kCoachTableFile)) {
        showMessage(kMessageCoachLoading);
        return std::nullopt;
    }
    if (!table) {
        if (!hinting.toldNoTable)
            showMessage(coachTableStatus() == CoachTableStatus::missing ? kMessageCoachMissing : kMessageCoachDamaged);
        hinting.toldNoTable = true;
        return std::nullopt;
    }
    int16_t dice[5];
    bool selected[5];
    for (int die = 1; die <= 5; ++die) {
        dice[die - 1] = game.dice[die];
        selected[die - 1] = dieSelected(die);
    }
    bool deeper = boardAsHinted();
    std::optional<InputEvent> stoppedBy;
    std::optional<CoachAdvice> looked = deeper ? lookDeeper(*table, dice, selected, stoppedBy) : std::nullopt;
    if (deeper && !looked) return stoppedBy;
    CoachAdvice advice = looked ? *looked : TurnPlan(*table, game.scoreCard, game.bonusPoints).advise(dice, selected, game.rollsLeft);
    if (advice.considered.empty()) return std::nullopt;
    showAdvice(advice.best);
    rememberHinted();
    return std::nullopt;
}

void resetHint() { hinting = HintRecord{}; }
