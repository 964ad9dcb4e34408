// The five dice: the ROLL action, one die's throw, selecting, sorting and the delay.
#include "rules/rolling.h"

#include <algorithm>
#include <cmath>

#include "board/buttons.h"
#include "board/dice.h"
#include "board/layout.h"
#include "board/messages.h"
#include "core/clock_wait.h"
#include "core/game_state.h"
#include "files/game_record.h"
#include "platform/platform.h"
#include "platform/settings.h"
#include "rules/bonus_undo.h"
#include "rules/oops.h"
#include "screen/sound.h"
#include "screen/text_screen.h"

namespace {

// Quick dice: every face and tune of a throw lasts this part of its written length, so five dice
// take well under half a second from the key or click.
constexpr float kQuickPace = 0.1f;

float throwPace() { return settings::isOn(settings::kQuickDice) ? kQuickPace : 1.0f; }

// The frame turned over, with its tune at `pace` of its written length.
void turnFrame(int column, float pace) {
    const char* tune;
    if (readChar(kDiceTopRow, column) == kPlainDieCorner) {
        drawDieFrame(column, true, palette::lightCyan);
        tune = "MBL48O3ABO4CDE";
    } else {
        drawDieFrame(column, false, palette::cyan);
        tune = "MBL48O4EDCO3BA";
    }
    if (soundIsOn()) playMusic(tune, pace);
}

}  // namespace

void rollDice() {
    int16_t die = 0;
    int16_t thrown = 0;
    int16_t before[5];
    bool marked[5] = {};
    std::copy(game.dice + 1, game.dice + 6, before);
    for (int column = dieScreenColumn(1); column <= dieScreenColumn(5); column += kDieWidth) {
        ++die;
        if (readChar(kDiceTopRow, column) != kSelectedDieCorner) continue;
        if (game.undoAvailable) oopsOff();
        ++thrown;
        marked[die - 1] = true;
        throwDie(die);
    }
    game.targetX = kAfterThrowColumn;
    if (thrown == 0) {
        showMessage(kMessageNoDiceChosen);
        return;
    }
    --game.rollsLeft;
    bool fiveEqual = std::all_of(game.dice + 2, game.dice + 6, [](int16_t face) { return face == game.dice[1]; });
    static_cast<ThrowPart&>(game) = {.quintroRolled = fiveEqual ? kTrue : kFalse};
    sortDice();
    recordThrow(game.rollsLeft + 1, marked, before);
    if (game.quintroRolled) celebrateQuintro();
    showCommentary();
}

void throwDie(int die) {
    int column = dieScreenColumn(die);
    float pace = throwPace();
    for (int face = 0; face < 5; ++face) {
        game.dice[die] = static_cast<int16_t>(std::floor(platform::randomUniform() * 6.0) + 1);
        drawDieFace(column, game.dice[die]);
        delaySeconds(0.1f * pace);
    }
    turnFrame(column, pace);
}

void toggleDie(int column) { turnFrame(column, 1.0f); }

void sortDice() {
    for (int die = 1; die <= 5; ++die) game.sortedDice[die] = game.dice[die];
    for (int pass = 0; pass < 4; ++pass) {
        for (int left = 1; left <= 4; ++left) {
            if (game.sortedDice[left] > game.sortedDice[left + 1]) {
                int16_t larger = game.sortedDice[left];
                game.sortedDice[left] = game.sortedDice[left + 1];
                game.sortedDice[left + 1] = larger;
            }
        }
    }
}

void delaySeconds(float seconds) { waitSeconds(seconds, false); }
