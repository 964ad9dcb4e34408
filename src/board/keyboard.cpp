// The keyboard in the waits: keys into events through the key table, arrows into pointer moves.
#include "board/keyboard.h"

#include <cmath>
#include <string>

#include "board/target.h"
#include "board/layout.h"
#include "board/screen_reader.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"

namespace {

// About as long as a quick click holds the mouse button down.
constexpr double kKeyPressSeconds = 0.15;

// For the session of a key click: from the key until its button counts as up, or the mouse's next
// press.
struct KeyboardRecord {
    double keyHeldUntil = 0;     // monotonic seconds
    bool lastPressByKey = false;  // the last press was a key's
    bool mouseDownAtKey = false;  // a mouse button was down when it came
};
KeyboardRecord keyboard;

bool boxIsEmpty(const CardBox& box) {
    return readChar(boxScreenRow(box.row), boxScreenColumn(box.column)) == '_';
}

Cell pointerCell() {
    platform::PointerState pointer = pointerState();
    return {static_cast<int16_t>(pixelToCell(pointer.y)), static_cast<int16_t>(pixelToCell(pointer.x))};
}

// A key of OOPS with nothing to take back, or of YES or NO with no question, does nothing on the
// board: a screen reader says so.
void tellKeyDoingNothing(Cell at) {
    Target target = hitTest(at.row, at.column);
    if (target.code == kTargetOops && !game.undoAvailable) askScreenReader(SpokenRequest::nothingToTakeBack);
    if (target.code == kTargetYes || target.code == kTargetNo) askScreenReader(SpokenRequest::noQuestion);
}

}  // namespace

InputEvent takeKey(KeyPlace place) {
    for (std::string key = platform::keyPoll(); !key.empty(); key = platform::keyPoll()) {
        KeyAction action = keyAction(place, key);
        switch (action.kind) {
            case KeyAction::none: continue;
            case KeyAction::click:
            case KeyAction::clickUnderPointer: {
                Cell at = action.kind == KeyAction::click
                              ? Cell{static_cast<int16_t>(action.row), static_cast<int16_t>(action.column)}
                              : pointerCell();
                keyboard = {platform::monotonicSeconds() + kKeyPressSeconds, true, pointerState().buttons != 0};
                if (place == KeyPlace::board) tellKeyDoingNothing(at);
                return {InputEvent::press, at, false, action};
            }
            default: return {InputEvent::key, {}, false, action};
        }
    }
    return {};
}

void mousePressTaken() { keyboard = KeyboardRecord{}; }

bool mousePressedSinceTheKey(int buttons) { return buttons != 0 && keyboard.lastPressByKey && !keyboard.mouseDownAtKey; }

int keyPressLeftMs() {
    double left = keyboard.keyHeldUntil - platform::monotonicSeconds();
    return left > 0 ? static_cast<int>(std::ceil(left * 1000.0)) : 0;
}

void moveByArrow(Arrow arrow) {
    Cell at = pointerCell();
    CardBox to = boxAfterArrow(boxAtCell(at.row, at.column), arrow, boxIsEmpty);
    pointerPlace(8 * (boxScreenColumn(to.column) - 1), 8 * (boxScreenRow(to.row) - 1));
}

void resetKeyboard() { keyboard = KeyboardRecord{}; }
