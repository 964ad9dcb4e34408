// The keyboard in the waits: the keys that came, through the key table (board/key_table.h), into
// the events they stand for, and the arrows' walk of the pointer over the score card.
#pragma once

#include "board/input_event.h"
#include "board/key_table.h"

// Takes the keys that have come while the game waits at `place`: keys of no meaning there are
// dropped without a sound, and the first one of meaning gives its event (`nothing` when none came).
// A key that stands for a click gives a press at the cell it clicks (Enter: the pointer's cell as
// the key is read), and its button counts as held for a moment, so that a button pressed by a key
// shows its press like one clicked with the mouse.
InputEvent takeKey(KeyPlace place);
// How long the button of the last key click is still held, in milliseconds; 0 when it is up.
int keyPressLeftMs();
// Whether the mouse's `buttons` went down since the last press, a key's: that is a press of its own,
// which the key's button held for its moment does not swallow.
bool mousePressedSinceTheKey(int buttons);
// The mouse's press was taken: the last press is no longer a key's.
void mousePressTaken();

// From the box under the pointer (wherever the mouse or the last arrow put it) to the next one.
void moveByArrow(Arrow arrow);

// Program start: no key click held (tests start each run with it).
void resetKeyboard();
