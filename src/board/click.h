// Clicks: the target codes, the hit-test, every wait for the player and the YES/NO wait.
#pragma once

#include <cstdint>

#include "board/key_table.h"

// Target codes of a click.
enum TargetCode : int16_t {
    kTargetNothing = 0, kTargetUpperBox = 1,  // 2..9: the lower boxes, Two Pair .. Chance
    kTargetDie = 10, kTargetRoll = 11, kTargetScores = 12, kTargetSound = 13, kTargetQuit = 14,
    kTargetYes = 15, kTargetNo = 16, kTargetOops = 17, kTargetHelp = 18,
};

// The hit-test of a click at (clickRow, clickColumn): sets the target fields, gives the code.
int hitTest(int row, int column);
// Every wait for the player: blocks until input or the timeout, and ends the program (saving an
// unfinished game) when the display has gone away.
void waitForPlayer(int timeoutMs);
void waitForRelease();
// The keys that stand for clicks at `keys` count as those clicks (board/keyboard.h).
int waitForClick(KeyPlace keys);
void waitForYesNo();
