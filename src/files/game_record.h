// The player's record as the game goes: each event appended to the player's record (record_store.h)
// the moment it happens. A failure to write is never the game's concern: the event is lost, play goes on.
#pragma once

#include <cstdint>

void recordNewGame();
// After a throw: `thrown` marks the dice thrown, `before` the dice before it, with `rollsLeftBefore`.
void recordThrow(int rollsLeftBefore, const bool (&thrown)[5], const int16_t (&before)[5]);
// Before the tally of a scoring: the points are in the box, the dice and throws left as they were.
void recordScore(int row, int column);
void recordUndo(int row, int column);
void recordBonusRoll();
// The game's end, once the tally has found it (the main loop's action): the final score, the coach's
// review of the game and its summary.
void recordEnd();
// A saved game, and one taken up again: the same state on both lines ties them together.
void recordSave();
void recordResume();
