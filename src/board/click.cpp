// The hit-test of a click and the waits for the player.
#include "board/click.h"

#include <algorithm>
#include <limits>

#include "board/keyboard.h"
#include "board/layout.h"
#include "board/preview.h"
#include "board/screen_reader.h"
#include "board/setting_keys.h"
#include "board/touch_target.h"
#include "core/game_state.h"
#include "core/program_end.h"
#include "platform/platform.h"
#include "screen/pointer.h"

namespace {

// Waiting for the player ends with input only (or a wake); blinking is the display's own affair.
constexpr int kIdleWaitMs = std::numeric_limits<int>::max();

Target boxTarget(int16_t row, int16_t column) {
    int16_t code = row <= 6 ? int16_t{kTargetUpperBox} : static_cast<int16_t>(kTargetUpperBox + 1 + row - 7);
    return {code, row, column, {static_cast<int16_t>(boxScreenRow(row)), static_cast<int16_t>(boxScreenColumn(column))}};
}

Target hitScoreCard(int row, int column) {
    for (int16_t boxColumn = 1; boxColumn <= 3; ++boxColumn) {
        int left = boxScreenColumn(boxColumn);
        if (column != left && column != left + 1) continue;
        for (int16_t boxRow = 1; boxRow <= 14; ++boxRow) {
            if (row == boxScreenRow(boxRow)) return boxTarget(boxRow, boxColumn);
        }
    }
    return {};
}

Target hitDice(int column) {
    for (int die = 1; die <= 5; ++die) {
        int left = dieScreenColumn(die);
        if (column >= left && column < left + kDieWidth) {
            return {kTargetDie, 0, 0, {kDiceTopRow, static_cast<int16_t>(left)}};
        }
    }
    return {};
}

bool onButtonRow(int row, int buttonsRow) { return row >= buttonsRow && row < buttonsRow + kButtonHeight; }

Target hitButtons(int row, int column) {
    bool top = onButtonRow(row, kTopButtonsRow);
    int16_t buttonsRow = top ? kTopButtonsRow : kBottomButtonsRow;
    int16_t firstCode = top ? kTargetRoll : kTargetYes;
    for (int k = 0; k <= 3; ++k) {
        int left = buttonScreenColumn(k);
        if (column >= left && column < left + kButtonWidth) {
            return {static_cast<int16_t>(firstCode + k), 0, 0, {buttonsRow, static_cast<int16_t>(left)}};
        }
    }
    return {};
}

}  // namespace

Target hitTest(int row, int column) {
    if (column >= kCardFirstColumn && column <= kCardLastColumn) {
        Target box = hitScoreCard(row, column);
        if (box.code != kTargetNothing) return box;
    }
    if (row >= kDiceTopRow && row <= kDiceBottomRow) {
        Target die = hitDice(column);
        if (die.code != kTargetNothing) return die;
    }
    bool onButtons = onButtonRow(row, kTopButtonsRow) || onButtonRow(row, kBottomButtonsRow);
    if (column >= buttonScreenColumn(0) && column <= kButtonsLastColumn && onButtons) return hitButtons(row, column);
    return {};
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

namespace {

// A press's cell, and whether a finger made it.
struct Press {
    Cell at;
    bool tapped = false;
};

Press nextPress(KeyPlace keys) {
    waitForRelease();
    for (;;) {
        platform::PointerState sample = pointerState();
        Cell at{static_cast<int16_t>(pixelToCell(sample.y)), static_cast<int16_t>(pixelToCell(sample.x))};
        if (sample.buttons != 0 || takeKeyClick(keys, at)) {
            clearPreview();
            endNotice();  // what the click does may change the screen under it
            return {at, sample.buttons != 0 && platform::pointerTouched()};
        }
        updatePreview(keys);
        tellScreenReader(keys);
        waitForPlayer(noticeWaitMs(kIdleWaitMs));
        expireNotice();
    }
}

}  // namespace

Cell waitForPress(KeyPlace keys) { return nextPress(keys).at; }

Target waitForClick(KeyPlace keys) {
    Press press = nextPress(keys);
    if (press.at == kHintPress) return {kTargetHint, 0, 0, {}};
    return pressTarget(press.at, press.tapped);
}
