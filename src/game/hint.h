// The hint key: the coach's advice shown with the dice frames and the pointer, never acted on.
#pragma once

// After a throw with throws left: the dice marked as the coach advises (each by the toggle a click
// on it makes) and the pointer on ROLL, or, when it advises to score, no die marked and the pointer
// on that box; with no throw left the pointer on the advised box; before the first throw of a turn
// the pointer on ROLL; at the end of a game nothing.
void giveHint();
