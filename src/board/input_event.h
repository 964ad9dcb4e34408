// What a wait for the player gives its caller: one thing the player did, as a small plain value.
// The waits only wait (board/click.h); the caller acts on the event (the board's in game/main_loop).
#pragma once

#include <cstdint>

#include "board/key_table.h"
#include "board/layout.h"

struct InputEvent {
    enum Kind : int16_t {
        nothing,  // the wait ended with nothing come: its timeout, or a wake-up
        press,    // a button went down at `at`, or a key that stands for a click there came
        key,      // a key that clicks nothing came: `action` says what it stands for (an arrow, a setting, the hint)
    };
    Kind kind = nothing;
    Cell at;              // press: the cell pressed (a key's press: the cell its key clicks)
    bool tapped = false;  // press: by a finger, which counts beside an element (board/touch_target.h)
    KeyAction action;     // a key's press and key: what the key stands for at the wait's place
    bool operator==(const InputEvent&) const = default;
};
