// The waits for the player: until the buttons are up, and until the next thing the player does.
#include "board/click.h"

#include <algorithm>

#include "board/keyboard.h"
#include "board/preview.h"
#include "board/screen_reader.h"
#include "core/away.h"
#include "core/program_end.h"
#include "platform/platform.h"
#include "screen/pointer.h"

void waitForPlayer(int timeoutMs) {
    if (platform::hangUpRequested()) hangUp();  // before any input still queued
    keepWhileAway();
    platform::waitForInput(timeoutMs);
    if (platform::hangUpRequested()) hangUp();
    keepWhileAway();  // before the input that came is acted on
}

// The platform blocks between samples, so a held button costs no CPU while it waits. The button
// of a key click is up when its moment has passed, or when the mouse presses a button of its own.
void waitForRelease() {
    for (;;) {
        int buttons = pointerReleases(0).buttons;
        if (mousePressedSinceTheKey(buttons)) return;
        bool held = buttons != 0;
        int keyLeft = keyPressLeftMs();
        if (!held && keyLeft == 0) return;
        waitForPlayer(keyLeft > 0 ? std::min(keyLeft, kIdleWaitMs) : kIdleWaitMs);
    }
}

namespace {

// What has come already: a button down, else the first key of meaning at `place`.
InputEvent takeInput(KeyPlace place) {
    platform::PointerState sample = pointerState();
    if (sample.buttons != 0) {
        Cell at{static_cast<int16_t>(pixelToCell(sample.y)), static_cast<int16_t>(pixelToCell(sample.x))};
        mousePressTaken();
        return {InputEvent::press, at, platform::pointerTouched(), {}};
    }
    return takeKey(place);
}

}  // namespace

InputEvent waitForEvent(KeyPlace place, int timeoutMs) {
    waitForRelease();
    InputEvent event = takeInput(place);
    if (event.kind != InputEvent::nothing) return event;
    updatePreview(place);
    tellScreenReader(place);
    waitForPlayer(timeoutMs);
    return takeInput(place);
}

InputEvent waitForPress(KeyPlace place) {
    for (;;) {
        InputEvent event = waitForEvent(place);
        if (event.kind == InputEvent::press) return event;
    }
}
