// The player's record as the game goes: each event appended to the player's record file (record_file.h)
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
void recordEnd();
// A saved game, and one taken up again: the same state on both lines ties them together.
void recordSave();
void recordResume();

// Tests: the file checked again for a cut-short last line at the next event.
void resetGameRecord();
