// Pointer input: the pointer module, the two click waits, the hit-test and the YES/NO wait.
#pragma once

#include <cstdint>

#include "game/key_table.h"

// Target codes of a click.
enum TargetCode : int16_t {
    kTargetNothing = 0, kTargetUpperBox = 1,  // 2..9: the lower boxes, Two Pair .. Chance
    kTargetDie = 10, kTargetRoll = 11, kTargetScores = 12, kTargetSound = 13, kTargetQuit = 14,
    kTargetYes = 15, kTargetNo = 16, kTargetOops = 17, kTargetHelp = 18,
};

struct PointerSample {
    int buttons;
    int x;
    int y;
};
struct ReleaseSample {
    int buttons;
    int releases;
    int x;
    int y;
};

int pointerReset();
// No mouse, but a keyboard: the pointer works on without buttons, drawn where the arrows put it,
// from the middle of the screen.
void pointerForKeyboard();
void pointerShow();
void pointerHide();
PointerSample pointerState();
ReleaseSample pointerReleases(int button);
void pointerMoveTo(int x, int y);

int pixelToCell(int pixel);
// The hit-test of a click at (clickRow, clickColumn): sets the target fields, gives the code.
int hitTest(int row, int column);
// Every wait for the player: blocks until input or the timeout, and ends the program (saving an
// unfinished game) when the display has gone away.
void waitForPlayer(int timeoutMs);
void waitForRelease();
// The keys that stand for clicks at `keys` count as those clicks (game/keyboard.h).
int waitForClick(KeyPlace keys);
void waitForYesNo();

// Tests: back to no pointer driver.
void resetPointer();
