// How much of the input that has come one wait takes in, the same in every backend: in the order it
// came, ending after a button that goes down or up, so that a press and its release that come
// together are still seen one after the other, and before a pointer's move (or button) that follows
// a key, so that the key acts where the pointer was when it came (Enter where the arrows put it, not
// where a touchpad's motion in the same read moves it).
#pragma once

namespace platform {

enum class InputKind { key, pointer, other };  // pointer: a move, a press or a release

// One wait's take-in: asked before each event, told after it.
struct InputTakeIn {
    bool keyTaken = false;

    // Whether an event of `kind` is taken in by this wait; false: it waits for the next one.
    bool admits(InputKind kind) const { return !(keyTaken && kind == InputKind::pointer); }
    // After an event of `kind` is taken in: true when the take-in ends with it (`buttonsChanged`: it
    // pressed or released a button).
    bool endsAfter(InputKind kind, bool buttonsChanged) {
        if (kind == InputKind::key) keyTaken = true;
        return buttonsChanged;
    }
};

}  // namespace platform
