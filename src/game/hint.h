// The hint key: the coach's advice shown with the dice frames and the pointer, never acted on.
#pragma once

#include <optional>

#include "board/input_event.h"

// After a throw with throws left: the dice marked as the coach advises (each by the toggle a click
// on it makes) and the pointer on ROLL, or, when it advises to score, no die marked and the pointer
// on that box; with no throw left the pointer on the advised box; before the first throw of a turn
// the pointer on ROLL; at the end of a game nothing. T again on the board as the hint left it looks
// deeper (the coach's best few choices played out, a line at the foot of the board saying so
// meanwhile) and shows that advice the same way; a key or a press stops the look, the first hint
// stands, and that event is given back for the caller to dispatch. The first time in a run that the
// coach's table is missing or damaged, the panel says so; after that T does nothing while it stays so.
std::optional<InputEvent> giveHint();

// The pointer on ROLL, or on a box of the card (row 1..14, column 1..3), where a key would click it.
void pointToRoll();
void pointToBox(int row, int column);

// The program's reset: nothing said yet.
void resetHint();
