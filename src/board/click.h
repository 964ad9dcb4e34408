// Every wait for the player: they wait for input and hand back what came (board/input_event.h).
#pragma once

#include <limits>

#include "board/input_event.h"
#include "board/key_table.h"

// Waiting for the player ends with input only (or a wake); blinking is the display's own affair.
constexpr int kIdleWaitMs = std::numeric_limits<int>::max();

// Blocks until input or the timeout, and ends the program (saving an unfinished game) when the
// display has gone away.
void waitForPlayer(int timeoutMs);
void waitForRelease();
// Waits until no button is held, then gives the first thing that comes at `place`: a button going
// down, or a key of meaning there (keys of none are dropped, board/key_table.h); `nothing` when
// `timeoutMs` pass or a wake-up comes first. Before it blocks, the player is shown the screen as it
// stands: the preview of the box under the pointer (board/preview.h) and, for a screen reader, the
// screen in words (board/screen_reader.h).
InputEvent waitForEvent(KeyPlace place, int timeoutMs = kIdleWaitMs);
// Waits for a press at `place` (of a button, or of a key that stands for a click): that press.
InputEvent waitForPress(KeyPlace place);
