// The keyboard in the click waits: keys into clicks through the key table, arrows into pointer moves.
#include "board/keyboard.h"

#include <cmath>
#include <string>

#include "board/click.h"
#include "board/layout.h"
#include "board/screen_reader.h"
#include "board/setting_keys.h"
#include "core/game_state.h"
#include "platform/platform.h"
#include "screen/pointer.h"
#include "screen/text_screen.h"

namespace {

// About as long as a quick click holds the mouse button down.
constexpr double kKeyPressSeconds = 0.15;

// For the session of a key click: from the key until its button counts as up.
struct KeyboardRecord {
    double keyHeldUntil = 0;  // monotonic seconds
};
KeyboardRecord keyboard;

bool boxIsEmpty(const CardBox& box) {
    return readChar(boxScreenRow(box.row), boxScreenColumn(box.column)) == '_';
}

// From the box under the pointer (wherever the mouse or the last arrow put it) to the next one.
void moveByArrow(Arrow arrow) {
    platform::PointerState at = pointerState();
    CardBox from = boxAtCell(pixelToCell(at.y), pixelToCell(at.x));
    CardBox to = boxAfterArrow(from, arrow, boxIsEmpty);
    pointerPlace(8 * (boxScreenColumn(to.column) - 1), 8 * (boxScreenRow(to.row) - 1));
}

// A key of OOPS with nothing to take back, or of YES or NO with no question, does nothing on the
// board: a screen reader says so.
void tellKeyDoingNothing(Cell at) {
    Target target = hitTest(at.row, at.column);
    if (target.code == kTargetOops && !game.undoAvailable) askScreenReader(SpokenRequest::nothingToTakeBack);
    if (target.code == kTargetYes || target.code == kTargetNo) askScreenReader(SpokenRequest::noQuestion);
}

}  // namespace

bool takeKeyClick(KeyPlace place, Cell& at) {
    for (std::string key = platform::keyPoll(); !key.empty(); key = platform::keyPoll()) {
        KeyAction action = keyAction(place, key);
        if (action.kind == KeyAction::none) continue;
        if (action.kind == KeyAction::arrow) {
            moveByArrow(action.direction);
            continue;
        }
        if (action.kind == KeyAction::turnSetting) {
            turnSetting(action.setting);
            continue;
        }
        if (action.kind == KeyAction::askReader) {
            askScreenReader(action.ask == AskKey::turn         ? SpokenRequest::turn
                            : action.ask == AskKey::emptyBoxes ? SpokenRequest::emptyBoxes
                                                               : SpokenRequest::upperSums);
            continue;
        }
        if (action.kind == KeyAction::hint) {
            at = kHintPress;
            return true;
        }
        if (action.kind == KeyAction::clickUnderPointer) {
            platform::PointerState pointer = pointerState();
            action.row = pixelToCell(pointer.y);
            action.column = pixelToCell(pointer.x);
        }
        at = {static_cast<int16_t>(action.row), static_cast<int16_t>(action.column)};
        if (place == KeyPlace::board) tellKeyDoingNothing(at);
        keyboard.keyHeldUntil = platform::monotonicSeconds() + kKeyPressSeconds;
        return true;
    }
    return false;
}

int keyPressLeftMs() {
    double left = keyboard.keyHeldUntil - platform::monotonicSeconds();
    return left > 0 ? static_cast<int>(std::ceil(left * 1000.0)) : 0;
}

void resetKeyboard() { keyboard = KeyboardRecord{}; }
