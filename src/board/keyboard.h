// The keyboard in the click waits: a key is taken as the click it stands for, an arrow moves the
// pointer over the score card. The key table (board/key_table.h) says which key is which click.
#pragma once

#include <cstdint>

#include "board/key_table.h"
#include "board/layout.h"

// Takes the keys that have come while the game waits at `place`: keys of no meaning there are
// dropped without a sound, an arrow moves the pointer, and the first key that stands for a click
// gives true with the cell it clicks. The click's button then counts as held for a moment, so that
// a button pressed by a key shows its press like one clicked with the mouse.
// The hint key gives true with `kHintPress`, and holds no button.
bool takeKeyClick(KeyPlace place, Cell& at);
constexpr Cell kHintPress{0, 0};  // no cell of the screen
// How long the button of the last key click is still held, in milliseconds; 0 when it is up.
int keyPressLeftMs();

// Program start: no key click held (tests start each run with it).
void resetKeyboard();
