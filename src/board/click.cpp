// The hit-test of a click, the waits for the player, and the YES/NO wait.
#include "board/click.h"

#include <algorithm>
#include <limits>

#include "board/buttons.h"
#include "board/keyboard.h"
#include "board/layout.h"
#include "board/screen_reader.h"
#include "core/game_state.h"
#include "core/program_end.h"
#include "platform/platform.h"
#include "screen/pointer.h"

namespace {

// Waiting for the player ends with input only (or a wake); blinking is the display's own affair.
constexpr int kIdleWaitMs = std::numeric_limits<int>::max();

int16_t hitScoreCard(int row, int column) {
    for (int16_t boxColumn = 1; boxColumn <= 3; ++boxColumn) {
        game.targetColumn = boxColumn;
        game.targetX = static_cast<int16_t>(boxScreenColumn(boxColumn));
        if (column != game.targetX && column != game.targetX + 1) continue;
        for (int16_t boxRow = 1; boxRow <= 14; ++boxRow) {
            game.targetRow = boxRow;
            game.targetY = static_cast<int16_t>(boxScreenRow(boxRow));
            if (row != game.targetY) continue;
            return boxRow <= 6 ? int16_t{kTargetUpperBox} : static_cast<int16_t>(kTargetUpperBox + 1 + boxRow - 7);
        }
    }
    return kTargetNothing;
}

int16_t hitDice(int column) {
    for (int die = 1; die <= 5; ++die) {
        game.targetX = static_cast<int16_t>(dieScreenColumn(die));
        if (column >= game.targetX && column < game.targetX + kDieWidth) return kTargetDie;
    }
    return kTargetNothing;
}

bool onButtonRow(int row, int buttonsRow) { return row >= buttonsRow && row < buttonsRow + kButtonHeight; }

int16_t hitButtons(int row, int column) {
    int16_t firstCode;
    if (onButtonRow(row, kTopButtonsRow)) {
        game.targetY = kTopButtonsRow;
        firstCode = kTargetRoll;
    } else {
        game.targetY = kBottomButtonsRow;
        firstCode = kTargetYes;
    }
    for (int k = 0; k <= 3; ++k) {
        game.targetX = static_cast<int16_t>(buttonScreenColumn(k));
        if (column >= game.targetX && column < game.targetX + kButtonWidth) return static_cast<int16_t>(firstCode + k);
    }
    return kTargetNothing;
}

}  // namespace

int hitTest(int row, int column) {
    if (column >= kCardFirstColumn && column <= kCardLastColumn) {
        int16_t code = hitScoreCard(row, column);
        if (code != kTargetNothing) return code;
    }
    if (row >= kDiceTopRow && row <= kDiceBottomRow) {
        int16_t code = hitDice(column);
        if (code != kTargetNothing) return code;
    }
    bool onButtons = onButtonRow(row, kTopButtonsRow) || onButtonRow(row, kBottomButtonsRow);
    if (column >= buttonScreenColumn(0) && column <= kButtonsLastColumn && onButtons) return hitButtons(row, column);
    return kTargetNothing;
}

void waitForPlayer(int timeoutMs) {
    if (platform::hangUpRequested()) hangUp();  // before any input still queued
    platform::waitForInput(timeoutMs);
    if (platform::hangUpRequested()) hangUp();
}

// The platform blocks between samples, so a held button costs no CPU while it waits. The button
// of a key click is up when its moment has passed.
void waitForRelease() {
    for (;;) {
        bool held = pointerReleases(0).buttons != 0;
        int keyLeft = keyPressLeftMs();
        if (!held && keyLeft == 0) return;
        waitForPlayer(keyLeft > 0 ? std::min(keyLeft, kIdleWaitMs) : kIdleWaitMs);
    }
}

int waitForClick(KeyPlace keys) {
    waitForRelease();
    for (;;) {
        platform::PointerState sample = pointerState();
        game.clickRow = static_cast<int16_t>(pixelToCell(sample.y));
        game.clickColumn = static_cast<int16_t>(pixelToCell(sample.x));
        if (sample.buttons != 0) break;
        if (takeKeyClick(keys, game.clickRow, game.clickColumn)) break;
        tellScreenReader(keys);
        waitForPlayer(kIdleWaitMs);
    }
    return hitTest(game.clickRow, game.clickColumn);
}

void waitForYesNo() {
    int16_t row = game.targetRow, column = game.targetColumn, x = game.targetX, y = game.targetY;
    for (;;) {
        pointerShow();
        int code = waitForClick(KeyPlace::question);
        pointerHide();
        if (code == kTargetYes || code == kTargetNo) {
            pressButton();
            game.answerYes = code == kTargetYes ? kTrue : kFalse;
            break;
        }
    }
    game.targetRow = row;
    game.targetColumn = column;
    game.targetX = x;
    game.targetY = y;
}
